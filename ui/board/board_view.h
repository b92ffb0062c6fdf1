// The window's board: every pixel of its picture is worked out from the game
// and from the view's own state, the option under the mouse, the marks of a
// deduction and the palette. Nothing is painted over to erase: a change
// draws the cells it touched again, from the data.
#pragma once

#include "game/analysis/marks.h"
#include "game/game.h"
#include "ui/board/board_drawing.h"
#include "ui/board/hint_drawing.h"
#include "ui/window/controls.h"
#include "ui/window/palette.h"
#include "ui/window/settings.h"

#include <vector>

namespace sudoku::ui {

class TBoardView {
public:
    // draws into the box's image; the box rebuilds it through paintAll
    TBoardView(const TGame &game, TPaintBox &box);
    TBoardView(const TBoardView &) = delete;
    TBoardView &operator=(const TBoardView &) = delete;

    const TPalette &palette() const { return *palette_; }
    void setPalette(const TPalette &palette);
    const THelps &helps() const { return helps_; }
    void setHelps(const THelps &helps);

    // Draws what the game tells it changed.
    void gameChanged(const TGameChange &change);

    // Player digits against the puzzle's solution (the mistakes help keeps
    // them up to date), and cells flagged until the board changes next (a
    // check's wrong digits, the repeats of a full board).
    void setMistakes(const TCellSet &cells);
    void flagUntilChange(const TCellSet &cells);
    // the cells whose digits are drawn in the repeat colour
    TCellSet flaggedCells() const;
    // Cells framed for the player to check (a picture's doubtful readings),
    // each until its digit changes; a new puzzle ends them all.
    void setDoubtful(const TCellSet &cells);
    const TCellSet &doubtful() const { return doubtful_; }

    // The option under the mouse, framed while its cell can take it; 0 for
    // none.
    void setHover(int cell, int option);
    int hoverCell() const { return hoverCell_; }
    int hoverOption() const { return hoverOption_; }
    // while hidden the hover is followed but not framed
    void hideHover(bool hidden);

    // A mark lies on its cell until the cell is drawn again.
    void addMark(const TMark &mark);
    const std::vector<TMark> &marks() const { return marks_; }
    void dropMarks() { marks_.clear(); }

    // A hint's pattern stands over the board until it is dropped; either
    // draws the whole board anew.
    void setHintMarks(THintMarks marks);
    void dropHintMarks() { setHintMarks({}); }
    const THintMarks &hintMarks() const { return hintMarks_; }

    // The cells drawn again from the game: their marks go.
    void drawCells(const TCellSet &cells);
    void drawCell(int n);
    void drawAllCells();
    // Cells whose frame changed (the cursor moved): drawn again, marks and all.
    void refreshCells(const TCellSet &cells);
    // The whole picture from the state, grid and marks included.
    void paintAll();

    // the inner rectangle of cell n in the board's coordinates
    static TRect cellRect(int n) { return boardCellRect(n); }
    // the cell at a point of the board's coordinates; the band around each
    // grid line belongs to none (0)
    static int cellAtPixel(int x, int y);
    // the option of cell n whose box holds the point, 0 for none
    static int optionAtPixel(int n, int x, int y);

private:
    void paintCell(TCanvas &canvas, int n) const;
    void paintMark(TCanvas &canvas, const TMark &mark) const;
    bool hoverShown(int n) const;
    // the digit the highlight help lights, 0 for none
    int litDigit() const;
    // draws again the cells whose flags or light changed since last drawn
    void followHelps();
    void shown() { box_.showDrawing(); }

    const TGame &game_;
    TPaintBox &box_;
    const TPalette *palette_ = &classicPalette;
    int hoverCell_ = 0;
    int hoverOption_ = 0;
    bool hoverHidden_ = false;
    std::vector<TMark> marks_;
    THintMarks hintMarks_;
    THelps helps_;
    TCellSet mistakes_;
    TCellSet flaggedOnce_;
    TCellSet doubtful_;
    std::array<TByte, cellCount + 1> doubtfulDigit_{}; // the digit each was framed with
    // what the helps showed when the cells were last drawn
    TCellSet flagged_;
    int lit_ = 0;
};

} // namespace sudoku::ui
