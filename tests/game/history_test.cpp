// Undo and redo as snapshots: every round trip gives back exactly the game
// as it was, and a new change forgets what could be redone.
#include "game/history.h"
#include "recording_view.h"

#include <gtest/gtest.h>

#include <functional>

namespace sudoku::test {
namespace {

const std::string twoSolutions =
    "534..8912672195348198342567859..1423426853791713924856961537284287419635345286179";

struct TChange {
    const char *what;
    std::function<void(TGameState &)> apply;
    int cursorCell; // the cell an undo goes to, 0 for none
};

TEST(History, EveryKindOfChangeRoundTrips)
{
    const TChange changes[] = {
        {"typed digit", [](TGameState &g) {
             g.board.cell(4) = {ckPlayer, 6, optionBit(6)};
             strikePeers(g.board, 4, optionBit(6));
         }, 4},
        {"deleted digit", [](TGameState &g) {
             g.board.cell(1) = {ckOpen, 0, 0};
             recalcOptions(g.board);
         }, 1},
        {"option removed", [](TGameState &g) { g.board.cell(4).options &= TOptionSet(~optionBit(7)); }, 4},
        {"option added", [](TGameState &g) { g.board.cell(4).options |= optionBit(1); }, 4},
        {"solve click", [](TGameState &g) {
             g.solveState = backtrackStep(g.board, g.solveState);
             ++g.solutionCount;
         }, 0},
        {"clear", [](TGameState &g) {
             clearCells(g.board);
             g.solveState = ssStart;
         }, 0},
    };
    for (const TChange &c : changes) {
        THistory history;
        TGameState game{boardOf(twoSolutions), ssStart, 0};
        const TGameState before = game;
        history.record(game);
        c.apply(game);
        const TGameState after = game;
        ASSERT_NE(after, before) << c.what;
        EXPECT_EQ(changedCell(after.board, before.board), c.cursorCell) << c.what;

        auto back = history.undo(game);
        ASSERT_TRUE(back) << c.what;
        EXPECT_EQ(*back, before) << c.what;
        auto forward = history.redo(*back);
        ASSERT_TRUE(forward) << c.what;
        EXPECT_EQ(*forward, after) << c.what;
        EXPECT_FALSE(history.redo(*forward)) << c.what;
    }
}

// A solve click, another, then two undos: each brings back the solution
// and counter of its time, and the search resumes from there.
TEST(History, UndoAfterTwoSolveClicks)
{
    THistory history;
    TGameState game{boardOf(twoSolutions), ssStart, 0};
    std::vector<TGameState> seen{game};
    for (int click = 0; click < 2; ++click) {
        history.record(game);
        game.solveState = backtrackStep(game.board, game.solveState);
        game.solutionCount = TByte(game.solutionCount + 1);
        seen.push_back(game);
    }
    EXPECT_EQ(seen[2].solveState, ssFound);
    TGameState present = game;
    for (int i = 1; i >= 0; --i) {
        present = *history.undo(present);
        EXPECT_EQ(present, seen[std::size_t(i)]);
    }
    EXPECT_FALSE(history.undo(present));
    // the second click again from the first solution finds the second
    present = *history.redo(present);
    TGameState again = present;
    again.solveState = backtrackStep(again.board, again.solveState);
    EXPECT_EQ(again.board, seen[2].board);
}

TEST(History, ANewChangeForgetsTheRedo)
{
    THistory history;
    TGameState game{boardOf(twoSolutions), ssStart, 0};
    history.record(game);
    TGameState changed = game;
    changed.board.cell(4).options = optionBit(6);
    const auto back = history.undo(changed);
    history.record(*back);
    EXPECT_FALSE(history.redo(*back));
}

} // namespace
} // namespace sudoku::test
