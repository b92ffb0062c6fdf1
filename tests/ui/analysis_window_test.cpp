// The analysis in the real window: selecting analyse runs it inside the
// selector's click, and a timer plays the user at every wait.
#include "window_fixture.h"

#include <QTest>

namespace sudoku::ui::test {
namespace {

// Rows 2 to 9 lack only their first digit and row 1 is empty. Each of columns 2 to 9 already has a
// 5, so in row 1 only cell 1 can take it.
const char *const hiddenSingle =
    "..........72195348.98342567.59761423.26853791.13924856.61537284.87419635.45286179";
// The full status of the first wait, hint included, because the tests compare whole lines.
const QString finding = QStringLiteral("row 1:  Fields[2,3,4,5,6,7,8,9] (only field for option)") + waitHint;

class AnalysisWindowTest : public WindowTest {
protected:
    // At every wait, `act` gets the wait's number and its status; the
    // analysis runs from a click on "analyse".
    void analyse(const std::function<void(int, const QString &)> &act)
    {
        // The click returns only after the analysis has ended, so `statuses` is filled then;
        // inside `act` it does not yet hold this run's texts.
        statuses = atEveryWait([this] { clickSelector(70); }, act);
        EXPECT_LE(statuses.size(), 50);
    }
    QStringList statuses;
};

// One Space per wait carries the analysis to its natural end, which leaves the mode on analyse.
// The pixel at 24, 24 is read twice, green while the finding is marked and white once the analysis
// is over.
TEST_F(AnalysisWindowTest, StepsToGameSolvedWithTheSpaceBar)
{
    loadGivens(hiddenSingle);
    analyse([this](int wait, const QString &) {
        if (wait == 0) {
            EXPECT_TRUE(w().optionbox->isChecked()) << "options are shown before the first finding";
            EXPECT_EQ(w().game().cursor(), 0);
            EXPECT_EQ(boardPixel(24, 24), rgbOf(markGreen)) << "the 5 of cell 1 is framed";
            EXPECT_EQ(boardPixel(8, 7), rgbOf(clRed)) << "the 1 of cell 1 is crossed";
        }
        key(Qt::Key_Space);
    });
    EXPECT_EQ(statuses, (QStringList{finding, waitHint, QStringLiteral("game solved")}));
    EXPECT_EQ(w().status(), QStringLiteral("analyse ended"));
    EXPECT_EQ(w().game().mode(), mdAnalyse);
    EXPECT_EQ(w().game().board().cell(1).options, optionBit(5));
    EXPECT_EQ(boardPixel(24, 24), rgbOf(clWhite)) << "the marks are gone";
}

// Unlike the run with Space, Escape goes back to play mode and puts the cursor on cell 1.
TEST_F(AnalysisWindowTest, EscapeDuringTheFirstWait)
{
    loadGivens(hiddenSingle);
    analyse([this](int, const QString &) { key(Qt::Key_Escape); });
    EXPECT_EQ(w().game().mode(), mdPlay);
    EXPECT_EQ(w().game().cursor(), 1);
    EXPECT_EQ(w().game().board().cell(1).options, optionBit(5)) << "the finding is still applied";
    EXPECT_EQ(w().status(), QStringLiteral("analyse ended"));
}

TEST_F(AnalysisWindowTest, ChoosingNewGameDuringAWait)
{
    loadGivens(hiddenSingle);
    analyse([this](int, const QString &) { clickSelector(10); });
    EXPECT_EQ(w().game().mode(), mdNewGame);
    EXPECT_EQ(w().status(), QStringLiteral("analyse ended"));
}

// The click arrives while the first analysis is still waiting. The same three statuses as with
// Space show that it moves that analysis on and does not start a second one.
TEST_F(AnalysisWindowTest, ChoosingAnalyseAgainCountsAsOneStep)
{
    loadGivens(hiddenSingle);
    analyse([this](int, const QString &) { clickSelector(70); });
    EXPECT_EQ(statuses, (QStringList{finding, waitHint, QStringLiteral("game solved")}));
    EXPECT_EQ(w().status(), QStringLiteral("analyse ended"));
    EXPECT_EQ(w().game().mode(), mdAnalyse);
    for (int n = 1; n <= 81; ++n)
        EXPECT_EQ(optionCount(w().game().board().cell(n).options), 1) << n;
}

TEST_F(AnalysisWindowTest, MissingOptionsRepeatUntilEscape)
{
    // Row 1 lacks only the 9, for cell 1. The 9 after 9 + 27 characters is cell 37, in column 1,
    // so cell 1 has no option left. Space changes nothing about that: waits 0, 1 and 2 show the
    // same text, and Escape at wait 2 ends it.
    loadGivens(".12345678" + std::string(27, '.') + "9" + std::string(44, '.'));
    analyse([this](int wait, const QString &) { key(wait < 2 ? Qt::Key_Space : Qt::Key_Escape); });
    EXPECT_EQ(statuses.mid(0, 3), QStringList(3, QStringLiteral("missing options  row 1:")));
    EXPECT_EQ(w().status(), QStringLiteral("analyse ended"));
    EXPECT_EQ(w().game().mode(), mdPlay);
}

TEST_F(AnalysisWindowTest, SolvedBoardWaitsOnGameSolved)
{
    loadGivens("534678912672195348198342567859761423426853791713924856961537284287419635345286179");
    analyse([this](int, const QString &status) {
        EXPECT_EQ(status, QStringLiteral("game solved"));
        key(Qt::Key_Space);
    });
    EXPECT_EQ(statuses.size(), 1);
    EXPECT_EQ(w().status(), QStringLiteral("analyse ended"));
}

// No puzzle is loaded, so there is no finding to wait on; the callback fails the test if it is
// ever called.
TEST_F(AnalysisWindowTest, StuckBoardEndsAtOnce)
{
    analyse([](int, const QString &) { ADD_FAILURE() << "no wait expected"; });
    EXPECT_TRUE(statuses.isEmpty());
    EXPECT_EQ(w().status(), QStringLiteral("analyse ended"));
}

TEST_F(AnalysisWindowTest, ClosingTheWindowEndsTheAnalysis)
{
    loadGivens(hiddenSingle);
    // Closes the window from inside its own click handler. The form object outlives the close, so
    // its flags can still be read afterwards.
    analyse([this](int, const QString &) { w().close(); });
    // the click that started the analysis has returned: nothing waits for a key
    EXPECT_EQ(w().rooms().analysis.flags().stopFlag, 1);
    EXPECT_FALSE(w().isVisible());
}

TEST_F(AnalysisWindowTest, UncheckingShowOptionsIsUndone)
{
    loadGivens(hiddenSingle);
    analyse([this](int wait, const QString &) {
        if (wait == 0) {
            // Clicks near the left edge, on the box itself. The check must be back before the next
            // Space, while the analysis is still waiting.
            QTest::mouseClick(w().optionbox, Qt::LeftButton, {}, QPoint(5, 8));
            EXPECT_TRUE(w().optionbox->isChecked());
        }
        key(Qt::Key_Space);
    });
    EXPECT_TRUE(w().optionbox->isChecked());
}

} // namespace
} // namespace sudoku::ui::test
