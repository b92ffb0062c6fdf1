// The helps of the settings file, the full board's verdict, "check" on the
// player's digits, and the keys of the commands.
#include "window_fixture.h"

#include <QSettings>
#include <QTest>
#include <QTimer>

namespace sudoku::ui::test {
namespace {

// Row 1 and column 1 open, one solution.
const std::string crossOpen =
    "..........72195348.98342567.59761423.26853791.13924856.61537284.87419635.45286179";
const std::string solved =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

class HelpsTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        loadGivens(crossOpen);
        clickSelector(40); // play
    }
    void TearDown() override
    {
        QSettings settings;
        for (const THelpKey &help : helpKeys)
            settings.remove(QLatin1String(help.key));
        settings.remove(QStringLiteral("theme"));
        WindowTest::TearDown();
    }
    void setHelp(const char *key, bool on = true)
    {
        QSettings().setValue(QLatin1String(key), on);
        w().rooms().settings.apply();
    }
    int ink(int n, TColour colour) const
    {
        const TRect rc = TBoardView::cellRect(n);
        return countBoardPixels(rc.left + 3, rc.top + 3, rc.right - 3, rc.bottom - 3, colour);
    }
    int optionInk(int n, int d, TColour colour) const
    {
        const TRect rc = TBoardView::cellRect(n);
        const int x = rc.left + optionOffsetX[d];
        const int y = rc.top + optionOffsetY[d];
        return countBoardPixels(x, y, x + 11, y + 17, colour);
    }
    QRgb fill(int n) const
    {
        const TRect rc = TBoardView::cellRect(n);
        return boardPixel(rc.left + 5, rc.top + 5);
    }
    int solutionDigit(int n) const { return solved[n - 1] - '0'; }
};

// A full board is solved only when no digit repeats; a repeat is said and
// its digits marked until the next change.
TEST_F(HelpsTest, TheFullBoardsVerdict)
{
    const struct {
        const char *what;
        int last;          // the open cells are filled up to this one
        bool swapFirstTwo; // cells 1 and 2 get each other's digits
        QString status;
        bool marked;
    } cases[] = {
        {"not full", 2, false, nextMoveText, false},
        {"full and right", 81, false, gameSolvedText, false},
        {"full with a repeat", 81, true, repeatedText, true},
    };
    for (const auto &c : cases) {
        loadGivens(crossOpen);
        for (int n = 1; n <= c.last; ++n)
            if (crossOpen[n - 1] == '.')
                w().enterDigit(n, solutionDigit(c.swapFirstTwo && n <= 2 ? 3 - n : n));
        EXPECT_EQ(w().status(), c.status) << c.what;
        EXPECT_EQ(ink(1, clRed) > 40, c.marked) << c.what;
        const TCellSet flagged = w().boardView().flaggedCells();
        EXPECT_EQ(flagged.any(), c.marked) << c.what;
        if (c.marked) {
            // the next change ends the marks
            w().setCursor(1);
            key(Qt::Key_Delete);
            EXPECT_TRUE(w().boardView().flaggedCells().none()) << c.what;
            EXPECT_EQ(ink(2, clRed), 0) << c.what;
        }
    }
}

// The cursor's digit lights its cells and its options, in both palettes.
TEST_F(HelpsTest, HighlightDigit)
{
    w().optionbox->setChecked(true);
    w().setCursor(11); // a given 7
    for (const TPalette *palette : {&classicPalette, &darkPalette}) {
        QSettings().setValue(QStringLiteral("theme"), palette == &darkPalette ? "dark" : "classic");
        w().rooms().settings.apply();
        w().PaintBox1Paint();
        const TPalette &p = *palette;
        EXPECT_EQ(fill(20), rgbOf(p.boardBackground)) << "off by default";
        EXPECT_EQ(optionInk(1, 7, p.strongOption), 0);

        setHelp("highlightDigit");
        for (int n = 1; n <= cellCount; ++n) {
            const bool seven = w().game().board().cell(n).digit == 7;
            EXPECT_EQ(fill(n), rgbOf(seven ? p.highlight : p.boardBackground)) << n;
        }
        for (int n = 1; n <= cellCount; ++n) {
            const TCell &cell = w().game().board().cell(n);
            if (cell.digit != 0)
                continue;
            EXPECT_EQ(optionInk(n, 7, p.strongOption) > 0, bool(cell.options & optionBit(7)))
                << "the option 7 in the stronger colour, cell " << n;
            for (int d = 1; d <= 6; ++d)
                EXPECT_EQ(optionInk(n, d, p.strongOption), 0) << n;
        }
        // nothing lit from an empty cell
        w().setCursor(1);
        EXPECT_EQ(fill(11), rgbOf(p.boardBackground));
        w().setCursor(11);
        setHelp("highlightDigit", false);
        EXPECT_EQ(fill(11), rgbOf(p.boardBackground));
    }
}

