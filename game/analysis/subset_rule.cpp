// The subset rule: naked and hidden subsets of 1 to 4 cells in a region, and
// the report of options missing from a region.
#include "game/analysis/analysis.h"

#include "game/bit_sets.h"

#include <algorithm>
#include <optional>

namespace sudoku {

void firstSelection(TOptionSet &posSelection, int k)
{
    posSelection = 0;
    for (int p = 1; p <= k; ++p)
        posSelection |= optionBit(p);
}

namespace {

// One step of the order in which the rule tries its choices of k
// positions; on the last choice, false.
constexpr bool stepSelection(TOptionSet &posSelection, int k)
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

struct TNextSelection {
    TOptionSet next = 0;
    bool more = false;
};

// Every step for k = 1 to 4 worked out once: the rule steps through up to
// 126 choices in each region it reads.
constexpr auto nextSelections = [] {
    std::array<std::array<TNextSelection, 1024>, 5> steps{};
    for (int k = 1; k <= 4; ++k)
        for (unsigned s = 0; s < 1024; ++s) {
            TOptionSet next = TOptionSet(s);
            const bool more = stepSelection(next, k);
            steps[std::size_t(k)][s] = {next, more};
        }
    return steps;
}();

} // namespace

bool nextSelection(TOptionSet &posSelection, int k)
{
    if (k < 1 || k > 4 || posSelection >= 1024)
        return stepSelection(posSelection, k);
    const TNextSelection &step = nextSelections[std::size_t(k)][posSelection];
    posSelection = step.next;
    return step.more;
}

void lastSelection(TOptionSet &posSelection, int k)
{
    posSelection = TOptionSet(((1u << k) - 1) << (10 - k));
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

// Whether some choice of k positions could find a digit missing or remove
// an option, as a naked or a hidden set; false only when none can, and then
// a pass over every choice finds nothing.
//
// When the buffer holds every digit and no empty position, nothing is
// missing, and a settled position (one option, found nowhere else in the
// buffer) adds only itself to a choice: k positions make a set that removes
// something exactly when their unsettled part, j of them, makes one among
// the unsettled positions. So only the unsettled part is searched, for
// every j the settled positions can make up to k: naked sets among
// positions of at most j options, hidden sets among digits of at most j
// places.
bool mayReduce(const TRegionBuf &buf, int k)
{
    TOptionSet once = 0, twice = 0;
    for (int p = 1; p <= 9; ++p) {
        if (buf[p] == 0)
            return true;
        twice |= TOptionSet(once & buf[p]);
        once |= buf[p];
    }
    if (once != allOptions)
        return true;
    const TOptionSet lone = TOptionSet(once & ~twice);
    if (k == 1) {
        // a single option found elsewhere too, or a digit found only in a
        // position that holds more
        for (int p = 1; p <= 9; ++p) {
            const TOptionSet only = TOptionSet(buf[p] & lone);
            if (optionCount(buf[p]) == 1 ? only == 0 : optionCount(only) == 1)
                return true;
        }
        return false;
    }
    std::array<TOptionSet, 9> open{}; // the unsettled positions' options
    int m = 0;
    for (int p = 1; p <= 9; ++p)
        if (optionCount(buf[p]) > 1 || !(buf[p] & lone))
            open[m++] = buf[p];
    std::array<unsigned, 10> places{}; // of each digit among them
    for (int q = 0; q < m; ++q)
        forEachBit(open[q], [&](int d) { places[std::size_t(d)] |= 1u << q; });
    for (int j = std::max(1, k - (9 - m)); j <= std::min(k, m); ++j) {
        bool may = false;
        std::array<int, 9> few{};
        int n = 0;
        for (int q = 0; q < m; ++q)
            if (optionCount(open[q]) <= j)
                few[n++] = q;
        forEachCombination(n, j, [&](unsigned chosen) {
            if (may)
                return;
            TOptionSet inside = 0, outside = 0;
            unsigned positions = 0;
            forEachBit(chosen, [&](int i) {
                inside |= open[few[i]];
                positions |= 1u << few[i];
            });
            if (optionCount(inside) != j)
                return;
            for (int q = 0; q < m; ++q)
                if (!(positions & (1u << q)))
                    outside |= open[q];
            may = (inside & outside) != 0;
        });
        n = 0;
        std::array<int, 9> rare{};
        for (int d = 1; d <= 9; ++d)
            if (places[d] != 0 && placeCount(places[d]) <= j)
                rare[n++] = d;
        forEachCombination(n, j, [&](unsigned chosen) {
            if (may)
                return;
            unsigned at = 0;
            TOptionSet digits = 0;
            forEachBit(chosen, [&](int i) {
                at |= places[rare[i]];
                digits |= optionBit(rare[i]);
            });
            if (placeCount(at) > j)
                return;
            TOptionSet held = 0;
            forEachBit(at, [&](int q) { held |= open[q]; });
            // j digits in fewer places, or in j places that hold more
            may = placeCount(at) < j || (held & ~digits) != 0;
        });
        if (may)
            return true;
    }
    return false;
}

// Fills the work areas for a choice: a naked set marks its options in the
// chosen positions and strikes them from the others, a hidden set marks its
// options and strikes the others from the chosen positions. The kind of the
// finding when it strikes anything.
std::optional<TFindingKind> markChoice(const TRegionBuf &buf, TOptionSet selection, const TUnions &u, int k,
                                       TRegionBuf &strikeBuf, TRegionBuf &markBuf)
{
    strikeBuf.fill(0);
    markBuf.fill(0);
    TOptionSet removed = 0;
    if (optionCount(u.chosen) == k) {
        for (int p = 1; p <= 9; ++p) {
            if (selection & optionBit(p)) {
                markBuf[p] = buf[p] & u.chosen;
            } else {
                strikeBuf[p] = buf[p] & u.chosen;
                removed |= strikeBuf[p];
            }
        }
        return removed != 0 ? std::optional(fkNaked) : std::nullopt;
    }
    if (optionCount(u.others) == 9 - k) {
        for (int p = 1; p <= 9; ++p) {
            if (selection & optionBit(p)) {
                strikeBuf[p] = buf[p] & u.others;
                removed |= strikeBuf[p];
                markBuf[p] = buf[p] & TOptionSet(allOptions & ~u.others);
            }
        }
        return removed != 0 ? std::optional(fkHidden) : std::nullopt;
    }
    return std::nullopt;
}

} // namespace

bool reduceSubsets(TRegionBuf &regionBuf, TOptionSet &posSelection, int k)
{
    if (!mayReduce(regionBuf, k)) {
        lastSelection(posSelection, k);
        return false;
    }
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

namespace {

// Each region's cells by column and row, in position order: the driver
// reads every region again after each deduction, and the board is reached
// by column and row.
constexpr auto regionColumnRows = [] {
    std::array<std::array<TColumnRow, 10>, regionCount + 1> places{};
    for (int r = 1; r <= regionCount; ++r)
        for (int p = 1; p <= 9; ++p)
            places[std::size_t(r)][std::size_t(p)] = cellColumnRow(regionCell(r, p));
    return places;
}();

} // namespace

void TAnalysis::loadRegion(int r)
{
    const auto &places = regionColumnRows[std::size_t(r)];
    for (int p = 1; p <= 9; ++p)
        regionBuf[p] = board_.at(places[std::size_t(p)].column, places[std::size_t(p)].row).options;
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
                view_.mark({mrRemovedOption, n, d});
            if (markBuf[p] & optionBit(d))
                view_.mark({mrFoundOption, n, d});
        }
    }
}

