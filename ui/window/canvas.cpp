#include "ui/window/canvas.h"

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

// Paints on the image in device pixels: the image's ratio is set aside for
// as long as the painter lives.
class TDeviceScope {
public:
    explicit TDeviceScope(QImage &image) : image_(image), ratio_(image.devicePixelRatio())
    {
        if (ratio_ != 1)
            image_.setDevicePixelRatio(1);
    }
    ~TDeviceScope()
    {
        if (ratio_ != 1)
            image_.setDevicePixelRatio(ratio_);
    }
    TDeviceScope(const TDeviceScope &) = delete;
    TDeviceScope &operator=(const TDeviceScope &) = delete;

private:
    QImage &image_;
    qreal ratio_;
};

} // namespace

QFont makeFont(const TFontSpec &wanted, qreal ratio)
{
    TFontSpec scaled = wanted;
    scaled.height = ratio == 1 ? wanted.height : int(std::lround(wanted.height * ratio));
    const int pixelSize = scaled.height < 0 ? -scaled.height : pixelSizeForLineHeight(scaled);
    return baseFont(scaled, pixelSize);
}

void TCanvas::plotDevice(int x, int y, int size) { plotDevice(x, y, size, size); }

void TCanvas::plotDevice(int x, int y, int width, int height)
{
    const QRgb rgb = toQColor(pen.colour).rgb();
    for (int py = std::max(y, 0); py < std::min(y + height, image_->height()); ++py)
        for (int px = std::max(x, 0); px < std::min(x + width, image_->width()); ++px)
            image_->setPixel(px, py, rgb);
}

void TCanvas::plot(int x, int y)
{
    const int lo = -(pen.width - 1) / 2;
    if (ratio_ == 1) {
        plotDevice(x + lo, y + lo, pen.width);
        return;
    }
    plotDevice(device(x + lo), device(y + lo), devicePen());
}

void TCanvas::fillRect(int x1, int y1, int x2, int y2)
{
    if (painter_) {
        painter_->fillRect(QRectF(x1, y1, x2 - x1, y2 - y1), toQColor(brush.colour));
        return;
    }
    const TDeviceScope scope(*image_);
    QPainter painter(image_);
    painter.fillRect(device(x1), device(y1), device(x2) - device(x1), device(y2) - device(y1),
                     toQColor(brush.colour));
}

void TCanvas::moveTo(int x, int y)
{
    penX_ = x;
    penY_ = y;
}

