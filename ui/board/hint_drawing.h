// A hint's pattern on the board: the step's parts as marks by role, and
// their drawing. Cell marks lie on their cells and are drawn with them;
// the houses' outlines lie on the grid lines and the links run across
// cells, so they go only when the whole board is drawn again.
#pragma once

#include "game/techniques/step.h"
#include "ui/window/canvas.h"
#include "ui/window/palette.h"

#include <vector>

namespace sudoku::ui {

enum THintRole : TByte {
    hrCell,      // a cell of the pattern, framed
    hrFin,       // a fin, framed
    hrWrong,     // the cell of a wrong digit, framed
    hrCandidate, // a candidate of the pattern, its option framed
    hrRemoved,   // a candidate the step removes, crossed and framed
    hrPlaced,    // the digit the step places, its option framed twice
};

struct THintMarks {
    struct TCellMark {
        int cell; // 1..81
        THintRole role;
        bool operator==(const TCellMark &) const = default;
    };
    struct TOptionMark {
        int cell; // 1..81
        int digit;
        THintRole role;
        bool operator==(const TOptionMark &) const = default;
    };
    // from candidate to candidate (the middle of a group), in the board's
    // coordinates
    struct TLinkLine {
        int x1, y1, x2, y2;
        bool strong;
        bool operator==(const TLinkLine &) const = default;
    };
    std::vector<int> houses;      // 0..26, as game/units.h numbers them
    std::vector<int> coverHouses; // the houses it covers (a fish's), likewise
    std::vector<TCellMark> cells;
    std::vector<TOptionMark> options;
    std::vector<TLinkLine> links;
    bool empty() const
    {
        return houses.empty() && coverHouses.empty() && cells.empty() && options.empty() && links.empty();
    }
    bool operator==(const THintMarks &) const = default;
};

// The pattern of a step on the board as it stands: its base and cover
// houses, cells and fins, the candidates of its digits in them and the ends of its links,
// what it removes and what it places.
THintMarks hintMarks(const TStep &step, const TBoard &board);
// A wrong digit: its cell alone.
THintMarks wrongDigitMarks(int cell);

// The middle of option d's box in cell n.
struct TBoardPoint {
    int x, y;
};
TBoardPoint optionCentre(int n, int d);

// Cell n's marks, over what the cell shows; a candidate marked in a cell
// whose options are hidden is written too.
void drawHintCell(TCanvas &canvas, const THintMarks &marks, int n, bool optionsShown, const TPalette &palette);
// The houses' outlines and the links, over everything else.
void drawHintOverlay(TCanvas &canvas, const THintMarks &marks, const TPalette &palette);

} // namespace sudoku::ui
