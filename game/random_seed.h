// A seed for the generator when none is asked for: different at every call.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <random>

namespace sudoku {

inline std::uint64_t randomSeed()
{
    std::random_device device;
    return (std::uint64_t(device()) << 32) ^ device();
}

// The seed asked for, or a random one told on `told` as "seed N", so that
// the same puzzles can be made again.
inline std::uint64_t seedOrRandom(const std::optional<std::uint64_t> &asked, std::ostream &told)
{
    if (asked)
        return *asked;
    const std::uint64_t seed = randomSeed();
    told << "seed " << seed << std::endl;
    return seed;
}

} // namespace sudoku
