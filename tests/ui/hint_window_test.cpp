// Ctrl+H in play mode on the real window: the analysis's next deduction with
// its own text and marks, applied with the space bar as one step of the
// history, or dropped with escape or a click on the board.
#include "window_fixture.h"

#include "../game/hint_positions.h"

#include "game/analysis/headless_view.h"
#include "game/puzzle_text.h"

#include <QTest>

#include <sstream>

namespace sudoku::ui::test {
namespace {

const QString noHint = QStringLiteral("no hint: nothing more can be deduced");
using namespace sudoku::test::hints;

// The analysis as the command-line tool runs it ("analyse --marks"), ended
// once its first finding is applied.
class TFirstStepView : public THeadlessView {
public:
    explicit TFirstStepView(std::ostream &out) : THeadlessView(out, true) {}
    void waitForStep() override
    {
        THeadlessView::waitForStep();
        if (++waits_ >= 2)
            flags().stopFlag = 1;
    }
    void deduction(const TDeduction &) override { found = true; }
    bool found = false;

private:
    int waits_ = 0;
};

// the tool's lines for one step: its marks, then the status
std::string firstStepLines(const std::string &printout)
{
    std::istringstream in(printout);
    std::string lines;
    for (std::string line; std::getline(in, line);) {
        lines += line + '\n';
        if (!line.starts_with("  "))
            break;
    }
    return lines;
}

struct TFirstStep {
    bool found = false;
    std::string lines; // as the tool prints them
    TBoard after;      // once the finding is applied
};

TFirstStep firstStepOf(const TBoard &board)
{
    std::ostringstream out;
    TFirstStepView view(out);
    TFirstStep step{false, {}, board};
    TAnalysis analysis(step.after, view);
    analysis.runAnalysis();
    step.found = view.found;
    step.lines = firstStepLines(out.str());
    return step;
}

class HintWindowTest : public WindowTest {
protected:
    // the board in play mode, "show options" off
    void play(const TBoard &board)
    {
        form->game().restore({board});
        clickSelector(40);
        w().optionbox->setChecked(false);
        ASSERT_EQ(w().game().mode(), mdPlay);
    }
    // Ctrl+H; at every wait `act` gets its number
    void hint(const std::function<void(int)> &act)
    {
        waits = int(atEveryWait([this] { QTest::keyClick(form.get(), Qt::Key_H, Qt::ControlModifier); },
                                [&](int wait, const QString &) { act(wait); })
                        .size());
    }
    // what the window shows, in the tool's words
    std::string shownLines()
    {
        std::ostringstream out;
        THeadlessView view(out, true);
        for (const TMark &mark : w().boardView().marks())
            view.mark(mark);
        view.showStatus(w().status().toStdString());
        view.waitForStep();
        return out.str();
    }
    int waits = 0;
};

// Hint after hint from the hard puzzle, up to its first trial: each shows
// what the tool shows first on that board, and the space bar applies it as
// one step of the history.
TEST_F(HintWindowTest, EachHintIsTheToolsFirstStepAndOneUndoStep)
{
    struct TPosition {
        const char *what;
        TBoard board;
    };
    const TPosition positions[] = {
        {"a hidden single", *parsePuzzleText(hiddenSingle)},
        {"a box-line finding", boxLineBoard()},
        {"missing options", *parsePuzzleText(missing)},
        {"a hard puzzle", *parsePuzzleText(hard)},
    };
    for (const TPosition &p : positions) {
        open({});
        play(p.board);
        bool trialSeen = false;
        for (int taken = 0; !trialSeen && taken < 100; ++taken) {
            SCOPED_TRACE(std::string(p.what) + ", hint " + std::to_string(taken + 1));
            const TBoard before = w().game().board();
            const TFirstStep expected = firstStepOf(before);
            if (!expected.found) {
                hint([](int) { ADD_FAILURE() << "no wait without a finding"; });
                EXPECT_EQ(w().status(), noHint);
                EXPECT_EQ(w().game().board(), before);
                break;
            }
            std::string shown;
            hint([&](int) {
                EXPECT_EQ(w().busy(), TBusy::hinting);
                EXPECT_EQ(w().game().mode(), mdPlay);
                EXPECT_TRUE(w().optionbox->isChecked());
                shown = shownLines();
                key(Qt::Key_Space);
            });
            ASSERT_EQ(waits, 1);
            EXPECT_EQ(shown, expected.lines);
            trialSeen = shown.find("--> zero option field") != std::string::npos;
            EXPECT_EQ(w().game().board(), expected.after);
            EXPECT_EQ(w().game().hintsTaken(), taken + 1);
            EXPECT_EQ(w().status(), QStringLiteral("next move..."));
            EXPECT_TRUE(w().boardView().marks().empty());
            EXPECT_EQ(w().busy(), TBusy::idle);
            if (shown.starts_with("missing options"))
                break; // it would come back after every step
            if (taken == 0) {
                // one step back, and the board is as it was exactly
                QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
                EXPECT_EQ(w().game().board(), before);
                QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
                EXPECT_EQ(w().status(), QStringLiteral("nothing to undo"));
                QTest::keyClick(form.get(), Qt::Key_Y, Qt::ControlModifier);
                EXPECT_EQ(w().game().board(), expected.after);
            }
        }
        if (std::string(p.what) == "a hard puzzle") {
            EXPECT_TRUE(trialSeen);
        }
    }
}

// Escape, or a click anywhere on the board, drops the hint: nothing on the
// board changes, nothing is typed, nothing is recorded.
TEST_F(HintWindowTest, EscapeOrAClickDropsIt)
{
    const struct {
        const char *what;
        std::function<void()> drop;
    } drops[] = {
        {"escape", [this] { key(Qt::Key_Escape); }},
        {"a left click on an option", [this] { pressOnBoard(Qt::LeftButton); }},
        {"a right click on an option", [this] { pressOnBoard(Qt::RightButton); }},
    };
    for (const auto &d : drops) {
        SCOPED_TRACE(d.what);
        open({});
        play(*parsePuzzleText(hard));
        w().optionbox->setChecked(true);
        // the mouse on option 2 of cell 2, which a click would type
        const TRect r = TForm1::cellRect(2);
        moveOnBoard(r.left, r.bottom + 20); // a move there, in every new window
        moveOnBoard(r.left + optionOffsetX[2] + 4, r.top + optionOffsetY[2] + 7);
        ASSERT_EQ(w().hoveredOption(), 2);
        const TBoard before = w().game().board();
        const int cursor = w().game().cursor();
        hint([&](int) {
            EXPECT_FALSE(w().boardView().marks().empty());
            d.drop();
            if (w().stepping().waitingFlag == 1) {
                ADD_FAILURE() << "the hint still waits";
                key(Qt::Key_Escape);
            }
        });
        EXPECT_EQ(waits, 1);
        EXPECT_EQ(w().game().board(), before);
        EXPECT_EQ(w().game().cursor(), cursor);
        EXPECT_EQ(w().game().hintsTaken(), 0);
        EXPECT_TRUE(w().boardView().marks().empty());
        EXPECT_EQ(w().busy(), TBusy::idle);
        EXPECT_EQ(w().status(), QStringLiteral("next move..."));
        QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(w().status(), QStringLiteral("nothing to undo"));
        // the board takes clicks again
        pressOnBoard(Qt::LeftButton);
        EXPECT_EQ(w().game().board().cell(2).digit, 2);
    }
}

// A dropped hint leaves the board as it was before Ctrl+H, pixel for pixel:
// the options it showed for its marks go again when they were hidden.
TEST_F(HintWindowTest, ADroppedHintLeavesTheBoardAsItWas)
{
    const struct {
        const char *what;
        std::function<void()> drop;
    } drops[] = {
        {"escape", [this] { key(Qt::Key_Escape); }},
        {"a click on the board", [this] { pressOnBoard(Qt::LeftButton); }},
    };
    for (const bool shown : {false, true}) {
        for (const auto &d : drops) {
            SCOPED_TRACE(std::string(d.what) + (shown ? ", options shown" : ", options hidden"));
            open({});
            play(*parsePuzzleText(hard));
            w().optionbox->setChecked(shown);
            const TRect r = TForm1::cellRect(2);
            moveOnBoard(r.left, r.bottom + 20);
            moveOnBoard(r.left + optionOffsetX[2] + 4, r.top + optionOffsetY[2] + 7);
            const QImage before = w().PaintBox1->image().copy();
            hint([&](int) { d.drop(); });
            ASSERT_EQ(waits, 1);
            EXPECT_EQ(w().optionbox->isChecked(), shown);
            EXPECT_EQ(w().game().showOptions(), shown);
            EXPECT_TRUE(w().PaintBox1->image() == before);
        }
    }
}

TEST_F(HintWindowTest, NothingToDeduceOnASolvedOrStuckBoard)
{
    for (const std::string &line : {std::string(solution), std::string(81, '.')}) {
        SCOPED_TRACE(line);
        play(*parsePuzzleText(line));
        const TBoard before = w().game().board();
        hint([](int) { ADD_FAILURE() << "no wait without a finding"; });
        EXPECT_EQ(w().status(), noHint);
        EXPECT_EQ(w().game().board(), before);
        EXPECT_EQ(w().busy(), TBusy::idle);
    }
}

TEST_F(HintWindowTest, OnlyInPlayMode)
{
    loadGivens(hiddenSingle);
    ASSERT_EQ(w().game().mode(), mdNewGame);
    const TBoard before = w().game().board();
    hint([](int) { ADD_FAILURE() << "no hint outside play mode"; });
    EXPECT_EQ(w().status(), QStringLiteral("only allowed in PLAY mode"));
    EXPECT_EQ(w().game().board(), before);
}

} // namespace
} // namespace sudoku::ui::test
