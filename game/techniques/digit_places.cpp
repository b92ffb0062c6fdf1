#include "game/techniques/digit_places.h"

#include "game/techniques/kept_per_grid.h"

namespace sudoku {

namespace {

TDigitPlaces placesOf(const TCandidateGrid &grid)
{
    TDigitPlaces p;
    for (int i = 0; i < cellCount; ++i) {
        const int r = rowOf(i), c = columnOf(i), b = boxOf(i), inBox = r % 3 * 3 + c % 3;
        forEachBit(grid.candidates(i), [&](int d) {
            p.places[d][r] |= 1u << c;
            p.places[d][9 + c] |= 1u << r;
            p.places[d][18 + b] |= 1u << inBox;
        });
    }
    return p;
}

} // namespace

const TDigitPlaces &digitPlaces(const TCandidateGrid &grid)
{
    return keptForGrid(grid, [](const TCandidateGrid &g) { return placesOf(g); });
}

} // namespace sudoku
