// The box-line rule: where a row or column crosses a group, a digit that the
// rest of the line has and the rest of the group lacks must stand in the
// triple, so the rest of the line loses it; and the other way around.
#include "game/analysis/analysis.h"

namespace sudoku {

namespace {

int bandOf(int i) { return (i - 1) / 3 + 1; }

} // namespace

void TAnalysis::frameOptionSet(int c, int r, TOptionSet s)
{
    for (int d = 1; d <= 9; ++d)
        if (s & optionBit(d))
            view_.mark({mrFoundOption, cellAt(c, r), d});
}

void TAnalysis::crossOptionSet(int c, int r, TOptionSet s)
{
    for (int d = 1; d <= 9; ++d)
        if (s & optionBit(d))
            view_.mark({mrRemovedOption, cellAt(c, r), d});
}

bool TAnalysis::rowTripleRule(int k, int j) { return tripleRule(true, j, k); }

bool TAnalysis::columnTripleRule(int n, int m) { return tripleRule(false, n, m); }

namespace {

// Where a row or column meets a group. "along" runs along the line,
// "across" picks the line: a row is cells (along, line), a column cells
// (line, along).
struct TTriple {
    bool rows;
    int line, triple;

    int column(int along, int across) const { return rows ? along : across; }
    int row(int along, int across) const { return rows ? across : along; }
    int cell(int along, int across) const { return cellAt(column(along, across), row(along, across)); }
    // the rest of the line, outside the triple
    template <class F> void forRestOfLine(F &&visit) const
    {
        for (int along = 1; along <= 9; ++along)
            if (bandOf(along) != triple)
                visit(along, line);
    }
    // the rest of the group, in the order both forms walk it
    template <class F> void forRestOfGroup(F &&visit) const
    {
        const int tripleFirst = 3 * (triple - 1) + 1;
        const int bandFirst = 3 * ((line - 1) / 3) + 1;
        for (int across = bandFirst; across < bandFirst + 3; ++across) {
            if (across == line)
                continue;
            for (int along = tripleFirst; along < tripleFirst + 3; ++along)
                visit(along, across);
        }
    }
};

} // namespace

std::optional<TOptionSet> TAnalysis::tripleCommon(bool rows, int line, int triple)
{
    const TTriple t{rows, line, triple};
    TOptionSet lineUnion = 0;
    t.forRestOfLine([&](int along, int across) { lineUnion |= board_.cell(t.cell(along, across)).options; });
    TOptionSet groupUnion = 0;
    t.forRestOfGroup([&](int along, int across) { groupUnion |= board_.cell(t.cell(along, across)).options; });
    if (lineUnion == groupUnion)
        return std::nullopt;
    return TOptionSet(lineUnion & groupUnion);
}

bool TAnalysis::tripleRemoves(bool rows, int line, int triple, int n, int d)
{
    const auto common = tripleCommon(rows, line, triple);
    if (!common || (*common & optionBit(d)) || !(board_.cell(n).options & optionBit(d)))
        return false;
    const TTriple t{rows, line, triple};
    bool removes = false;
    auto check = [&](int along, int across) { removes = removes || t.cell(along, across) == n; };
    t.forRestOfLine(check);
    t.forRestOfGroup(check);
    return removes;
}

bool TAnalysis::tripleRule(bool rows, int line, int triple)
{
    const auto found = tripleCommon(rows, line, triple);
    if (!found)
        return false;
    const TOptionSet common = *found;
    const TTriple t{rows, line, triple};
    auto options = [&](int along, int across) -> TOptionSet & {
        return board_.cell(t.cell(along, across)).options;
    };

    const TOptionSet drop = common ^ allOptions;
    for (int along = 1; along <= 9; ++along) {
        const TOptionSet x = options(along, line) & drop;
        if (x == 0)
            continue;
        const int c = t.column(along, line);
        const int r = t.row(along, line);
        if (bandOf(along) == triple) {
            if (board_.at(c, r).kind == ckOpen)
                frameOptionSet(c, r, x);
        } else {
            crossOptionSet(c, r, x);
        }
    }
    t.forRestOfGroup([&](int along, int across) {
        const TOptionSet x = options(along, across) & drop;
        if (x != 0)
            crossOptionSet(t.column(along, across), t.row(along, across), x);
    });

    view_.deduction({.kind = dkBoxLine, .region = line, .rows = rows, .triple = triple});
    if (view_.shows())
        view_.showStatus((rows ? "row[" : "column[") + std::to_string(line) + "] triple["
                         + std::to_string(triple) + "]" + stepHint);
    view_.waitForStep();
    if (stoppedBeforeApplying())
        return true;

    // apply whatever ended the wait, to the options as they now stand
    t.forRestOfLine([&](int along, int across) { options(along, across) &= common; });
    t.forRestOfGroup([&](int along, int across) { options(along, across) &= common; });
    view_.drawAllCells();
    view_.showStatus(stepHint);
    view_.waitForStep();
    return true;
}

} // namespace sudoku
