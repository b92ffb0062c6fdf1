// The stepping wait: what ends it, what the keys and the busy guard do
// while it lasts. Events are posted from timers while the wait runs.
#include "window_fixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>

namespace sudoku::ui::test {
namespace {

class SteppingTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        w().setMode(mdPlay);
        w().setCursor(0);
        w().game().setMode(mdAnalyse); // as while an analysis runs
    }
    // runs f from the event loop once the wait has started
    void during(std::function<void()> f) { QTimer::singleShot(20, form.get(), std::move(f)); }
    // a safety net: a wait that nothing ends fails instead of hanging
    void waitWithTimeout()
    {
        bool timedOut = false;
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [&] {
            timedOut = true;
            w().FormClose();
        });
        guard.start(5000);
        w().rooms().analysis.waitForStep();
        EXPECT_FALSE(timedOut) << "the wait did not end";
    }
};

TEST_F(SteppingTest, SpaceBarEndsTheWait)
{
    during([this] { key(Qt::Key_Space); });
    waitWithTimeout();
    EXPECT_EQ(w().rooms().analysis.flags().waitingFlag, 0);
    EXPECT_EQ(w().rooms().analysis.flags().stopFlag, 0);
    EXPECT_EQ(w().game().mode(), mdAnalyse);
}

TEST_F(SteppingTest, EscapeStopsAndSwitchesToPlay)
{
    during([this] { key(Qt::Key_Escape); });
    waitWithTimeout();
    EXPECT_EQ(w().rooms().analysis.flags().stopFlag, 1);
    EXPECT_EQ(w().rooms().analysis.flags().waitingFlag, 0);
    EXPECT_EQ(w().game().mode(), mdPlay);
    EXPECT_EQ(w().status(), QStringLiteral("next move..."));
    EXPECT_EQ(w().game().cursor(), 1);
}

TEST_F(SteppingTest, SelectorClickStopsInTheChosenMode)
{
    during([this] { clickSelector(10); });
    waitWithTimeout();
    EXPECT_EQ(w().rooms().analysis.flags().stopFlag, 1);
    EXPECT_EQ(w().game().mode(), mdNewGame);
    EXPECT_EQ(w().status(), QStringLiteral("new game"));
}

TEST_F(SteppingTest, ClosingTheWindowEndsTheWait)
{
    during([this] { w().close(); });
    waitWithTimeout();
    EXPECT_EQ(w().rooms().analysis.flags().stopFlag, 1);
    EXPECT_FALSE(w().isVisible());
}

TEST_F(SteppingTest, HintStopActsLikeEscape)
{
    during([this] { w().hintstopBtnClick(); });
    waitWithTimeout();
    EXPECT_EQ(w().rooms().analysis.flags().stopFlag, 1);
    EXPECT_EQ(w().game().mode(), mdPlay);
}

TEST_F(SteppingTest, EarlySpaceBarEndsTheNextWaitAtOnce)
{
    QApplication::postEvent(form.get(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier,
                                                      QStringLiteral(" ")));
    waitWithTimeout();
    EXPECT_EQ(w().rooms().analysis.flags().waitingFlag, 0);
    EXPECT_EQ(w().rooms().analysis.flags().stopFlag, 0);
}

TEST_F(SteppingTest, WaitEnteredWhileStoppingReturnsAfterOnePass)
{
    w().FormClose();
    waitWithTimeout();
    EXPECT_EQ(w().rooms().analysis.flags().waitingFlag, 0);
}

TEST_F(SteppingTest, CommandsAreRefusedWhileTheAnalysisWaits)
{
    w().enterDigit(40, 3);
    editGame([](TGameState &g) { g.board.cell(41).options = optionBit(2); });
    const TBoard before = w().game().board();
    editGame([](TGameState &g) { g.solveState = ssFound; });
    const QString title = w().windowTitle();
    during([this] {
        for (QWidget *button : std::initializer_list<QWidget *>{w().clearBtn, w().orgBtn, w().userBtn,
                                                                w().recalcbutton, w().helpBtn, w().openBtn,
                                                                w().saveBtn}) {
            w().setStatus(QStringLiteral("finding"));
            clickButton(button);
            EXPECT_EQ(w().status(), QStringLiteral("exit analyse mode"))
                << qPrintable(static_cast<QAbstractButton *>(button)->text());
        }
        clickButton(w().solveBtn);
        EXPECT_EQ(w().status(), QStringLiteral("only allowed in PLAY mode"));
        key(Qt::Key_Space);
    });
    waitWithTimeout();
    EXPECT_EQ(w().game().board(), before);
    EXPECT_EQ(w().game().solveState(), ssFound);
    EXPECT_EQ(w().windowTitle(), title);
    EXPECT_EQ(dialogs->asked, 0);
    EXPECT_TRUE(openedAddresses.empty());
}

TEST_F(SteppingTest, LogoWorksWhileTheAnalysisWaits)
{
    during([this] {
        QTest::mouseClick(w().logoImage, Qt::LeftButton);
        key(Qt::Key_Space);
    });
    waitWithTimeout();
    ASSERT_EQ(openedAddresses.size(), 1u);
    EXPECT_EQ(openedAddresses[0], homePageAddress);
}

TEST_F(SteppingTest, KeysOfAnalyseModeWithoutAnAnalysis)
{
    key(Qt::Key_Space);
    EXPECT_EQ(w().game().mode(), mdAnalyse);
    key(Qt::Key_Escape);
    EXPECT_EQ(w().game().mode(), mdPlay);
    EXPECT_EQ(w().status(), QStringLiteral("next move..."));
}

} // namespace
} // namespace sudoku::ui::test
