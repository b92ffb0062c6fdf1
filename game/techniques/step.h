// A solving step as data: which technique, what it places and removes, and
// the parts of its pattern by role, so that a view can draw it and a text
// can name it. Cells are numbered 0..80 row by row, houses 0..26 as in
// game/units.h, digits 1..9.
#pragma once

#include "game/board.h"

#include <array>
#include <string_view>
#include <vector>

namespace sudoku {

// Easiest first: the order of the solving path.
enum TTechnique : TByte {
    tqFullHouse,
    tqHiddenSingleBox,
    tqHiddenSingleLine,
    tqNakedSingle,
    tqPointing,
    tqClaiming,
    tqNakedPair,
    tqXWing,
    tqSkyscraper,
    tqTwoStringKite,
    tqFinnedXWing,
    tqSashimiXWing,
    tqHiddenPair,
    tqNakedTriple,
    tqSwordfish,
    tqHiddenTriple,
    tqFinnedSwordfish,
    tqSashimiSwordfish,
    tqTurbotFish,
    tqEmptyRectangle,
    tqXYWing,
    tqXYZWing,
    tqWWing,
    tqUniqueRectangle1,
    tqUniqueRectangle2,
    tqUniqueRectangle3,
    tqUniqueRectangle4,
    tqNakedQuad,
    tqJellyfish,
    tqHiddenQuad,
    tqFinnedJellyfish,
    tqSashimiJellyfish,
    tqBug1,
    tqRemotePair,
    tqXChain,
    tqXCycle,
    tqXYChain,
    tqAic,
    tqAlsXZ,
    tqCellForcingChain,
    tqHouseForcingChain,
    tqTrial,
    tqCount
};

struct TCandidate {
    TByte cell = 0;
    TByte digit = 0;
    bool operator==(const TCandidate &) const = default;
};

// One end of a chain link: a digit in one cell, or in a group of two or
// three cells of one box and one line (a grouped node).
struct TNode {
    TByte digit = 0;
    TByte size = 1;
    std::array<TByte, 3> cells{};
    bool operator==(const TNode &) const = default;
};

struct TLink {
    TNode from, to;
    bool strong = false; // strong: one of the two is true; weak: not both
    bool operator==(const TLink &) const = default;
};

struct TStep {
    TTechnique technique = tqTrial;
    double difficulty = 0;
    std::vector<TCandidate> placed;
    std::vector<TCandidate> removed;
    // the pattern by role
    std::vector<TByte> baseHouses;
    std::vector<TByte> coverHouses;
    std::vector<TByte> fins;   // cells
    std::vector<TByte> cells;  // the pattern's cells (subset, wing, rectangle, pivot first)
    std::vector<TByte> otherCells; // the second set of a pattern of two sets (ALS-XZ)
    TOptionSet digits = 0;     // the pattern's digits
    std::vector<TLink> links;
    std::vector<TNode> groups; // the grouped nodes among the links' ends
    bool operator==(const TStep &) const = default;
};

// The technique's usual English name ("hidden single", "X-Wing").
std::string_view techniqueName(TTechnique t);
// Its name in the tool's arguments and JSON keys ("hidden-single", "x-wing").
std::string_view techniqueKey(TTechnique t);
// The difficulty of its simplest instance, on the scale of the published
// ratings (1.0 full house ... 9.0 trial).
double baseDifficulty(TTechnique t);
// Steps that hold only when the puzzle has exactly one solution.
bool reliesOnUniqueness(TTechnique t);
// The difficulty a chain of `nodes` nodes adds to its technique's base:
// 0.1 for each length step passed (4, 6, 8, 12, 16, 24 ... nodes).
double chainLengthBonus(int nodes);

} // namespace sudoku
