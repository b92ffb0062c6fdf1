#include "game/analysis/reduction_cache.h"

namespace sudoku {

TReductionCache::TReductionCache() : entries_(std::make_unique<TEntry[]>(size)) {}

TReductionCache &TReductionCache::ofThisThread()
{
    thread_local TReductionCache cache;
    return cache;
}

bool TReductionCache::reduce(TRegionBuf &regionBuf, TOptionSet &posSelection, int k)
{
    std::uint32_t hash = 2166136261u ^ std::uint32_t(k);
    for (int p = 1; p <= 9; ++p)
        hash = (hash ^ regionBuf[p]) * 16777619u;
    TEntry &entry = entries_[(hash ^ (hash >> 15)) & (size - 1)];
    if (entry.k == k && entry.before == regionBuf) {
        regionBuf = entry.after;
        lastSelection(posSelection, k); // a full pass always ends on the last choice
        return entry.changed;
    }
    entry.before = regionBuf;
    entry.k = TByte(k);
    entry.changed = reduceSubsets(regionBuf, posSelection, k);
    entry.after = regionBuf;
    return entry.changed;
}

} // namespace sudoku
