// Where each digit can go, as the single-digit finders read it: in every
// house and as a set of cells. The path asks a dozen of these finders in a
// row about the same grid, so the places are worked out once, in one pass
// over the cells, and kept (per thread) until a different grid comes.
#pragma once

#include "game/techniques/candidate_grid.h"

namespace sudoku {

struct TDigitPlaces {
    // places[d][h]: the positions 0..8 of house h's cells holding d, as
    // TCandidateGrid::places(h, d)
    std::array<std::array<unsigned, houseCount>, 10> places{};
    // cells[d]: as TCandidateGrid::cellsWith(d)
    std::array<TCellBits, 10> cells{};
};

// The places of the grid's digits; the answer holds until the next call
// with another grid.
const TDigitPlaces &digitPlaces(const TCandidateGrid &grid);

} // namespace sudoku
