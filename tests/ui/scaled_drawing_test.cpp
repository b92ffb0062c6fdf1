// The board at a device pixel ratio of 2 (run with QT_SCALE_FACTOR=2): the
// same drawing cases as at 1, each at twice the coordinates and drawn at
// full resolution, not as a blown-up picture.
#include "window_fixture.h"

#include <QSettings>

namespace sudoku::ui::test {
namespace {

class ScaledDrawingTest : public WindowTest {
protected:
    // the device pixel at (x, y)
    QRgb at(int x, int y) const { return form->PaintBox1->image().pixel(x, y) & 0xFFFFFF; }
};

TEST_F(ScaledDrawingTest, TheImageHasTheScreensRatio)
{
    ASSERT_EQ(w().devicePixelRatioF(), 2.0);
    EXPECT_EQ(w().PaintBox1->image().devicePixelRatio(), 2.0);
    EXPECT_EQ(w().PaintBox1->image().size(), QSize(2 * boardPlace.width, 2 * boardPlace.height));
}

TEST_F(ScaledDrawingTest, ThinLinesAreTwoPixelsAtTwiceTheCoordinate)
{
    const QRgb black = rgbOf(clBlack), white = rgbOf(clWhite);
    for (int x : {65, 130, 260, 325, 455, 520}) {
        EXPECT_EQ(at(2 * x, 60), black) << x;
        EXPECT_EQ(at(2 * x + 1, 60), black) << x;
        EXPECT_EQ(at(2 * x - 1, 60), white) << x;
        EXPECT_EQ(at(2 * x + 2, 60), white) << x;
        EXPECT_EQ(at(60, 2 * x + 1), black) << x;
    }
    // the thick lines: 194..196 become 388..393
    for (int x = 388; x <= 393; ++x)
        EXPECT_EQ(at(x, 60), black) << x;
    EXPECT_EQ(at(387, 60), white);
    EXPECT_EQ(at(394, 60), white);
}

TEST_F(ScaledDrawingTest, MarksAtTwiceTheCoordinates)
{
    struct TCase {
        const char *what;
        std::function<void()> draw;
        int x, y; // device pixels
        TColour colour;
    } cases[] = {
        {"cursor frame, left", [] {}, 4, 60, cursorColour},
        {"cursor frame, third outline", [] {}, 9, 60, cursorColour},
        {"inside the cursor frame", [] {}, 10, 60, clWhite},
        {"option frame, top left", [this] { w().boardView().addMark({mrFoundOption, 1, 5}); }, 48, 48, markGreen},
        {"option frame, bottom right", [this] { w().boardView().addMark({mrFoundOption, 1, 5}); }, 71, 79, markGreen},
        {"option frame, outside", [this] { w().boardView().addMark({mrFoundOption, 1, 5}); }, 72, 79, clWhite},
        {"cross stroke, midway", [this] { w().boardView().addMark({mrRemovedOption, 1, 5}); }, 60, 63, crossColour},
        {"cell frame, third outline", [this] { w().boardView().addMark({mrEmptiedCell, 41}); }, 2 * 262 + 5, 2 * 292, clRed},
    };
    for (const TCase &c : cases) {
        open({});
        c.draw();
        EXPECT_EQ(at(c.x, c.y), rgbOf(c.colour)) << c.what;
    }
}

// A blown-up picture changes colour only between device pixels 2k-1 and 2k;
// a digit drawn at full resolution has edges between 2k and 2k+1 too.
TEST_F(ScaledDrawingTest, DigitEdgesAreNotABlownUpPicture)
{
    loadGivens("5................................................................................");
    const TRect rc = TBoardView::cellRect(1);
    int oddEdges = 0;
    for (int y = 2 * rc.top; y < 2 * rc.bottom; ++y)
        for (int x = 2 * rc.left + 1; x + 1 < 2 * rc.right; x += 2)
            oddEdges += at(x, y) != at(x + 1, y);
    EXPECT_GT(oddEdges, 20);
}

} // namespace
} // namespace sudoku::ui::test

namespace sudoku::ui::test {
namespace {

// The helps at twice the coordinates: the highlight fills the whole cell
// and a repeated digit is drawn at full resolution in the repeat colour.
TEST_F(ScaledDrawingTest, HelpsAtTwiceTheCoordinates)
{
    QSettings().setValue(QStringLiteral("highlightDigit"), true);
    QSettings().setValue(QStringLiteral("markRepeats"), true);
    w().rooms().settings.apply();
    loadGivens("5...............................................................................5");
    w().setMode(mdPlay);
    w().setCursor(1);
    for (const int n : {1, 81}) {
        const TRect rc = TBoardView::cellRect(n);
        // inside the cell, clear of the cursor's frame and of the digit
        EXPECT_EQ(at(2 * rc.left + 8, 2 * rc.top + 8), rgbOf(classicPalette.highlight)) << n;
        EXPECT_EQ(at(2 * rc.right - 9, 2 * rc.bottom - 9), rgbOf(classicPalette.highlight)) << n;
    }
    EXPECT_EQ(at(2 * TBoardView::cellRect(2).left + 8, 2 * TBoardView::cellRect(2).top + 8), rgbOf(clWhite));
    w().enterDigit(2, 5); // a second 5 in row 1
    const TRect rc = TBoardView::cellRect(2);
    int red = 0;
    for (int y = 2 * rc.top; y < 2 * rc.bottom; ++y)
        for (int x = 2 * rc.left; x < 2 * rc.right; ++x)
            red += at(x, y) == rgbOf(classicPalette.repeatedDigit);
    EXPECT_GT(red, 4 * 40);
    QSettings().remove(QStringLiteral("highlightDigit"));
    QSettings().remove(QStringLiteral("markRepeats"));
}

} // namespace
} // namespace sudoku::ui::test
