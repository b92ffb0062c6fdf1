// Remembers what the silent subset reduction made of a region buffer. The
// reduction depends on the buffer and the subset size alone, and the trial
// rule meets the same regions again and again (most regions are untouched
// by a trial), so a lookup replaces most reductions. Fixed size, allocated
// once a thread and shared by every analysis on it, since the reduction is
// the same whoever asks; a full key is compared on every hit, so the results
// are exactly the reduction's own.
#pragma once

#include "game/analysis/analysis.h"

#include <memory>

namespace sudoku {

class TReductionCache {
public:
    static TReductionCache &ofThisThread();

    // reduceSubsets(regionBuf, posSelection, k), from memory when it can
    bool reduce(TRegionBuf &regionBuf, TOptionSet &posSelection, int k);

private:
    TReductionCache();

    struct TEntry {
        TRegionBuf before{};
        TRegionBuf after{};
        TByte k = 0; // 0: empty
        bool changed = false;
    };
    static constexpr std::size_t size = 1 << 14;
    std::unique_ptr<TEntry[]> entries_;
};

} // namespace sudoku
