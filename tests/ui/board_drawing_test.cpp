// Board drawing, checked on the pixels of the board image at the board's
// coordinates.
#include "window_fixture.h"

#include <QApplication>
#include <QExposeEvent>
#include <QWindow>

namespace sudoku::ui::test {
namespace {

class BoardDrawingTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        w().PaintBox1Paint();
    }
    // gray pixels inside the box where option digit d of cell n is written
    int optionInk(int n, int d) const
    {
        const TRect rc = TBoardView::cellRect(n);
        const int x = rc.left + optionOffsetX[d];
        const int y = rc.top + optionOffsetY[d];
        return countBoardPixels(x, y, x + 11, y + 17, clGray);
    }
    int digitInk(int n, TColour colour) const
    {
        const TRect rc = TBoardView::cellRect(n);
        return countBoardPixels(rc.left, rc.top, rc.right, rc.bottom, colour);
    }
};

TEST_F(BoardDrawingTest, CellRectangles)
{
    const struct {
        int n;
        TRect rect;
    } cases[] = {{1, {2, 2, 63, 63}}, {9, {522, 2, 583, 63}}, {81, {522, 522, 583, 583}}};
    for (const auto &c : cases) {
        const TRect r = TBoardView::cellRect(c.n);
        EXPECT_EQ(r.left, c.rect.left);
        EXPECT_EQ(r.top, c.rect.top);
        EXPECT_EQ(r.right, c.rect.right);
        EXPECT_EQ(r.bottom, c.rect.bottom);
    }
}

TEST_F(BoardDrawingTest, ThinAndThickGridLines)
{
    const QRgb black = rgbOf(clBlack);
    const QRgb white = rgbOf(clWhite);
    for (int x : {65, 130, 260, 325, 455, 520}) {
        EXPECT_EQ(boardPixel(x, 30), black) << "vertical line at " << x;
        EXPECT_EQ(boardPixel(30, x), black) << "horizontal line at " << x;
        EXPECT_EQ(boardPixel(x - 1, 30), white);
        EXPECT_EQ(boardPixel(x + 1, 30), white);
    }
    for (int x : {194, 195, 196, 389, 390, 391}) {
        EXPECT_EQ(boardPixel(x, 30), black) << "thick vertical line at " << x;
        EXPECT_EQ(boardPixel(30, x), black) << "thick horizontal line at " << x;
    }
    for (int x : {193, 197, 388, 392})
        EXPECT_EQ(boardPixel(x, 30), white) << x;
    // no lines along the outer edges
    EXPECT_EQ(boardPixel(0, 30), white);
    EXPECT_EQ(boardPixel(584, 30), white);
}

TEST_F(BoardDrawingTest, BevelAndNumbersAroundTheBoard)
{
    const QImage image = windowImage();
    auto at = [&](int x, int y) { return image.pixel(x, y) & 0xFFFFFF; };
    for (int y : {70, 71}) // top edge
        EXPECT_EQ(at(300, y), rgbOf(clBlack));
    for (int x : {30, 31}) // left edge
        EXPECT_EQ(at(x, 300), rgbOf(clBlack));
    for (int y : {657, 658}) // bottom edge
        EXPECT_EQ(at(300, y), rgbOf(clGray));
    for (int x : {617, 618}) // right edge
        EXPECT_EQ(at(x, 300), rgbOf(clGray));
    EXPECT_NE(at(300, 69), rgbOf(clBlack));
    // the row number 1 near (10, 100) and the column number 9 near (580, 50)
    auto inkAround = [&](int x0, int y0) {
        int ink = 0;
        for (int y = y0; y < y0 + 16; ++y)
            for (int x = x0; x < x0 + 10; ++x)
                ink += at(x, y) == rgbOf(clBlack);
        return ink;
    };
    EXPECT_GT(inkAround(10, 100), 0);
    EXPECT_GT(inkAround(580, 50), 0);
    EXPECT_EQ(inkAround(10, 130), 0);
}

TEST_F(BoardDrawingTest, CursorFrameIsThreeOrangeOutlines)
{
    ASSERT_EQ(w().game().cursor(), 1);
    const QRgb orange = rgbOf(cursorColour);
    for (int i = 0; i <= 2; ++i) {
        EXPECT_EQ(boardPixel(2 + i, 30), orange) << "left " << i;
        EXPECT_EQ(boardPixel(62 - i, 30), orange) << "right " << i;
        EXPECT_EQ(boardPixel(30, 2 + i), orange) << "top " << i;
        EXPECT_EQ(boardPixel(30, 62 - i), orange) << "bottom " << i;
    }
    EXPECT_EQ(boardPixel(5, 30), rgbOf(clWhite));
    EXPECT_EQ(boardPixel(59, 30), rgbOf(clWhite));
}

TEST_F(BoardDrawingTest, SetCursorMovesTheFrameAndErasesTheOldOne)
{
    w().setCursor(11);
    EXPECT_EQ(boardPixel(2, 30), rgbOf(clWhite));
    const TRect rc = TBoardView::cellRect(11);
    EXPECT_EQ(boardPixel(rc.left, rc.top + 30), rgbOf(cursorColour));
    w().setCursor(0);
    EXPECT_EQ(w().game().cursor(), 0);
    EXPECT_EQ(boardPixel(rc.left, rc.top + 30), rgbOf(clWhite));
}

