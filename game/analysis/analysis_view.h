// How the deduction rules reach the window: the marks, the
// status line, the stepping wait and the two stepping flags. The window
// implements it with real drawing and a real wait; the command-line tool and
// the tests implement it headless.
#pragma once

#include "game/analysis/marks.h"
#include "game/board.h"

#include <string>

namespace sudoku {

inline const std::string stepHint = "    next: <spacebar>; exit:<escape>";

// Plain bytes on the one thread: the analysis reads them between dispatch
// passes and in its loops, the handlers write them.
struct TStepFlags {
    TByte stopFlag = 0;    // the running analysis must end
    TByte waitingFlag = 0; // the analysis is suspended in waitForStep
};

// What a rule found, told to the view as it shows the finding: the kind of
// deduction behind the marks and the status text.
enum TDeductionKind : TByte { dkMissing = 1, dkNaked, dkHidden, dkBoxLine, dkTrial };

struct TDeduction {
    TDeductionKind kind = dkMissing;
    int size = 0;      // subsets: the number of positions chosen (1 to 4)
    int region = 0;    // subsets: region 1..27; box-line: the row or column
    bool rows = false; // box-line: on a row rather than a column
    int triple = 0;    // box-line: the triple 1..3 within the line
    int depth = 0;     // trials: the depth s at which the trial emptied a cell
    int cell = 0;      // trials: the cell and digit tried
    int digit = 0;
};

class TAnalysisView {
public:
    virtual ~TAnalysisView() = default;

    // a mark on the board, until its cell is drawn again
    virtual void mark(const TMark &mark) = 0;
    virtual void drawCell(int n) = 0;
    virtual void drawAllCells() = 0;
    virtual void showStatus(const std::string &text) = 0;
    virtual void waitForStep() = 0;
    virtual TStepFlags &flags() = 0;
    // before the finding's first wait; most views need only the marks
    virtual void deduction(const TDeduction &) {}
    // false when marks and texts go nowhere: the finding's marks and text
    // are then not worked out
    virtual bool shows() const { return true; }
};

} // namespace sudoku
