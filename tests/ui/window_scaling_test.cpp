// The window resized through real resize events, up and down and in both
// themes: the whole layout scales as one picture, the numbers beside the
// board stay on their cells, nothing of an earlier size is left, no text is
// cut, and the window shrinks to what a small screen holds.
#include "window_fixture.h"

#include <QFontMetrics>
#include <QSettings>
#include <QTest>

#include <array>
#include <cmath>

namespace sudoku::ui::test {
namespace {

class WindowScalingTest : public WindowTest {
protected:
    void resizeTo(int width, int height)
    {
        w().resize(width, height);
        settle();
        ASSERT_EQ(w().size(), QSize(width, height));
    }
    qreal zoom() const { return form->PaintBox1->zoom(); }
    // where the layout's own coordinate (x, y) lies in the window
    QPointF layoutPoint(qreal x, qreal y) const
    {
        const QPointF board = form->PaintBox1->geometry().topLeft();
        return board + QPointF(x - boardPlace.left, y - boardPlace.top) * zoom();
    }
    // the middle of the box around the ink of colour `ink` inside a
    // rectangle of the window
    static QPointF inkCentre(const QImage &image, QRect area, QRgb ink)
    {
        area &= image.rect();
        QRect box;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if ((image.pixel(x, y) & 0xFFFFFF) == ink)
                    box |= QRect(x, y, 1, 1);
        return box.isEmpty() ? QPointF(-1000, -1000) : QRectF(box).center();
    }
    void checkLayout(const TPalette &palette, const char *what);

