// The step-by-step logical analysis: the subset rule, the box-line rule, the
// trial rule and the driver that runs them one deduction at a time. The
// rules work on the board and on the work areas below and reach the window
// only through TAnalysisView.
#pragma once

#include "game/analysis_view.h"
#include "game/board.h"

#include <array>
#include <memory>
#include <string>

namespace sudoku {

enum TFindingKind : TByte { fkMissing = 1, fkNaked = 2, fkHidden = 3 };

using TRegionBuf = std::array<TOptionSet, 10>; // indexed by position 1..9

// subset choices
void firstSelection(TOptionSet &posSelection, int k);
bool nextSelection(TOptionSet &posSelection, int k);
// The silent subset reduction on a region buffer: applies every reduction of
// size k, each at once. True when it removed an option.
bool reduceSubsets(TRegionBuf &regionBuf, TOptionSet &posSelection, int k);

std::string regionLabel(int r);
std::string fieldsText(TOptionSet s);

class TReductionCache;

class TAnalysis {
public:
    TAnalysis(TBoard &board, TAnalysisView &view);
    ~TAnalysis();

    // the driver
    void runAnalysis();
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
    std::array<TOptionSet, 81> trialOptions{}; // [column][row], row fastest

    TOptionSet &trialEntry(int c, int r) { return trialOptions[(c - 1) * 9 + (r - 1)]; }

private:
    template <class CellOf> bool trialPass(TByte &emptyCell, int s, CellOf cellOf);
    bool tripleRule(bool rows, int line, int triple);

    TBoard &board_;
    TAnalysisView &view_;
    bool running_ = false;
    TFindingKind lastFinding_ = fkMissing; // of the last finding shown
    std::unique_ptr<TReductionCache> reductions_;
};

} // namespace sudoku
