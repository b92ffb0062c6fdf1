// Ctrl+Z and Ctrl+Y (or Ctrl+Shift+Z) on the real window.
#include "window_fixture.h"

#include <QTest>

namespace sudoku::ui::test {
namespace {

// Rows 1 and 4 lack only 6 and 7, both in columns 4 and 5, so the open cells hold 6 7 over 7 6 or
// 7 6 over 6 7: two solutions.
const std::string twoSolutions =
    "534..8912672195348198342567859..1423426853791713924856961537284287419635345286179";

class UndoTest : public WindowTest {
protected:
    void undo() { QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier); }
    void redo() { QTest::keyClick(form.get(), Qt::Key_Y, Qt::ControlModifier); }
    void redoShiftZ() { QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }
};

TEST_F(UndoTest, ATypedDigitComesAndGoes)
{
    undo();
    EXPECT_EQ(w().status(), QStringLiteral("nothing to undo")) << "the history starts empty";
    loadGivens(twoSolutions);
    clickSelector(40); // play
    const TBoard before = w().game().board();
    w().setCursor(4);
    type('6');
    const TBoard typed = w().game().board();
    ASSERT_EQ(typed.cell(4), (TCell{ckPlayer, 6, optionBit(6)}));
    // The cursor leaves cell 4 first; otherwise the check after the undo would pass even if undo
    // never moved it.
    w().setCursor(30);

    undo();
    EXPECT_EQ(w().status(), QStringLiteral("undone"));
    EXPECT_EQ(w().game().board(), before);
    EXPECT_EQ(w().game().cursor(), 4) << "the cursor goes to the cell the undo changed";
    redo();
    EXPECT_EQ(w().status(), QStringLiteral("redone"));
    EXPECT_EQ(w().game().board(), typed);
    // The one undone step is already redone, so the Shift form has nothing left to repeat until
    // the next undo.
    redoShiftZ();
    EXPECT_EQ(w().status(), QStringLiteral("nothing to redo"));
    undo();
    redoShiftZ();
    EXPECT_EQ(w().game().board(), typed) << "Ctrl+Shift+Z redoes too";
}

TEST_F(UndoTest, ClearIsUndone)
{
    loadGivens(twoSolutions);
    clickSelector(40);
    const TBoard before = w().game().board();
    clickButton(w().clearBtn);
    ASSERT_NE(w().game().board(), before);
    undo();
    EXPECT_EQ(w().game().board(), before);
    redo();
    // Cell 1 holds a given before the clear, so a 0 here shows that the redo cleared it again.
    EXPECT_EQ(w().game().board().cell(1).digit, 0);
}

TEST_F(UndoTest, SolveClicksAreUndoneWithTheirCounter)
{
    loadGivens(twoSolutions);
    clickSelector(40);
    for (int click = 0; click < 2; ++click) {
        clickButton(w().solveBtn);
        w().rooms().solve->finish();
    }
    ASSERT_EQ(w().status(), QStringLiteral("solution  2"));
    const TBoard second = w().game().board();
    // One undo takes back one click: the count drops from 2 to 1, and the next click must reach
    // solution 2 again with the same board.
    undo();
    EXPECT_EQ(w().game().solutionCount(), 1);
    EXPECT_EQ(w().game().solveState(), ssFound);
    clickButton(w().solveBtn);
    w().rooms().solve->finish();
    EXPECT_EQ(w().status(), QStringLiteral("solution  2"));
    EXPECT_EQ(w().game().board(), second);
}

TEST_F(UndoTest, RefusedInAnalyseMode)
{
    loadGivens(twoSolutions);
    clickSelector(40);
    w().setCursor(4);
    type('6');
    const TBoard typed = w().game().board();
    w().game().setMode(mdAnalyse); // as after an analysis that has ended
    undo();
    EXPECT_EQ(w().status(), QStringLiteral("exit analyse mode"));
    EXPECT_EQ(w().game().board(), typed);
    // Nothing was undone, so "nothing to redo" would be true as well; the mode's message has to
    // win over it.
    redo();
    EXPECT_EQ(w().status(), QStringLiteral("exit analyse mode"));
}

} // namespace
} // namespace sudoku::ui::test
