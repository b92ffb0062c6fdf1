// "Why not this digit?": the first deduction that removes one option from
// one cell, tried in the order of the analysis driver, and shown and applied
// exactly as its rule shows and applies it. One deduction, nothing more.
#include "game/analysis/analysis.h"
#include "game/units.h"

namespace sudoku {

namespace {

// the regions of cell n in region order: its row, its column, its group
std::array<int, 3> regionsOf(int n)
{
    const auto &h = units.housesOf[n - 1];
    return {h[0] + 1, h[1] + 1, h[2] + 1};
}

int positionIn(int region, int n)
{
    for (int p = 1; p <= 9; ++p)
        if (regionCell(region, p) == n)
            return p;
    return 0;
}

} // namespace

// The subset rule's search in one region, keeping only a finding that
// strikes d from n; its marks and texts are the rule's own.
bool TAnalysis::subsetRemoves(int k, int r, int n, int d)
{
    const int pn = positionIn(r, n);
    loadRegion(r);
    firstSelection(posSelection, k);
    do {
        TOptionSet chosen = 0, others = 0;
        for (int p = 1; p <= 9; ++p)
            (posSelection & optionBit(p) ? chosen : others) |= regionBuf[p];
        const int e = optionCount(chosen);
        const int f = optionCount(others);
        if (e == 0 || f == 0 || e + f <= 8)
            continue; // a missing-options report explains nothing
        strikeBuf.fill(0);
        markBuf.fill(0);
        TFindingKind kind = fkMissing;
        if (e == k) {
            kind = fkNaked;
            for (int p = 1; p <= 9; ++p)
                (posSelection & optionBit(p) ? markBuf[p] : strikeBuf[p]) = regionBuf[p] & chosen;
        } else if (f == 9 - k) {
            kind = fkHidden;
            for (int p = 1; p <= 9; ++p)
                if (posSelection & optionBit(p)) {
                    strikeBuf[p] = regionBuf[p] & others;
                    markBuf[p] = regionBuf[p] & TOptionSet(allOptions & ~others);
                }
        }
        if (kind != fkMissing && (strikeBuf[pn] & optionBit(d))) {
            showFinding(kind, r);
            if (!stoppedBeforeApplying())
                applyFinding(r);
            return true;
        }
    } while (nextSelection(posSelection, k));
    return false;
}

bool TAnalysis::explainOption(int n, int d)
{
    const TRunning running(running_);
    explaining_ = true;
    TStepFlags &flags = view_.flags();
    flags.stopFlag = 0;
    flags.waitingFlag = 0;
    bool found = false;

    for (int k = 1; k <= 4 && !found; ++k)
        for (const int r : regionsOf(n))
            if ((found = subsetRemoves(k, r, n, d)))
                break;
    for (int form = 0; form <= 1 && !found; ++form)
        for (int line = 1; line <= 9 && !found; ++line)
            for (int t = 1; t <= 3 && !found; ++t)
                if (tripleRemoves(form == 0, line, t, n, d))
                    found = tripleRule(form == 0, line, t);
    for (int s = 1; s <= 4 && !found; ++s) {
        if (const TByte emptyCell = tryTrial(n, d, s); emptyCell != 0) {
            showTrial({s, n, d, emptyCell});
            found = true;
        }
    }

    explaining_ = false;
    if (!found)
        view_.showStatus("no reason found against option " + std::to_string(d));
    return found;
}

} // namespace sudoku
