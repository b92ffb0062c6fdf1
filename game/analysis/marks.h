// The marks of a deduction as data: what a rule shows on the board, named by
// what it means. How a mark looks is the view's business.
#pragma once

#include <compare>

namespace sudoku {

enum TMarkRole : unsigned char {
    mrFoundOption = 1, // an option that makes the deduction
    mrRemovedOption,   // an option the deduction removes
    mrEmptiedCell,     // the cell a trial leaves without options
    mrTrialDigit,      // the digit a trial places
};

struct TMark {
    TMarkRole role = mrFoundOption;
    int cell = 0;
    int digit = 0; // none for an emptied cell
    auto operator<=>(const TMark &) const = default;
};

} // namespace sudoku
