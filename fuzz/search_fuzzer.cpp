// libFuzzer target: the solve search, the analysis and the rating on
// arbitrary boards: givens that conflict, old digits in open cells, options
// that do not fit the digits. A node budget ends a search that runs long, so a slow board
// is not taken for a hang; whatever the board, the results must hold.
#include "fuzz/checking_view.h"
#include "fuzz/fuzz_board.h"
#include "game/analysis/analysis.h"
#include "game/rating.h"
#include "game/search/solver.h"

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace sudoku;

namespace {

using fuzz::boardOf;
using fuzz::require;


bool conflicts(const TBoard &board, int n)
{
    const int d = board.cell(n).digit;
    const auto [c, r] = cellColumnRow(n);
    for (int m = 1; m <= 81; ++m) {
        if (m == n || board.cell(m).digit != d)
            continue;
        const auto [c2, r2] = cellColumnRow(m);
        if (c2 == c || r2 == r || groupOf(m) == groupOf(n))
            return true;
    }
    return false;
}

void search(const TBoard &start)
{
    TBoard board = start;
    TSolveState state = ssStart;
    for (int click = 0; click < 3; ++click) {
        TSearchStop stop(nullptr, 20'000);
        try {
            state = backtrackStep(board, state, &stop);
        } catch (const TSearchCancelled &) {
            return;
        }
        for (int n = 1; n <= 81; ++n) {
            const TCell &was = start.cell(n);
            const TCell &now = board.cell(n);
            // the search writes digits of open cells, nothing else
            require(now.kind == was.kind && now.options == was.options);
            if (was.kind != ckOpen)
                require(now.digit == was.digit);
            else if (state == ssFound)
                require(now.digit >= 1 && now.digit <= 9 && !conflicts(board, n));
            else // emptied, or an old digit the search never reached
                require(now.digit == 0 || now.digit == was.digit);
        }
        if (state != ssFound)
            return;
    }
}

void analyse(TBoard board)
{
    const TBoard before = board;
    fuzz::TCheckingView view;
    TAnalysis analysis(board, view);
    analysis.runAnalysis();
    for (int n = 1; n <= 81; ++n) {
        // the analysis only ever removes options
        const TCell &was = before.cell(n);
        const TCell &now = board.cell(n);
        require(now.kind == was.kind && now.digit == was.digit);
        require((now.options & ~was.options) == 0);
    }
}

// The rating from the givens, whatever they are: a puzzle with one
// solution gets a level and a score inside the level's range.
void rate(const TBoard &board)
{
    TSearchStop stop(nullptr, 20'000);
    TRating rating;
    try {
        rating = ratePuzzle(board, &stop);
    } catch (const TSearchCancelled &) {
        return;
    }
    if (rating.level == lvNoSolution || rating.level == lvSeveral)
        return;
    const TScoreRange range = scoreRange(rating.level);
    require(rating.score >= range.low && rating.score <= range.high);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    TBoard board = boardOf(data, size);
    rate(board);
    search(board);
    analyse(board);
    recalcOptions(board); // the options as the window shows them
    analyse(board);
    return 0;
}