void TAnalysis::showFinding(TFindingKind kind, int r)
{
    lastFinding_ = kind;
    const TDeductionKind told = kind == fkMissing ? dkMissing : kind == fkNaked ? dkNaked : dkHidden;
    view_.deduction({.kind = told, .size = optionCount(posSelection), .region = r});
    if (view_.shows() && kind == fkMissing) {
        view_.showStatus("missing options  " + regionLabel(r));
    } else if (view_.shows()) {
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
        lastSelection(posSelection, k); // a full pass ends on the last choice
        return false;
    }
    bool more = true;
    if (view_.flags().stopFlag == 0 && !mayReduce(regionBuf, k)) {
        // a full pass would find nothing and leave the work areas as its
        // last choice leaves them
        lastSelection(posSelection, k);
        markChoice(regionBuf, posSelection, unionsOf(regionBuf, posSelection), k, strikeBuf, markBuf);
        more = false;
    } else {
        firstSelection(posSelection, k);
    }
    while (more) {
        const TUnions u = unionsOf(regionBuf, posSelection);
        const int e = optionCount(u.chosen);
        const int f = optionCount(u.others);
        if (e == 0 || f == 0 || e + f <= 8) {
            showFinding(fkMissing, r);
            return true;
        }
        if (const auto kind = markChoice(regionBuf, posSelection, u, k, strikeBuf, markBuf)) {
            showFinding(*kind, r);
            if (!stoppedBeforeApplying())
                applyFinding(r);
            found = true;
        }
        more = nextSelection(posSelection, k);
        if (view_.flags().stopFlag != 0 || found)
            break;
    }
    if (!found && !more) // every choice tried: nothing here for this size
        quiet = {true, regionBuf, strikeBuf, markBuf};
    return found;
}

} // namespace sudoku
