#include "game/seed_pool.h"

#include "game/seed_puzzles.h"

#include <algorithm>
#include <vector>

namespace sudoku {

std::vector<std::pair<std::string_view, std::string_view>> poolLines(std::string_view text)
{
    std::vector<std::pair<std::string_view, std::string_view>> lines;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        if (line.size() >= cellCount + 2 && line.front() != '#')
            lines.emplace_back(line.substr(0, cellCount), line.substr(cellCount + 1));
    }
    return lines;
}

std::span<const TSeedPuzzle> seedPuzzles()
{
    static const std::vector<TSeedPuzzle> pool = [] {
        std::vector<TSeedPuzzle> seeds;
        for (const auto &[puzzle, word] : poolLines(seedPuzzlesText))
            if (const auto level = levelFromName(word))
                seeds.push_back({puzzle, *level});
        return seeds;
    }();
    return pool;
}

bool isSeedPuzzle(std::string_view puzzle)
{
    const auto pool = seedPuzzles();
    return std::any_of(pool.begin(), pool.end(), [&](const TSeedPuzzle &s) { return s.puzzle == puzzle; });
}

} // namespace sudoku
