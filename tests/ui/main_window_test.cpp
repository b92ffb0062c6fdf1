// The window frame: layout, start-up, modes and the mode selector.
#include "window_fixture.h"

#include <QApplication>
#include <QScreen>

namespace sudoku::ui::test {
namespace {

using MainWindowTest = WindowTest;

// The place constants are compared with the geometry as it stands, without scaling, so this holds
// only while the window has its full client size; that is why the size is checked first.
TEST_F(MainWindowTest, FixedClientAreaAndControlPlaces)
{
    EXPECT_EQ(w().size(), QSize(clientWidth, clientHeight));
    // it opens at the layout's size and gets smaller only to what a
    // 1366x768 screen holds (window_scaling_test.cpp)
    EXPECT_EQ(w().minimumSize(), QSize(604, 580));
    const struct {
        QWidget *control;
        TPlace place;
    } cases[] = {
        {w().openBtn, openBtnPlace},       {w().saveBtn, saveBtnPlace},
        {w().helpBtn, helpBtnPlace},       {w().logoImage, logoPlace},
        {w().PaintBox1, boardPlace},       {w().selectbox, selectboxPlace},
        {w().solveBtn, solveBtnPlace},     {w().optionbox, optionboxPlace},
        {w().recalcbutton, recalcbuttonPlace}, {w().orgBtn, orgBtnPlace},
        {w().userBtn, userBtnPlace},       {w().clearBtn, clearBtnPlace},
        {w().msglabel, msglabelPlace},     {w().printBtn, printBtnPlace},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.control->geometry(), QRect(c.place.left, c.place.top, c.place.width, c.place.height))
            << c.control->metaObject()->className();
    // Only the label's corner is compared, so its width and height may change without failing
    // here.
    EXPECT_EQ(w().Label5->pos(), QPoint(versionLabelPlace.left, versionLabelPlace.top));
    EXPECT_EQ(w().Label5->text(), QStringLiteral("Sudoku Melvane V2.0"));
}

// The captions are compared letter for letter with the window's English, so changing a caption in
// the window means changing it here too.
TEST_F(MainWindowTest, CaptionsOfTheControls)
{
    const std::pair<QAbstractButton *, const char *> captions[] = {
        {w().openBtn, "open"},         {w().saveBtn, "save"},     {w().helpBtn, "help"},
        {w().solveBtn, "solve"},       {w().optionbox, "show options"},
        {w().recalcbutton, "reset"},   {w().orgBtn, "origininal"}, {w().userBtn, "org. player"},
        {w().clearBtn, "clear"},       {w().printBtn, "print"},
    };
    for (auto [button, caption] : captions) {
        EXPECT_EQ(button->text(), QString::fromLatin1(caption));
        // Qt::NoFocus keeps a click or the Tab key from giving a button the keyboard focus.
        EXPECT_EQ(button->focusPolicy(), Qt::NoFocus) << caption;
    }
}

TEST_F(MainWindowTest, StartsWithoutPuzzle)
{
    EXPECT_EQ(w().windowTitle(), QStringLiteral("Sudoku-Melvane : "));
    EXPECT_EQ(w().status(), QStringLiteral("welcome at the Sudoku-Melvane : "));
    EXPECT_EQ(w().game().mode(), mdNewGame);
    EXPECT_EQ(w().game().cursor(), 1);
    EXPECT_FALSE(w().optionbox->isChecked());
    // Cells are numbered from 1 to 81, not from 0. An empty cell is open, holds the digit 0 and
    // still has all its options.
    for (int n = 1; n <= 81; ++n)
        EXPECT_EQ(w().game().board().cell(n), (TCell{ckOpen, 0, allOptions}));
}

TEST_F(MainWindowTest, FirstShowDrawsTheBoard)
{
    // no explicit paint call: the window's first expose builds the board
    EXPECT_EQ(boardPixel(65, 30), rgbOf(clBlack));
    EXPECT_EQ(boardPixel(195, 30), rgbOf(clBlack));
    // The cursor starts on cell 1, so the left edge of the board's first cell has the cursor's
    // colour.
    EXPECT_EQ(boardPixel(2, 30), rgbOf(cursorColour));
    EXPECT_EQ(selectorPixel(0, 0), rgbOf(clBlack));
}

TEST_F(MainWindowTest, WindowIsCentredOnTheScreen)
{
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    const QPoint centre = w().geometry().center();
    // QRect::center() gives whole pixels, so an odd and an even size can differ by a pixel
    // although both are centred; the margin of 2 allows for that.
    EXPECT_LE(std::abs(centre.x() - screen.center().x()), 2);
    EXPECT_LE(std::abs(centre.y() - screen.center().y()), 2);
}

TEST_F(MainWindowTest, SelectorChoosesTheModeByHeight)
{
    // The heights sit on the borders: 29 still chooses new game, while 30 and 59 both choose play.
    // The last case goes from play back to new game.
    const struct {
        int y;
        TMode mode;
        const char *status;
    } cases[] = {{29, mdNewGame, "new game"}, {30, mdPlay, "next move..."}, {59, mdPlay, "next move..."},
                 {0, mdNewGame, "new game"}};
    for (const auto &c : cases) {
        clickSelector(c.y);
        EXPECT_EQ(w().game().mode(), c.mode) << c.y;
        EXPECT_EQ(w().status(), QString::fromLatin1(c.status)) << c.y;
        EXPECT_EQ(w().game().cursor(), 1);
    }
}

TEST_F(MainWindowTest, SelectingTheModeAgainPutsTheCursorBackOnCellOne)
{
    w().setCursor(40);
    clickSelector(10);
    EXPECT_EQ(w().game().cursor(), 1);
    EXPECT_EQ(w().status(), QStringLiteral("new game"));
    // The left edge of cell 40 has to be white again, so the old cursor mark was painted over and
    // not only the cursor's number changed.
    EXPECT_EQ(boardPixel(TBoardView::cellRect(40).left, TBoardView::cellRect(40).top + 30), rgbOf(clWhite));
}

TEST_F(MainWindowTest, SelectorFrameFollowsTheMode)
{
    const QRgb gray = rgbOf(clGray);
    // A mode's frame is 30 pixels high, its top edge at y and its bottom edge at y + 29: for new
    // game that is 5 and 34, for play 30 and 59.
    auto framedAt = [&](int y) { return selectorPixel(50, y) == gray && selectorPixel(50, y + 29) == gray; };
    w().selectboxPaint();
    EXPECT_TRUE(framedAt(5));
    EXPECT_FALSE(framedAt(30));
    w().setMode(mdPlay);
    w().selectboxPaint();
    EXPECT_TRUE(framedAt(30));
    EXPECT_FALSE(framedAt(5));
    // This changes the mode in the game and not through the window, so the frame can be right only
    // if selectboxPaint() takes the mode from the game.
    w().game().setMode(mdAnalyse);
    w().selectboxPaint();
    EXPECT_TRUE(framedAt(55));
    w().game().setMode(7); // a value that is no mode changes nothing
    EXPECT_EQ(w().game().mode(), mdAnalyse);
}

TEST_F(MainWindowTest, SelectorBevelAndTexts)
{
    w().selectboxPaint();
    // Top and left edges are black, two pixels deep, and the top right corner belongs to the top
    // edge.
    for (auto [x, y] : {std::pair{0, 0}, {1, 1}, {104, 0}, {0, 88}, {50, 0}, {0, 50}, {50, 1}})
        EXPECT_EQ(selectorPixel(x, y), rgbOf(clBlack)) << x << "," << y;
    // Bottom and right edges are gray. The bottom edge takes the lower left corner: (0, 88) is
    // still black, (0, 89) is gray.
    for (auto [x, y] : {std::pair{104, 89}, {0, 89}, {103, 88}, {50, 89}, {104, 50}, {50, 88}})
        EXPECT_EQ(selectorPixel(x, y), rgbOf(clGray)) << x << "," << y;
    // Counts the pixels of exactly this colour, with x2 and y2 left out. Smoothed glyph edges in
    // mixed colours do not count, so the checks below ask for more than 30 pixels and not for an
    // exact number.
    auto ink = [&](int x1, int y1, int x2, int y2, TColour colour) {
        int count = 0;
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x)
                count += selectorPixel(x, y) == rgbOf(colour);
        return count;
    };
    EXPECT_GT(ink(10, 10, 95, 30, clMaroon), 30);
    EXPECT_GT(ink(35, 35, 80, 55, clBlack), 30);
    EXPECT_GT(ink(25, 60, 95, 80, clFuchsia), 30);
}

// A digit entered in new game mode is a given, and it has to stay one (ckOriginal) when play
// starts.
TEST_F(MainWindowTest, SwitchingToPlayKeepsTheBoard)
{
    w().enterDigit(5, 3);
    clickSelector(40);
    EXPECT_EQ(w().game().board().cell(5).digit, 3);
    EXPECT_EQ(w().game().board().cell(5).kind, ckOriginal);
}

// The flag is read after close(), so the window object has to outlive its closing.
TEST_F(MainWindowTest, ClosingSetsTheStopFlag)
{
    w().close();
    EXPECT_EQ(w().rooms().analysis.flags().stopFlag, 1);
}

} // namespace
} // namespace sudoku::ui::test
