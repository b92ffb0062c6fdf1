/*
 * Sorts a list of timings to give its median, maximum, total and count, all zero for an empty
 * list.
 */
#include "puzzle_collections.h"

#include <algorithm>
#include <numeric>

namespace sudoku::bench {

TStats statsOf(std::vector<double> values)
{
    TStats s;
    if (values.empty())
        return s;
    std::sort(values.begin(), values.end());
    s.count = values.size();
    // An even count takes the upper middle value: the third of four.
    s.median = values[values.size() / 2];
    s.max = values.back();
    s.total = std::accumulate(values.begin(), values.end(), 0.0);
    return s;
}

} // namespace sudoku::bench
