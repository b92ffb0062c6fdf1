#include "game/rating.h"

#include "game/analysis/analysis.h"
#include "game/analysis/headless_view.h"
#include "game/difficulty.h"
#include "game/search/solver.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace sudoku {

std::vector<TDeduction> analysisDeductions(const TBoard &board, bool &solved)
{
    TBoard work = givensOf(board);
    TQuietView view;
    TAnalysis analysis(work, view);
    analysis.runAnalysis();
    solved = !view.missingReported() && isSolved(work);
    return view.takeDeductions();
}

namespace {

// The score at `level`; `unique`: the board's digits are known to have one
// solution, so the walk need not count them.
double scoreAt(const TBoard &board, TLevel level, bool unique)
{
    const TScoreRange range = scoreRange(level);
    if (range.low == range.high) // beyond: nothing to walk for
        return range.low;
    const TScoreWalk walk = unique ? scoreWalk(board, true) : scoreWalk(board);
    double score = walk.hardest;
    if (level == lvFiendish) {
        // the published scale ends below the deeper trials that make a
        // puzzle fiendish: these lie above it, by the work they take
        score = range.low + 0.1 * double(std::max(walk.heavySteps - 1, 0));
    }
    return std::clamp(score, range.low, range.high);
}

} // namespace

TRating ratePuzzle(const TBoard &board, TSearchStop *stop)
{
    TRating rating = ratePuzzleLevel(board, stop);
    if (rating.level != lvNoSolution && rating.level != lvSeveral)
        rating.score = scoreAt(board, rating.level, digitsAreGivens(board));
    return rating;
}

double puzzleScore(const TBoard &board, TLevel level) { return scoreAt(board, level, false); }

bool digitsAreGivens(const TBoard &board)
{
    for (int n = 1; n <= cellCount; ++n)
        if (board.cell(n).digit != 0 && board.cell(n).kind != ckOriginal)
            return false;
    return true;
}

TRating ratePuzzleLevel(const TBoard &board, TSearchStop *stop)
{
    if (givensClash(board))
        return {.level = lvNoSolution};
    switch (countSolutionsToTwo(givensOf(board), stop)) {
    case 0: return {.level = lvNoSolution};
    case 2: return {.level = lvSeveral};
    }

    bool solved = false;
    TRating rating;
    for (const TDeduction &d : analysisDeductions(board, solved)) {
        switch (d.kind) {
        case dkNaked:
        case dkHidden: ++(d.size == 1 ? rating.singles : rating.subsets); break;
        case dkBoxLine: ++rating.boxLines; break;
        case dkTrial:
            ++rating.trials;
            rating.depth = std::max(rating.depth, d.depth);
            break;
        case dkMissing: solved = false; break;
        }
    }
    if (!solved)
        rating.level = lvBeyond;
    else if (rating.depth >= 2)
        rating.level = lvFiendish;
    else if (rating.trials > 0)
        rating.level = lvHard;
    else if (rating.subsets + rating.boxLines > 0)
        rating.level = lvMedium;
    else
        rating.level = lvEasy;

    return rating;
}

TScoreRange scoreRange(TLevel level)
{
    // what the hardest step of each level's puzzles can weigh: singles;
    // up to hidden quads; from X-Wings up to the trial; past the published
    // scale for the deeper trials of fiendish puzzles
    switch (level) {
    case lvEasy: return {1.2, 2.3};
    case lvMedium: return {1.7, 5.4};
    case lvHard: return {3.2, 9.9};
    case lvFiendish: return {10.0, 11.5};
    default: break;
    }
    return {highestScore, highestScore};
}

std::string scoreText(double score)
{
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", score);
    return text;
}

std::string levelName(TLevel level)
{
    switch (level) {
    case lvEasy: return "easy";
    case lvMedium: return "medium";
    case lvHard: return "hard";
    case lvFiendish: return "fiendish";
    case lvBeyond: return "beyond";
    case lvNoSolution: return "no solution";
    case lvSeveral: break;
    }
    return "several solutions";
}

std::optional<TLevel> levelFromName(std::string_view name)
{
    for (const TLevel level : {lvEasy, lvMedium, lvHard, lvFiendish, lvBeyond})
        if (name == levelName(level))
            return level;
    return std::nullopt;
}

std::string ratingLine(const TRating &rating)
{
    if (rating.level == lvNoSolution || rating.level == lvSeveral)
        return levelName(rating.level);
    return levelName(rating.level) + " singles=" + std::to_string(rating.singles)
           + " subsets=" + std::to_string(rating.subsets) + " boxline="
           + std::to_string(rating.boxLines) + " trials=" + std::to_string(rating.trials)
           + " depth=" + std::to_string(rating.depth) + " score=" + scoreText(rating.score);
}

} // namespace sudoku
