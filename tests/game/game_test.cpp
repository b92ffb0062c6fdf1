// The game model: every command that changes digits, kinds or options is
// undone and redone exactly, and what is not undone (mode, cursor, the
// option display) stays out of the history.
#include "game/game.h"
#include "game/analysis/headless_view.h"
#include "recording_view.h"

#include <gtest/gtest.h>

#include <functional>

namespace sudoku::test {
namespace {

const std::string solvedGrid =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
const std::string twoSolutions =
    "534..8912672195348198342567859..1423426853791713924856961537284287419635345286179";

// one step of the solve search, as the window runs it beside itself
void solveOnce(TGame &g)
{
    TBoard work = g.board();
    g.applySearch(work, backtrackStep(work, g.solveState()));
}

class GameTest : public ::testing::Test {
protected:
    TQuietView view;
    TGame game{view};

    // the two-solution puzzle loaded in play mode, history empty
    void start()
    {
        game.restore({withOptions(boardOf(twoSolutions))});
        game.setMode(mdPlay);
        game.setCursor(1);
    }
    static TBoard withOptions(TBoard board)
    {
        recalcOptions(board);
        return board;
    }
};

struct TCommand {
    const char *what;
    std::function<void(TGame &)> prepare; // before the change, recorded too
    std::function<void(TGame &)> run;
    int cursorAfterUndo; // the cell an undo goes to; 0: the cursor stays
};

TEST_F(GameTest, EveryChangeIsUndoneAndRedoneExactly)
{
    const auto nothing = [](TGame &) {};
    const TCommand commands[] = {
        {"player digit", nothing, [](TGame &g) { g.enterDigit(4, 6); }, 4},
        {"given in new game", [](TGame &g) { g.setMode(mdNewGame); }, [](TGame &g) { g.enterDigit(5, 7); }, 5},
        {"deleted given", [](TGame &g) { g.setMode(mdNewGame); },
         [](TGame &g) { g.setCursor(2); g.deleteDigit(); }, 2},
        {"deleted player digit", [](TGame &g) { g.enterDigit(4, 6); },
         [](TGame &g) { g.setCursor(4); g.deleteDigit(); }, 4},
        {"option removed", nothing, [](TGame &g) { g.removeOption(4, 7); }, 4},
        {"option added", nothing, [](TGame &g) { g.addOption(4, 1); }, 4},
        {"solve click", nothing, solveOnce, 0},
        {"clear", nothing, [](TGame &g) { g.clear(); }, 0},
        {"origininal", [](TGame &g) { g.enterDigit(4, 6); }, [](TGame &g) { g.original(); }, 4},
        {"org. player", solveOnce, [](TGame &g) { g.player(); }, 0},
        {"reset", [](TGame &g) { g.removeOption(4, 7); }, [](TGame &g) { g.reset(); }, 4},
        {"new puzzle", nothing, [](TGame &g) { g.loadPuzzle(boardOf(std::string(81, '.'))); }, 0},
    };
    for (const TCommand &c : commands) {
        start();
        c.prepare(game);
        game.setCursor(9); // elsewhere
        const TGameState before = game.state();
        c.run(game);
        const TGameState after = game.state();
        ASSERT_NE(after, before) << c.what;
        ASSERT_TRUE(game.undo()) << c.what;
        EXPECT_EQ(game.state(), before) << c.what;
        if (c.cursorAfterUndo != 0) {
            EXPECT_EQ(game.cursor(), c.cursorAfterUndo) << c.what;
        }
        ASSERT_TRUE(game.redo()) << c.what;
        EXPECT_EQ(game.state(), after) << c.what;
        EXPECT_FALSE(game.redo()) << c.what;
    }
}

TEST_F(GameTest, RefusedInputLeavesNoHistory)
{
    start();
    game.setCursor(1); // a given: play mode keeps it
    EXPECT_FALSE(game.deleteDigit());
    game.setCursor(4);
    game.enterDigit(4, 6);
    for (int d = 1; d <= 9; ++d)
        game.removeOption(4, d); // the last option stays
    game.setMode(mdNewGame);
    game.setCursor(0);
    game.setMode(9); // no mode
    game.setCursor(82); // no cell
    game.setShowOptions(true);
    EXPECT_EQ(game.mode(), mdNewGame);
    EXPECT_EQ(game.cursor(), 0);
    EXPECT_EQ(game.board().cell(4).options, optionBit(6));
    ASSERT_TRUE(game.undo());
    EXPECT_FALSE(game.undo()); // only the digit was recorded
    EXPECT_EQ(game.mode(), mdNewGame);
    EXPECT_TRUE(game.showOptions());
}

// A solve click, another, then two undos: each brings back the solution
// and counter of its time, and the search resumes from there.
TEST_F(GameTest, UndoAfterTwoSolveClicks)
{
    start();
    std::vector<TGameState> seen{game.state()};
    for (int click = 0; click < 2; ++click) {
        solveOnce(game);
        seen.push_back(game.state());
    }
    EXPECT_EQ(seen[1].solutionCount, 1);
    EXPECT_EQ(seen[2].solutionCount, 2);
    EXPECT_NE(seen[1].board, seen[2].board);
    for (int i = 1; i >= 0; --i) {
        ASSERT_TRUE(game.undo());
        EXPECT_EQ(game.state(), seen[std::size_t(i)]);
    }
    EXPECT_FALSE(game.undo());
    // the second click again from the first solution finds the second
    ASSERT_TRUE(game.redo());
    solveOnce(game);
    EXPECT_EQ(game.state(), seen[2]);
    // and a third says there is none left; the counter stays
    solveOnce(game);
    EXPECT_EQ(game.solveState(), ssExhausted);
    EXPECT_EQ(game.solutionCount(), 2);
}

TEST_F(GameTest, ANewChangeForgetsTheRedo)
{
    start();
    game.removeOption(4, 7);
    ASSERT_TRUE(game.undo());
    game.addOption(4, 1);
    EXPECT_FALSE(game.redo());
}

// What each change tells the listeners: the window redraws and the saved
// game is written from these alone.
TEST_F(GameTest, ListenersHearWhatChanged)
{
    const struct {
        const char *what;
        std::function<void(TGame &)> run;
        std::vector<unsigned> expected;
    } cases[] = {
        {"digit", [](TGame &g) { g.enterDigit(4, 6); }, {chBoard | chHistory}},
        {"cursor", [](TGame &g) { g.setCursor(7); }, {chCursor}},
        {"same cursor", [](TGame &g) { g.setCursor(1); }, {}},
        {"mode", [](TGame &g) { g.setMode(mdNewGame); }, {chMode}},
        {"same mode", [](TGame &g) { g.setMode(mdPlay); }, {}},
        {"option display", [](TGame &g) { g.setShowOptions(true); }, {chShowOptions}},
        {"last option kept", [](TGame &g) { g.removeOption(1, 5); }, {}},
        {"reset that changes nothing", [](TGame &g) { g.reset(); }, {}},
        {"solve click", solveOnce, {chBoard | chSolve | chHistory | chSolved}},
        {"clear", [](TGame &g) { g.clear(); }, {chBoard | chCursor | chHistory | chNewPuzzle}},
        {"new puzzle", [](TGame &g) { g.loadPuzzle(boardOf(solvedGrid)); }, {chBoard | chHistory | chSolved | chNewPuzzle}},
        {"file name", [](TGame &g) { g.setFileName("a.sdk"); }, {chFileName}},
        {"undo to another cell", [](TGame &g) { g.enterDigit(4, 6); g.setCursor(9); g.undo(); },
         {chBoard | chHistory, chCursor, chBoard | chSolve | chHistory | chCursor}},
        {"nothing to undo", [](TGame &g) { g.undo(); }, {}},
        {"restore", [](TGame &g) { g.restore({}); }, {chBoard | chSolve}},
        {"resume", [](TGame &g) { g.resume({}); },
         {chBoard | chMode | chCursor | chSolve | chShowOptions | chHistory | chFileName}},
    };
    for (const auto &c : cases) {
        TQuietView quiet;
        TGame fresh{quiet};
        fresh.restore({withOptions(boardOf(twoSolutions))});
        fresh.setMode(mdPlay);
        fresh.setCursor(1);
        std::vector<unsigned> heard;
        fresh.listen([&](const TGameChange &change) { heard.push_back(change.what); });
        c.run(fresh);
        EXPECT_EQ(heard, c.expected) << c.what;
    }
}

// The analysis writes the board itself; its requests to draw reach the
// listeners as requests to draw, and as board changes only for the cells it
// changed, so that drawing its marks keeps nothing. They go to no history.
TEST_F(GameTest, TheAnalysisWritesReachTheListeners)
{
    game.restore({withOptions(
        boardOf("..........72195348.98342567.59761423.26853791.13924856.61537284.87419635.45286179"))});
    game.setMode(mdAnalyse);
    TBoard heard = game.board();
    int boardNotices = 0, drawingOnly = 0;
    game.listen([&](const TGameChange &change) {
        EXPECT_EQ(change.what & ~unsigned(chBoard), unsigned(chRedraw));
        EXPECT_EQ(change.changesState(), bool(change.what & chBoard));
        // every changed cell is named, and no cell is called changed that is not
        const TCellSet changed = changedCells(heard, game.board()) & change.cells;
        if (change.what & chBoard) {
            EXPECT_TRUE(changed.any());
            ++boardNotices;
        } else {
            EXPECT_TRUE(changed.none());
            ++drawingOnly;
        }
        for (int n = 1; n <= cellCount; ++n)
            if (change.cells[n])
                heard.cell(n) = game.board().cell(n);
    });
    const TBoard before = game.board();
    game.analyse();
    EXPECT_NE(game.board(), before);
    EXPECT_EQ(heard, game.board());
    EXPECT_GT(boardNotices, 0);
    EXPECT_GT(drawingOnly, 0);
    EXPECT_FALSE(game.undo());
}

// A notice names the cells that changed, no more: a digit its cell and the
// peers that lost it as an option, a cursor move where it came from.
TEST_F(GameTest, NoticesNameTheCellsTheyTouch)
{
    start();
    std::vector<TGameChange> heard;
    game.listen([&](const TGameChange &change) { heard.push_back(change); });

    const TBoard before = game.board();
    game.enterDigit(4, 6);
    ASSERT_EQ(heard.size(), 1u);
    TCellSet expected;
    expected[4] = true;
    for (int n = 1; n <= cellCount; ++n)
        if (n != 4 && (before.cell(n).options & optionBit(6))
            && (cellColumnRow(n).column == 4 || cellColumnRow(n).row == 1 || groupOf(n) == groupOf(4)))
            expected[n] = true;
    EXPECT_EQ(heard[0].cells, expected);
    EXPECT_LT(heard[0].cells.count(), 21u);

    // a last digit on the board changes that one cell only
    std::string holed = solvedGrid;
    holed[40] = '.';
    game.loadPuzzle(boardOf(holed));
    heard.clear();
    game.enterDigit(41, solvedGrid[40] - '0');
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].cells.count(), 1u);
    EXPECT_TRUE(heard[0].cells[41]);
    EXPECT_TRUE(heard[0].what & chSolved);