    // the numbers' offsets from their cells' middles at zoom 1
    std::array<qreal, 10> columnOffsets_{}, rowOffsets_{};
};

// The numbers' ink stands where the layout puts it at zoom 1, beside its
// cell's middle: at every zoom the same offset, scaled, within the two
// pixels by which a glyph's own pixels differ from size to size (at the old
// sizes' place they were off by 20 and more).
void WindowScalingTest::checkLayout(const TPalette &palette, const char *what)
{
    const QImage image = windowImage();
    const qreal z = zoom();
    const QRgb ink = rgbOf(palette.numbers);
    const QRgb background = w().palette().color(QPalette::Window).rgb() & 0xFFFFFF;
    for (int n = 1; n <= 9; ++n) {
        // column n's number above the board, row n's number left of it
        const qreal cellMiddle = (n - 0.5) * cellPitch;
        const QPointF column = layoutPoint(boardPlace.left + cellMiddle, boardPlace.top - 14);
        const QRect columnArea(int(column.x() - 20 * z), int(column.y() - 12 * z), int(40 * z), int(22 * z));
        const qreal columnOffset = (inkCentre(image, columnArea, ink).x() - column.x()) / z;
        const QPointF row = layoutPoint(18, boardPlace.top + cellMiddle);
        const QRect rowArea(int(row.x() - 12 * z), int(row.y() - 20 * z), int(24 * z), int(40 * z));
        const qreal rowOffset = (inkCentre(image, rowArea, ink).y() - row.y()) / z;
        if (z == 1) {
            columnOffsets_[n] = columnOffset;
            rowOffsets_[n] = rowOffset;
            EXPECT_LT(std::abs(columnOffset), 2) << what << ": column " << n;
            EXPECT_LT(std::abs(rowOffset), 5) << what << ": row " << n;
            continue;
        }
        // a glyph at another size has other pixels: up to 2 of them apart
        EXPECT_NEAR(columnOffset * z, columnOffsets_[n] * z, 2.0) << what << ": column " << n << " at zoom " << z;
        EXPECT_NEAR(rowOffset * z, rowOffsets_[n] * z, 2.0) << what << ": row " << n << " at zoom " << z;
    }
    // the picture's place in the window; outside it only the background
    const QPointF topLeft = layoutPoint(0, 0);
    const QPointF bottomRight = layoutPoint(clientWidth, clientHeight);
    const QRect picture(topLeft.toPoint(), bottomRight.toPoint() - QPoint(1, 1));
    int stray = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!picture.contains(x, y))
                stray += (image.pixel(x, y) & 0xFFFFFF) != background;
    EXPECT_EQ(stray, 0) << what << ": pixels outside the picture at zoom " << z;
    // right of the board's bevel and below it, clear of every control
    const QPointF right = layoutPoint(boardPlace.left + boardPlace.width + 3, boardPlace.top);
    const QPointF below = layoutPoint(boardPlace.left, boardPlace.top + boardPlace.height + 3);
    for (int d = 0; d < int(8 * z); ++d) {
        for (int y = int(right.y()); y < int(right.y() + boardPlace.height * z); y += 3)
            ASSERT_EQ(image.pixel(int(right.x()) + d, y) & 0xFFFFFF, background)
                << what << ": right of the board at zoom " << z;
        for (int x = int(below.x()); x < int(below.x() + boardPlace.width * z); x += 3)
            ASSERT_EQ(image.pixel(x, int(below.y()) + d) & 0xFFFFFF, background)
                << what << ": below the board at zoom " << z;
    }
    // the texts whole
    const QFontMetrics version(w().Label5->font());
    EXPECT_LE(version.horizontalAdvance(versionText), w().Label5->contentsRect().width()) << what << " " << z;
    EXPECT_LE(w().Label5->geometry().right(), w().width()) << what;
    for (QPushButton *button : std::initializer_list<QPushButton *>{w().newPuzzleBtn, w().solveBtn, w().recalcbutton,
                                                                    w().orgBtn, w().userBtn}) {
        const QFontMetrics caption(button->font());
        EXPECT_LE(caption.horizontalAdvance(button->text()), button->width() - 4)
            << what << ": " << button->text().toStdString() << " at zoom " << z;
    }
    EXPECT_GE(w().msglabel->font().pixelSize(), 12) << what;
}

TEST_F(WindowScalingTest, ResizedUpAndDownInBothThemes)
{
    const QSize minimum = w().minimumSize();
    // zoom 1 first: the numbers' places there are the measure
    const QSize sizes[] = {{755, 724},   {1000, 900}, {1100, 1000}, {1300, 1050}, {755, 724},
                           {1300, 1050}, minimum,     {1000, 900},  {755, 724}};
    for (const char *theme : {"classic", "dark"}) {
        QSettings().setValue(QStringLiteral("theme"), QString::fromLatin1(theme));
        open({});
        w().optionbox->setChecked(true);
        for (const QSize &size : sizes) {
            // an option framed under the pointer, which then leaves the board
            // for the window's edge, where a resize begins
            const qreal z = zoom();
            QTest::mouseMove(w().windowHandle(), w().PaintBox1->mapTo(form.get(), QPoint(int(100 * z), int(100 * z))));
            QTest::mouseMove(w().windowHandle(), QPoint(2, w().height() - 2));
            const QImage &before = w().PaintBox1->image();
            EXPECT_GT(countBoardPixels(0, 0, before.width(), before.height(), w().rooms().settings.palette().hover), 0) << theme;
            const bool resized = size != w().size();
            resizeTo(size.width(), size.height());
            w().repaint();
            checkLayout(w().rooms().settings.palette(), theme);
            const QImage &board = w().PaintBox1->image();
            if (resized) {
                EXPECT_EQ(countBoardPixels(0, 0, board.width(), board.height(), w().rooms().settings.palette().hover), 0)
                    << theme << ": the hover frame of another size";
            }
        }
    }
    QSettings().remove(QStringLiteral("theme"));
}

// The smallest window fits a 1366x768 screen with a title bar and a panel,
// and its texts stay readable; the classic size is still a zoom of 1.
TEST_F(WindowScalingTest, ShrinksToASmallScreen)
{
    const QSize minimum = w().minimumSize();
    EXPECT_LE(minimum.height(), 700);
    EXPECT_LE(minimum.width(), 1366);
    EXPECT_LT(minimum.height(), clientHeight);
    resizeTo(minimum.width(), minimum.height());
    EXPECT_LT(zoom(), 1.0);
    for (QWidget *text : std::initializer_list<QWidget *>{w().msglabel, w().Label5, w().optionbox, w().solveBtn})
        EXPECT_GE(text->font().pixelSize(), 9) << text->metaObject()->className();
    resizeTo(clientWidth, clientHeight);
    EXPECT_EQ(zoom(), 1.0);
    EXPECT_EQ(w().PaintBox1->geometry(), QRect(boardPlace.left, boardPlace.top, boardPlace.width, boardPlace.height));
}

} // namespace
} // namespace sudoku::ui::test
