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

TDecoded decodePicture(const std::uint8_t *data, std::size_t size, std::int64_t maxPixels);
TDecoded decodePictureFile(const std::string &path, std::int64_t maxPixels);

} // namespace sudoku::vision
