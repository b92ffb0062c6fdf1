// Practice puzzles: every technique offered gives a puzzle with one
// solution whose path needs it and nothing harder, dug from random grids or
// moved from a seed of the practice pool; the pool's seeds themselves need
// the technique they are listed under.
#include "game/path.h"
#include "game/practice.h"
#include "game/puzzle_text.h"
#include "game/search/solver.h"
#include "game/seed_pool.h"
#include "game/seed_puzzles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace sudoku::test {
namespace {

// the hardest technique of the board's path, both kinds of hidden single as
// one; -1 when the path does not end solved
int hardestOfPath(const TBoard &board)
{
    const TPath path = puzzlePath(board);
    if (!path.solved)
        return -1;
    int hardest = 0;
    for (const TStep &s : path.steps)
        hardest = std::max(hardest, int(s.technique == tqHiddenSingleBox ? tqHiddenSingleLine : s.technique));
    return hardest;
}

// Every technique offered, with a seed that digs its puzzle quickly (the
// pool's techniques take seed 1).
const std::map<TTechnique, std::uint64_t> practised{
    {tqFullHouse, 1},        {tqHiddenSingleLine, 2}, {tqNakedSingle, 4},    {tqPointing, 6},
    {tqClaiming, 2},         {tqNakedPair, 5},        {tqXWing, 1},          {tqSkyscraper, 1},
    {tqTwoStringKite, 3},    {tqFinnedXWing, 3},      {tqSashimiXWing, 1},   {tqHiddenPair, 6},
    {tqNakedTriple, 1},      {tqSwordfish, 1},        {tqHiddenTriple, 1},   {tqFinnedSwordfish, 6},
    {tqSashimiSwordfish, 1}, {tqTurbotFish, 1},       {tqEmptyRectangle, 1}, {tqXYWing, 2},
    {tqXYZWing, 2},          {tqWWing, 2},            {tqUniqueRectangle1, 5}, {tqUniqueRectangle2, 1},
    {tqUniqueRectangle3, 1}, {tqUniqueRectangle4, 1}, {tqNakedQuad, 1},      {tqJellyfish, 1},
    {tqHiddenQuad, 1},       {tqFinnedJellyfish, 1},  {tqSashimiJellyfish, 1}, {tqBug1, 2},
    {tqRemotePair, 1},       {tqXChain, 1},           {tqXYChain, 3},        {tqAic, 1},
    {tqAlsXZ, 1},            {tqCellForcingChain, 1}, {tqHouseForcingChain, 1},
};

TEST(PracticeTable, EveryTechniqueOfferedGivesAPuzzleThatNeedsIt)
{
    for (const auto &[t, seed] : practised) {
        SCOPED_TRACE(std::string(techniqueKey(t)));
        ASSERT_TRUE(canPractise(t));
        const auto puzzle = generatePractice(t, seed, nullptr, 200);
        ASSERT_TRUE(puzzle);
        EXPECT_EQ(countSolutionsToTwo(puzzle->board), 1);
        EXPECT_EQ(hardestOfPath(puzzle->board), int(t));
        // a seed of the pool is never given out as it stands
        const std::string text = puzzleText(puzzle->board, true);
        const auto seeds = practiceSeeds(t);
        EXPECT_EQ(std::ranges::find(seeds, text), seeds.end()) << text;
        EXPECT_EQ(practisedByDigging(t), seeds.empty());
    }
    // and nothing else is offered
    for (int t = 0; t < tqCount; ++t) {
        if (t == tqHiddenSingleBox)
            continue;
        EXPECT_EQ(canPractise(TTechnique(t)), practised.contains(TTechnique(t))) << techniqueKey(TTechnique(t));
    }
    EXPECT_FALSE(generatePractice(tqTrial, 1, nullptr, 5));
}

TEST(PracticeTable, APoolTechniqueGivesTheSamePuzzleForTheSameSeedAndOthersForOthers)
{
    std::set<std::string> puzzles;
    for (const std::uint64_t seed : {1, 2, 3}) {
        const std::string text = puzzleText(generatePractice(tqTurbotFish, seed, nullptr, 200)->board, true);
        EXPECT_EQ(puzzleText(generatePractice(tqTurbotFish, seed, nullptr, 200)->board, true), text);
        puzzles.insert(text);
    }
    EXPECT_EQ(puzzles.size(), 3u);
}

// Every line of the pool is a seed (a mistyped key would drop its puzzle
// quietly), within a few dozen a technique, each once, with one solution
// and a path that needs its technique and nothing harder.
TEST(PracticePool, EverySeedNeedsItsTechnique)
{
    int lines = 0;
    std::map<int, int> perTechnique;
    for (const auto &[puzzle, key] : poolLines(practiceSeedsText)) {
        SCOPED_TRACE(std::string(puzzle) + " " + std::string(key));
        ++lines;
        const auto t = techniqueFromKey(key);
        ASSERT_TRUE(t);
        EXPECT_FALSE(practisedByDigging(*t)) << "a dug technique needs no seeds";
        ++perTechnique[*t];
        const auto board = parsePuzzleText(puzzle);
        ASSERT_TRUE(board);
        EXPECT_EQ(countSolutionsToTwo(*board), 1);
        EXPECT_EQ(hardestOfPath(*board), int(*t));
    }
    for (const auto &[t, count] : perTechnique) {
        EXPECT_LE(count, 24) << techniqueKey(TTechnique(t));
        EXPECT_EQ(int(practiceSeeds(TTechnique(t)).size()), count);
    }
    int textLines = 0;
    for (std::size_t start = 0; start < practiceSeedsText.size();) {
        const std::size_t end = std::min(practiceSeedsText.find('\n', start), practiceSeedsText.size());
        textLines += end > start && practiceSeedsText[start] != '#';
        start = end + 1;
    }
    EXPECT_EQ(lines, textLines);
    const auto all = poolLines(practiceSeedsText);
    std::set<std::string_view> distinct;
    for (const auto &line : all)
        distinct.insert(line.first);
    EXPECT_EQ(distinct.size(), all.size()) << "a seed twice";
}

} // namespace
} // namespace sudoku::test
