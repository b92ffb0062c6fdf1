#include "vision/picture_decoding.h"

#include "game/puzzle_format.h"
#include "vision/jpeg_scan_check.h"
#include "vision/picture_header.h"

#include <opencv2/imgcodecs.hpp>

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace sudoku::vision {

namespace {

// JPEG pictures are decoded at a half, a quarter or an eighth of their size
// while their longer side stays above this: enough for the digits, and
// much quicker than decoding every pixel
constexpr int reducedSide = 1600;
const char *const cutShort = "the file is cut short";

TDecoded failure(std::string problem)
{
    TDecoded decoded;
    decoded.problem = std::move(problem);
    return decoded;
}

// a regular file's bytes, or why not
std::string readWhole(int fd, std::vector<std::uint8_t> &bytes)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return "cannot read the file";
    if (std::uintmax_t(st.st_size) > mostPictureBytes)
        return tooManyBytesText;
    bytes.resize(std::size_t(st.st_size));
    for (std::size_t got = 0; got < bytes.size();) {
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return "cannot read the file";
        got += std::size_t(n);
    }
    return {};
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
    // a FIFO or a device (an endless /dev/zero) is refused before it is
    // read, and its open cannot wait
    TFileStatus status;
    const int fd = openRegularFile(path, status);
    if (fd < 0)
        return failure(status == feNotRegular ? fileErrorText(status) : "cannot open the file");
    std::vector<std::uint8_t> bytes;
    const std::string problem = readWhole(fd, bytes);
    ::close(fd);
    if (!problem.empty())
        return failure(problem);
    return decodePicture(bytes.data(), bytes.size(), maxPixels);
}

} // namespace sudoku::vision