namespace {

// Bresenham from (x0, y0) towards (x1, y1), leaving out the end point.
template <class Plot> void bresenham(int x0, int y0, int x1, int y1, Plot &&plot)
{
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    while (x0 != x1 || y0 != y1) {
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
}

} // namespace

void TCanvas::vectorLineTo(int x, int y)
{
    QPen qpen(toQColor(pen.colour), pen.width);
    qpen.setCapStyle(Qt::FlatCap);
    painter_->setPen(qpen);
    painter_->drawLine(QPointF(penX_, penY_), QPointF(x, y));
    moveTo(x, y);
}

void TCanvas::lineTo(int x, int y)
{
    if (painter_) {
        vectorLineTo(x, y);
        return;
    }
    if (ratio_ != 1 && penX_ != x && penY_ != y) {
        // at a higher resolution a slanting line is drawn at that
        // resolution, so it is no staircase of blown-up pixels
        const int lo = -(pen.width - 1) / 2;
        const int shift = device(penX_ + lo) - device(penX_);
        const int size = devicePen();
        bresenham(device(penX_), device(penY_), device(x), device(y),
                  [&](int px, int py) { plotDevice(px + shift, py + shift, size); });
    } else if (ratio_ != 1 && (penX_ != x || penY_ != y)) {
        // an upright or level line covers the device pixels between its
        // points too, so a ratio that is no whole number leaves no gaps
        const int lo = -(pen.width - 1) / 2;
        const int size = devicePen();
        // its last point is one short of the end point
        const int lastX = x + (penX_ > x) - (penX_ < x);
        const int lastY = y + (penY_ > y) - (penY_ < y);
        const int left = device(std::min(penX_, lastX) + lo);
        const int top = device(std::min(penY_, lastY) + lo);
        plotDevice(left, top, device(std::max(penX_, lastX) + lo) + size - left,
                   device(std::max(penY_, lastY) + lo) + size - top);
    } else {
        bresenham(penX_, penY_, x, y, [&](int px, int py) { plot(px, py); });
    }
    moveTo(x, y);
}

void TCanvas::rectangle(int x1, int y1, int x2, int y2)
{
    if (brush.style == TBrushStyle::bsSolid)
        fillRect(x1 + 1, y1 + 1, x2 - 1, y2 - 1);
    if (painter_) {
        QPen qpen(toQColor(pen.colour), pen.width);
        qpen.setJoinStyle(Qt::MiterJoin);
        painter_->setPen(qpen);
        painter_->setBrush(Qt::NoBrush);
        painter_->drawRect(QRectF(x1, y1, x2 - x1, y2 - y1));
        return;
    }
    moveTo(x1, y1);
    lineTo(x2 - 1, y1);
    lineTo(x2 - 1, y2 - 1);
    lineTo(x1, y2 - 1);
    lineTo(x1, y1);
}

void TCanvas::roundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight)
{
    if (painter_) {
        painter_->setPen(QPen(toQColor(pen.colour), pen.width));
        painter_->setBrush(brush.style == TBrushStyle::bsSolid ? QBrush(toQColor(brush.colour)) : QBrush());
        painter_->drawRoundedRect(QRectF(x1, y1, x2 - x1, y2 - y1), cornerWidth / 2.0, cornerHeight / 2.0);
        return;
    }
    const TDeviceScope scope(*image_);
    QPainter painter(image_);
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen qpen(toQColor(pen.colour));
    const int width = devicePen();
    qpen.setWidth(width);
    qpen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(qpen);
    painter.setBrush(brush.style == TBrushStyle::bsSolid ? QBrush(toQColor(brush.colour)) : QBrush());
    // a wide pen is centred on the outline, as at a ratio of 1
    const int inset = ratio_ == 1 ? 0 : (width - 1) / 2 - (pen.width - 1) / 2;
    const int last = ratio_ == 1 ? 1 : device(1);
    painter.drawRoundedRect(QRect(device(x1) + inset, device(y1) + inset,
                                  device(x2) - device(x1) - last - 2 * inset,
                                  device(y2) - device(y1) - last - 2 * inset),
                            device(cornerWidth) / 2.0, device(cornerHeight) / 2.0);
}

void TCanvas::vectorText(int x, int y, const QString &text)
{
    QFont qfont = makeFont(font);
    // outlines as they are, not fitted to the window's pixels
    qfont.setStyleStrategy(QFont::PreferDefault);
    qfont.setHintingPreference(QFont::PreferNoHinting);
    const QFontMetricsF metrics(qfont);
    if (brush.style == TBrushStyle::bsSolid)
        painter_->fillRect(QRectF(x, y, metrics.horizontalAdvance(text), metrics.ascent() + metrics.descent()),
                           toQColor(brush.colour));
    painter_->setFont(qfont);
    painter_->setPen(toQColor(font.colour));
    painter_->drawText(QPointF(x, y + metrics.ascent()), text);
}

void TCanvas::textOut(int x, int y, const QString &text)
{
    if (painter_) {
        vectorText(x, y, text);
        return;
    }
    const QFont qfont = makeFont(font, ratio_);
    const QFontMetrics metrics(qfont);
    const TDeviceScope scope(*image_);
    QPainter painter(image_);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    if (brush.style == TBrushStyle::bsSolid)
        painter.fillRect(device(x), device(y), metrics.horizontalAdvance(text),
                         metrics.ascent() + metrics.descent(), toQColor(brush.colour));
    painter.setFont(qfont);
    painter.setPen(toQColor(font.colour));
    painter.drawText(device(x), device(y) + metrics.ascent(), text);
}

} // namespace sudoku::ui
