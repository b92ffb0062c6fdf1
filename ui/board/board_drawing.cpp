// The board's grid and cells on any canvas.
#include "ui/board/board_drawing.h"

#include "ui/window/layout.h"

namespace sudoku::ui {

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

} // namespace sudoku::ui
