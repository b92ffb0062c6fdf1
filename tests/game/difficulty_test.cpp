// The difficulty score: puzzles whose hardest step is known come in the
// order players' raters give them, steps weigh the published ratings, the
// score stays within the level's range, and it does not change when the
// puzzle is written down otherwise.
#include "game/difficulty.h"
#include "game/random_draw.h"
#include "game/rating.h"
#include "game/transform.h"
#include "recording_view.h"

#include <gtest/gtest.h>

#include <string>

namespace sudoku::test {
namespace {

struct TKnown {
    const char *what;
    const char *puzzle;
};

// easiest first; from tests/data, the analysis transcripts and the
// generator's own puzzles
const TKnown known[] = {
    {"a pointing box-line finding and a naked pair",
     ".................1.....2.3......3.2...1.4......5....6..3......4.7..8...962...7..."},
    {"a naked triple", "......41.9..3.....3...2.....48..7..........52.1.......5..2....6.7....8......9...."},
    {"a hidden triple", ".8..1......5....3.......4.....6.5.7.89....2.....3.....2.....1.9..67........4....."},
    {"an XY-wing", ".51.3..2..3.9.....28.........5.726...9.6.3.7...389.5.........68.....9.3..2..1.95."},
    {"an XY-chain", "....8.2.1..15.9..89......3..2....5..8...5...4..4....2..9......35..7.19..1.7.6...."},
    {"a cell forcing chain", "4...3.......6..8..........1....5..9..8....6...7.2........1.27..5.3....4.9........"},
    {"a trial at depth 2", "7.8...3.....2.1...5.........4.....263...8.......1...9..9.6....4....7.5..........."},
};

TEST(Difficulty, KnownHardestStepsComeInOrder)
{
    double previous = 0;
    for (const TKnown &k : known) {
        const TBoard board = boardOf(k.puzzle);
        ASSERT_TRUE(scoreWalk(board).solved) << k.what;
        const double score = ratePuzzle(board).score;
        EXPECT_GT(score, previous) << k.what;
        previous = score;
    }
}

TEST(Difficulty, StepsWeighThePublishedRatings)
{
    const struct {
        TTechnique technique;
        bool direct;
        double extra; // the steps of a longer chain, in the step's difficulty
        double score;
    } cases[] = {
        {tqHiddenSingleBox, false, 0, 1.2},
        {tqPointing, true, 0, 1.7},    // leaves a hidden single at once
        {tqPointing, false, 0, 2.6},
        {tqClaiming, true, 0, 1.9},
        {tqHiddenPair, true, 0, 2.0},
        {tqHiddenTriple, true, 0, 2.5},
        {tqNakedSingle, true, 0, 2.3}, // no direct kind
        {tqXYWing, false, 0, 4.2},
        {tqSkyscraper, false, 0, 6.6}, // the rater's shortest forcing X-chain
        {tqXChain, false, 0.2, 6.8},
        {tqAic, false, 0.3, 7.3},
        {tqCellForcingChain, false, 0.4, 8.9},
    };
    for (const auto &c : cases) {
        TStep step;
        step.technique = c.technique;
        step.difficulty = baseDifficulty(c.technique) + c.extra;
        EXPECT_NEAR(stepScore(step, c.direct), c.score, 1e-9) << techniqueKey(c.technique);
    }
}

TEST(Difficulty, ScoresStayInTheirLevelsRange)
{
    for (const TKnown &k : known) {
        const TRating rating = ratePuzzle(boardOf(k.puzzle));
        const TScoreRange range = scoreRange(rating.level);
        EXPECT_GE(rating.score, range.low) << k.what;
        EXPECT_LE(rating.score, range.high) << k.what;
    }
    // singles alone stay below anything harder; nothing reaches past the scale
    EXPECT_LT(scoreRange(lvEasy).high, scoreRange(lvMedium).high);
    EXPECT_LE(scoreRange(lvFiendish).high, highestScore);
    EXPECT_EQ(scoreRange(lvBeyond).low, highestScore);
}

TEST(Difficulty, AWalkThatCannotFinishScoresTheTop)
{
    // one trial at depth 4 and the analysis is stuck
    const TRating rating =
        ratePuzzle(boardOf("98.7..6..75..8......6......4..3...2..7...4..1..8.5......7.9.5.....1....4.....2.3."));
    EXPECT_EQ(rating.level, lvBeyond);
    EXPECT_EQ(rating.score, highestScore);
}

// Relabelled digits, rows and columns reordered within bands and stacks,
// bands and stacks reordered, the board transposed: the same level and the
// same score.
class DifficultyMoved : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(DifficultyMoved, ScoreDoesNotDependOnHowThePuzzleIsWritten)
{
    TDraw draw(GetParam());
    for (const TKnown &k : known) {
        const TBoard board = boardOf(k.puzzle);
        const TBoard moved = TTransform::random(draw).apply(board);
        const TRating a = ratePuzzle(moved), b = ratePuzzle(board);
        EXPECT_EQ(a.level, b.level) << k.what;
        EXPECT_EQ(a.score, b.score) << k.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, DifficultyMoved, ::testing::Values(1, 2, 3, 17, 2024, 99991));

} // namespace
} // namespace sudoku::test
