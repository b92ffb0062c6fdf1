// How hard a puzzle is, by the hardest deduction that the program's own
// analysis needs to solve it: a player who follows analyse mode meets
// exactly the kinds of deduction that the level names.
#pragma once

#include "game/analysis/analysis_view.h"
#include "game/board.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sudoku {

enum TLevel : TByte {
    lvEasy,        // singles only
    lvMedium,      // some subset or box-line finding, no trial
    lvHard,        // trials, all at depth 1
    lvFiendish,    // a trial at depth 2 to 4
    lvBeyond,      // the analysis does not solve it
    lvNoSolution,  // not rated: no solution
    lvSeveral,     // not rated: more than one solution
};

struct TRating {
    TLevel level = lvBeyond;
    int singles = 0;  // subset findings of size 1
    int subsets = 0;  // subset findings of size 2 to 4
    int boxLines = 0;
    int trials = 0;
    int depth = 0;    // the deepest trial
    double score = 0; // the difficulty score, 1.0 to 12.0, within the level's range
    bool operator==(const TRating &) const = default;
};

// Every deduction that the analysis shows from the board's givens with fresh
// options, each step taken at once, as the command-line analysis runs it (a
// missing-options report ends it). `solved`: it ended with "game solved".
std::vector<TDeduction> analysisDeductions(const TBoard &board, bool &solved);

class TSearchStop;

// The rating of the puzzle made of the board's givens. `stop` can end the
// solution count early (TSearchCancelled); the analysis is short.
TRating ratePuzzle(const TBoard &board, TSearchStop *stop = nullptr);
// The same without the score (0): the level and the counts alone, for the
// many tries of the generator.
TRating ratePuzzleLevel(const TBoard &board, TSearchStop *stop = nullptr);
// The score of the puzzle made of the board's givens, rated at `level`
// (game/difficulty.h), kept within that level's range.
double puzzleScore(const TBoard &board, TLevel level);
// Whether every digit of the board is a given: then a rated level other
// than no solution or several solutions says that the board's digits have
// one solution, and nothing needs to count them again.
bool digitsAreGivens(const TBoard &board);

// "hard singles=52 subsets=3 boxline=1 trials=2 depth=1 score=7.4", or
// "no solution", "several solutions"
std::string ratingLine(const TRating &rating);
std::string levelName(TLevel level);
// the score with one decimal, as the rating line and the window show it
std::string scoreText(double score);
// the scores that puzzles of a rated level can have
struct TScoreRange {
    double low, high;
};
TScoreRange scoreRange(TLevel level);
// the levels that can be asked for: easy, medium, hard, fiendish, beyond
std::optional<TLevel> levelFromName(std::string_view name);

} // namespace sudoku
