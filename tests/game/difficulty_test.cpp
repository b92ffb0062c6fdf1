// The difficulty score: puzzles whose hardest deduction is known come in
// the order players' raters give them, the score stays within the level's
// range, and it does not change when the puzzle is written down otherwise.
#include "game/difficulty.h"
#include "game/random_draw.h"
#include "game/rating.h"
#include "game/transform.h"
#include "recording_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace sudoku::test {
namespace {

struct TKnown {
    const char *what;
    const char *puzzle;
    TStepKind hardest;
};

// easiest first; from tests/data, the analysis transcripts and the
// generator's own puzzles
const TKnown known[] = {
    {"a pointing box-line finding",
     ".................1.....2.3......3.2...1.4......5....6..3......4.7..8...962...7...", skPointing},
    {"a naked pair", "......41.9..3.....3...2.....48..7..........52.1.......5..2....6.7....8......9....",
     skNakedSubset},
    {"a hidden triple", ".8..1......5....3.......4.....6.5.7.89....2.....3.....2.....1.9..67........4.....",
     skHiddenSubset},
    {"an XY-wing", ".51.3..2..3.9.....28.........5.726...9.6.3.7...389.5.........68.....9.3..2..1.95.",
     skWing},
    {"a short trial", "....8.2.1..15.9..89......3..2....5..8...5...4..4....2..9......35..7.19..1.7.6....",
     skTrial},
    {"a long trial", "4...3.......6..8..........1....5..9..8....6...7.2........1.27..5.3....4.9........",
     skTrial},
    {"a trial at depth 2",
     "7.8...3.....2.1...5.........4.....263...8.......1...9..9.6....4....7.5...........", skTrial},
};

// one line a step, to compare walks
std::string walkText(const std::vector<TScoreStep> &steps)
{
    std::string text;
    char line[64];
    for (const TScoreStep &s : steps) {
        std::snprintf(line, sizeof line, "%d %d %d %d %.9f\n", int(s.kind), s.size, int(s.direct), s.depth,
                      s.weight);
        text += line;
    }
    return text;
}

const TScoreStep &hardestStep(const std::vector<TScoreStep> &steps)
{
    return *std::ranges::max_element(steps, {}, &TScoreStep::weight);
}

TEST(Difficulty, KnownHardestDeductionsComeInOrder)
{
    double previous = 0;
    for (const TKnown &k : known) {
        bool solved = false;
        const std::vector<TScoreStep> steps = scoreSteps(boardOf(k.puzzle), solved);
        ASSERT_TRUE(solved) << k.what;
        EXPECT_EQ(hardestStep(steps).kind, k.hardest) << k.what;
        const double score = ratePuzzle(boardOf(k.puzzle)).score;
        EXPECT_GT(score, previous) << k.what;
        previous = score;
    }
}

TEST(Difficulty, TrialsWeighTheirDepth)
{
    bool solved = false;
    const auto shallow = scoreSteps(boardOf(known[5].puzzle), solved);
    const auto deep = scoreSteps(boardOf(known[6].puzzle), solved);
    EXPECT_EQ(hardestStep(shallow).depth, 1);
    EXPECT_GE(hardestStep(deep).depth, 2);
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
// bands and stacks reordered, the board transposed: the same score and the
// same walk.
class DifficultyMoved : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(DifficultyMoved, ScoreDoesNotDependOnHowThePuzzleIsWritten)
{
    TDraw draw(GetParam());
    for (const TKnown &k : known) {
        const TBoard board = boardOf(k.puzzle);
        const TBoard moved = TTransform::random(draw).apply(board);
        bool solved = false, movedSolved = false;
        EXPECT_EQ(walkText(scoreSteps(moved, movedSolved)), walkText(scoreSteps(board, solved))) << k.what;
        EXPECT_EQ(ratePuzzle(moved).score, ratePuzzle(board).score) << k.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, DifficultyMoved, ::testing::Values(1, 2, 3, 17, 2024, 99991));

} // namespace
} // namespace sudoku::test
