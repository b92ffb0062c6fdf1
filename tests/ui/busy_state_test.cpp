// One busy state decides what may run: every command and input against
// every state the window can be busy in, on the real window, with the
// board and the status line it leaves.
#include "window_fixture.h"

#include "game/puzzle_text.h"

#include <QTest>

namespace sudoku::ui::test {
namespace {

// a naked single in cell 19 rules out option 1 of cell 1
const std::string explained = "..........72195348.98342567.59761423.26853791.13924856.61537284.87419635.45286179";
// no solution, but only a long search shows it
const std::string slowToRefute = "6...9...1.54......9.........4..4.............3...........................6..6....";
const std::string pasted = "1................................................................................";

class BusyStateTest;

struct TInputCase {
    const char *what;
    std::function<void(BusyStateTest &)> act;
};

class BusyStateTest : public WindowTest {
public:
    // for the tables' inputs
    using WindowTest::clickButton;
    using WindowTest::clickSelector;
    using WindowTest::key;
    using WindowTest::type;
    using WindowTest::w;


    // the window in play mode with `line` loaded (one step of history) and
    // the cursor on an open cell
    void prepare(const std::string &line)
    {
        w().game().loadPuzzle(*parsePuzzleText(line));
        w().setMode(mdPlay);
        w().setCursor(2);
        if (!w().game().showOptions())
            clickButton(w().optionbox);
    }

    // does `check` at the first wait of what `start` begins, then stops it
    void atFirstWait(const std::function<void()> &start, TBusy busy, const std::function<void()> &check)
    {
        prepare(explained);
        atEveryWait(start, [&](int wait, const QString &) {
            if (wait == 0) {
                EXPECT_EQ(w().busy(), busy);
                check();
            }
            w().FormClose();
        });
    }