TEST_F(HelpsTest, MarkRepeats)
{
    w().enterDigit(1, 7); // the group already holds a 7 in cell 11
    EXPECT_EQ(ink(1, clRed), 0) << "off by default";
    EXPECT_GT(ink(11, clMaroon), 40);
    setHelp("markRepeats");
    EXPECT_GT(ink(1, clRed), 40);
    EXPECT_GT(ink(11, clRed), 40) << "givens too";
    EXPECT_EQ(ink(11, clMaroon), 0);
    // gone as soon as the repeat is
    w().setCursor(1);
    key(Qt::Key_Delete);
    EXPECT_GT(ink(11, clMaroon), 40);
}

TEST_F(HelpsTest, MarkMistakesAgainstTheOneSolution)
{
    setHelp("markMistakes");
    w().enterDigit(1, 2); // the solution has 5
    w().enterDigit(2, 3); // right
    w().rooms().solutionWatch->finish();
    settle();
    EXPECT_GT(ink(1, clRed), 40);
    EXPECT_GT(ink(2, clBlack), 40);
    EXPECT_EQ(ink(2, clRed), 0);
    // several solutions: nothing can be wrong
    loadGivens("123456789" + std::string(72, '.'));
    w().enterDigit(10, 1);
    w().rooms().solutionWatch->finish();
    settle();
    EXPECT_TRUE(w().boardView().flaggedCells().none());
}

// Deleting a digit with the help: the digit comes back as an option where it
// may stand again, and the player's other option edits stay.
TEST_F(HelpsTest, KeepOptionEdits)
{
    w().optionbox->setChecked(true);
    for (const bool keep : {false, true}) {
        setHelp("keepOptionEdits", keep);
        loadGivens("123456789" + std::string(72, '.'));
        w().game().reset(); // the options worked out
        ASSERT_TRUE(w().game().removeOption(11, 9)); // an edit of the player's
        w().enterDigit(10, 5);
        EXPECT_FALSE(w().game().board().cell(11).options & optionBit(5));
        w().setCursor(10);
        key(Qt::Key_Delete);
        const TBoard &board = w().game().board();
        EXPECT_EQ(bool(board.cell(11).options & optionBit(9)), !keep) << "the edit kept: " << keep;
        EXPECT_EQ(board.cell(10).options, possibleDigits(board, 10));
        // 5 back wherever it may stand in the row, the column and the group of
        // cell 10 (not beside the 5 of cell 5)
        for (const int peer : {11, 12, 18, 19, 28, 73, 20, 21})
            EXPECT_TRUE(board.cell(peer).options & optionBit(5)) << peer;
    }
}

// The clock counts in play mode while the window is in front and not
// minimised, until the board is solved; a new puzzle starts it at 0:00.
TEST_F(HelpsTest, ClockCountsThePlay)
{
    qint64 now = 0;
    w().rooms().clockNow = [&] { return now; };
    w().rooms().clock->tick();
    setHelp("showTime");
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    auto after = [&](qint64 ms) {
        now += ms;
        w().rooms().clock->tick();
        return w().clockLabel->text();
    };
    EXPECT_TRUE(w().clockLabel->isVisible());
    EXPECT_EQ(after(5000), QStringLiteral("0:05"));
    clickSelector(10); // new game mode
    EXPECT_EQ(after(5000), QStringLiteral("0:05"));
    clickSelector(40);
    EXPECT_EQ(after(3600 * 1000 + 60 * 1000), QStringLiteral("1:01:05"));
    w().showMinimized();
    settle();
    EXPECT_EQ(after(5000), QStringLiteral("1:01:05"));
    w().showNormal();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    w().rooms().clock->tick();
    for (int n = 1; n <= cellCount; ++n)
        if (crossOpen[n - 1] == '.')
            w().enterDigit(n, solutionDigit(n));
    EXPECT_EQ(w().status(), QStringLiteral("game solved in 1:01:05"));
    EXPECT_EQ(after(5000), QStringLiteral("1:01:05")) << "stopped when solved";
    clickButton(w().clearBtn);
    EXPECT_EQ(w().clockLabel->text(), QStringLiteral("0:00"));
    setHelp("showTime", false);
    EXPECT_FALSE(w().clockLabel->isVisible());
}

