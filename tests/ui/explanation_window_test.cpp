// Shift and a right click on an option explains it on the real window, with
// the stepping wait of the analysis, in play mode.
#include "window_fixture.h"


namespace sudoku::ui::test {
namespace {

const std::string hard =
    "4...3.......6..8..........1....5..9..8....6...7.2........1.27..5.3....4.9........";

class ExplanationWindowTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        loadGivens(hard);
        clickSelector(40); // play
        w().optionbox->setChecked(true);
    }
    // points at option d of cell n
    void hover(int n, int d)
    {
        const TRect r = TBoardView::cellRect(n);
        moveOnBoard(r.left + optionOffsetX[d] + 4, r.top + optionOffsetY[d] + 7);
        ASSERT_EQ(w().boardView().hoverCell(), n);
        ASSERT_EQ(w().boardView().hoverOption(), d);
    }
    // Shift and a right click; at every wait `act` gets its number and status
    void explain(const std::function<void(int, const QString &)> &act)
    {
        statuses = int(atEveryWait([this] { pressOnBoard(Qt::RightButton, Qt::ShiftModifier); }, act).size());
    }
    int statuses = 0;
};

TEST_F(ExplanationWindowTest, SpaceStepsThroughTheFindingAndAppliesIt)
{
    hover(59, 4);
    const TBoard before = w().game().board();
    explain([this, &before](int wait, const QString &status) {
        if (wait == 0) {
            EXPECT_EQ(status, QStringLiteral("row 7:  Fields[1,2,3]") + waitHint);
            EXPECT_EQ(w().game().mode(), mdPlay);
            // the commands wait their turn, as during an analysis
            clickButton(w().clearBtn);
            EXPECT_EQ(w().status(), QStringLiteral("exit analyse mode"));
            EXPECT_EQ(w().game().board(), before);
            type('5');
            EXPECT_EQ(w().game().board(), before) << "digits wait too";
        } else {
            EXPECT_EQ(status, waitHint);
        }
        key(Qt::Key_Space);
    });
    EXPECT_EQ(statuses, 2);
    EXPECT_EQ(w().game().mode(), mdPlay);
    EXPECT_EQ(w().status(), QStringLiteral("next move..."));
    EXPECT_FALSE(w().game().board().cell(59).options & optionBit(4));
    EXPECT_FALSE(w().busy() == TBusy::explaining);
}

TEST_F(ExplanationWindowTest, EscapeStopsBeforeTheFindingIsApplied)
{
    hover(2, 2);
    const TBoard before = w().game().board();
    explain([this](int wait, const QString &status) {
        EXPECT_EQ(wait, 0);
        EXPECT_EQ(status, QStringLiteral("column 2 row 1 option 2 --> zero option field") + waitHint);
        key(Qt::Key_Escape);
    });
    EXPECT_EQ(statuses, 1);
    EXPECT_EQ(w().game().board(), before);
    EXPECT_EQ(w().game().mode(), mdPlay);
}

TEST_F(ExplanationWindowTest, NoReasonSaysSoAndAPlainRightClickKeepsItsMeaning)
{
    hover(2, 5);
    const TBoard before = w().game().board();
    explain([](int, const QString &) { ADD_FAILURE() << "no wait without a finding"; });
    EXPECT_EQ(w().status(), QStringLiteral("no reason found against option 5"));
    EXPECT_EQ(w().game().board(), before);

    pressOnBoard(Qt::RightButton);
    EXPECT_FALSE(w().game().board().cell(2).options & optionBit(5)) << "a plain right click removes the option";
}

} // namespace
} // namespace sudoku::ui::test
