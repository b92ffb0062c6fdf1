#include "vision/picture_decoding.h"

#include "vision/jpeg_scan_check.h"
#include "vision/picture_header.h"

#include <opencv2/imgcodecs.hpp>

#include <algorithm>
#include <fstream>
#include <vector>

namespace sudoku::vision {

namespace {

// JPEG pictures are decoded at a half, a quarter or an eighth of their size
// while their longer side stays above this: enough for the digits, and
// much quicker than decoding every pixel
constexpr int reducedSide = 1600;
// files larger than this are not read at all
constexpr std::uintmax_t mostFileBytes = 256u << 20;
const char *const cutShort = "the file is cut short";

TDecoded failure(std::string problem)
{
    TDecoded decoded;
    decoded.problem = std::move(problem);
    return decoded;
}

} // namespace

TDecoded decodePicture(const std::uint8_t *data, std::size_t size, std::int64_t maxPixels)
{
    const TPictureHeader header = readPictureHeader(data, size);
    if (!header.problem.empty())
        return failure(header.problem);
    // a file that does not end as its format ends is still read when it is a
    // JPEG whose image data is all there: phones leave the end marker out or
    // pad after it (the other formats' decoders refuse such a file anyway)
    const bool endless = !header.complete;
    if (endless && (header.format != pfJpeg || !jpegDataWhole(data, size)))
        return failure(cutShort);
    if (header.width * header.height > maxPixels)
        return failure("the picture is too large (" + std::to_string(header.width) + " x "
                       + std::to_string(header.height) + " pixels, at most "
                       + std::to_string(maxPixels / 1'000'000) + " million)");
    int reduction = 1;
    int flags = cv::IMREAD_GRAYSCALE;
    if (header.format == pfJpeg) {
        const std::int64_t side = std::max(header.width, header.height);
        while (reduction < 8 && side / (reduction * 2) >= reducedSide)
            reduction *= 2;
        flags = reduction == 8 ? cv::IMREAD_REDUCED_GRAYSCALE_8
              : reduction == 4 ? cv::IMREAD_REDUCED_GRAYSCALE_4
              : reduction == 2 ? cv::IMREAD_REDUCED_GRAYSCALE_2
                               : cv::IMREAD_GRAYSCALE;
    }
    TDecoded decoded;
    try {
        if (endless && header.format == pfJpeg) {
            // the decoder stops short of the last rows when the end marker is missing
            std::vector<std::uint8_t> ended(data, data + size);
            ended.insert(ended.end(), {0xFF, 0xD9});
            decoded.gray = cv::imdecode(ended, flags);
        } else {
            const cv::Mat bytes(1, int(size), CV_8U, const_cast<std::uint8_t *>(data));
            decoded.gray = cv::imdecode(bytes, flags);
        }
    } catch (const cv::Exception &) {
        decoded.gray.release();
    }
    if (decoded.gray.empty())
        return failure("the picture cannot be decoded");
    decoded.reduction = double(header.width) / decoded.gray.cols;
    return decoded;
}

TDecoded decodePictureFile(const std::string &path, std::int64_t maxPixels)
{
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        return failure("cannot open the file");
    const std::streamoff size = in.tellg();
    if (size < 0)
        return failure("cannot read the file");
    if (std::uintmax_t(size) > mostFileBytes)
        return failure("the file is too large");
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char *>(bytes.data()), size))
        return failure("cannot read the file");
    return decodePicture(bytes.data(), bytes.size(), maxPixels);
}

} // namespace sudoku::vision
