// The difficulty score: one number from about 1.0 to 12.0 that orders
// puzzles the way experienced players' raters do. A walk over the puzzle
// takes, at every step, the easiest deduction available anywhere on the
// board and applies all deductions of that kind at once, so the walk, and
// with it the score, does not depend on how the puzzle is written down
// (digits relabelled, rows or columns permuted inside their band or stack,
// bands or stacks swapped, the board transposed). The hardest step sets the
// score; the amount of hard work breaks ties.
#pragma once

#include "game/board.h"

#include <vector>

namespace sudoku {

enum TStepKind : TByte {
    skHiddenSingleGroup, // a digit with one place in a group
    skHiddenSingleLine,  // ... in a row or column
    skNakedSingle,       // a cell with one option
    skPointing,          // a digit of a group confined to one line of it
    skClaiming,          // a digit of a line confined to one group
    skNakedSubset,       // `size` cells holding `size` options between them
    skHiddenSubset,      // `size` options confined to `size` cells
    skFish,              // a digit of `size` rows confined to `size` columns, or the other way
    skWing,              // a pivot of `size` options and two wings of two
    skTrial,             // an option that empties a cell when followed
};

struct TScoreStep {
    TStepKind kind = skNakedSingle;
    int size = 0;    // subsets: 2 to 4
    bool direct = false; // it leaves a hidden single at once
    int depth = 0;   // trials: the subset size of the reduction that follows it
    double weight = 0;
    bool operator==(const TScoreStep &) const = default;
};

// The walk from the board's givens with fresh options, one entry a step.
// `solved`: the walk ended on a solved board; a puzzle that trials up to
// depth 4 cannot finish ends early.
std::vector<TScoreStep> scoreSteps(const TBoard &board, bool &solved);

// The score of a walk: the weight of its hardest step, raised a little for
// each further step near it. An unfinished walk scores the top of the scale.
double scoreOf(const std::vector<TScoreStep> &steps, bool solved);

inline constexpr double lowestScore = 1.0;
inline constexpr double highestScore = 12.0;

// The scores a walk can reach: with singles alone (`trialDepth` -1), with
// no trial (0), with trials up to depth 1 to 4.
struct TScoreSpan {
    double low, high;
};
TScoreSpan scoreSpan(int trialDepth);

} // namespace sudoku
