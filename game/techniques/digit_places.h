// Where each digit can go in every house, as the single-digit finders read
// it (its cells the grid keeps itself). The path asks a dozen of these finders in a
// row about the same grid, so the places are worked out once, in one pass
// over the cells, and kept (per thread) until a different grid comes.
#pragma once

#include "game/techniques/candidate_grid.h"

namespace sudoku {

struct TDigitPlaces {
    // places[d][h]: the positions 0..8 of house h's cells holding d, as
    // TCandidateGrid::places(h, d)
    std::array<std::array<unsigned, houseCount>, 10> places{};
};

// The places of the grid's digits; the answer holds until the next call
// with another grid.
const TDigitPlaces &digitPlaces(const TCandidateGrid &grid);

} // namespace sudoku
