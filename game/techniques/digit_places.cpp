#include "game/techniques/digit_places.h"

namespace sudoku {

namespace {

struct TKept {
    bool valid = false;
    TCandidateGrid grid;
    TDigitPlaces places;
};

} // namespace

const TDigitPlaces &digitPlaces(const TCandidateGrid &grid)
{
    thread_local TKept kept;
    // the whole grid is compared: a kept answer is never a stale one
    if (kept.valid && kept.grid == grid)
        return kept.places;
    kept.valid = true;
    kept.grid = grid;
    TDigitPlaces &p = kept.places;
    p = {};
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

} // namespace sudoku
