/*
 * Turns a solving step into a record of marks and draws that record on a board canvas. hintMarks
 * collects the houses, cells, options and links once, with each link already worked out as a line
 * in board pixels, so drawing needs no step. Drawing is split in two: drawHintCell handles what
 * lies inside one cell, and drawHintOverlay handles the houses and links that reach across cells.
 * The overlay has to follow the cells, since repainting a cell wipes the part of a link that
 * crosses it. Steps count cells from 0 and marks from 1, hence the + 1 on each cell taken from a
 * step.
 */
#include "ui/board/hint_drawing.h"

#include "game/units.h"
#include "ui/board/board_drawing.h"
#include "ui/window/layout.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace sudoku::ui {

namespace {

// a link starts and ends this far from the candidates' middles, beside
// their digits rather than over them
constexpr double linkGap = 9;

// The mean of the candidates' middles, in whole pixels: x values of 20 and 85 give 52. An empty
// node divides by 1 and yields (0, 0).
TBoardPoint nodeCentre(const TNode &node)
{
    int x = 0, y = 0;
    for (int k = 0; k < node.size; ++k) {
        const TBoardPoint p = optionCentre(node.cells[k] + 1, node.digit);
        x += p.x;
        y += p.y;
    }
    return {x / std::max<int>(node.size, 1), y / std::max<int>(node.size, 1)};
}

THintMarks::TLinkLine linkLine(const TLink &link)
{
    const TBoardPoint a = nodeCentre(link.from);
    const TBoardPoint b = nodeCentre(link.to);
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    // The gap is a fraction of the length: at length 90 it is 0.1, so the line runs from 10% to
    // 90% of the way. Lines of 27 pixels or less keep their full length, which also avoids
    // dividing by 0 when both middles coincide.
    const double gap = length > 3 * linkGap ? linkGap / length : 0;
    const auto at = [](int p, int q, double t) { return int(std::lround(p + (q - p) * t)); };
    return {at(a.x, b.x, gap), at(a.y, b.y, gap), at(a.x, b.x, 1 - gap), at(a.y, b.y, 1 - gap), link.strong};
}

TColour roleColour(const TPalette &p, THintRole role)
{
    switch (role) {
    case hrCell:
        return p.hintCell;
    case hrFin:
        return p.hintFin;
    case hrWrong:
    case hrRemoved:
        return p.hintRemoved;
    case hrCandidate:
        return p.hintCandidate;
    case hrPlaced:
        return p.hintPlaced;
    }
    // Reached only by a value outside the listed roles.
    return p.hintCell;
}

} // namespace

TBoardPoint optionCentre(int n, int d)
{
    const TRect rc = boardCellRect(n);
    // The middle of the box drawOptionFrame draws, which starts 2 pixels left of the option's
    // offset and is 12 wide and 16 high.
    return {rc.left + optionOffsetX[d] + 4, rc.top + optionOffsetY[d] + 8};
}

THintMarks hintMarks(const TStep &step, const TBoard &board)
{
    THintMarks marks;
    marks.houses.assign(step.baseHouses.begin(), step.baseHouses.end());
    marks.coverHouses.assign(step.coverHouses.begin(), step.coverHouses.end());
    const auto addOption = [&](int n, int d, THintRole role) {
        const bool known = std::any_of(marks.options.begin(), marks.options.end(), [&](const auto &m) {
            return m.cell == n && m.digit == d;
        });
        // The first role given to a candidate stays. One that is removed and also belongs to a
        // link keeps hrRemoved, because the later hrCandidate is ignored; the order of the calls
        // below therefore decides.
        if (!known)
            marks.options.push_back({n, d, role});
    };
    // what the step does first: a candidate it places or removes is marked
    // as that, not as part of the pattern
    for (const TCandidate &c : step.placed)
        addOption(c.cell + 1, c.digit, hrPlaced);
    for (const TCandidate &c : step.removed)
        addOption(c.cell + 1, c.digit, hrRemoved);
    const auto addCells = [&](const std::vector<TByte> &cells, THintRole role) {
        for (const TByte i : cells) {
            marks.cells.push_back({i + 1, role});
            const TCell &cell = board.cell(i + 1);
            // Only the step's digits still open in the cell are marked: digits 3 and 7 against
            // options 1, 3 and 8 mark just the 3. A filled cell gets its frame alone.
            if (cell.digit == 0)
                forEachBit(TOptionSet(step.digits & cell.options), [&](int d) { addOption(i + 1, d, hrCandidate); });
        }
    };
    addCells(step.cells, hrCell);
    addCells(step.otherCells, hrCell);
    // Cell marks are not checked for duplicates. Fins come last, so a cell that is also listed
    // above ends up in the fin colour when its frames are drawn over each other.
    addCells(step.fins, hrFin);
    for (const TLink &link : step.links) {
        for (const TNode *node : {&link.from, &link.to})
            for (int k = 0; k < node->size; ++k)
                addOption(node->cells[k] + 1, node->digit, hrCandidate);
        marks.links.push_back(linkLine(link));
    }
    return marks;
}

