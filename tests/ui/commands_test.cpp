// "solve" and the board commands against the real window.
#include "window_fixture.h"

#include "game/puzzle_text.h"

#include <QTest>
#include <QTimer>
#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include <chrono>

namespace sudoku::ui::test {
namespace {

// The 81 digits stand row by row, cell 1 first. Tests make their puzzles from this grid by opening
// some of its cells.
const char *const solution =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
// The same grid with cells 4, 5, 31 and 32 open: rows 1 and 4, columns 4 and 5. Each of these rows
// and columns lacks just 6 and 7, so the cells hold either 6 7 over 7 6 or 7 6 over 6 7. The
// search finds the one with 6 in cell 4 first.
const char *const twoSolutions =
    "534..8912672195348198342567859..1423426853791713924856961537284287419635345286179";

class CommandsTest : public WindowTest {
protected:
    void play() { clickSelector(40); }
    // The search runs beside the window, so finish() has to come before the status is read;
    // otherwise the text could still be the one from before the result.
    QString solve()
    {
        clickButton(w().solveBtn);
        w().rooms().solve->finish();
        return w().status();
    }
    std::string digits() const { return puzzleText(form->game().board()); }
};

TEST_F(CommandsTest, SolveOnlyInPlayMode)
{
    loadGivens(twoSolutions);
    // Paints once first, so that the image kept for comparison shows the loaded board.
    w().PaintBox1Paint();
    const QImage before = w().PaintBox1->image();
    EXPECT_EQ(solve(), QStringLiteral("only allowed in PLAY mode"));
    EXPECT_EQ(w().game().solveState(), ssStart);
    EXPECT_EQ(w().PaintBox1->image(), before) << "not even the drawing changes";
    w().game().setMode(mdAnalyse);
    EXPECT_EQ(solve(), QStringLiteral("only allowed in PLAY mode"));
}

TEST_F(CommandsTest, EmptyBoardFillsWithTheSmallestDigits)
{
    play();
    EXPECT_EQ(solve(), QStringLiteral("solution  1"));
    // With no givens, trying the digits in rising order leaves the first row as 1 to 9.
    EXPECT_EQ(digits().substr(0, 9), "123456789");
    // solve digits are fuchsia
    const TRect rc = TBoardView::cellRect(1);
    EXPECT_GT(countBoardPixels(rc.left, rc.top, rc.right, rc.bottom, clFuchsia), 40);
}

TEST_F(CommandsTest, UniqueThenNoSolutionThenNothing)
{
    std::string givens = solution;
    // Cells 1, 41 and 81, each the sole open cell of its row, so the digits are forced and there
    // is one solution.
    givens[0] = givens[40] = givens[80] = '.';
    loadGivens(givens);
    play();
    EXPECT_EQ(solve(), QStringLiteral("solution  1"));
    EXPECT_EQ(digits(), solution);
    // A further solve goes on from the solution found. When the search runs out, the solve digits
    // leave the board and just the givens remain.
    EXPECT_EQ(solve(), QStringLiteral("no solution"));
    EXPECT_EQ(digits(), puzzleText(*parsePuzzleText(givens)));
    EXPECT_EQ(solve(), QStringLiteral("no solution"));
    EXPECT_EQ(w().game().solutionCount(), 1);
}

TEST_F(CommandsTest, TwoSolutionsThenTheCounterStays)
{
    loadGivens(twoSolutions);
    play();
    EXPECT_EQ(solve(), QStringLiteral("solution  1"));
    EXPECT_EQ(solve(), QStringLiteral("solution  2"));
    // The second solution has the 7 and 6 of cells 4 and 5 the other way round from the first.
    EXPECT_EQ(digits().substr(0, 9), "534768912");
    EXPECT_EQ(solve(), QStringLiteral("no solution"));
    EXPECT_EQ(w().game().solutionCount(), 2);
}

TEST_F(CommandsTest, NoSolutionLeavesTheBoard)
{
    // Row 1 lacks just a 9 in cell 1, but the 9 in cell 37 stands in the same column, so cell 1
    // has no digit left.
    loadGivens(".12345678" + std::string(27, '.') + "9" + std::string(44, '.'));
    play();
    const TBoard before = w().game().board();
    EXPECT_EQ(solve(), QStringLiteral("no solution"));
    EXPECT_EQ(w().game().board(), before);
}

TEST_F(CommandsTest, FullBoardIsSolutionOneThenNoSolution)
{
    loadGivens(solution);
    play();
    // With no open cell, the full board itself counts as the first solution.
    EXPECT_EQ(solve(), QStringLiteral("solution  1"));
    EXPECT_EQ(solve(), QStringLiteral("no solution"));
}

TEST_F(CommandsTest, CounterStartsAgainAfterEachResettingCommand)
{
    // "clear" also removes the givens, so they are loaded again; the other two commands keep them.
    const std::vector<std::function<void()>> resets = {
        [this] { clickButton(w().clearBtn); loadGivens(twoSolutions); },
        [this] { clickButton(w().orgBtn); },
        [this] { clickButton(w().userBtn); },
    };
    for (const auto &resetBoard : resets) {
        loadGivens(twoSolutions);
        // The round before ended with a solution found. The search is put back to its start by
        // hand, so that the two solves below count 1 and 2.
        editGame([](TGameState &g) { g.solveState = ssStart; });
        play();
        solve();
        EXPECT_EQ(solve(), QStringLiteral("solution  2"));
        resetBoard();
        EXPECT_EQ(w().game().solveState(), ssStart);
        EXPECT_EQ(solve(), QStringLiteral("solution  1"));
    }
}

TEST_F(CommandsTest, ResumeAfterATypedDigit)
{
    loadGivens(twoSolutions);
    play();
    solve();
    // cell 4 holds the solve digit 6; the player types 7, one of its options
    editGame([](TGameState &g) { g.board.cell(4).options = optionBit(6) | optionBit(7); });
    w().setCursor(4);
    type('7');
    EXPECT_EQ(w().game().board().cell(4).kind, ckPlayer);
    // the search goes on from the end of the board with the 7 fixed: the
    // later open cells have no digits left to try, so there is no more
    EXPECT_EQ(solve(), QStringLiteral("no solution"));
    // Running out of solutions removes the solve digits but not the player's: cell 4 keeps its 7,
    // with 7 as its one option, while the three other cells are emptied.
    EXPECT_EQ(w().game().board().cell(4), (TCell{ckPlayer, 7, optionBit(7)}));
    for (int n : {5, 31, 32})
        EXPECT_EQ(w().game().board().cell(n).digit, 0) << n;
}

TEST_F(CommandsTest, ClearEmptiesAndKeepsTheMode)
{
    loadGivens(twoSolutions);
    play();
    w().setWindowTitle(QStringLiteral("Sudoku-Melvane : old.sdk"));
    w().setCursor(30);
    clickButton(w().clearBtn);
    EXPECT_EQ(w().game().mode(), mdPlay);
    EXPECT_EQ(w().game().cursor(), 1);
    EXPECT_TRUE(w().status().isEmpty());
    EXPECT_EQ(w().windowTitle(), QStringLiteral("Sudoku-Melvane : "));
    // ASSERT stops at the first wrong cell instead of reporting up to 81 of them.
    for (int n = 1; n <= 81; ++n)
        ASSERT_EQ(w().game().board().cell(n), (TCell{ckOpen, 0, allOptions}));
    // after an analysis has ended by itself, "clear" leaves no cursor
    w().game().setMode(mdAnalyse);
    clickButton(w().clearBtn);
    EXPECT_EQ(w().game().cursor(), 0);
}

TEST_F(CommandsTest, OrigininalKeepsOnlyTheGivens)
{
    loadGivens(twoSolutions);
    play();
    w().setCursor(81);
    key(Qt::Key_Delete); // a given: stays
    editGame([](TGameState &g) { g.board.cell(81) = {ckPlayer, 9, optionBit(9)}; }); // a player's digit
    solve();
    clickButton(w().orgBtn);
    EXPECT_EQ(w().game().board().cell(4).digit, 0);
    // Cell 81 was turned from a given into a player's digit above, so it is emptied. The rest of
    // its row, column and box leave 9 as its one option.
    EXPECT_EQ(w().game().board().cell(81), (TCell{ckOpen, 0, optionBit(9)}));
    EXPECT_EQ(w().game().board().cell(1).digit, 5);
    EXPECT_EQ(w().game().solveState(), ssStart);
    EXPECT_TRUE(w().status().isEmpty());
}

TEST_F(CommandsTest, OrgPlayerRemovesOnlySolveDigitsAndKeepsOptions)
{
    loadGivens(twoSolutions);
    play();
    // Cell 5 could hold 6 or 7. Taking away the 6 still allows the first solution, which has 7
    // there, and lets the check below tell kept options from recounted ones.
    editGame([](TGameState &g) { g.board.cell(5).options = optionBit(7); }); // an edit made before the solve
    solve();
    editGame([](TGameState &g) { g.board.cell(80) = {ckPlayer, 7, optionBit(7)}; });
    clickButton(w().userBtn);
    EXPECT_EQ(w().game().board().cell(4).digit, 0);
    // The solve digit is gone but the options are still just 7; a recount would have given 6 and
    // 7.
    EXPECT_EQ(w().game().board().cell(5), (TCell{ckOpen, 0, optionBit(7)}));
    EXPECT_EQ(w().game().board().cell(80).digit, 7);
    EXPECT_EQ(w().game().solveState(), ssStart);
}

TEST_F(CommandsTest, ResetBringsBackRemovedOptions)
{
    play();
    editGame([](TGameState &g) { g.board.cell(10).options = optionBit(2); });
    w().setStatus(QStringLiteral("kept"));
    // Set to a state other than the start, so that a command which reset the search would be
    // noticed.
    editGame([](TGameState &g) { g.solveState = ssFound; });
    clickButton(w().recalcbutton);
    EXPECT_EQ(w().game().board().cell(10).options, allOptions);
    EXPECT_EQ(w().status(), QStringLiteral("kept"));
    EXPECT_EQ(w().game().solveState(), ssFound);
}

TEST_F(CommandsTest, ShowOptionsTogglesAtOnceOutsideAnalyse)
{
    const TRect rc = TBoardView::cellRect(40);
    auto gray = [&] { return countBoardPixels(rc.left, rc.top, rc.right, rc.bottom, clGray); };
    EXPECT_EQ(gray(), 0);
    // The point aims near the left edge of the check box; without one, QTest clicks the middle of
    // the widget.
    QTest::mouseClick(w().optionbox, Qt::LeftButton, {}, QPoint(5, 8));
    EXPECT_TRUE(w().optionbox->isChecked());
    EXPECT_GT(gray(), 0);
    QTest::mouseClick(w().optionbox, Qt::LeftButton, {}, QPoint(5, 8));
    EXPECT_EQ(gray(), 0);
}

TEST_F(CommandsTest, HelpAndLogoOpenTheirPages)
{
    clickButton(w().helpBtn);
    QTest::mouseClick(w().logoImage, Qt::LeftButton);
    // The addresses are compared in the order of the clicks, help first.
    EXPECT_EQ(openedAddresses, (std::vector<QString>{helpPageAddress, homePageAddress}));
}

TEST_F(CommandsTest, NoCommandChangesTheSolutionCount)
{
    loadGivens(twoSolutions);
    play();
    solve();
    solve();
    for (QWidget *button : std::initializer_list<QWidget *>{w().clearBtn, w().orgBtn, w().userBtn,
                                                            w().recalcbutton})
        clickButton(button);
    // These commands may set the search back to its start, but the number stays until the next
    // solve counts again from 1.
    EXPECT_EQ(w().game().solutionCount(), 2);
}

} // namespace
} // namespace sudoku::ui::test

