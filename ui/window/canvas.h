// A drawing canvas over an off-screen image, with the board's pixel rules:
// a fill from (x1, y1) to (x2, y2) covers x1..x2-1; a line stops just before
// its end point, which becomes the current point; an outline lies within
// x1..x2-1 for a one-pixel pen and a wider pen is centred on it; a clear
// brush leaves backgrounds alone; text at (x, y) puts the top-left corner of
// its line box there. Nothing is antialiased, so the pixels are exact.
//
// Coordinates are logical. On an image with a device pixel ratio above 1
// (a high-resolution screen) every rule is carried out at the image's own
// resolution: logical x stands for device pixel round(x * ratio), so fills
// meet without gaps, a pen is round(width * ratio) device pixels wide
// wherever it lies, and text is set at the scaled size. At a ratio of 1 the
// pixels are exactly those of the rules above.
//
// Over a painter (a printer page, a PDF) the same calls draw vector shapes
// and real text in the painter's coordinates: a line runs to its end point,
// a pen is centred on its line, and the text's line box starts at (x, y).
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

class QPainter;

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace sudoku::ui {

// Colours as stored values 0x00BBGGRR.
using TColour = std::uint32_t;
QColor toQColor(TColour colour);

enum class TBrushStyle { bsSolid, bsClear };

struct TPen {
    TColour colour = 0x000000;
    int width = 1;
};

struct TBrush {
    TColour colour = 0xFFFFFF;
    TBrushStyle style = TBrushStyle::bsSolid;
};

// A positive height is the whole line height ("cell height"), a negative one
// the em size in pixels.
struct TFontSpec {
    QString family = QStringLiteral("arial");
    int height = -11;
    bool bold = false;
    TColour colour = 0x000000;
};

QFont makeFont(const TFontSpec &wanted, qreal ratio = 1);

class TCanvas {
public:
    explicit TCanvas(QImage &image) : image_(&image), ratio_(image.devicePixelRatio()) {}
    // draws through the painter, in its current coordinates
    explicit TCanvas(QPainter &painter) : painter_(&painter) {}

    TPen pen;
    TBrush brush;
    TFontSpec font;

    void fillRect(int x1, int y1, int x2, int y2);
    void moveTo(int x, int y);
    void lineTo(int x, int y);
    void rectangle(int x1, int y1, int x2, int y2);
    void roundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight);
    void textOut(int x, int y, const QString &text);

private:
    void plot(int x, int y);
    // a logical coordinate as a device pixel
    int device(int v) const { return ratio_ == 1 ? v : int(std::lround(v * ratio_)); }
    int devicePen() const { return ratio_ == 1 ? pen.width : std::max(1, int(std::lround(pen.width * ratio_))); }
    void plotDevice(int x, int y, int size);
    void plotDevice(int x, int y, int width, int height);
    void vectorLineTo(int x, int y);
    void vectorText(int x, int y, const QString &text);

    QImage *image_ = nullptr;
    QPainter *painter_ = nullptr;
    qreal ratio_ = 1;
    int penX_ = 0;
    int penY_ = 0;
};

} // namespace sudoku::ui
