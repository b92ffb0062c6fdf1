// The analysis without a window: every wait ends at once, as if the space
// bar had been pressed, and what the rules draw and say is written out.
#pragma once

#include "game/analysis_view.h"

#include <ostream>
#include <string>
#include <vector>

namespace sudoku {

class THeadlessView : public TAnalysisView {
public:
    THeadlessView(std::ostream &out, bool marks) : out_(out), marks_(marks) {}

    void frameOption(int n, int d, TColour colour) override;
    void crossOption(int n, int d) override;
    void frameCell(int n, TColour colour) override;
    void bigRedDigit(int n, int d) override;
    void drawCell(int) override {}
    void drawAllCells() override {}
    void showStatus(const std::string &text) override { status_ = text; }
    void waitForStep() override;
    TStepFlags &flags() override { return flags_; }

    const std::string &status() const { return status_; }

private:
    std::ostream &out_;
    bool marks_;
    std::string status_;
    std::vector<std::string> pending_;
    TStepFlags flags_;
};

} // namespace sudoku