TEST_F(BoardDrawingTest, OptionsShownOnlyWhenTheBoxIsChecked)
{
    editGame([](TGameState &g) { g.board.cell(13).options = optionBit(1) | optionBit(5) | optionBit(9); });
    w().boardView().drawAllCells();
    for (int d = 1; d <= 9; ++d)
        EXPECT_EQ(optionInk(13, d), 0) << d;

    w().optionbox->setChecked(true);
    for (int d = 1; d <= 9; ++d) {
        if (d == 1 || d == 5 || d == 9)
            EXPECT_GT(optionInk(13, d), 0) << d;
        else
            EXPECT_EQ(optionInk(13, d), 0) << d;
    }
    // an empty set shows nothing
    editGame([](TGameState &g) { g.board.cell(14).options = 0; });
    w().boardView().drawCell(14);
    for (int d = 1; d <= 9; ++d)
        EXPECT_EQ(optionInk(14, d), 0);
}

TEST_F(BoardDrawingTest, DigitColourFollowsTheKind)
{
    editGame([](TGameState &g) {
        g.board.cell(20) = {ckOriginal, 7, optionBit(7)};
        g.board.cell(21) = {ckPlayer, 7, optionBit(7)};
        g.board.cell(22) = {ckOpen, 7, optionBit(7)};
    });
    w().optionbox->setChecked(true);
    for (int n : {20, 21, 22}) {
        const TColour expected = n == 20 ? clMaroon : n == 21 ? clBlack : clFuchsia;
        EXPECT_GT(digitInk(n, expected), 40) << n;
        EXPECT_EQ(digitInk(n, clGray), 0) << "a digit hides the options";
    }
    // the digit starts at (L + 20, T + 10): nothing left of or above that
    const TRect rc = TBoardView::cellRect(20);
    EXPECT_EQ(countBoardPixels(rc.left, rc.top, rc.left + 20, rc.bottom, clMaroon), 0);
    EXPECT_EQ(countBoardPixels(rc.left, rc.top, rc.right, rc.top + 10, clMaroon), 0);
}

TEST_F(BoardDrawingTest, FrameOptionOutline)
{
    w().boardView().addMark({mrFoundOption, 1, 5});
    const QRgb green = rgbOf(markGreen);
    for (auto [x, y] : {std::pair{24, 24}, {35, 24}, {24, 39}, {35, 39}, {30, 24}, {24, 30}})
        EXPECT_EQ(boardPixel(x, y), green) << x << "," << y;
    EXPECT_NE(boardPixel(36, 24), green);
    EXPECT_NE(boardPixel(24, 40), green);
    EXPECT_NE(boardPixel(30, 30), green);
}

TEST_F(BoardDrawingTest, CrossOptionStrokesUnderARedFrame)
{
    w().boardView().addMark({mrRemovedOption, 1, 5});
    const QRgb red = rgbOf(clRed);
    for (auto [x, y] : {std::pair{24, 24}, {35, 24}, {24, 39}, {35, 39}})
        EXPECT_EQ(boardPixel(x, y), red) << x << "," << y;
    // one point on each stroke, midway
    EXPECT_EQ(boardPixel(30, 32), rgbOf(crossColour));
    EXPECT_EQ(boardPixel(30, 31), rgbOf(crossColour));
    EXPECT_EQ(boardPixel(36, 40), rgbOf(clWhite)) << "the stroke stops before its end point";
}

TEST_F(BoardDrawingTest, FrameCellAndBigRedDigit)
{
    w().boardView().addMark({mrEmptiedCell, 41});
    const TRect rc = TBoardView::cellRect(41);
    for (int i = 0; i <= 2; ++i) {
        EXPECT_EQ(boardPixel(rc.left + i, rc.top + 30), rgbOf(clRed));
        EXPECT_EQ(boardPixel(rc.right - 1 - i, rc.top + 30), rgbOf(clRed));
    }
    EXPECT_EQ(boardPixel(rc.left + 3, rc.top + 30), rgbOf(clWhite));

    w().boardView().addMark({mrTrialDigit, 50, 7});
    EXPECT_GT(digitInk(50, clRed), 40);
    // a repaint of the cell removes the marks
    w().boardView().drawCell(50);
    w().boardView().drawCell(41);
    EXPECT_EQ(digitInk(50, clRed), 0);
    EXPECT_EQ(digitInk(41, clRed), 0);
}

TEST_F(BoardDrawingTest, RepaintRebuildsFromTheDataWithoutMarks)
{
    w().boardView().addMark({mrRemovedOption, 30, 2});
    settle(); // the mark is shown
    EXPECT_GT(digitInk(30, clRed), 0);
    // a repaint the platform asks for: the window was uncovered
    QExposeEvent expose(QRegion(0, 0, clientWidth, clientHeight));
    QApplication::sendEvent(w().windowHandle(), &expose);
    settle();
    EXPECT_EQ(digitInk(30, clRed), 0);
    EXPECT_EQ(boardPixel(2, 30), rgbOf(cursorColour));
}

TEST_F(BoardDrawingTest, RepaintsOfItsOwnKeepTheMarks)
{
    w().boardView().addMark({mrRemovedOption, 30, 2});
    w().PaintBox1->repaint();
    const QImage shown = w().PaintBox1->grab().toImage();
    EXPECT_GT(digitInk(30, clRed), 0);
    EXPECT_EQ(shown.pixel(TBoardView::cellRect(30).left + optionOffsetX[2] - 2, TBoardView::cellRect(30).top + optionOffsetY[2]) & 0xFFFFFF,
              rgbOf(clRed));
}

TEST_F(BoardDrawingTest, NoCursorFrameInAnalyseMode)
{
    w().game().setMode(mdAnalyse);
    w().boardView().drawCell(1);
    EXPECT_EQ(boardPixel(2, 30), rgbOf(clWhite));
}

} // namespace
} // namespace sudoku::ui::test
