#include "ui/canvas.h"

#include <QFontMetrics>
#include <QHash>
#include <QPainter>

#include <cstdlib>

namespace sudoku::ui {

QColor toQColor(TColour colour)
{
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

namespace {

QFont baseFont(const TFontSpec &wanted, int pixelSize)
{
    QFont font(wanted.family);
    font.setPixelSize(pixelSize);
    font.setBold(wanted.bold);
    // exact pixels: no smoothing, no hinting games
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// The largest em size whose line (ascent + descent) is at most the height.
int pixelSizeForLineHeight(const TFontSpec &wanted)
{
    static QHash<QString, int> cache;
    const QString key = wanted.family.toLower() + QLatin1Char('/') + QString::number(wanted.height)
        + (wanted.bold ? QStringLiteral("b") : QString());
    if (auto it = cache.constFind(key); it != cache.constEnd())
        return *it;
    int size = wanted.height;
    while (size > 1) {
        const QFontMetrics metrics(baseFont(wanted, size));
        if (metrics.ascent() + metrics.descent() <= wanted.height)
            break;
        --size;
    }
    cache.insert(key, size);
    return size;
}

} // namespace

QFont makeFont(const TFontSpec &wanted)
{
    const int pixelSize = wanted.height < 0 ? -wanted.height : pixelSizeForLineHeight(wanted);
    return baseFont(wanted, pixelSize);
}

void TCanvas::plot(int x, int y)
{
    const QRgb rgb = toQColor(pen.colour).rgb();
    const int lo = -(pen.width - 1) / 2;
    const int hi = pen.width / 2;
    for (int dy = lo; dy <= hi; ++dy)
        for (int dx = lo; dx <= hi; ++dx) {
            const int px = x + dx;
            const int py = y + dy;
            if (px >= 0 && py >= 0 && px < image_.width() && py < image_.height())
                image_.setPixel(px, py, rgb);
        }
}

void TCanvas::fillRect(int x1, int y1, int x2, int y2)
{
    QPainter painter(&image_);
    painter.fillRect(x1, y1, x2 - x1, y2 - y1, toQColor(brush.colour));
}

void TCanvas::moveTo(int x, int y)
{
    penX_ = x;
    penY_ = y;
}

void TCanvas::lineTo(int x, int y)
{
    // Bresenham from the current point, leaving out the end point
    int x0 = penX_;
    int y0 = penY_;
    const int dx = std::abs(x - x0);
    const int dy = -std::abs(y - y0);
    const int sx = x0 < x ? 1 : -1;
    const int sy = y0 < y ? 1 : -1;
    int err = dx + dy;
    while (x0 != x || y0 != y) {
        plot(x0, y0);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
    moveTo(x, y);
}

void TCanvas::rectangle(int x1, int y1, int x2, int y2)
{
    if (brush.style == TBrushStyle::bsSolid)
        fillRect(x1 + 1, y1 + 1, x2 - 1, y2 - 1);
    moveTo(x1, y1);
    lineTo(x2 - 1, y1);
    lineTo(x2 - 1, y2 - 1);
    lineTo(x1, y2 - 1);
    lineTo(x1, y1);
}

void TCanvas::roundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight)
{
    QPainter painter(&image_);
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen qpen(toQColor(pen.colour));
    qpen.setWidth(pen.width);
    qpen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(qpen);
    painter.setBrush(brush.style == TBrushStyle::bsSolid ? QBrush(toQColor(brush.colour)) : QBrush());
    painter.drawRoundedRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1), cornerWidth / 2.0,
                            cornerHeight / 2.0);
}

void TCanvas::textOut(int x, int y, const QString &text)
{
    const QFont qfont = makeFont(font);
    const QFontMetrics metrics(qfont);
    QPainter painter(&image_);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    if (brush.style == TBrushStyle::bsSolid)
        painter.fillRect(x, y, metrics.horizontalAdvance(text), metrics.ascent() + metrics.descent(),
                         toQColor(brush.colour));
    painter.setFont(qfont);
    painter.setPen(toQColor(font.colour));
    painter.drawText(x, y + metrics.ascent(), text);
}

} // namespace sudoku::ui
