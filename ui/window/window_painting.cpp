// The window's own drawing: the mode selector, the bevel and the numbers
// around the board, and the layout at the window's size.
#include "ui/window/main_window.h"

#include "ui/window/layout.h"
#include "ui/window/logo.h"
#include "ui/window/window_rooms.h"

#include <QPainter>
#include <QResizeEvent>

namespace sudoku::ui {

void TForm1::selectboxMouseDown(int y) { rooms_->port.chooseMode(y < 30 ? mdNewGame : y < 60 ? mdPlay : mdAnalyse); }

void TForm1::PaintBox1Paint() { rooms_->boardView.paintAll(); }

void TForm1::selectboxPaint()
{
    const int w = selectboxPlace.width;
    const int h = selectboxPlace.height;
    const TPalette &p = rooms_->settings.palette();
    TCanvas canvas(selectbox->image());
    canvas.brush = {p.selectorBackground, TBrushStyle::bsSolid};
    canvas.fillRect(0, 0, w, h);
    canvas.pen.width = 1;
    canvas.font = {QString::fromLatin1(boardFontFamily), selectorFontHeight, true, p.playerDigit};
    for (int i = 0; i <= 1; ++i) {
        canvas.pen.colour = p.bevelShadow;
        canvas.moveTo(w - 1 - i, i);
        canvas.lineTo(i, i);
        canvas.lineTo(i, h - 1 - i);
        canvas.pen.colour = p.bevelLight;
        canvas.lineTo(w - 1 - i, h - 1 - i);
        canvas.lineTo(w - 1 - i, i);
    }
    // each mode in the colour of the digits it writes
    const struct {
        TColour colour;
        int x, y;
    } lines[] = {{p.givenDigit, 10, 10}, {p.playerDigit, 35, 35}, {p.solveDigit, 25, 60}};
    for (std::size_t i = 0; i < std::size(lines); ++i) {
        canvas.font.colour = lines[i].colour;
        // a mode's name longer than the selector is written smaller
        canvas.font.height = fittedHeight({canvas.font.family, selectorFontHeight, true, lines[i].colour},
                                          modeNames[i], w - 2 - lines[i].x);
        canvas.textOut(lines[i].x, lines[i].y, modeNames[i]);
    }
    const TByte mode = rooms_->game.mode();
    if (mode == mdNewGame)
        frameMode(5);
    else if (mode == mdPlay)
        frameMode(30);
    else if (mode == mdAnalyse)
        frameMode(55);
}

void TForm1::frameMode(int y)
{
    TCanvas canvas(selectbox->image());
    canvas.pen = {rooms_->settings.palette().modeFrame, 3};
    canvas.brush.style = TBrushStyle::bsClear;
    canvas.roundRect(5, y, selectboxPlace.width - 5, y + 30, 10, 10);
}

void TForm1::paintEvent(QPaintEvent *)
{
    // the layout's own coordinates, at the screen's ratio times the zoom
    const TScaledLayout &layout = rooms_->layout;
    const qreal ratio = devicePixelRatioF() * layout.zoom();
    const QColor background = palette().color(QPalette::Window);
    QImage image((QSizeF(clientWidth, clientHeight) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(background);
    FormPaint(image);
    // pixel for pixel at the zoomed size (the image's own ratio would draw
    // it at the layout's size, the numbers and bevel of zoom 1)
    const QRectF picture(layout.origin(), QSizeF(image.size()) / devicePixelRatioF());
    QPainter painter(this);
    if (picture != QRectF(rect()))
        painter.fillRect(rect(), background);
    painter.drawImage(picture, image);
}

// The bevel around the board and the numbers of its rows and columns.
void TForm1::FormPaint(QImage &image)
{
    const int x1 = boardPlace.left - 2;
    const int y1 = boardPlace.top - 2;
    const int x2 = boardPlace.left + boardPlace.width + 1;
    const int y2 = boardPlace.top + boardPlace.height + 1;
    const TPalette &palette = rooms_->settings.palette();
    TCanvas canvas(image);
    canvas.pen.width = 1;
    for (int i = 0; i <= 1; ++i) {
        canvas.pen.colour = palette.bevelShadow;
        canvas.moveTo(x2 - i, y1 + i);
        canvas.lineTo(x1 + i, y1 + i);
        canvas.lineTo(x1 + i, y2 - i);
        canvas.pen.colour = palette.bevelLight;
        canvas.lineTo(x2 - i, y2 - i);
        canvas.lineTo(x2 - i, y1 + i);
    }
    canvas.font = boardFont(numberHeight, palette.numbers);
    canvas.brush.style = TBrushStyle::bsClear;
    for (int n = 1; n <= 9; ++n) {
        canvas.textOut(10, cellPitch * n + 35, QString::number(n));
        canvas.textOut(cellPitch * n - 5, 50, QString::number(n));
    }
}

// The layout grows with the window, as one picture.
void TForm1::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // the pointer is wherever the resize left it: no option stays framed
    rooms_->boardView.setHover(0, 0);
    rooms_->layout.fit(size());
    logoImage->setPixmap(logoPixmap(rooms_->settings.palette(), devicePixelRatioF(), rooms_->layout.zoom()));
    update();
}

} // namespace sudoku::ui
