// Checks a reading with the game's solver: givens that repeat a digit, or
// that have no solution or several, cannot be the printed puzzle. Then the
// least sure cells take their next likeliest readings, a bounded number of
// tries, and the likeliest reading with one solution wins.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <utility>
#include <vector>

namespace sudoku::vision {

// a cell's readings, likeliest first: (digit, probability), 0 for empty
using TCellChoices = std::vector<std::pair<int, float>>;

struct TCheckedReading {
    bool consistent = false; // one solution
    bool cancelled = false;
    std::array<std::uint8_t, 81> givens{};
    int changed = 0; // cells read otherwise than their likeliest reading
};

// the number of solutions of the givens, up to 2; 0 when a digit repeats
int solutionCount(const std::array<std::uint8_t, 81> &givens, const std::atomic<bool> *cancel = nullptr);

TCheckedReading checkWithSolver(const std::array<TCellChoices, 81> &cells, const std::atomic<bool> *cancel = nullptr);

} // namespace sudoku::vision
