// Pictures decoded to grey pixels, after their header said they can be:
// a known format, complete, one frame, not too many pixels.
#pragma once

#include <opencv2/core.hpp>

#include <cstddef>
#include <cstdint>
#include <string>

namespace sudoku::vision {

struct TDecoded {
    cv::Mat gray;          // empty when the picture cannot be read
    double reduction = 1;  // the picture's width over gray's
    std::string problem;   // why not, when gray is empty
};

// Files, and pictures on standard input, longer than this are not read at
// all, with this reason.
constexpr std::size_t mostPictureBytes = 256u << 20;
inline constexpr const char *tooManyBytesText = "the file is too large";

TDecoded decodePicture(const std::uint8_t *data, std::size_t size, std::int64_t maxPixels);
// A regular file's picture; anything else is "not a regular file".
TDecoded decodePictureFile(const std::string &path, std::int64_t maxPixels);

} // namespace sudoku::vision
