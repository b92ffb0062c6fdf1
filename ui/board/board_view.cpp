/*
 * Paints the board into a paint box's image from the game and the layers kept here: flagged
 * digits, the lit digit, hover, doubtful frames, deduction marks and a hint's pattern. A change of
 * state works out which cells now look different and hands them to refreshCells, which repaints
 * each through paintCell, lays the hint's houses and links on top and shows the image. drawCells
 * goes the same way but first drops the marks on its cells. Because paintCell reads the stored
 * state, that state has to be updated before any repaint is asked for. Grid lines are drawn by
 * paintAll alone.
 */
#include "ui/board/board_view.h"

#include "ui/window/layout.h"

#include <algorithm>

namespace sudoku::ui {

TBoardView::TBoardView(const TGame &game, TPaintBox &box) : game_(game), box_(box) {}

// Only the address is kept, so the palette must outlive its use here. The rebuild repaints
// everything, since any colour may differ.
void TBoardView::setPalette(const TPalette &palette)
{
    palette_ = &palette;
    box_.rebuild();
}

void TBoardView::setHelps(const THelps &helps)
{
    helps_ = helps;
    followHelps();
}

void TBoardView::gameChanged(const TGameChange &change)
{
    // a change of the board ends what was flagged until then
    if ((change.what & chBoard) && flaggedOnce_.any())
        flaggedOnce_.reset();
    // a doubtful cell whose digit changed was checked; the cells drawn
    // again below lose their frames
    if (change.what & chNewPuzzle)
        doubtful_.reset();
    else if ((change.what & chBoard) && doubtful_.any())
        for (int n = 1; n <= cellCount; ++n)
            if (doubtful_[n] && game_.board().cell(n).digit != doubtfulDigit_[n])
                doubtful_[n] = false;
    // Switching the options on or off alters every cell, so this covers change.cells too, and all
    // marks go with it.
    if (change.what & chShowOptions)
        drawAllCells();
    else if (change.what & (chBoard | chRedraw))
        drawCells(change.cells);
    // the cursor's frame goes with it, and shows only in some modes
    if (change.what & (chCursor | chMode)) {
        // Both the cell the cursor left and the one it is on now are repainted, through
        // refreshCells so that their marks survive. Number 0 is no cell, so its bit is cleared.
        TCellSet framed;
        framed[change.cursorFrom] = true;
        framed[game_.cursor()] = true;
        framed[0] = false;
        refreshCells(framed);
    }
    // Comes last because repeats, mistakes and the lit digit depend on the board, cursor and mode
    // just changed; it also redraws cells outside change.cells whose flags differ.
    followHelps();
}

void TBoardView::setMistakes(const TCellSet &cells)
{
    mistakes_ = cells;
    followHelps();
}

void TBoardView::setDoubtful(const TCellSet &cells)
{
    // The old cells are included so that frames no longer wanted disappear. The digits are
    // recorded as they stand now, for gameChanged to compare against.
    const TCellSet redraw = doubtful_ | cells;
    doubtful_ = cells;
    for (int n = 1; n <= cellCount; ++n)
        doubtfulDigit_[n] = game_.board().cell(n).digit;
    drawCells(redraw);
}

void TBoardView::flagUntilChange(const TCellSet &cells)
{
    flaggedOnce_ = cells;
    followHelps();
}

// The stored mistakes count only while their help is on, so switching it back on shows them
// without another setMistakes.
TCellSet TBoardView::flaggedCells() const
{
    TCellSet flagged = flaggedOnce_;
    if (helps_.markRepeats)
        flagged |= repeatedCells(game_.board());
    if (helps_.markMistakes)
        flagged |= mistakes_;
    return flagged;
}

int TBoardView::litDigit() const
{
    const int n = game_.cursor();
    if (!helps_.highlightDigit || n == 0 || (game_.mode() != mdNewGame && game_.mode() != mdPlay))
        return 0;
    // An empty cell under the cursor gives 0, which also means that nothing is lit.
    return game_.board().cell(n).digit;
}

void TBoardView::followHelps()
{
    const TCellSet flagged = flaggedCells();
    const int lit = litDigit();
    // The exclusive or leaves the cells whose flag differs from what was last drawn: with 3 and 7
    // flagged before and 7 and 9 now, only 3 and 9 are repainted. A new lit digit can touch any
    // cell, as a digit or as an option, so then all are taken.
    TCellSet cells = flagged ^ flagged_;
    if (lit != lit_)
        cells.set();
    cells[0] = false;
    // Stored before the repaint because paintCell takes the repeat colour from flagged_.
    flagged_ = flagged;
    lit_ = lit;
    refreshCells(cells);
}

bool TBoardView::hoverShown(int n) const
{
    if (n != hoverCell_ || hoverOption_ == 0 || hoverHidden_ || !game_.showOptions())
        return false;
    if (game_.mode() != mdNewGame && game_.mode() != mdPlay)
        return false;
    const TCell &cell = game_.board().cell(n);
    // a digit of the search can be replaced by an option: its frame shows
    return cell.kind == ckOpen && (cell.options & optionBit(hoverOption_));
}

void TBoardView::hideHover(bool hidden)
{
    if (hidden == hoverHidden_)
        return;
    TCellSet cells;
    // hoverShown is asked before and after the switch, as it answers false while hidden. Whichever
    // way it goes, a frame that appears or disappears gets its cell repainted, and a hover that
    // shows in neither state costs nothing.
    cells[hoverCell_] = hoverShown(hoverCell_);
    hoverHidden_ = hidden;
    cells[hoverCell_] = cells[hoverCell_] || hoverShown(hoverCell_);
    cells[0] = false;
    refreshCells(cells);
}

void TBoardView::setHover(int cell, int option)
{
    if (cell == hoverCell_ && option == hoverOption_)
        return;
    // Has to be asked before the members change, because hoverShown compares against them. Moving
    // between two options of one cell sets the same bit twice and repaints that cell once.
    const bool framed = hoverShown(hoverCell_);
    const int before = hoverCell_;
    hoverCell_ = cell;
    hoverOption_ = option;
    TCellSet cells;
    if (framed)
        cells[before] = true;
    if (hoverShown(cell))
        cells[cell] = true;
    refreshCells(cells);
}

void TBoardView::addMark(const TMark &mark)
{
    marks_.push_back(mark);
    // on top of what is there, as it will be drawn again
    TCanvas canvas(box_.image());
    paintMark(canvas, mark);
    shown();
}

void TBoardView::setHintMarks(THintMarks marks)
{
    if (marks == hintMarks_)
        return;
    // The whole board is painted because the house outlines run on the grid lines, which
    // repainting single cells does not restore.
    hintMarks_ = std::move(marks);
    paintAll();
}

void TBoardView::drawCells(const TCellSet &cells)
{
    if (cells.none())
        return;
    // Must happen before the repaint, or paintCell would draw the old marks again.
    std::erase_if(marks_, [&](const TMark &mark) { return cells[mark.cell]; });
    refreshCells(cells);
}

void TBoardView::drawCell(int n)
{
    TCellSet cells;
    cells[n] = true;
    drawCells(cells);
}

void TBoardView::drawAllCells() { drawCells(allCells); }

void TBoardView::refreshCells(const TCellSet &cells)
{
    if (cells.none())
        return;
    TCanvas canvas(box_.image());
    for (int n = 1; n <= cellCount; ++n)
        if (cells[n])
            paintCell(canvas, n);
    // the links that crossed those cells
    drawHintOverlay(canvas, hintMarks_, *palette_);
    shown();
}

void TBoardView::paintAll()
{
    TCanvas canvas(box_.image());
    // the same bound serves both directions: the board is square
    drawBoardGrid(canvas, boardPlace.width, boardStyle(*palette_));
    for (int n = 1; n <= cellCount; ++n)
        paintCell(canvas, n);
    drawHintOverlay(canvas, hintMarks_, *palette_);
    shown();
}

// Layers go from bottom to top: background, digit or options, doubtful and cursor frames, hover,
// marks, hint. The fill stays within the inner rectangle, so the grid lines around the cell are
// kept.
void TBoardView::paintCell(TCanvas &canvas, int n) const
{
    const TRect rect = cellRect(n);
    const TCell &cell = game_.board().cell(n);
    const int lit = litDigit();
    // Without the test for 0 every empty cell would match when nothing is lit.
    const bool litCell = lit != 0 && cell.digit == lit;
    canvas.brush = {litCell ? palette_->highlight : palette_->boardBackground, TBrushStyle::bsSolid};
    canvas.fillRect(rect.left, rect.top, rect.right, rect.bottom);
    TBoardStyle style = boardStyle(*palette_);
    if (flagged_[n])
        style.digitColour.fill(palette_->repeatedDigit);
    drawBoardCell(canvas, n, cell, game_.showOptions(), style);
    // the cursor's digit among the options, in the stronger colour
    if (lit != 0 && cell.digit == 0 && game_.showOptions() && (cell.options & optionBit(lit))) {
        // A copy of the cell holding only the lit option is drawn over the first pass. With 5 lit
        // and options 2, 5 and 8, all three are written and then the 5 again.
        TCell alone = cell;
        alone.options = optionBit(lit);
        style.optionColour = palette_->strongOption;
        drawBoardCell(canvas, n, alone, true, style);
    }
    const bool cursorHere = (game_.mode() == mdNewGame || game_.mode() == mdPlay) && n == game_.cursor();
    // under the cursor's frame a doubtful cell's frame goes just inside it
    if (doubtful_[n])
        drawCellFrame(canvas, n, palette_->doubtfulCell, cursorHere ? frameWidth : 0);
    if (cursorHere)
        drawCellFrame(canvas, n, palette_->cursor);
    if (hoverShown(n))
        drawOptionFrame(canvas, n, hoverOption_, palette_->hover);
    for (const TMark &mark : marks_)
        if (mark.cell == n)
            paintMark(canvas, mark);
    drawHintCell(canvas, hintMarks_, n, game_.showOptions(), *palette_);
}

void TBoardView::paintMark(TCanvas &canvas, const TMark &mark) const
{
    const TRect rc = cellRect(mark.cell);
    switch (mark.role) {
    case mrFoundOption:
        drawOptionFrame(canvas, mark.cell, mark.digit, palette_->foundOption);
        break;
    case mrRemovedOption:
        drawOptionCross(canvas, mark.cell, mark.digit, palette_->removedCross);
        drawOptionFrame(canvas, mark.cell, mark.digit, palette_->removedFrame);
        break;
    case mrEmptiedCell:
        drawCellFrame(canvas, mark.cell, palette_->emptiedCell);
        break;
    case mrTrialDigit:
        canvas.font = boardFont(digitHeight, palette_->trialDigit);
        canvas.brush.style = TBrushStyle::bsClear;
        // Written at the cell's corner, whereas the cell's own digit starts 20 pixels right and 10
        // down.
        canvas.textOut(rc.left, rc.top, QString::number(mark.digit));
        break;
    }
}

int TBoardView::cellAtPixel(int x, int y)
{
    // Negative coordinates become 0, which falls in the band below, so points left of or above the
    // board give no cell.
    x = std::max(x, 0);
    y = std::max(y, 0);
    if (x >= boardPlace.width || y >= boardPlace.height)
        return 0;
    const int xm = x % cellPitch;
    const int ym = y % cellPitch;
    // a band around every grid line belongs to no cell
    if (xm <= 4 || xm >= 61 || ym <= 4 || ym >= 61)
        return 0;
    return cellAt(x / cellPitch + 1, y / cellPitch + 1);
}

int TBoardView::optionAtPixel(int n, int x, int y)
{
    const TRect rc = cellRect(n);
    for (int d = 1; d <= 9; ++d) {
        const int bx = rc.left + optionOffsetX[d];
        const int by = rc.top + optionOffsetY[d];
        // The bounds are strict, so the box takes in 9 by 15 pixels. Whether the cell still has
        // the option is not looked at here; hoverShown does that.
        if (bx < x && x < bx + 10 && by < y && y < by + 16)
            return d;
    }
    return 0;
}

} // namespace sudoku::ui
