// The seed puzzles built into the game, and the fiendish and beyond puzzles
// made from them.
#include "game/generator.h"
#include "game/puzzle_text.h"
#include "game/rating.h"
#include "game/search/solver.h"
#include "game/seed_pool.h"
#include "game/seed_puzzles.h"
#include "recording_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace sudoku::test {
namespace {

// No line of the text is lost on the way in (a mistyped level would drop
// its puzzle quietly), and the pool stays within its limits.
TEST(SeedPool, EveryLineIsASeedWithinTheLimits)
{
    int lines = 0, puzzles = 0;
    for (std::size_t start = 0; start < seedPuzzlesText.size();) {
        const std::size_t end = std::min(seedPuzzlesText.find('\n', start), seedPuzzlesText.size());
        const std::string_view line = seedPuzzlesText.substr(start, end - start);
        ++lines;
        puzzles += !line.empty() && line.front() != '#';
        start = end + 1;
    }
    EXPECT_EQ(int(seedPuzzles().size()), puzzles);
    EXPECT_LE(lines, 500);
    EXPECT_LE(seedPuzzlesText.size(), 50u * 1024);
    for (const TLevel level : {lvFiendish, lvBeyond})
        EXPECT_TRUE(std::any_of(seedPuzzles().begin(), seedPuzzles().end(),
                                [&](const TSeedPuzzle &s) { return s.level == level; }))
            << levelName(level);
}

TEST(SeedPool, EverySeedHasOneSolutionAndItsLevel)
{
    std::set<std::string_view> seen;
    for (const TSeedPuzzle &seed : seedPuzzles()) {
        const auto board = parsePuzzleText(seed.puzzle);
        ASSERT_TRUE(board) << seed.puzzle;
        // the rating gives a level only to puzzles with one solution
        EXPECT_EQ(ratePuzzleLevel(*board).level, seed.level) << seed.puzzle;
        EXPECT_TRUE(seen.insert(seed.puzzle).second) << "twice: " << seed.puzzle;
    }
}

TEST(SeedPool, MadePuzzlesAreNoSeedsAndAllDifferent)
{
    std::set<std::string> made;
    for (const TLevel level : {lvFiendish, lvBeyond})
        for (std::uint64_t seed = 40; seed < 52; ++seed) {
            const std::string puzzle = puzzleText(generate(level, seed)->board, true);
            EXPECT_FALSE(isSeedPuzzle(puzzle)) << puzzle;
            EXPECT_TRUE(made.insert(puzzle).second) << "twice: " << puzzle;
        }
}

// a puzzle as it stands in the pool is found; one given less is not
TEST(SeedPool, SeedPuzzlesAreRecognised)
{
    const std::string seed(seedPuzzles().front().puzzle);
    EXPECT_TRUE(isSeedPuzzle(seed));
    std::string changed = seed;
    changed[changed.find_first_not_of('.')] = '.';
    EXPECT_FALSE(isSeedPuzzle(changed));
}

} // namespace
} // namespace sudoku::test
