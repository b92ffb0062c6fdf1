// What a picture file's first bytes say about it, read before anything is
// decoded: the format, the size, more than one frame, the sample depth.
// Lets a reader refuse a huge picture without decoding it, and say whether
// the file ends as its format ends (a decoder may still read it when not).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace sudoku::vision {

enum TPictureFormat : std::uint8_t { pfUnknown, pfPng, pfJpeg, pfBmp, pfWebp };

struct TPictureHeader {
    TPictureFormat format = pfUnknown;
    std::int64_t width = 0, height = 0;
    int bitDepth = 8;      // per sample
    bool animated = false; // more than one frame
    bool complete = true;  // the file ends as its format ends (not a problem in itself)
    std::string problem;   // why it cannot be read, empty when it can
};

TPictureHeader readPictureHeader(const std::uint8_t *data, std::size_t size);

} // namespace sudoku::vision
