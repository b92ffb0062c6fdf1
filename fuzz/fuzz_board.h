// The boards the fuzz targets read from their input.
#pragma once

#include "game/board.h"

#include <cstddef>
#include <cstdint>

namespace sudoku::fuzz {

// Three bytes a cell: kind and digit, then the options.
inline TBoard boardOf(const std::uint8_t *data, std::size_t size)
{
    TBoard board;
    clearCells(board);
    for (int n = 1; n <= 81 && std::size_t(3 * n) <= size; ++n) {
        const std::uint8_t *b = data + 3 * (n - 1);
        TCell &cell = board.cell(n);
        cell.digit = TByte((b[0] >> 2) % 10);
        cell.kind = cell.digit == 0 ? ckOpen : TByte((b[0] & 3) % 3);
        cell.options = TOptionSet((b[1] | b[2] << 8) & allOptions);
    }
    return board;
}

} // namespace sudoku::fuzz
