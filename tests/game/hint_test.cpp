// A hint is the analysis's next deduction on the game's board as it stands:
// shown with the analysis's own text and marks, one step of the history
// when taken, nothing at all when dropped.
#include "hint_positions.h"
#include "recording_view.h"

#include "game/game.h"
#include "game/search/solver.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace sudoku::test {
namespace {

using namespace hints;

const std::string noHint = "no hint: nothing more can be deduced";

// What the analysis run on its own on a copy of a board shows first, and
// the board once that finding is applied.
struct TFirstStep {
    bool found = false;
    TDeductionKind kind = dkMissing;
    TRecordingView::TWait wait;
    TBoard after;
};

TFirstStep firstStepOf(const TBoard &board)
{
    TFirstStep step;
    step.after = board;
    TRecordingView view;
    // escape once the first finding is applied (a missing-options report
    // applies nothing and comes back)
    view.atWait = [&](int wait) {
        if (wait >= 1)
            view.stepFlags.stopFlag = 1;
    };
    TAnalysis analysis(step.after, view);
    analysis.runAnalysis();
    if (!view.deductions.empty()) {
        step.found = true;
        step.kind = view.deductions.front().kind;
        step.wait = view.waits.front();
    }
    return step;
}

class HintTest : public ::testing::Test {
protected:
    void start(const TBoard &board)
    {
        game.restore({board});
        game.setMode(mdPlay);
    }
    THintEnd hint(bool drop)
    {
        view.waits.clear();
        view.deductions.clear();
        view.marks.clear();
        view.atWait = [this, drop](int) { view.stepFlags.stopFlag = drop ? 1 : 0; };
        return game.hint();
    }
    TRecordingView view;
    TGame game{view};
};

struct TPosition {
    const char *what;
    std::function<void(TGame &)> setUp; // in play mode
    std::set<TDeductionKind> kinds;     // found on the way, among others
    int minSteps;
};

void PrintTo(const TPosition &p, std::ostream *out) { *out << p.what; }

class HintWalkTest : public HintTest, public ::testing::WithParamInterface<TPosition> {};

// From the position, hint after hint until none is left: each one shows
// what the analysis shows first on that board, dropping it changes
// nothing, and taking it leaves the board as the analysis's first step.
TEST_P(HintWalkTest, EachHintIsTheAnalysisFirstStep)
{
    const TPosition &p = GetParam();
    game.setMode(mdPlay);
    p.setUp(game);
    ASSERT_EQ(game.mode(), mdPlay);
    std::set<TDeductionKind> kinds;
    int steps = 0;
    for (; steps < 300; ++steps) {
        SCOPED_TRACE(std::string(p.what) + ", hint " + std::to_string(steps + 1));
        const TBoard before = game.board();
        const TFirstStep expected = firstStepOf(before);
        if (!expected.found) {
            EXPECT_EQ(hint(false), heNone);
            EXPECT_TRUE(view.waits.empty());
            EXPECT_EQ(view.status, noHint);
            EXPECT_EQ(game.board(), before);
            break;
        }
        kinds.insert(expected.kind);

        EXPECT_EQ(hint(true), heDropped);
        ASSERT_EQ(view.waits.size(), 1u);
        EXPECT_EQ(view.waits[0].status, expected.wait.status);
        EXPECT_EQ(view.waits[0].marks, expected.wait.marks);
        ASSERT_EQ(game.board(), before) << "a dropped hint changes nothing";

        EXPECT_EQ(hint(false), heTaken);
        ASSERT_EQ(view.waits.size(), 1u) << "no second wait after applying";
        EXPECT_EQ(view.waits[0].status, expected.wait.status);
        EXPECT_EQ(view.waits[0].marks, expected.wait.marks);
        ASSERT_EQ(game.board(), expected.after);
        if (expected.kind == dkMissing)
            break; // it would come back after every step
    }
    EXPECT_GE(steps, p.minSteps);
    for (const TDeductionKind kind : p.kinds)
        EXPECT_TRUE(kinds.contains(kind)) << p.what << ": no finding of kind " << int(kind);
    EXPECT_EQ(game.hintsTaken(), steps + (kinds.contains(dkMissing) ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(
    Positions, HintWalkTest,
    ::testing::Values(
        TPosition{"a hidden single", [](TGame &g) { g.restore({boardOf(hiddenSingle)}); }, {dkHidden}, 1},
        TPosition{"a box-line finding on an options board",
                  [](TGame &g) { g.restore({boxLineBoard()}); }, {dkBoxLine}, 1},
        TPosition{"a hard puzzle", [](TGame &g) { g.restore({boardOf(hard)}); },
                  {dkNaked, dkHidden, dkBoxLine, dkTrial}, 50},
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
                  {dkNaked, dkHidden}, 50},
        TPosition{"missing options", [](TGame &g) { g.restore({boardOf(missing)}); }, {dkMissing}, 0}),
    [](const ::testing::TestParamInfo<TPosition> &info) { return "position" + std::to_string(info.index); });

TEST_F(HintTest, ATakenHintIsOneStepOfTheHistory)
{
    start(boardOf(hard));
    const TBoard before = game.board();
    ASSERT_EQ(hint(false), heTaken);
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

TEST_F(HintTest, ADroppedHintLeavesNoHistory)
{
    start(boardOf(hiddenSingle));
    ASSERT_EQ(hint(true), heDropped);
    EXPECT_FALSE(game.undo().has_value());
    EXPECT_EQ(game.hintsTaken(), 0);
}

TEST_F(HintTest, NothingToDeduce)
{
    for (const std::string &line : {std::string(solution), std::string(81, '.')}) {
        start(boardOf(line));
        EXPECT_EQ(hint(false), heNone) << line;
        EXPECT_EQ(view.status, noHint);
        EXPECT_TRUE(view.waits.empty());
        EXPECT_FALSE(game.undo().has_value());
        EXPECT_EQ(game.hintsTaken(), 0);
    }
}

} // namespace
} // namespace sudoku::test