THintMarks wrongDigitMarks(int cell)
{
    THintMarks marks;
    // The cell is already numbered from 1 here, unlike the cells of a step.
    marks.cells.push_back({cell, hrWrong});
    return marks;
}

void drawHintCell(TCanvas &canvas, const THintMarks &marks, int n, bool optionsShown, const TPalette &palette)
{
    for (const THintMarks::TCellMark &mark : marks.cells)
        if (mark.cell == n)
            drawCellFrame(canvas, n, roleColour(palette, mark.role));
    const TRect rc = boardCellRect(n);
    for (const THintMarks::TOptionMark &mark : marks.options) {
        if (mark.cell != n)
            continue;
        // With the options hidden the cell shows no small digits, so the marked one is written
        // first to give the frame or cross something to refer to.
        if (!optionsShown) {
            canvas.font = boardFont(optionHeight, palette.option);
            canvas.brush.style = TBrushStyle::bsClear;
            canvas.textOut(rc.left + optionOffsetX[mark.digit], rc.top + optionOffsetY[mark.digit],
                           QString::number(mark.digit));
        }
        const TColour colour = roleColour(palette, mark.role);
        if (mark.role == hrRemoved)
            drawOptionCross(canvas, n, mark.digit, colour);
        drawOptionFrame(canvas, n, mark.digit, colour, mark.role == hrPlaced);
    }
}

void drawHintOverlay(TCanvas &canvas, const THintMarks &marks, const TPalette &palette)
{
    // on the grid lines around the house, clear of its cells; the base
    // houses over the cover houses where their sides meet
    canvas.brush.style = TBrushStyle::bsClear;
    for (const auto &[houses, colour] : {std::pair{&marks.coverHouses, palette.hintCover},
                                         std::pair{&marks.houses, palette.hintHouse}}) {
        canvas.pen = {colour, 3};
        for (const int h : *houses) {
            const THouse &house = units.houses[h];
            const int i = house.index;
            const int box = 3 * cellPitch;
            const int all = 9 * cellPitch;
            // A row spans the full width and a column the full height, while boxes are numbered
            // left to right, then down: index 5 gives left 2 * box and top 1 * box.
            const int left = house.kind == hkRow ? 0 : house.kind == hkColumn ? i * cellPitch : (i % 3) * box;
            const int top = house.kind == hkColumn ? 0 : house.kind == hkRow ? i * cellPitch : (i / 3) * box;
            const int width = house.kind == hkRow ? all : house.kind == hkColumn ? cellPitch : box;
            const int height = house.kind == hkColumn ? all : house.kind == hkRow ? cellPitch : box;
            canvas.rectangle(left, top, left + width + 1, top + height + 1);
        }
    }
    // Links come after the houses and so lie over their outlines. A strong link is solid, any
    // other dashed.
    for (const THintMarks::TLinkLine &link : marks.links)
        drawLink(canvas, link.x1, link.y1, link.x2, link.y2, !link.strong, palette.hintLink);
}

} // namespace sudoku::ui
