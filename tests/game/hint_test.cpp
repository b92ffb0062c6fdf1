// A hint taken into the game: the step of the solving path that hintFor
// gives on the board as it stands, its digits placed as the player's and its
// candidates struck, one step of the history and one hint taken; a hint
// with nothing to deduce changes nothing.
#include "hint_positions.h"
#include "recording_view.h"

#include "game/game.h"
#include "game/path.h"
#include "game/search/solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

namespace sudoku::test {
namespace {

using namespace hints;

const std::string noHint = "no hint: nothing more can be deduced";

class HintTest : public ::testing::Test {
protected:
    void start(const TBoard &board)
    {
        game.restore({board});
        game.setMode(mdPlay);
    }
    TRecordingView view;
    TGame game{view};
};

struct TPosition {
    const char *what;
    std::function<void(TGame &)> setUp; // in play mode
    std::set<TTechnique> techniques;    // taken on the way, among others
    int minSteps;
};

void PrintTo(const TPosition &p, std::ostream *out) { *out << p.what; }

class HintWalkTest : public HintTest, public ::testing::WithParamInterface<TPosition> {};

// From the position, hint after hint until none is left: each taken hint
// does what its step says and nothing else, as one step of the history,
// keeps the board on the way to the solution, and the walk ends solved.
TEST_P(HintWalkTest, EachHintDoesItsStepAsOneStepOfTheHistory)
{
    const TPosition &p = GetParam();
    game.setMode(mdPlay);
    p.setUp(game);
    ASSERT_EQ(game.mode(), mdPlay);
    TBoard solution = game.board();
    for (int n = 1; n <= cellCount; ++n)
        if (solution.cell(n).kind == ckPlayer)
            solution.cell(n) = {ckOpen, 0, allOptions};
    ASSERT_EQ(backtrackStep(solution, ssStart), ssFound);
    std::set<TTechnique> techniques;
    int steps = 0;
    for (; steps < 300; ++steps) {
        SCOPED_TRACE(std::string(p.what) + ", hint " + std::to_string(steps + 1));
        const TBoard before = game.board();
        const THint hint = hintFor(before);
        if (!hint.step) {
            EXPECT_EQ(hint.texts[0], noHint);
            game.takeHint(hint);
            EXPECT_EQ(game.board(), before);
            break;
        }
        techniques.insert(hint.step->technique);
        game.takeHint(hint);
        const TBoard after = game.board();
        if (hint.wrongCell >= 0) {
            EXPECT_EQ(after.cell(hint.wrongCell + 1).digit, 0);
            EXPECT_EQ(after.cell(hint.wrongCell + 1).kind, ckOpen);
        }
        for (const TCandidate &c : hint.step->placed) {
            EXPECT_EQ(after.cell(c.cell + 1).digit, c.digit);
            EXPECT_EQ(after.cell(c.cell + 1).kind, ckPlayer);
        }
        for (const TCandidate &c : hint.step->removed)
            EXPECT_FALSE(after.cell(c.cell + 1).options & optionBit(c.digit));
        for (int n = 1; n <= cellCount; ++n) {
            const TCell &cell = after.cell(n);
            const TByte right = solution.cell(n).digit;
            if (cell.digit != 0)
                ASSERT_EQ(cell.digit, right) << "cell " << n;
            else
                ASSERT_TRUE(cell.options & optionBit(right)) << "cell " << n << " lost its solution's digit";
            // a cell the step does not place keeps its digit, and its
            // options only lose some (a digit taken out gives options back)
            const bool placed = std::ranges::any_of(hint.step->placed, [&](TCandidate c) { return c.cell + 1 == n; });
            if (!placed && n != hint.wrongCell + 1) {
                EXPECT_EQ(cell.digit, before.cell(n).digit) << "cell " << n;
                EXPECT_EQ(cell.kind, before.cell(n).kind) << "cell " << n;
                if (hint.wrongCell < 0) {
                    EXPECT_EQ(cell.options & ~before.cell(n).options, 0) << "cell " << n;
                }
            }
        }
        ASSERT_NE(after, before);

        ASSERT_TRUE(game.undo().has_value());
        ASSERT_EQ(game.board(), before) << "one step of the history";
        ASSERT_TRUE(game.redo().has_value());
        ASSERT_EQ(game.board(), after);
    }
    EXPECT_TRUE(isSolved(game.board()));
    EXPECT_GE(steps, p.minSteps);
    for (const TTechnique t : p.techniques)
        EXPECT_TRUE(techniques.contains(t)) << p.what << ": no " << techniqueName(t);
    EXPECT_EQ(game.hintsTaken(), steps);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, HintWalkTest,
    ::testing::Values(
        TPosition{"a hidden single", [](TGame &g) { g.restore({boardOf(hiddenSingle)}); }, {tqFullHouse}, 1},
        TPosition{"a hard puzzle", [](TGame &g) { g.restore({boardOf(hard)}); },
                  {tqHiddenSingleBox, tqNakedSingle}, 50},
        TPosition{"the player's digits and a struck option",
                  [](TGame &g) {
                      g.restore({boardOf(hard)});
                      TBoard solved = boardOf(hard);
                      ASSERT_EQ(backtrackStep(solved, ssStart), ssFound);
                      for (const int n : {2, 3, 4})
                          g.enterDigit(n, solved.cell(n).digit);
                      // an option the solution does not need, struck by hand
                      const TOptionSet others = g.board().cell(6).options & ~optionBit(solved.cell(6).digit);
                      for (int d = 1; d <= 9; ++d)
                          if (others & optionBit(d)) {
                              ASSERT_TRUE(g.removeOption(6, d));
                              break;
                          }
                  },
                  {tqNakedSingle}, 50},
        TPosition{"a wrong digit of the player's",
                  [](TGame &g) {
                      // the solution has 8 in row 1, column 6
                      TBoard board = boardOf(hiddenSingle);
                      board.cell(6) = {ckPlayer, 2, optionBit(2)};
                      recalcOptions(board);
                      g.restore({board});
                  },
                  {tqTrial}, 2}),
    [](const ::testing::TestParamInfo<TPosition> &info) { return "position" + std::to_string(info.index); });

TEST_F(HintTest, ATakenHintIsOneStepOfTheHistory)
{
    start(boardOf(hard));
    const TBoard before = game.board();
    game.takeHint(hintFor(before));
    const TBoard after = game.board();
    ASSERT_NE(after, before);
    EXPECT_EQ(game.hintsTaken(), 1);

    EXPECT_TRUE(game.undo().has_value());
    EXPECT_EQ(game.board(), before);
    EXPECT_FALSE(game.undo().has_value()) << "one step only";
    EXPECT_TRUE(game.redo().has_value());
    EXPECT_EQ(game.board(), after);
    EXPECT_EQ(game.hintsTaken(), 1) << "a hint taken stays taken";

    game.loadPuzzle(boardOf(hard));
    EXPECT_EQ(game.hintsTaken(), 0) << "counted anew for a new puzzle";
}

// A hint with no step, taken, leaves no history and is not counted.
TEST_F(HintTest, NothingToDeduce)
{
    start(boardOf(solution));
    const THint hint = hintFor(game.board());
    EXPECT_FALSE(hint.step);
    EXPECT_EQ(hint.texts[0], noHint);
    game.takeHint(hint);
    EXPECT_FALSE(game.undo().has_value());
    EXPECT_EQ(game.hintsTaken(), 0);
}

// Givens without a solution give no step: the hint says so instead of
// reasoning from them (two alike in a row; a cell left without a digit).
TEST_F(HintTest, NoSolutionGivesNoStep)
{
    for (const char *line : {"11...............................................................................",
                             "12345678.........9..............................................................."}) {
        start(boardOf(line));
        const THint hint = hintFor(game.board());
        EXPECT_FALSE(hint.step) << line;
        EXPECT_EQ(hint.texts[0], "no hint: the puzzle has no solution") << line;
        EXPECT_EQ(hint.wrongCell, -1) << line;
    }
}

} // namespace
} // namespace sudoku::test
