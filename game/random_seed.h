// A seed for the generator when none is asked for: different at every call.
#pragma once

#include <cstdint>
#include <random>

namespace sudoku {

inline std::uint64_t randomSeed()
{
    std::random_device device;
    return (std::uint64_t(device()) << 32) ^ device();
}

} // namespace sudoku
