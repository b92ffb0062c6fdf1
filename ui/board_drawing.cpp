// Board drawing: the grid, the cells, the cursor frame, the marks of the
// analysis and the hover frame, and the bevel and numbers around the board.
#include "ui/board_drawing.h"

#include "ui/layout.h"
#include "ui/main_window.h"

namespace sudoku::ui {

namespace {

TFontSpec boardFont(int height, TColour colour)
{
    return {QString::fromLatin1(boardFontFamily), height, false, colour};
}

// solve digits fuchsia, givens maroon, the player's digits black
constexpr TBoardStyle windowStyle{{clFuchsia, clMaroon, clBlack}, {false, false, false}, clGray};

} // namespace

TRect boardCellRect(int n)
{
    const auto [c, r] = cellColumnRow(n);
    const int left = cellPitch * (c - 1) + 2;
    const int top = cellPitch * (r - 1) + 2;
    return {left, top, left + 61, top + 61};
}

void drawBoardGrid(TCanvas &canvas, int size)
{
    canvas.brush = {clWhite, TBrushStyle::bsSolid};
    canvas.fillRect(0, 0, size, size);
    canvas.pen = {clBlack, 1};
    for (int x = cellPitch; x < size; x += cellPitch) {
        canvas.moveTo(x, 0);
        canvas.lineTo(x, size);
        canvas.moveTo(0, x);
        canvas.lineTo(size, x);
    }
    canvas.pen.width = 3;
    for (int x = 3 * cellPitch; x < size; x += 3 * cellPitch) {
        canvas.moveTo(x, 0);
        canvas.lineTo(x, size);
        canvas.moveTo(0, x);
        canvas.lineTo(size, x);
    }
}

void drawBoardCell(TCanvas &canvas, int n, const TCell &cell, bool showOptions, const TBoardStyle &style)
{
    const TRect rect = boardCellRect(n);
    canvas.brush.style = TBrushStyle::bsClear;
    if (cell.digit != 0) {
        const int kind = cell.kind <= ckPlayer ? int(cell.kind) : int(ckOpen);
        canvas.font = boardFont(digitHeight, style.digitColour[kind]);
        canvas.font.bold = style.digitBold[kind];
        canvas.textOut(rect.left + 20, rect.top + 10, QString::number(cell.digit));
    } else if (showOptions) {
        canvas.font = boardFont(optionHeight, style.optionColour);
        for (int d = 1; d <= 9; ++d)
            if (cell.options & optionBit(d))
                canvas.textOut(rect.left + optionOffsetX[d], rect.top + optionOffsetY[d],
                               QString::number(d));
    }
}

TRect TForm1::cellRect(int n) { return boardCellRect(n); }

void TForm1::drawGrid()
{
    TCanvas canvas = boardCanvas();
    // the same bound serves both directions: the board is square
    drawBoardGrid(canvas, boardPlace.width);
    boardDrawn();
}

void TForm1::fillCell(int n, TColour colour)
{
    TCanvas canvas = boardCanvas();
    const TRect rect = cellRect(n);
    canvas.brush = {colour, TBrushStyle::bsSolid};
    canvas.fillRect(rect.left, rect.top, rect.right, rect.bottom);
    boardDrawn();
}

void TForm1::drawCellContent(int n)
{
    TCanvas canvas = boardCanvas();
    drawBoardCell(canvas, n, game_.board().cell(n), game_.showOptions(), windowStyle);
    if ((game_.mode() == mdNewGame || game_.mode() == mdPlay) && n == game_.cursor())
        frameCell(n, cursorColour);
    boardDrawn();
}

void TForm1::drawCell(int n)
{
    fillCell(n, clWhite);
    drawCellContent(n);
}

void TForm1::drawAllCells()
{
    for (int n = 1; n <= cellCount; ++n)
        drawCell(n);
}

// the frame moves when the game tells of the new cursor
void TForm1::setCursor(int n) { game_.setCursor(n); }

void TForm1::frameCell(int n, TColour colour)
{
    TCanvas canvas = boardCanvas();
    canvas.pen = {colour, 1};
    const TRect rc = cellRect(n);
    for (int i = 0; i <= 2; ++i) {
        canvas.moveTo(rc.left + i, rc.top + i);
        canvas.lineTo(rc.left + i, rc.bottom - 1 - i);
        canvas.lineTo(rc.right - 1 - i, rc.bottom - 1 - i);
        canvas.lineTo(rc.right - 1 - i, rc.top + i);
        canvas.lineTo(rc.left + i, rc.top + i);
    }
    boardDrawn();
}

void TForm1::frameOption(int n, int d, TColour colour)
{
    TCanvas canvas = boardCanvas();
    const TRect rc = cellRect(n);
    const int x = rc.left + optionOffsetX[d] - 2;
    const int y = rc.top + optionOffsetY[d];
    canvas.pen = {colour, 1};
    canvas.brush.style = TBrushStyle::bsClear;
    canvas.rectangle(x, y, x + 12, y + 16);
    boardDrawn();
}

void TForm1::crossOption(int n, int d)
{
    TCanvas canvas = boardCanvas();
    const TRect rc = cellRect(n);
    const int x = rc.left + optionOffsetX[d];
    const int y = rc.top + optionOffsetY[d];
    canvas.pen = {crossColour, 1};
    canvas.moveTo(x - 2, y);
    canvas.lineTo(x + 10, y + 16);
    canvas.moveTo(x - 2, y + 15);
    canvas.lineTo(x + 10, y - 1);
    frameOption(n, d, clRed);
}

void TForm1::bigRedDigit(int n, int d)
{
    TCanvas canvas = boardCanvas();
    const TRect rc = cellRect(n);
    canvas.font = boardFont(digitHeight, clRed);
    canvas.brush.style = TBrushStyle::bsClear;
    canvas.textOut(rc.left, rc.top, QString::number(d));
    boardDrawn();
}

void TForm1::PaintBox1Paint()
{
    drawGrid();
    drawAllCells();
}

void TForm1::FormPaint(QImage &image)
{
    const int x1 = boardPlace.left - 2;
    const int y1 = boardPlace.top - 2;
    const int x2 = boardPlace.left + boardPlace.width + 1;
    const int y2 = boardPlace.top + boardPlace.height + 1;
    TCanvas canvas(image);
    canvas.pen.width = 1;
    for (int i = 0; i <= 1; ++i) {
        canvas.pen.colour = clBlack;
        canvas.moveTo(x2 - i, y1 + i);
        canvas.lineTo(x1 + i, y1 + i);
        canvas.lineTo(x1 + i, y2 - i);
        canvas.pen.colour = clGray;
        canvas.lineTo(x2 - i, y2 - i);
        canvas.lineTo(x2 - i, y1 + i);
    }
    canvas.font = boardFont(numberHeight, clBlack);
    canvas.brush.style = TBrushStyle::bsClear;
    for (int n = 1; n <= 9; ++n) {
        canvas.textOut(10, cellPitch * n + 35, QString::number(n));
        canvas.textOut(cellPitch * n - 5, 50, QString::number(n));
    }
}

} // namespace sudoku::ui
