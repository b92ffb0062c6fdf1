#include "game/techniques/digit_memo.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace sudoku {

namespace {

struct TEntry {
    std::uint64_t low = 0, high = 0;
    TTechnique technique = tqCount; // tqCount: empty
};

constexpr int slotBits = 12;

std::array<TEntry, std::size_t(1) << slotBits> &entries()
{
    thread_local std::array<TEntry, std::size_t(1) << slotBits> table;
    return table;
}

// a slot for each technique and places; a later one may take it over
TEntry &slotOf(TTechnique t, const TCellBits &places)
{
    const std::uint64_t h = (places.word(0) * 0x9e3779b97f4a7c15ull)
                            ^ ((places.word(1) + std::uint64_t(t) * 0xbf58476d1ce4e5b9ull) * 0x94d049bb133111ebull);
    return entries()[std::size_t(h >> (64 - slotBits))];
}

struct THouseEntry {
    THouseCandidates house{};
    TTechnique technique = tqCount; // tqCount: empty
};

std::array<THouseEntry, std::size_t(1) << slotBits> &houseEntries()
{
    thread_local std::array<THouseEntry, std::size_t(1) << slotBits> table;
    return table;
}

THouseEntry &slotOf(TTechnique t, const THouseCandidates &house)
{
    // the nine candidate sets as two words and a half
    std::uint64_t a, b;
    std::memcpy(&a, &house[0], sizeof a);
    std::memcpy(&b, &house[4], sizeof b);
    const std::uint64_t c = std::uint64_t(house[8]) | std::uint64_t(t) << 16;
    const std::uint64_t h = (a * 0x9e3779b97f4a7c15ull) ^ ((b ^ c * 0xbf58476d1ce4e5b9ull) * 0x94d049bb133111ebull);
    return houseEntries()[std::size_t(h >> (64 - slotBits))];
}

} // namespace

bool knownToFindNothing(TTechnique t, const THouseCandidates &house)
{
    const THouseEntry &e = slotOf(t, house);
    return e.technique == t && e.house == house;
}

void rememberFoundNothing(TTechnique t, const THouseCandidates &house) { slotOf(t, house) = {house, t}; }

bool knownToFindNothing(TTechnique t, const TCellBits &places)
{
    const TEntry &e = slotOf(t, places);
    return e.technique == t && e.low == places.word(0) && e.high == places.word(1);
}

void rememberFoundNothing(TTechnique t, const TCellBits &places)
{
    slotOf(t, places) = {places.word(0), places.word(1), t};
}

} // namespace sudoku
