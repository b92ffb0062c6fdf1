// The step-by-step logical analysis: the subset rule, the box-line rule, the
// trial rule and the driver that runs them one deduction at a time. The
// rules work on the board and on the work areas below and reach the window
// only through TAnalysisView.
#pragma once

#include "game/analysis/analysis_view.h"
#include "game/board.h"

#include <array>
#include <optional>
#include <string>

namespace sudoku {

enum TFindingKind : TByte { fkMissing = 1, fkNaked = 2, fkHidden = 3 };

using TRegionBuf = std::array<TOptionSet, 10>; // indexed by position 1..9

// subset choices
void firstSelection(TOptionSet &posSelection, int k);
bool nextSelection(TOptionSet &posSelection, int k);
// the choice a full pass ends on, {10 - k, ..., 9}
void lastSelection(TOptionSet &posSelection, int k);
// The silent subset reduction on a region buffer: applies every reduction of
// size k, each at once. True when it removed an option.
bool reduceSubsets(TRegionBuf &regionBuf, TOptionSet &posSelection, int k);

std::string regionLabel(int r);
std::string fieldsText(TOptionSet s);

// Marks the analysis as running for as long as a driver is on the stack.
class TRunning {
public:
    explicit TRunning(bool &flag) : flag_(flag) { flag_ = true; }
    ~TRunning() { flag_ = false; }
    TRunning(const TRunning &) = delete;
    TRunning &operator=(const TRunning &) = delete;

private:
    bool &flag_;
};

class TAnalysis {
public:
    TAnalysis(TBoard &board, TAnalysisView &view);

    // the driver
    void runAnalysis();

    // Why option d cannot stand in open cell n: the first deduction that
    // removes it, tried in the driver's order (subsets of size 1 to 4 in the
    // cell's regions, box-line findings, the trial of d in n itself), shown
    // and applied as its rule does, except that a stop during its first
    // wait leaves the options alone. False, with "no reason found against
    // option D" in the status line, when none does.
    bool explainOption(int n, int d);
    bool running() const { return running_; }

    // subset rule
    bool subsetStep(int k, int r);
    void loadRegion(int r);
    void storeRegion(int r);
    void drawRegion(int r);
    void drawMarks(int r);
    void showFinding(TFindingKind kind, int r);
    void applyFinding(int r);

    // box-line rule
    bool rowTripleRule(int k, int j);
    bool columnTripleRule(int n, int m);
    void frameOptionSet(int c, int r, TOptionSet s);
    void crossOptionSet(int c, int r, TOptionSet s);

    // trial rule
    TByte trialRule();
    // The search alone: the first trial that empties a cell, leaving
    // trialOptions as that trial left them. False when none does.
    struct TTrial {
        int depth = 0, cell = 0, digit = 0, emptyCell = 0;
    };
    bool findTrial(TTrial &trial);
    // the trial of d in cell n at depth s: the cell it empties, or 0;
    // trialOptions as the trial left them
    TByte tryTrial(int n, int d, int s);
    // marks, explains, waits and removes the trial's digit
    void showTrial(const TTrial &trial);
    void copyToTrial();
    void placeTrial(int c, int r, TOptionSet t);
    bool trialRowPass(TByte &emptyCell, int s);
    bool trialColumnPass(TByte &emptyCell, int s);
    bool trialGroupPass(TByte &emptyCell, int s);

    // work areas, kept between calls
    TRegionBuf regionBuf{};
    TRegionBuf strikeBuf{};
    TRegionBuf markBuf{};
    TOptionSet posSelection = 0;
    std::array<TOptionSet, cellCount> trialOptions{}; // [column][row], row fastest

    TOptionSet &trialEntry(int c, int r) { return trialOptions[(c - 1) * 9 + (r - 1)]; }

private:
    // the options left in common when (rows, line, triple) makes a box-line
    // finding; nullopt when it makes none
    std::optional<TOptionSet> tripleCommon(bool rows, int line, int triple);
    bool tripleRemoves(bool rows, int line, int triple, int n, int d);
    bool subsetRemoves(int k, int r, int n, int d);
    // an explanation applies nothing once escape has ended its first wait
    bool stoppedBeforeApplying() const { return explaining_ && view_.flags().stopFlag == 1; }

    enum class TDriverEnd { enSolved, enStopped, enStuck };
    // the driver's loop
    TDriverEnd drive();

    template <class CellOf> bool trialPass(TByte &emptyCell, int s, CellOf cellOf);
    bool tripleRule(bool rows, int line, int triple);

    TBoard &board_;
    TAnalysisView &view_;
    bool running_ = false;
    bool explaining_ = false;
    // a region buffer for which the subset rule of one size found nothing
    struct TQuietRegion {
        bool valid = false;
        TRegionBuf options{}, strikeBuf{}, markBuf{};
    };
    std::array<std::array<TQuietRegion, regionCount>, 4> quietRegions_{};
    TFindingKind lastFinding_ = fkMissing; // of the last finding shown
};

} // namespace sudoku
