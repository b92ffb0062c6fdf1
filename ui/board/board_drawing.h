// The board's picture on any canvas: the window's image, a printer page or
// a PDF. Coordinates are the board's own, cellPitch to a cell and the whole
// board 9 * cellPitch square; the caller's canvas (or its painter's
// transform) puts them where they belong.
#pragma once

#include "game/board.h"
#include "ui/window/canvas.h"
#include "ui/window/palette.h"

#include <array>

namespace sudoku::ui {

struct TRect {
    int left, top, right, bottom;
};

// How a board looks: its background and lines, the digits by the kind of
// their cell (ckOpen, ckOriginal, ckPlayer), and the options.
struct TBoardStyle {
    TColour background;
    TColour thinLine;
    TColour thickLine;
    std::array<TColour, 3> digitColour;
    std::array<bool, 3> digitBold;
    TColour optionColour;
};

// The window's board in a palette.
constexpr TBoardStyle boardStyle(const TPalette &p)
{
    return {p.boardBackground, p.thinLine, p.thickLine,
            {p.solveDigit, p.givenDigit, p.playerDigit}, {false, false, false}, p.option};
}

// The inner rectangle of cell n, inside the grid lines.
TRect boardCellRect(int n);
// The background, then the thin lines between the cells and the thick ones
// between the groups; no lines along the outer edges.
void drawBoardGrid(TCanvas &canvas, int size, const TBoardStyle &style);
// The cell's digit, or its options when they are shown; the cell is not
// cleared first.
void drawBoardCell(TCanvas &canvas, int n, const TCell &cell, bool showOptions, const TBoardStyle &style);

// Marks over a cell: a frame three pixels wide along its edge, `inset`
// pixels inside it; a frame around option d's box (a second one outside it
// when `bold`); the cross over option d.
void drawCellFrame(TCanvas &canvas, int n, TColour colour, int inset = 0);
void drawOptionFrame(TCanvas &canvas, int n, int d, TColour colour, bool bold = false);
void drawOptionCross(TCanvas &canvas, int n, int d, TColour colour);
// A line two pixels wide from (x1, y1) towards (x2, y2); dashed, it is
// drawn in pieces with gaps between them.
void drawLink(TCanvas &canvas, int x1, int y1, int x2, int y2, bool dashed, TColour colour);

} // namespace sudoku::ui
