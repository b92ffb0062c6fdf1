// "new puzzle", the level choice and "check" on the real window.
#include "window_fixture.h"

#include "game/path.h"
#include "game/practice.h"
#include "game/rating.h"
#include "game/search/solver.h"

#include <QSettings>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTimer>

namespace sudoku::ui::test {
namespace {

// Presses the real buttons and then judges the outcome from the status line and the board. Loaded
// puzzles are rated again through the game's own functions, so the level shown is compared with
// what the board really needs. Tests of the saved level share the application's settings and call
// open() to get a window that reads them afresh.
class PuzzleMakerTest : public WindowTest {
protected:
    // finish() comes after the press and before any check, so the status and board read after
    // click() are those of the completed request.
    void click(QWidget *button)
    {
        clickButton(button);
        w().rooms().puzzleMaker->finish();
    }
};

// The new controls stand in the free strip between "help" and the logo and
// take no keyboard focus, so digits still reach the board.
TEST_F(PuzzleMakerTest, ControlsStayInTheFreeStrip)
{
    // From the right edge of "help" to the left edge of the logo, and down to the top of the
    // board. With "help" at 100 and 50 wide and the logo at 400, it would start at 150 and be 250
    // wide.
    const QRect strip(helpBtnPlace.left + helpBtnPlace.width, 0,
                      logoPlace.left - helpBtnPlace.left - helpBtnPlace.width, boardPlace.top);
    for (QWidget *control : std::initializer_list<QWidget *>{w().newPuzzleBtn, w().levelBox, w().checkBtn}) {
        EXPECT_TRUE(strip.contains(control->geometry())) << control->metaObject()->className();
        EXPECT_EQ(control->focusPolicy(), Qt::NoFocus);
    }
}

// all five levels are offered, and each name fits the box; the techniques
// to practise come under them
TEST_F(PuzzleMakerTest, TheLevelChoiceOffersEveryLevel)
{
    QStringList items;
    for (int i = 0; i < 5; ++i)
        items << w().levelBox->itemText(i);
    EXPECT_EQ(items, QStringList({"easy", "medium", "hard", "fiendish", "beyond"}));
    EXPECT_EQ(w().levelBox->itemText(5), QStringLiteral("practise: full house"));
    // findText() gives -1 for a missing entry, so "at least 5" checks both that the entry exists
    // and that it comes below the five levels at 0 to 4.
    EXPECT_GE(w().levelBox->findText(QStringLiteral("practise: X-Wing")), 5);
    EXPECT_GE(w().levelBox->findText(QStringLiteral("practise: turbot fish")), 5) << "made from the pool's seeds";
    // only the techniques practice puzzles are made for
    EXPECT_EQ(w().levelBox->findText(QStringLiteral("practise: X-cycle")), -1);
    for (int i = 5; i < w().levelBox->count(); ++i) {
        // The item's data holds the technique's key, separate from the text shown. The key must
        // convert back before `t` may be dereferenced, hence the ASSERT.
        const auto t = techniqueFromKey(w().levelBox->itemData(i).toString().toStdString());
        ASSERT_TRUE(t) << w().levelBox->itemText(i).toStdString();
        EXPECT_TRUE(canPractise(*t)) << w().levelBox->itemText(i).toStdString();
    }
    QStyleOptionComboBox option;
    option.initFrom(w().levelBox);
    // The edit field is the part of the box left for text once the style has taken out the frame
    // and arrow; comparing with the full width would let a name run under the arrow.
    const QRect text = w().levelBox->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                             QStyle::SC_ComboBoxEditField, w().levelBox);
    for (const QString &item : items)
        EXPECT_LE(w().levelBox->fontMetrics().horizontalAdvance(item), text.width()) << item.toStdString();
}

TEST_F(PuzzleMakerTest, NewPuzzleLoadsAPuzzleOfTheChosenLevelForPlay)
{
    for (const char *level : {"easy", "hard", "fiendish", "beyond"}) {
        w().levelBox->setCurrentText(QString::fromLatin1(level));
        click(w().newPuzzleBtn);
        EXPECT_EQ(w().status(), QStringLiteral("new puzzle: ") + QString::fromLatin1(level));
        EXPECT_EQ(w().game().mode(), mdPlay);
        EXPECT_EQ(w().game().solveState(), ssStart);
        // Rated anew from the loaded board, so the level named in the status is not simply taken
        // at its word.
        const TRating rating = ratePuzzle(w().game().board());
        EXPECT_EQ(levelName(rating.level), level);
        for (int n = 1; n <= 81; ++n) {
            const TCell &cell = w().game().board().cell(n);
            // A new puzzle holds givens and open cells only: a digit means ckOriginal, and 0 means
            // ckOpen.
            ASSERT_EQ(cell.kind, cell.digit ? ckOriginal : ckOpen);
        }
        // Cell 2 may be given or open, and both have options: a given carries its own digit's bit,
        // an open cell its candidates.
        EXPECT_NE(w().game().board().cell(2).options, 0) << "options are computed";
    }
}

TEST_F(PuzzleMakerTest, NewPuzzleToPractiseATechniqueNeedsIt)
{
    w().levelBox->setCurrentText(QStringLiteral("practise: pointing"));
    click(w().newPuzzleBtn);
    EXPECT_EQ(w().status(), QStringLiteral("new puzzle: practise: pointing"));
    EXPECT_EQ(w().game().mode(), mdPlay);
    const TPath path = puzzlePath(w().game().board());
    // Stops here if the path does not reach a solution, before the hardest step is dereferenced.
    ASSERT_TRUE(path.solved);
    // Pointing has to be the hardest step, not merely occur: a puzzle that also needed something
    // harder would fail.
    EXPECT_EQ(hardestStep(path)->technique, tqPointing);
}

TEST_F(PuzzleMakerTest, CheckRatesTheGivens)
{
    // The first puzzle lacks only row 1 and column 1, so rows 2 to 9 each miss one digit; row 2,
    // for instance, can only take a 6. The third has two 4s in row 1, which no solution allows.
    // The last fixes row 1 alone, which many grids complete.
    const struct {
        const char *puzzle;
        const char *status;
    } cases[] = {
        {"..........72195348.98342567.59761423.26853791.13924856.61537284.87419635.45286179",
         "unique solution, easy, score 1.2"},
        {".....7.95.....1...86..2.....2..73..85......6...3..49..3.5...41724................",
         "unique solution, medium, score 2.8"},
        {"44..3.......6..8..........1....5..9..8....6...7.2........1.27..5.3....4.9........",
         "no solution"},
        {"123456789........................................................................",
         "several solutions"},
    };
    for (const auto &c : cases) {
        loadGivens(c.puzzle);
        const TBoard before = w().game().board();
        click(w().checkBtn);
        EXPECT_EQ(w().status(), QString::fromLatin1(c.status));
        EXPECT_EQ(w().game().board(), before) << "check changes nothing";
    }
}

TEST_F(PuzzleMakerTest, RefusedInAnalyseMode)
{
    loadGivens("..........72195348.98342567.59761423.26853791.13924856.61537284.87419635.45286179");
    const QWidget *buttons[] = {w().newPuzzleBtn, w().checkBtn};
    // Counted inside the timer's callback and compared afterwards, so a callback that never ran
    // leaves 0 and fails the test too.
    int refused = 0;
    // while the analysis waits at its first deduction
    QTimer::singleShot(50, form.get(), [&] {
        const TBoard before = w().game().board();
        for (const QWidget *button : buttons) {
            click(const_cast<QWidget *>(button));
            // Adds 1 only if the refusal was shown and the board stayed as it was, which makes 2
            // for the two buttons.
            refused += w().status() == QStringLiteral("exit analyse mode") && w().game().board() == before;
        }
        // Ends the waiting analysis; without it clickSelector() below would not come back.
        key(Qt::Key_Escape);
    });
    // The timer has to be set before this call, because the analysis runs inside it and the
    // callback fires while it waits.
    clickSelector(70);
    EXPECT_EQ(refused, 2);
    // and once it has ended, with the mode still analyse
    w().game().setMode(mdAnalyse);
    for (const QWidget *button : buttons) {
        click(const_cast<QWidget *>(button));
        EXPECT_EQ(w().status(), QStringLiteral("exit analyse mode"));
    }
}

TEST_F(PuzzleMakerTest, TheLevelIsRememberedBetweenRuns)
{
    // "hard" is not the default, so finding it after reopening shows it was saved. Going on to
    // "medium" shows that a later choice replaces the saved one.
    w().levelBox->setCurrentText(QStringLiteral("hard"));
    open({});
    EXPECT_EQ(w().levelBox->currentText(), QStringLiteral("hard"));
    w().levelBox->setCurrentText(QStringLiteral("medium"));
    open({});
    EXPECT_EQ(w().levelBox->currentText(), QStringLiteral("medium"));
}

// A level the settings hold but the box does not offer gives the default.
TEST_F(PuzzleMakerTest, AnUnknownSavedLevelGivesMedium)
{
    // "EASY" differs from an offered level only in case, so the saved name has to match exactly.
    for (const char *saved : {"expert", "", "EASY"}) {
        // Written before open(), since the new window picks its level from the settings as it
        // starts. Separate QSettings objects in one process see each other's values at once.
        QSettings().setValue(QStringLiteral("level"), QString::fromLatin1(saved));
        open({});
        EXPECT_EQ(w().levelBox->currentText(), QStringLiteral("medium")) << saved;
    }
    // The settings outlive the window, so the key is removed to keep "EASY" from reaching later
    // tests.
    QSettings().remove(QStringLiteral("level"));
}

} // namespace
} // namespace sudoku::ui::test
