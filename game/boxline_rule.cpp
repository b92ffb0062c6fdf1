// The box-line rule: where a row or column crosses a group, a digit that the
// rest of the line has and the rest of the group lacks must stand in the
// triple, so the rest of the line loses it; and the other way around.
#include "game/analysis.h"

namespace sudoku {

namespace {

int bandOf(int i) { return (i - 1) / 3 + 1; }

} // namespace

void TAnalysis::frameOptionSet(int c, int r, TOptionSet s)
{
    for (int d = 1; d <= 9; ++d)
        if (s & optionBit(d))
            view_.frameOption(cellAt(c, r), d, markGreen);
}

void TAnalysis::crossOptionSet(int c, int r, TOptionSet s)
{
    for (int d = 1; d <= 9; ++d)
        if (s & optionBit(d))
            view_.crossOption(cellAt(c, r), d);
}

bool TAnalysis::rowTripleRule(int k, int j) { return tripleRule(true, j, k); }

bool TAnalysis::columnTripleRule(int n, int m) { return tripleRule(false, n, m); }

// One routine for both forms: "along" runs along the line, "across" picks
// the line. A row is cells (along, line), a column cells (line, along).
bool TAnalysis::tripleRule(bool rows, int line, int triple)
{
    auto column = [rows](int along, int across) { return rows ? along : across; };
    auto row = [rows](int along, int across) { return rows ? across : along; };
    auto options = [&](int along, int across) -> TOptionSet & {
        return board_.at(column(along, across), row(along, across)).options;
    };
    const int tripleFirst = 3 * (triple - 1) + 1;
    const int bandFirst = 3 * ((line - 1) / 3) + 1;
    // the rest of the group, in the order both forms walk it
    auto forRestOfGroup = [&](auto &&visit) {
        for (int across = bandFirst; across < bandFirst + 3; ++across) {
            if (across == line)
                continue;
            for (int along = tripleFirst; along < tripleFirst + 3; ++along)
                visit(along, across);
        }
    };

    TOptionSet lineUnion = 0;
    for (int along = 1; along <= 9; ++along)
        if (bandOf(along) != triple)
            lineUnion |= options(along, line);
    TOptionSet groupUnion = 0;
    forRestOfGroup([&](int along, int across) { groupUnion |= options(along, across); });
    const TOptionSet common = lineUnion & groupUnion;
    if (lineUnion == groupUnion)
        return false;

    const TOptionSet drop = common ^ allOptions;
    for (int along = 1; along <= 9; ++along) {
        const TOptionSet x = options(along, line) & drop;
        if (x == 0)
            continue;
        const int c = column(along, line);
        const int r = row(along, line);
        if (bandOf(along) == triple) {
            if (board_.at(c, r).kind == ckOpen)
                frameOptionSet(c, r, x);
        } else {
            crossOptionSet(c, r, x);
        }
    }
    forRestOfGroup([&](int along, int across) {
        const TOptionSet x = options(along, across) & drop;
        if (x != 0)
            crossOptionSet(column(along, across), row(along, across), x);
    });

    view_.deduction({.kind = dkBoxLine, .region = line, .rows = rows, .triple = triple});
    view_.showStatus((rows ? "row[" : "column[") + std::to_string(line) + "] triple["
                     + std::to_string(triple) + "]" + stepHint);
    view_.waitForStep();

    // apply whatever ended the wait, to the options as they now stand
    for (int along = 1; along <= 9; ++along)
        if (bandOf(along) != triple)
            options(along, line) &= common;
    forRestOfGroup([&](int along, int across) { options(along, across) &= common; });
    view_.drawAllCells();
    view_.showStatus(stepHint);
    view_.waitForStep();
    return true;
}

} // namespace sudoku
