#include "game/seed_pool.h"

#include "game/seed_puzzles.h"

#include <algorithm>
#include <vector>

namespace sudoku {

namespace {

// lines "PUZZLE LEVEL"; '#' starts a comment line
std::vector<TSeedPuzzle> parsePool(std::string_view text)
{
    std::vector<TSeedPuzzle> pool;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        if (line.size() < cellCount + 2 || line.front() == '#')
            continue;
        if (const auto level = levelFromName(line.substr(cellCount + 1)))
            pool.push_back({line.substr(0, cellCount), *level});
    }
    return pool;
}

} // namespace

std::span<const TSeedPuzzle> seedPuzzles()
{
    static const std::vector<TSeedPuzzle> pool = parsePool(seedPuzzlesText);
    return pool;
}

bool isSeedPuzzle(std::string_view puzzle)
{
    const auto pool = seedPuzzles();
    return std::any_of(pool.begin(), pool.end(), [&](const TSeedPuzzle &s) { return s.puzzle == puzzle; });
}

} // namespace sudoku
