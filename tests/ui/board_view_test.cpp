// The board view: marks as data, the palettes, and the board at larger
// window sizes.
#include "window_fixture.h"

#include <QSettings>
#include <QTest>

#include <cmath>
#include <set>

namespace sudoku::ui::test {
namespace {

// A puzzle whose analysis needs every kind of finding: subsets, box-line
// findings and trials, so every kind of mark.
const std::string trialPuzzle =
    "........2..8.1.9..5....3.4....1.93...6..3..8...37......4......53.1.7.8..2........";

class BoardViewTest : public WindowTest {
protected:
    // whether the mark shows on the board image in the window's colours
    bool shows(const TMark &mark) const
    {
        const TPalette &p = w().rooms().settings.palette();
        const TRect rc = TBoardView::cellRect(mark.cell);
        const int ox = rc.left + optionOffsetX[mark.digit] - 2;
        const int oy = rc.top + optionOffsetY[mark.digit];
        switch (mark.role) {
        case mrFoundOption:
            return boardPixel(ox, oy) == rgbOf(p.foundOption);
        case mrRemovedOption:
            return boardPixel(ox, oy) == rgbOf(p.removedFrame);
        case mrEmptiedCell:
            return boardPixel(rc.left + 1, rc.top + 30) == rgbOf(p.emptiedCell);
        case mrTrialDigit:
            return countBoardPixels(rc.left, rc.top, rc.right, rc.bottom, p.trialDigit) > 40;
        }
        return false;
    }
    const TForm1 &w() const { return *form; }
    using WindowTest::w;
};

// At every wait of the analysis its marks are the view's data and show on
// the board; drawing one cell again drops that cell's marks and no other.
TEST_F(BoardViewTest, MarksLiveUntilTheirCellIsDrawnAgain)
{
    loadGivens(trialPuzzle);
    std::set<TMarkRole> seen;
    bool droppedOne = false;
    atEveryWait([this] { clickSelector(70); },
                [&](int, const QString &) {
                    const std::vector<TMark> marks = w().boardView().marks();
                    for (const TMark &mark : marks) {
                        EXPECT_TRUE(shows(mark)) << int(mark.role) << " on " << mark.cell;
                        seen.insert(mark.role);
                    }
                    const bool allSeen = seen.size() == 4;
                    if (!droppedOne && !marks.empty() && marks.front().cell != marks.back().cell) {
                        droppedOne = true;
                        const int n = marks.front().cell;
                        w().boardView().drawCell(n);
                        for (const TMark &mark : w().boardView().marks())
                            EXPECT_NE(mark.cell, n);
                        EXPECT_FALSE(shows(marks.front()));
                        EXPECT_TRUE(shows(marks.back())) << "another cell keeps its marks";
                    }
                    key(allSeen ? Qt::Key_Escape : Qt::Key_Space);
                });
    EXPECT_EQ(seen.size(), 4u) << "every kind of mark was drawn";
    EXPECT_TRUE(droppedOne);
    EXPECT_TRUE(w().boardView().marks().empty()) << "the end of the analysis draws the board anew";
}

// The dark palette: every text at least 4.5:1 against what it stands on,
// and the marks apart from each other and from the digits.
TEST(PaletteTest, DarkTextsReachLevelAA)
{
    const TPalette &p = darkPalette;
    const struct {
        const char *what;
        TColour text, background;
    } cases[] = {
        {"given digit", p.givenDigit, p.boardBackground},
        {"player digit", p.playerDigit, p.boardBackground},
        {"solve digit", p.solveDigit, p.boardBackground},
        {"option", p.option, p.boardBackground},
        {"trial digit", p.trialDigit, p.boardBackground},
        {"row and column numbers", p.numbers, p.windowBackground},
        {"status line", p.text, p.windowBackground},
        {"selector: new game", p.givenDigit, p.selectorBackground},
        {"selector: play", p.playerDigit, p.selectorBackground},
        {"selector: analyse", p.solveDigit, p.selectorBackground},
        {"plain caption", p.caption[cpPlain], p.buttonBackground},
        {"help caption", p.caption[cpHelp], p.buttonBackground},
        {"solve caption", p.caption[cpSolve], p.buttonBackground},
        {"givens caption", p.caption[cpGivens], p.buttonBackground},
        {"clear caption", p.caption[cpClear], p.buttonBackground},
    };
    for (const auto &c : cases)
        EXPECT_GE(contrastRatio(c.text, c.background), 4.5) << c.what;
    // the classic palette keeps its gray options, below that level
    EXPECT_NEAR(contrastRatio(classicPalette.option, classicPalette.boardBackground), 3.95, 0.01);
}

TEST(PaletteTest, DarkMarksStandApart)
{
    const TPalette &p = darkPalette;
    auto distance = [](TColour a, TColour b) {
        auto channel = [](TColour c, int shift) { return double((c >> shift) & 0xFF); };
        return std::hypot(channel(a, 0) - channel(b, 0), channel(a, 8) - channel(b, 8),
                          channel(a, 16) - channel(b, 16));
    };
    const TColour marks[] = {p.foundOption, p.removedCross, p.emptiedCell, p.trialDigit, p.doubtfulCell};
    const TColour digits[] = {p.givenDigit, p.playerDigit, p.solveDigit, p.option};
    for (std::size_t i = 0; i < std::size(marks); ++i) {
        for (std::size_t j = i + 1; j < std::size(marks); ++j)
            EXPECT_GE(distance(marks[i], marks[j]), 90) << "marks " << i << " and " << j;
        for (std::size_t j = 0; j < std::size(digits); ++j)
            EXPECT_GE(distance(marks[i], digits[j]), 90) << "mark " << i << " and digit " << j;
    }
}

// `theme` in the settings file chooses the palette; the board, the
// selector and the window follow it.
TEST_F(BoardViewTest, ThemeFromTheSettings)
{
    const struct {
        const char *theme;
        const TPalette *palette;
    } cases[] = {{"dark", &darkPalette}, {"classic", &classicPalette}, {"nonsense", &classicPalette}};
    for (const auto &c : cases) {
        QSettings().setValue(QStringLiteral("theme"), QString::fromLatin1(c.theme));
        open({});
        w().PaintBox1Paint();
        const TPalette &p = *c.palette;
        EXPECT_EQ(&w().rooms().settings.palette(), c.palette) << c.theme;
        EXPECT_EQ(boardPixel(30, 30), rgbOf(p.boardBackground)) << c.theme;
        EXPECT_EQ(boardPixel(65, 30), rgbOf(p.thinLine)) << c.theme;
        EXPECT_EQ(boardPixel(195, 30), rgbOf(p.thickLine)) << c.theme;
        EXPECT_EQ(boardPixel(2, 30), rgbOf(p.cursor)) << c.theme;
        EXPECT_EQ(selectorPixel(50, 3), rgbOf(p.selectorBackground)) << c.theme;
        const QImage window = windowImage();
        EXPECT_EQ(window.pixel(300, 70) & 0xFFFFFF, rgbOf(p.bevelShadow)) << c.theme;
        if (p.ownWindowColours) {
            EXPECT_EQ(window.pixel(5, 60) & 0xFFFFFF, rgbOf(p.windowBackground)) << c.theme;
            EXPECT_EQ(w().msglabel->palette().color(QPalette::WindowText), toQColor(p.text));
        }
    }
    QSettings().remove(QStringLiteral("theme"));
}

// The dark board at scale 1: digits of each kind in their colours.
TEST_F(BoardViewTest, DarkBoardPixels)
{
    w().rooms().settings.usePalette(darkPalette);
    editGame([](TGameState &g) {
        g.board.cell(20) = {ckOriginal, 7, optionBit(7)};
        g.board.cell(21) = {ckPlayer, 7, optionBit(7)};
        g.board.cell(22) = {ckOpen, 7, optionBit(7)};
        g.board.cell(23).options = optionBit(4);
    });
    w().optionbox->setChecked(true);
    const struct {
        int n;
        TColour colour;
    } cases[] = {{20, darkPalette.givenDigit}, {21, darkPalette.playerDigit}, {22, darkPalette.solveDigit},
                 {23, darkPalette.option}};
    for (const auto &c : cases) {
        const TRect rc = TBoardView::cellRect(c.n);
        EXPECT_GT(countBoardPixels(rc.left, rc.top, rc.right, rc.bottom, c.colour), 20) << c.n;
        EXPECT_EQ(countBoardPixels(rc.left, rc.top, rc.right, rc.bottom, clWhite), 0) << c.n;
    }
}

// A picture's doubtful cell keeps its blue frame under the cursor, in both
// themes: the cursor's frame on the cell's edge, the doubtful one just inside.
TEST_F(BoardViewTest, DoubtfulFrameShowsUnderTheCursor)
{
    for (const TPalette *palette : {&classicPalette, &darkPalette}) {
        SCOPED_TRACE(palette == &darkPalette ? "dark" : "classic");
        w().rooms().settings.usePalette(*palette);
        TCellSet doubtful;
        doubtful[1] = doubtful[2] = true;
        w().boardView().setDoubtful(doubtful);
        w().setCursor(1);
        const TRect one = TBoardView::cellRect(1), two = TBoardView::cellRect(2);
        const QRgb cursor = rgbOf(palette->cursor), blue = rgbOf(palette->doubtfulCell),
                   background = rgbOf(palette->boardBackground);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(boardPixel(one.left + i, one.top + 30), cursor) << i;
            EXPECT_EQ(boardPixel(one.left + 30, one.top + 3 + i), blue) << i;
            EXPECT_EQ(boardPixel(one.right - 4 - i, one.top + 30), blue) << i;
            EXPECT_EQ(boardPixel(two.left + i, two.top + 30), blue) << i;
            EXPECT_EQ(boardPixel(two.left + 3 + i, two.top + 30), background) << i;
        }
        EXPECT_EQ(boardPixel(one.left + 6, one.top + 30), background);
        // the cursor gone, the frame is back on the edge
        w().setCursor(3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(boardPixel(one.left + i, one.top + 30), blue) << i;
            EXPECT_EQ(boardPixel(one.left + 3 + i, one.top + 30), background) << i;
        }
        w().boardView().setDoubtful({});
    }
}

// A larger window: the board grows with it, sharp, and the controls keep
// their places relative to it.
TEST_F(BoardViewTest, TheBoardGrowsWithTheWindow)
{
    for (const qreal wanted : {1.5, 2.0}) {
        open({});
        w().resize(int(clientWidth * wanted), int(clientHeight * wanted));
        settle();
        const qreal zoom = w().PaintBox1->zoom();
        EXPECT_NEAR(zoom, wanted, 0.01);
        w().PaintBox1->repaint();
        const QImage &image = w().PaintBox1->image();
        ASSERT_EQ(image.width(), w().PaintBox1->width()) << zoom;
        // a row through empty cells, away from the cursor, holds only the
        // background and the lines
        const QRgb background = rgbOf(clWhite), line = rgbOf(clBlack);
        const int y = int(95 * zoom);
        int lineColumns = 0;
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y) & 0xFFFFFF;
            ASSERT_TRUE(pixel == background || pixel == line) << "a blurred column at " << x << ", zoom " << zoom;
            lineColumns += pixel == line;
        }
        // six thin lines and two thick ones, each a whole number of pixels
        EXPECT_EQ(lineColumns, 6 * int(std::lround(zoom)) + 2 * int(std::lround(3 * zoom))) << zoom;

        const QPoint solveAt = w().solveBtn->geometry().topLeft() - w().PaintBox1->geometry().topLeft();
        EXPECT_NEAR(solveAt.x(), (solveBtnPlace.left - boardPlace.left) * zoom, 1);
        EXPECT_NEAR(solveAt.y(), (solveBtnPlace.top - boardPlace.top) * zoom, 1);

        // a click on a cell's centre selects that cell
        for (const int n : {1, 41, 81}) {
            const TRect rc = TBoardView::cellRect(n);
            const QPoint centre((rc.left + rc.right) / 2 * zoom, (rc.top + rc.bottom) / 2 * zoom);
            QTest::mouseMove(w().windowHandle(), w().PaintBox1->mapTo(form.get(), centre));
            QTest::mouseClick(w().PaintBox1, Qt::LeftButton, {}, centre);
            EXPECT_EQ(w().game().cursor(), n) << "zoom " << zoom;
        }
    }
}

} // namespace
} // namespace sudoku::ui::test