namespace sudoku::ui::test {
namespace {

// The board commands do the same in every mode (an analysis that has
// ended leaves the mode at analyse); only "clear" places the cursor by it.
class CommandsInEveryModeTest : public WindowTest, public ::testing::WithParamInterface<TMode> {
protected:
    void prepare()
    {
        loadGivens(twoSolutions);
        editGame([](TGameState &g) {
            // The option sets of cells 4, 5 and 31 differ on purpose from what the board allows,
            // so each test can tell whether a command recounts them or leaves them.
            g.board.cell(4) = {ckPlayer, 6, optionBit(6)};
            g.board.cell(5) = {ckOpen, 7, optionBit(2)}; // a solve digit, an edited option set
            g.board.cell(31).options = optionBit(9);
            g.solveState = ssFound;
        });
        w().setMode(mdPlay);
        // Set on the game after the window is in play mode, so the analyse case has the mode
        // without an analysis running.
        w().game().setMode(GetParam());
        if (GetParam() == mdAnalyse)
            w().setCursor(0);
    }
};

TEST_P(CommandsInEveryModeTest, Origininal)
{
    prepare();
    clickButton(w().orgBtn);
    // The options are counted anew from the givens: with cell 5 emptied too, row 1 lacks 6 and 7,
    // so the edited set of 6 alone grows to both.
    EXPECT_EQ(w().game().board().cell(4), (TCell{ckOpen, 0, optionBit(6) | optionBit(7)}));
    EXPECT_EQ(w().game().board().cell(5).digit, 0);
    EXPECT_EQ(w().game().board().cell(1).digit, 5);
    EXPECT_EQ(w().game().solveState(), ssStart);
    EXPECT_EQ(w().game().mode(), GetParam());
}

TEST_P(CommandsInEveryModeTest, OrgPlayer)
{
    prepare();
    clickButton(w().userBtn);
    EXPECT_EQ(w().game().board().cell(4).digit, 6);
    // Unlike "clear" of all but the givens, this command keeps option sets: the 2 stays, although
    // row 1 already has one.
    EXPECT_EQ(w().game().board().cell(5), (TCell{ckOpen, 0, optionBit(2)}));
    EXPECT_EQ(w().game().solveState(), ssStart);
}

TEST_P(CommandsInEveryModeTest, Reset)
{
    prepare();
    clickButton(w().recalcbutton);
    // Row 4 lacks 6 and 7, and the player's 6 in cell 4 is in the same column as cell 31, which
    // leaves 7.
    EXPECT_EQ(w().game().board().cell(31).options, optionBit(7)) << "the 6 of cell 4 counts";
    EXPECT_EQ(w().game().solveState(), ssFound);
}

TEST_P(CommandsInEveryModeTest, Clear)
{
    prepare();
    clickButton(w().clearBtn);
    EXPECT_EQ(w().game().cursor(), GetParam() == mdAnalyse ? 0 : 1);
    EXPECT_EQ(w().game().board().cell(1).digit, 0);
    EXPECT_EQ(w().game().mode(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Modes, CommandsInEveryModeTest, ::testing::Values(mdNewGame, mdPlay, mdAnalyse),
                         [](const auto &info) {
                             // The names become part of the test names, so they must be distinct
                             // and made of letters, digits or underscores.
                             return std::string(info.param == mdNewGame ? "NewGame"
                                                : info.param == mdPlay  ? "Play"
                                                                        : "Analyse");
                         });

} // namespace
} // namespace sudoku::ui::test

namespace sudoku::ui::test {
namespace {

// Two 4s and two 6s in rows 4 and 9: there is no solution, but only a long
// search shows it.
const char *const slowToRefute =
    "6...9...1.54......9.........4..4.............3...........................6..6....";

// The long search runs beside the window: input that could change the board
// is refused meanwhile, escape stops the search with everything as before
// the click, and closing the window ends it.
TEST_F(CommandsTest, LongSearchRunsBesideTheWindow)
{
    loadGivens(slowToRefute);
    play();
    editGame([](TGameState &g) {
        g.solutionCount = 3; // left from an earlier board; a new search would reset it
        g.solveState = ssStart;
    });
    const TBoard before = w().game().board();
    w().setStatus(QStringLiteral("before"));
    clickButton(w().solveBtn);
    // The rest makes sense only while the search is still running, hence ASSERT.
    ASSERT_TRUE(w().busy() == TBusy::searching);
    clickButton(w().clearBtn);
    type('5');
    clickSelector(10);
    QTemporaryDir dir;
    QFile dropped(dir.filePath(QStringLiteral("p.txt")));
    ASSERT_TRUE(dropped.open(QIODevice::WriteOnly));
    dropped.write(QByteArray(81, '.'));
    // Closed before the drop, so that the 81 characters are on disk and a refusal is not just a
    // failed read.
    dropped.close();
    QMimeData data;
    // The drop event keeps a pointer to this data, so the data has to outlive it.
    data.setUrls({QUrl::fromLocalFile(dropped.fileName())});
    QDropEvent drop(QPointF(300, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form.get(), &drop);
    EXPECT_EQ(w().game().board(), before);
    EXPECT_EQ(w().game().mode(), mdPlay);
    EXPECT_EQ(w().status(), QStringLiteral("before")) << "refused input keeps the status line";
    // The message comes up only after the search has run for a while. qWait keeps events running
    // meanwhile, so it can appear.
    QTest::qWait(700);
    EXPECT_EQ(w().status(), QStringLiteral("searching...    stop: <escape>"));
    key(Qt::Key_Escape);
    // Escape asks for the stop; finish() sees the search to its end before the outcome is checked.
    w().rooms().solve->finish();
    EXPECT_FALSE(w().busy() == TBusy::searching);
    EXPECT_EQ(w().status(), QStringLiteral("search stopped"));
    EXPECT_EQ(w().game().board(), before);
    EXPECT_EQ(w().game().solveState(), ssStart);
    EXPECT_EQ(w().game().solutionCount(), 3) << "the counter as before the click";

    clickButton(w().solveBtn);
    ASSERT_TRUE(w().busy() == TBusy::searching);
    const auto start = std::chrono::steady_clock::now();
    w().close();
    w().rooms().solve->finish();
    // The search would take long by itself, so a quick return from finish() shows that closing the
    // window ended it.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_FALSE(w().isVisible());
    EXPECT_EQ(w().game().board(), before);
}

} // namespace
} // namespace sudoku::ui::test

namespace sudoku::ui::test {
namespace {

// Every command's key is listed once, and no key runs two commands.
TEST_F(CommandsTest, EachKeyRunsOneCommand)
{
    // Each entry is the key, a tab and the command. A command with several keys gives several
    // entries.
    QStringList lines;
    for (const TKeyRow &row : w().rooms().commands->keyRows())
        for (const QKeySequence &key : row.sequences)
            lines << key.toString(QKeySequence::NativeText) + QLatin1Char('\t') + row.command;
    QStringList keys;
    for (const QString &line : lines)
        keys << line.section(QLatin1Char('\t'), 0, 0);
    // A key given to two commands would be in the list twice, and its count would be 2.
    for (const QString &key : keys)
        EXPECT_EQ(keys.count(key), 1) << key.toStdString();
    for (const char *line : {"Ctrl+N\tnew puzzle", "F1\thelp", "Ctrl+Shift+Z\tredo", "Ctrl+3\tanalyse",
                             "PgDown\tnext puzzle"})
        EXPECT_TRUE(lines.contains(QLatin1String(line))) << line;
}

} // namespace
} // namespace sudoku::ui::test