    // Gives the input in the state and checks the outcome: 'r' it ran,
    // 'b' refused with "exit analyse mode", 'p' refused as outside play
    // mode, '-' nothing at all.
    void check(const char *state, const TInputCase &input, char expected)
    {
        const TBoard board = w().game().board();
        const int mode = w().game().mode();
        const int cursor = w().game().cursor();
        w().setStatus(QStringLiteral("before"));
        openedAddresses.clear();
        dialogs->asked = 0;
        input.act(*this);
        const bool unchanged = w().game().board() == board && w().game().mode() == mode
                               && w().game().cursor() == cursor
                               && openedAddresses.empty() && dialogs->asked == 0;
        const QString status = w().status();
        SCOPED_TRACE(std::string(state) + " / " + input.what);
        switch (expected) {
        case 'r':
            EXPECT_FALSE(unchanged && status == QStringLiteral("before") && w().busy() != TBusy::searching
                         && w().busy() != TBusy::makingPuzzle)
                << "it should have run";
            break;
        case 'b':
            EXPECT_TRUE(unchanged);
            EXPECT_EQ(status, QStringLiteral("exit analyse mode"));
            break;
        case 'p':
            EXPECT_TRUE(unchanged);
            EXPECT_EQ(status, QStringLiteral("only allowed in PLAY mode"));
            break;
        default:
            EXPECT_TRUE(unchanged);
            EXPECT_EQ(status, QStringLiteral("before"));
        }
    }
};

TEST_F(BusyStateTest, EveryInputInEveryState)
{
    const TInputCase inputs[] = {
        {"clear", [](BusyStateTest &t) { t.clickButton(t.w().clearBtn); }},
        {"solve", [](BusyStateTest &t) { t.clickButton(t.w().solveBtn); }},
        {"open", [](BusyStateTest &t) { t.clickButton(t.w().openBtn); }},
        {"undo", [](BusyStateTest &t) { QTest::keyClick(&t.w(), Qt::Key_Z, Qt::ControlModifier); }},
        {"paste", [](BusyStateTest &t) { t.w().rooms().exchange->loadPuzzleText(QString::fromStdString(pasted)); }},
        {"typed digit", [](BusyStateTest &t) { t.type('4'); }},
        {"cursor key", [](BusyStateTest &t) { t.key(Qt::Key_Right); }},
        {"mode selector", [](BusyStateTest &t) { t.clickSelector(10); }},
        {"logo", [](BusyStateTest &t) { t.w().logoImageClick(); }},
        {"new puzzle", [](BusyStateTest &t) { t.clickButton(t.w().newPuzzleBtn); }},
    };
    // one letter per input above
    const struct {
        const char *state;
        const char *expected;
        std::function<void(BusyStateTest &, const std::function<void()> &)> within;
    } states[] = {
        {"idle", "rrrrrrrrrr",
         [](BusyStateTest &t, const std::function<void()> &check) {
             t.prepare(explained);
             check();
         }},
        {"analysing", "bpbbb--rrb",
         [](BusyStateTest &t, const std::function<void()> &check) {
             t.atFirstWait([&] { t.clickSelector(80); }, TBusy::analysing, check);
         }},
        {"explaining", "bbbbb---rb",
         [](BusyStateTest &t, const std::function<void()> &check) {
             t.atFirstWait([&] { t.w().rooms().analysis.explainOption(1, 1); }, TBusy::explaining, check);
         }},
        {"hinting", "bbbbb---rb",
         [](BusyStateTest &t, const std::function<void()> &check) {
             t.prepare(explained);
             QTest::keyClick(&t.w(), Qt::Key_H, Qt::ControlModifier);
             t.w().rooms().hint->finish();
             ASSERT_EQ(t.w().busy(), TBusy::hinting);
             check();
             t.key(Qt::Key_Escape);
             EXPECT_EQ(t.w().busy(), TBusy::idle);
         }},
        {"searching", "----------",
         [](BusyStateTest &t, const std::function<void()> &check) {
             t.prepare(slowToRefute);
             t.clickButton(t.w().solveBtn);
             ASSERT_EQ(t.w().busy(), TBusy::searching);
             check();
             t.key(Qt::Key_Escape);
             t.w().rooms().solve->finish();
             EXPECT_EQ(t.w().busy(), TBusy::idle);
         }},
        {"making a puzzle", "----------",
         [](BusyStateTest &t, const std::function<void()> &check) {
             t.prepare(explained);
             t.clickButton(t.w().newPuzzleBtn);
             ASSERT_EQ(t.w().busy(), TBusy::makingPuzzle);
             check();
             t.w().rooms().puzzleMaker->finish();
             EXPECT_EQ(t.w().busy(), TBusy::idle);
         }},
        {"closing", "----------",
         [](BusyStateTest &t, const std::function<void()> &check) {
             t.prepare(explained);
             t.w().close();
             ASSERT_EQ(t.w().busy(), TBusy::closing);
             check();
         }},
    };
    for (const auto &state : states) {
        for (std::size_t i = 0; i < std::size(inputs); ++i) {
            open({});
            state.within(*this, [&] { check(state.state, inputs[i], state.expected[i]); });
            w().rooms().solve->finish();
            w().rooms().puzzleMaker->finish();
        }
    }
}

// "new puzzle" and at once "solve": the solve waits its turn, so the new
// puzzle stays on the board.
TEST_F(BusyStateTest, ASolveDoesNotOverwriteANewPuzzle)
{
    prepare(explained);
    clickButton(w().newPuzzleBtn);
    clickButton(w().solveBtn);
    w().rooms().solve->finish();
    w().rooms().puzzleMaker->finish();
    EXPECT_TRUE(w().status().startsWith(QStringLiteral("new puzzle: ")));
    EXPECT_EQ(w().game().solveState(), ssStart);
    EXPECT_NE(w().game().board(), *parsePuzzleText(explained));
}

// Escape while a puzzle is made: nothing is applied, the window is free.
TEST_F(BusyStateTest, EscapeStopsMakingAPuzzle)
{
    prepare(explained);
    const TBoard before = w().game().board();
    clickButton(w().newPuzzleBtn);
    key(Qt::Key_Escape);
    EXPECT_EQ(w().busy(), TBusy::idle);
    w().rooms().puzzleMaker->finish();
    EXPECT_EQ(w().game().board(), before);
    type('4');
    EXPECT_NE(w().game().board(), before);
}

} // namespace
} // namespace sudoku::ui::test
