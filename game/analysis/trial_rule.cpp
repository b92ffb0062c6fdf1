// The trial rule: suppose a cell holds one of its options, follow the
// consequences on a copy with the silent subset reduction, and when a cell
// is left without options, that option is impossible.
#include "game/analysis/analysis.h"

#include "game/analysis/reduction_cache.h"

namespace sudoku {

TAnalysis::TAnalysis(TBoard &board, TAnalysisView &view) : board_(board), view_(view) {}

void TAnalysis::copyToTrial()
{
    for (int c = 1; c <= 9; ++c)
        for (int r = 1; r <= 9; ++r)
            trialEntry(c, r) = board_.at(c, r).options;
}

void TAnalysis::placeTrial(int c, int r, TOptionSet t)
{
    const TOptionSet keep = t ^ allOptions;
    const int g = groupOf(cellAt(c, r));
    for (int k = 1; k <= 9; ++k) {
        trialEntry(c, k) &= keep;
        trialEntry(k, r) &= keep;
        const auto [gc, gr] = cellColumnRow(groupCell(g, k));
        trialEntry(gc, gr) &= keep;
    }
}

template <class CellOf> bool TAnalysis::trialPass(TByte &emptyCell, int s, CellOf cellOf)
{
    bool anyChange = false;
    int i = 1;
    do {
        for (int p = 1; p <= 9; ++p) {
            const auto [c, r] = cellOf(i, p);
            regionBuf[p] = trialEntry(c, r);
        }
        const bool changed = TReductionCache::ofThisThread().reduce(regionBuf, posSelection, s);
        if (changed) {
            for (int p = 1; p <= 9; ++p) {
                const auto [c, r] = cellOf(i, p);
                if (regionBuf[p] == 0)
                    emptyCell = TByte(cellAt(c, r));
                trialEntry(c, r) = regionBuf[p];
            }
        }
        anyChange = anyChange || changed;
        ++i;
    } while (i <= 9 && emptyCell == 0);
    return anyChange || emptyCell != 0;
}

bool TAnalysis::trialRowPass(TByte &emptyCell, int s)
{
    return trialPass(emptyCell, s, [](int i, int p) { return TColumnRow{p, i}; });
}

bool TAnalysis::trialColumnPass(TByte &emptyCell, int s)
{
    return trialPass(emptyCell, s, [](int i, int p) { return TColumnRow{i, p}; });
}

bool TAnalysis::trialGroupPass(TByte &emptyCell, int s)
{
    return trialPass(emptyCell, s,
                     [](int i, int p) { return TColumnRow{groupColumn(i, p), groupRow(i, p)}; });
}

TByte TAnalysis::tryTrial(int n, int d, int s)
{
    const auto [c, r] = cellColumnRow(n);
    TByte emptyCell = 0;
    copyToTrial();
    placeTrial(c, r, optionBit(d));
    trialEntry(c, r) = optionBit(d);
    // sweeps: rows, then columns only if rows changed nothing, then groups
    // only if columns changed nothing either
    for (;;) {
        bool changed = trialRowPass(emptyCell, s);
        if (emptyCell == 0 && !changed) {
            changed = trialColumnPass(emptyCell, s);
            if (emptyCell == 0 && !changed)
                changed = trialGroupPass(emptyCell, s);
        }
        if (emptyCell != 0 || !changed)
            break;
    }
    return emptyCell;
}

bool TAnalysis::findTrial(TTrial &trial)
{
    for (int s = 1; s <= 4; ++s) {
        for (int n = 1; n <= cellCount; ++n) {
            const TOptionSet o = board_.cell(n).options;
            if (optionCount(o) <= 1)
                continue;
            for (int d = 1; d <= 9; ++d) {
                if (!(o & optionBit(d)))
                    continue;
                if (const TByte emptyCell = tryTrial(n, d, s); emptyCell != 0) {
                    trial = {s, n, d, emptyCell};
                    return true;
                }
            }
        }
    }
    return false;
}

TByte TAnalysis::trialRule()
{
    TTrial trial;
    if (!findTrial(trial))
        return 0;
    showTrial(trial);
    return 1;
}

void TAnalysis::showTrial(const TTrial &trial)
{
    const auto [c, r] = cellColumnRow(trial.cell);
    for (int r2 = 1; r2 <= 9; ++r2)
        for (int c2 = 1; c2 <= 9; ++c2) {
            if (c2 == c && r2 == r)
                continue;
            const TOptionSet x = trialEntry(c2, r2) ^ board_.at(c2, r2).options;
            for (int d = 1; d <= 9; ++d)
                if (x & optionBit(d))
                    view_.mark({mrRemovedOption, cellAt(c2, r2), d});
        }
    view_.deduction(
        {.kind = dkTrial, .depth = trial.depth, .cell = trial.cell, .digit = trial.digit});
    view_.mark({mrTrialDigit, trial.cell, trial.digit});
    view_.mark({mrEmptiedCell, trial.emptyCell});
    view_.showStatus("column " + std::to_string(c) + " row " + std::to_string(r) + " option "
                     + std::to_string(trial.digit) + " --> zero option field" + stepHint);
    view_.waitForStep();
    if (stoppedBeforeApplying())
        return;
    view_.showStatus(stepHint);
    board_.at(c, r).options &= TOptionSet(optionBit(trial.digit) ^ allOptions);
    view_.drawAllCells();
    view_.waitForStep();
}

} // namespace sudoku
