// How the deduction rules reach the window: the marking primitives, the
// status line, the stepping wait and the two stepping flags. The window
// implements it with real drawing and a real wait; the command-line tool and
// the tests implement it headless.
#pragma once

#include "game/board.h"

#include <cstdint>
#include <string>

namespace sudoku {

// Colours as stored values 0x00BBGGRR.
using TColour = std::uint32_t;
inline constexpr TColour clRed = 0x0000FF;
inline constexpr TColour markGreen = 0x00D000;

inline const std::string stepHint = "    next: <spacebar>; exit:<escape>";

// Plain bytes on the one thread: the analysis reads them between dispatch
// passes and in its loops, the handlers write them.
struct TStepFlags {
    TByte stopFlag = 0;    // the running analysis must end
    TByte waitingFlag = 0; // the analysis is suspended in waitForStep
};

class TAnalysisView {
public:
    virtual ~TAnalysisView() = default;

    virtual void frameOption(int n, int d, TColour colour) = 0;
    virtual void crossOption(int n, int d) = 0;
    virtual void frameCell(int n, TColour colour) = 0;
    virtual void bigRedDigit(int n, int d) = 0;
    virtual void drawCell(int n) = 0;
    virtual void drawAllCells() = 0;
    virtual void showStatus(const std::string &text) = 0;
    virtual void waitForStep() = 0;
    virtual TStepFlags &flags() = 0;
};

} // namespace sudoku
