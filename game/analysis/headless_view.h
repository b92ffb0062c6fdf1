// The analysis without a window: every wait ends at once, as if the space
// bar had been pressed, and what the rules draw and say is written out.
#pragma once

#include "game/analysis/analysis_view.h"

#include <ostream>
#include <string>
#include <vector>

namespace sudoku {

// The analysis with nothing to draw, as the rating and the tools run it:
// it keeps what each finding was, and a missing-options report ends the
// analysis (it would come back after every step).
class TQuietView : public TAnalysisView {
public:
    void mark(const TMark &) override {}
    void drawCell(int) override {}
    void drawAllCells() override {}
    void showStatus(const std::string &) override {}
    void waitForStep() override
    {
        if (missingReported())
            flags_.stopFlag = 1;
    }
    TStepFlags &flags() override { return flags_; }
    void deduction(const TDeduction &found) override { deductions_.push_back(found); }
    bool shows() const override { return false; }

    const std::vector<TDeduction> &deductions() const { return deductions_; }
    std::vector<TDeduction> takeDeductions() { return std::move(deductions_); }
    bool missingReported() const { return !deductions_.empty() && deductions_.back().kind == dkMissing; }

private:
    TStepFlags flags_;
    std::vector<TDeduction> deductions_;
};

class THeadlessView : public TAnalysisView {
public:
    THeadlessView(std::ostream &out, bool marks) : out_(out), marks_(marks) {}

    void mark(const TMark &mark) override;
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
