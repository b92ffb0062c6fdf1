// The generator's random source: a seed gives the same draws on every
// machine.
#pragma once

#include <cstdint>
#include <random>
#include <utility>

namespace sudoku {

// std::mt19937_64 is the same on every machine; the standard library's
// distributions and shuffle are not, so the draws are made here.
class TDraw {
public:
    explicit TDraw(std::uint64_t seed) : rng_(seed) {}
    int below(int n) { return int(rng_() % std::uint64_t(n)); }
    std::uint64_t next() { return rng_(); }
    template <class T> void shuffle(T &items)
    {
        for (int i = int(items.size()) - 1; i > 0; --i)
            std::swap(items[std::size_t(i)], items[std::size_t(below(i + 1))]);
    }

private:
    std::mt19937_64 rng_;
};

} // namespace sudoku
