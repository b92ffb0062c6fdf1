// The classifier of the marks in cells: a small network of two layers whose
// weights vision/train/ makes from rendered and photographed digits.
#pragma once

#include <array>
#include <vector>

namespace sudoku::vision {

// how likely the mark is each class: [0] not a digit, [1..9] the digits
using TClassOdds = std::array<float, 10>;

TClassOdds classifyMark(const std::vector<float> &features);

} // namespace sudoku::vision
