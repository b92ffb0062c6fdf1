// The subset rule: naked and hidden subsets of 1 to 4 cells in a region, and
// the report of options missing from a region.
#include "game/analysis/analysis.h"

namespace sudoku {

void firstSelection(TOptionSet &posSelection, int k)
{
    posSelection = 0;
    for (int p = 1; p <= k; ++p)
        posSelection |= optionBit(p);
}

bool nextSelection(TOptionSet &posSelection, int k)
{
    int taken = 0;
    for (int p = 9; p >= 1; --p) {
        if (!(posSelection & optionBit(p)))
            continue;
        posSelection &= TOptionSet(~optionBit(p));
        ++taken;
        if (p + taken <= 9) {
            for (int q = p + 1; q <= p + taken; ++q)
                posSelection |= optionBit(q);
            return true;
        }
        if (taken == k) {
            // the last choice {10 - k, ..., 9} stays in place
            for (int q = p; q <= p + k - 1; ++q)
                posSelection |= optionBit(q);
            return false;
        }
    }
    return false;
}

namespace {

struct TUnions {
    TOptionSet chosen = 0; // U
    TOptionSet others = 0; // V
};

TUnions unionsOf(const TRegionBuf &buf, TOptionSet selection)
{
    TUnions u;
    for (int p = 1; p <= 9; ++p)
        (selection & optionBit(p) ? u.chosen : u.others) |= buf[p];
    return u;
}

} // namespace

bool reduceSubsets(TRegionBuf &regionBuf, TOptionSet &posSelection, int k)
{
    TOptionSet changed = 0;
    firstSelection(posSelection, k);
    do {
        const TUnions u = unionsOf(regionBuf, posSelection);
        const int e = optionCount(u.chosen);
        const int f = optionCount(u.others);
        if (e == k) {
            for (int p = 1; p <= 9; ++p)
                if (!(posSelection & optionBit(p))) {
                    changed |= regionBuf[p] & u.chosen;
                    regionBuf[p] &= TOptionSet(~u.chosen);
                }
        }
        if (f == 9 - k) {
            for (int p = 1; p <= 9; ++p)
                if (posSelection & optionBit(p)) {
                    changed |= regionBuf[p] & u.others;
                    regionBuf[p] &= TOptionSet(~u.others);
                }
        }
    } while (nextSelection(posSelection, k));
    return changed != 0;
}

std::string regionLabel(int r)
{
    if (r <= 9)
        return "row " + std::to_string(r) + ":";
    if (r <= 18)
        return "column " + std::to_string(r - 9) + ":";
    return "group " + std::to_string(r - 18) + ":";
}

std::string fieldsText(TOptionSet s)
{
    std::string text = " Fields[";
    for (int p = 1; p <= 9; ++p)
        if (s & optionBit(p))
            text += std::to_string(p) + ",";
    text.pop_back(); // the last "," (or "[" when no position is given)
    text += "]";
    const int size = optionCount(s);
    if (size == 1)
        text += " (field with single option)";
    else if (size == 8)
        text += " (only field for option)";
    return text + stepHint;
}

void TAnalysis::loadRegion(int r)
{
    for (int p = 1; p <= 9; ++p)
        regionBuf[p] = board_.cell(regionCell(r, p)).options;
}

void TAnalysis::storeRegion(int r)
{
    for (int p = 1; p <= 9; ++p)
        board_.cell(regionCell(r, p)).options = regionBuf[p];
}

void TAnalysis::drawRegion(int r)
{
    for (int p = 1; p <= 9; ++p)
        view_.drawCell(regionCell(r, p));
}

void TAnalysis::drawMarks(int r)
{
    for (int p = 1; p <= 9; ++p) {
        const int n = regionCell(r, p);
        for (int d = 1; d <= 9; ++d) {
            if (strikeBuf[p] & optionBit(d))
                view_.crossOption(n, d);
            if (markBuf[p] & optionBit(d))
                view_.frameOption(n, d, markGreen);
        }
    }
}

void TAnalysis::showFinding(TFindingKind kind, int r)
{
    lastFinding_ = kind;
    const TDeductionKind told = kind == fkMissing ? dkMissing : kind == fkNaked ? dkNaked : dkHidden;
    view_.deduction({.kind = told, .size = optionCount(posSelection), .region = r});
    if (kind == fkMissing) {
        view_.showStatus("missing options  " + regionLabel(r));
    } else {
        drawMarks(r);
        const TOptionSet positions =
            kind == fkNaked ? posSelection : TOptionSet(posSelection ^ allOptions);
        view_.showStatus(regionLabel(r) + " " + fieldsText(positions));
    }
    view_.waitForStep();
}

void TAnalysis::applyFinding(int r)
{
    // read the cells again: after a stop, board input may have changed them
    for (int p = 1; p <= 9; ++p)
        regionBuf[p] = board_.cell(regionCell(r, p)).options & TOptionSet(~strikeBuf[p]);
    storeRegion(r);
    drawRegion(r);
    view_.showStatus(stepHint);
    view_.waitForStep();
}

bool TAnalysis::subsetStep(int k, int r)
{
    bool found = false;
    loadRegion(r);
    // the driver asks every region again after each deduction, and most
    // have not changed: a region that gave nothing for this size gives
    // nothing again, and leaves the work areas as it left them then
    TQuietRegion &quiet = quietRegions_[std::size_t(k - 1)][std::size_t(r - 1)];
    if (quiet.valid && quiet.options == regionBuf) {
        strikeBuf = quiet.strikeBuf;
        markBuf = quiet.markBuf;
        firstSelection(posSelection, k);
        posSelection = TOptionSet(posSelection << (9 - k)); // a full pass ends on the last choice
        return false;
    }
    firstSelection(posSelection, k);
    bool more = true;
    do {
        const TUnions u = unionsOf(regionBuf, posSelection);
        const int e = optionCount(u.chosen);
        const int f = optionCount(u.others);
        if (e == 0 || f == 0 || e + f <= 8) {
            showFinding(fkMissing, r);
            return true;
        }
        strikeBuf.fill(0);
        markBuf.fill(0);
        TOptionSet removed = 0;
        if (e == k) {
            for (int p = 1; p <= 9; ++p) {
                if (posSelection & optionBit(p)) {
                    markBuf[p] = regionBuf[p] & u.chosen;
                } else {
                    strikeBuf[p] = regionBuf[p] & u.chosen;
                    removed |= strikeBuf[p];
                }
            }
            if (removed != 0) {
                showFinding(fkNaked, r);
                applyFinding(r);
                found = true;
            }
        } else if (f == 9 - k) {
            for (int p = 1; p <= 9; ++p) {
                if (posSelection & optionBit(p)) {
                    strikeBuf[p] = regionBuf[p] & u.others;
                    removed |= strikeBuf[p];
                    markBuf[p] = regionBuf[p] & TOptionSet(allOptions & ~u.others);
                }
            }
            if (removed != 0) {
                showFinding(fkHidden, r);
                applyFinding(r);
                found = true;
            }
        }
        more = nextSelection(posSelection, k);
    } while (more && view_.flags().stopFlag == 0 && !found);
    if (!found && !more) // every choice tried: nothing here for this size
        quiet = {true, regionBuf, strikeBuf, markBuf};
    return found;
}

} // namespace sudoku
