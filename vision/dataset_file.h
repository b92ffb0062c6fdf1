// The givens files of the photo collection the recognizer is measured on:
// NAME.dat beside NAME.jpg, two lines (the phone, the picture's size), then
// the 9 x 9 givens row by row, 0 for an empty cell.
#pragma once

#include <array>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>

namespace sudoku::vision {

inline std::optional<std::array<std::uint8_t, 81>> readGivensFile(const std::string &path)
{
    std::ifstream in(path);
    std::string line;
    if (!std::getline(in, line) || !std::getline(in, line))
        return std::nullopt;
    std::array<std::uint8_t, 81> givens;
    for (std::uint8_t &g : givens) {
        int digit = -1;
        if (!(in >> digit) || digit < 0 || digit > 9)
            return std::nullopt;
        g = std::uint8_t(digit);
    }
    return givens;
}

// the .dat file beside a picture
inline std::string givensFileOf(const std::string &picture)
{
    const auto dot = picture.rfind('.');
    return (dot == std::string::npos ? picture : picture.substr(0, dot)) + ".dat";
}

} // namespace sudoku::vision