// "check" in play mode also counts the player's wrong digits and marks them.
TEST_F(HelpsTest, CheckTellsThePlayersWrongDigits)
{
    const struct {
        std::vector<std::pair<int, int>> digits;
        const char *suffix;
        int wrong;
    } cases[] = {
        {{}, "", 0},
        {{{2, 3}}, "; your digits are right so far", 0},
        {{{1, 2}, {2, 3}}, "; 1 of your digits is wrong", 1},
        {{{1, 2}, {2, 1}, {3, 4}}, "; 2 of your digits are wrong", 2},
    };
    for (const auto &c : cases) {
        loadGivens(crossOpen);
        for (const auto &[n, d] : c.digits)
            w().enterDigit(n, d);
        clickButton(w().checkBtn);
        w().rooms().puzzleMaker->finish();
        EXPECT_TRUE(w().status().startsWith(uniqueSolutionText)) << w().status().toStdString();
        EXPECT_TRUE(w().status().endsWith(QString::fromLatin1(c.suffix)) || !*c.suffix)
            << w().status().toStdString();
        EXPECT_EQ(int(w().boardView().flaggedCells().count()), c.wrong);
        if (c.wrong > 0) {
            EXPECT_GT(ink(1, clRed), 40);
        }
    }
}

// Every command has its key, and the busy state still decides.
TEST_F(HelpsTest, KeysOfTheCommands)
{
    QTest::keyClick(form.get(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(dialogs->asked, 1) << "Ctrl+O opens";
    QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(dialogs->asked, 2) << "Ctrl+S saves";
    QTest::keyClick(form.get(), Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(w().game().mode(), mdNewGame);
    QTest::keyClick(form.get(), Qt::Key_2, Qt::ControlModifier);
    EXPECT_EQ(w().game().mode(), mdPlay);
    QTest::keyClick(form.get(), Qt::Key_F1);
    ASSERT_EQ(openedAddresses.size(), 1u);
    EXPECT_EQ(openedAddresses[0], helpPageAddress);
    QTest::keyClick(form.get(), Qt::Key_Comma, Qt::ControlModifier);
    EXPECT_NE(form->findChild<TSettingsDialog *>(), nullptr) << "Ctrl+, shows the settings";
    form->findChild<TSettingsDialog *>()->close();
    settle();
    QTest::keyClick(form.get(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(w().busy() == TBusy::makingPuzzle) << "Ctrl+N makes a puzzle";
    w().rooms().puzzleMaker->stop();

    // while the analysis waits (Ctrl+3), Ctrl+O is refused
    loadGivens(crossOpen);
    bool refused = false;
    atEveryWait([this] { QTest::keyClick(form.get(), Qt::Key_3, Qt::ControlModifier); },
                [&](int wait, const QString &) {
                    if (wait == 0 && w().game().mode() == mdAnalyse) {
                        QTest::keyClick(form.get(), Qt::Key_O, Qt::ControlModifier);
                        refused = w().status() == busyText;
                    }
                    key(Qt::Key_Escape);
                });
    EXPECT_TRUE(refused);
    EXPECT_EQ(dialogs->asked, 2);
}

// The settings dialog sets the keys of the settings file and applies them.
TEST_F(HelpsTest, TheSettingsDialogAppliesAtOnce)
{
    w().rooms().commands->run(QStringLiteral("settings"));
    auto *dialog = form->findChild<TSettingsDialog *>();
    ASSERT_NE(dialog, nullptr);
    for (const THelpKey &help : helpKeys) {
        auto *box = dialog->findChild<QCheckBox *>(QLatin1String(help.key));
        ASSERT_NE(box, nullptr) << help.key;
        EXPECT_FALSE(box->isChecked());
        box->setChecked(true);
        EXPECT_TRUE(QSettings().value(QLatin1String(help.key)).toBool()) << help.key;
        EXPECT_TRUE(w().rooms().settings.helps().*help.flag) << help.key;
    }
    auto *theme = dialog->findChild<QComboBox *>(QStringLiteral("theme"));
    ASSERT_NE(theme, nullptr);
    theme->setCurrentText(QStringLiteral("dark"));
    EXPECT_EQ(&w().rooms().settings.palette(), &darkPalette);
    dialog->close();
}

} // namespace
} // namespace sudoku::ui::test
