// A headless view for the rules: records what they draw and say, and lets a
// test act at each wait (press the space bar, stop, change the board).
#pragma once

#include "game/analysis/analysis.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace sudoku::test {

class TRecordingView : public TAnalysisView {
public:
    void mark(const TMark &mark) override;
    void drawCell(int n) override;
    void drawAllCells() override;
    void showStatus(const std::string &text) override { status = text; }
    void waitForStep() override;
    TStepFlags &flags() override { return stepFlags; }
    void deduction(const TDeduction &found) override { deductions.push_back(found); }

    struct TWait {
        std::string status;
        std::vector<std::string> marks; // drawn since the previous wait
    };
    std::vector<TWait> waits;
    std::vector<TDeduction> deductions;
    std::vector<std::string> marks;
    std::string status;
    TStepFlags stepFlags;
    int drawnCells = 0;
    // called at each wait with its number (0 first), after it is recorded
    std::function<void(int)> atWait;
    // a runaway analysis fails instead of hanging
    int waitLimit = 100000;
};

// The option set of these digits.
TOptionSet optionsOf(std::initializer_list<int> digits);

// Up to `most` puzzles of a shared collection (empty when it is absent).
std::vector<std::string> readPuzzles(const std::string &file, std::size_t most);

// A board with these givens ('.' or '0' empty), options recomputed.
TBoard boardOf(const std::string &line);
// A board whose options are given cell by cell: 81 fields separated by
// spaces, each the option digits or '-'; no digits.
TBoard optionsBoard(const std::string &fields);

} // namespace sudoku::test
