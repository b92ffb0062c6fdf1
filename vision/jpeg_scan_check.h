// Whether a JPEG file holds the data of every one of its pixels. Phone
// cameras end JPEGs without their end marker or with padding after it; such
// a file is whole, while one that ends inside its image data is cut short.
// The picture decoder cannot tell the two apart: it gives a full-size
// picture for both.
#pragma once

#include <cstddef>
#include <cstdint>

namespace sudoku::vision {

// decodes the file cheaply (an eighth of its size) and says whether the
// image data ran out before its last pixel
bool jpegDataWhole(const std::uint8_t *data, std::size_t size);

} // namespace sudoku::vision
