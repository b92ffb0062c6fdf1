// The driver: the subset rule for sizes 1 to 4 over all regions, the
// box-line rule over rows and then columns, the trial rule; back to the
// start after every deduction, until solved, stuck or stopped.
#include "game/analysis/analysis.h"

namespace sudoku {

TAnalysis::TDriverEnd TAnalysis::drive()
{
    TStepFlags &flags = view_.flags();
    for (;;) {
        bool changed = false;
        bool restart = false;

        for (int k = 1; k <= 4 && !restart; ++k) {
            for (int r = 1; r <= regionCount; ++r) {
                if (subsetStep(k, r)) {
                    // a missing-options report while stopping does not loop
                    if (lastFinding_ == fkMissing && flags.stopFlag == 1)
                        return TDriverEnd::enStopped;
                    restart = true;
                    break;
                }
                if (flags.stopFlag == 1)
                    break;
            }
            if (!restart && flags.stopFlag == 1)
                break;
        }
        if (restart)
            continue;
        if (isSolved(board_))
            return TDriverEnd::enSolved;
        if (flags.stopFlag == 1)
            return TDriverEnd::enStopped;

        for (int form = 0; form <= 1; ++form) {
            for (int line = 1; line <= 9; ++line) {
                for (int t = 1; t <= 3; ++t) {
                    if (!changed)
                        changed = form == 0 ? rowTripleRule(t, line) : columnTripleRule(line, t);
                    if (flags.stopFlag == 1)
                        break;
                }
                if (changed || flags.stopFlag == 1)
                    break;
            }
            if (flags.stopFlag == 1)
                return TDriverEnd::enStopped;
            if (isSolved(board_))
                return TDriverEnd::enSolved;
            if (changed)
                break;
        }
        if (changed)
            continue;

        changed = trialRule() == 1;
        if (flags.stopFlag == 1)
            return TDriverEnd::enStopped;
        if (changed)
            continue;
        return isSolved(board_) ? TDriverEnd::enSolved : TDriverEnd::enStuck;
    }
}

void TAnalysis::runAnalysis()
{
    const TRunning running(running_);
    TStepFlags &flags = view_.flags();
    flags.stopFlag = 0;
    flags.waitingFlag = 0;

    switch (drive()) {
    case TDriverEnd::enSolved:
        view_.showStatus("game solved");
        view_.waitForStep();
        break;
    case TDriverEnd::enStopped:
        view_.showStatus(" analyse ended");
        view_.waitForStep();
        break;
    case TDriverEnd::enStuck:
        break;
    }
}

} // namespace sudoku
