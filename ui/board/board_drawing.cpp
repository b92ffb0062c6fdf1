// The board's grid and cells on any canvas.
#include "ui/board/board_drawing.h"

#include "ui/window/layout.h"

#include <cmath>

namespace sudoku::ui {

// Columns and rows count from 1, so the cell at column 1, row 1 gets {2, 2, 63, 63}. Right and
// bottom lie one past the last pixel, which is why drawCellFrame takes 1 off them.
TRect boardCellRect(int n)
{
    const auto [c, r] = cellColumnRow(n);
    const int left = cellPitch * (c - 1) + 2;
    const int top = cellPitch * (r - 1) + 2;
    return {left, top, left + 61, top + 61};
}

void drawBoardGrid(TCanvas &canvas, int size, const TBoardStyle &style)
{
    canvas.brush = {style.background, TBrushStyle::bsSolid};
    canvas.fillRect(0, 0, size, size);
    canvas.pen = {style.thinLine, 1};
    for (int x = cellPitch; x < size; x += cellPitch) {
        canvas.moveTo(x, 0);
        canvas.lineTo(x, size);
        canvas.moveTo(0, x);
        canvas.lineTo(size, x);
    }
    // Drawn second, so that the thick lines cover the thin ones already laid at every third
    // multiple of cellPitch.
    canvas.pen = {style.thickLine, 3};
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
        // The style's arrays hold three entries, so a kind above ckPlayer is drawn as ckOpen
        // rather than indexing past their end.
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

void drawCellFrame(TCanvas &canvas, int n, TColour colour, int inset)
{
    canvas.pen = {colour, 1};
    const TRect rc = boardCellRect(n);
    // Each pass draws a closed outline one pixel further in. An inset of frameWidth therefore
    // starts where a frame of inset 0 ends, and two frames can nest on one cell.
    for (int i = inset; i < inset + frameWidth; ++i) {
        canvas.moveTo(rc.left + i, rc.top + i);
        canvas.lineTo(rc.left + i, rc.bottom - 1 - i);
        canvas.lineTo(rc.right - 1 - i, rc.bottom - 1 - i);
        canvas.lineTo(rc.right - 1 - i, rc.top + i);
        canvas.lineTo(rc.left + i, rc.top + i);
    }
}

void drawOptionFrame(TCanvas &canvas, int n, int d, TColour colour, bool bold)
{
    const TRect rc = boardCellRect(n);
    const int x = rc.left + optionOffsetX[d] - 2;
    const int y = rc.top + optionOffsetY[d];
    canvas.pen = {colour, 1};
    canvas.brush.style = TBrushStyle::bsClear;
    canvas.rectangle(x, y, x + 12, y + 16);
    if (bold)
        canvas.rectangle(x - 1, y - 1, x + 13, y + 17);
}

void drawOptionCross(TCanvas &canvas, int n, int d, TColour colour)
{
    const TRect rc = boardCellRect(n);
    const int x = rc.left + optionOffsetX[d];
    const int y = rc.top + optionOffsetY[d];
    canvas.pen = {colour, 1};
    // The second stroke is the first one mirrored top to bottom: y and y + 16 become y + 15 and y
    // - 1.
    canvas.moveTo(x - 2, y);
    canvas.lineTo(x + 10, y + 16);
    canvas.moveTo(x - 2, y + 15);
    canvas.lineTo(x + 10, y - 1);
}

void drawLink(TCanvas &canvas, int x1, int y1, int x2, int y2, bool dashed, TColour colour)
{
    canvas.pen = {colour, 2};
    const double length = std::hypot(x2 - x1, y2 - y1);
    // pieces of 6 pixels with gaps of 4
    const double piece = dashed ? 6 : length;
    const double period = dashed ? 10 : length;
    // Positions are distances along the line. A dashed line of length 25 gives the pieces 0 to 6,
    // 10 to 16 and 20 to 25, the last one cut short by the min. A solid line takes a single pass.
    // With length 0 the loop does not run, so the division by length in the lambda is never
    // reached.
    for (double from = 0; from < length; from += period) {
        const double to = std::min(from + piece, length);
        const auto at = [&](double t, int a, int b) { return int(std::lround(a + (b - a) * t / length)); };
        canvas.moveTo(at(from, x1, x2), at(from, y1, y2));
        canvas.lineTo(at(to, x1, x2), at(to, y1, y2));
    }
}

} // namespace sudoku::ui
