// The analysis view of the fuzz targets: every mark must name a real cell
// and digit, and the waits are bounded (every finding removes an option).
#pragma once

#include "game/analysis/headless_view.h"

#include <cstdlib>

namespace sudoku::fuzz {

inline void require(bool condition)
{
    if (!condition)
        std::abort();
}

class TCheckingView : public TQuietView {
public:
    // an emptied cell carries no digit
    void mark(const TMark &mark) override { check(mark.cell, mark.role == mrEmptiedCell ? 1 : mark.digit); }
    void drawCell(int n) override { check(n, 1); }
    bool shows() const override { return true; } // the marks are what it checks
    void waitForStep() override
    {
        require(++waits_ <= 2 * 729 + 2 || missingReported());
        TQuietView::waitForStep();
    }

private:
    static void check(int n, int d) { require(n >= 1 && n <= 81 && d >= 1 && d <= 9); }
    int waits_ = 0;
};

} // namespace sudoku::fuzz
