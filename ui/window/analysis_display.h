// The analysis as the window shows it: the deductions' marks on the board,
// their texts in the status line, and the stepping wait with its two flags,
// which keeps the window alive until the space bar or escape. An
// explanation of one option is the same display for one deduction.
#pragma once

#include "game/analysis/analysis_view.h"

#include <functional>

namespace sudoku::ui {

class TWindowPort;

class TAnalysisDisplay final : public TAnalysisView {
public:
    explicit TAnalysisDisplay(TWindowPort &window) : window_(window) {}

    void mark(const TMark &mark) override;
    void drawCell(int n) override;
    void drawAllCells() override;
    void showStatus(const std::string &text) override;
    void waitForStep() override;
    TStepFlags &flags() override { return flags_; }

    // Shift and a right click on an option: why it cannot stand there, as one
    // deduction of the analysis with its marks, texts and waits
    void explainOption(int n, int d);
    // told of every cell a deduction marks, for the screen reader
    std::function<void(int n)> marked;

private:
    TWindowPort &window_;
    TStepFlags flags_;
};

} // namespace sudoku::ui