    heard.clear();
    game.setCursor(5);
    game.setCursor(9);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1].cursorFrom, 5);
    EXPECT_TRUE(heard[1].cells.none());
}

TEST_F(GameTest, TheHistoryKeepsTheLastChanges)
{
    start();
    const TGameState first = game.state();
    for (std::size_t i = 0; i < historyLimit + 5; ++i)
        game.enterDigit(4, int(i % 2) + 6);
    std::size_t undone = 0;
    TGameState last = game.state();
    while (game.undo()) {
        ++undone;
        last = game.state();
    }
    EXPECT_EQ(undone, historyLimit);
    EXPECT_NE(last, first); // the oldest went
    EXPECT_EQ(last.board.cell(4).digit, 6);
}

// A game saved and resumed is the same game: state, display and history,
// analyse mode coming back as play.
TEST_F(GameTest, SavedAndResumed)
{
    start();
    game.enterDigit(4, 6);
    game.addOption(5, 1);
    solveOnce(game);
    game.undo();
    game.setShowOptions(true);
    game.setMode(mdAnalyse);
    game.setCursor(17);
    game.setFileName("a.sdk");
    const TSavedGame saved = game.saved();
    EXPECT_EQ(saved.mode, mdPlay);
    EXPECT_EQ(saved.fileName, "a.sdk");
    EXPECT_EQ(saved.undo.size(), 2u);
    EXPECT_EQ(saved.redo.size(), 1u);

    TQuietView otherView;
    TGame other{otherView};
    other.resume(saved);
    EXPECT_EQ(other.saved(), saved);
    EXPECT_EQ(other.mode(), mdPlay);
    EXPECT_EQ(other.cursor(), 17);
    EXPECT_TRUE(other.showOptions());
    ASSERT_TRUE(other.redo());
    EXPECT_EQ(other.solutionCount(), 1);
    ASSERT_TRUE(other.undo());
    ASSERT_TRUE(other.undo());
    ASSERT_TRUE(other.undo());
    EXPECT_EQ(other.board(), withOptions(boardOf(twoSolutions)));
    EXPECT_FALSE(other.undo());
}

TEST(History, ChangedCellIsTheOneCellThatChanged)
{
    TBoard a = boardOf(twoSolutions);
    TBoard b = a;
    EXPECT_EQ(changedCell(a, b), 0);
    b.cell(4).options = optionBit(1);
    EXPECT_EQ(changedCell(a, b), 4);
    b.cell(9).options = optionBit(1);
    EXPECT_EQ(changedCell(a, b), 0); // two cells' options
    b.cell(5).digit = 7;
    EXPECT_EQ(changedCell(a, b), 5); // a digit counts before options
}

} // namespace
} // namespace sudoku::test
