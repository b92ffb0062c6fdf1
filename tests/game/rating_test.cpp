// The rating, against counts taken from the analysis transcripts in
// tests/cli (singles: the status lines with one field or eight; subsets: the
// other field lists; box-line: "triple"; trials: "zero option field"), and
// the generator: one solution, the level asked for, the same puzzle for the
// same seed.
#include "game/generator.h"
#include "game/path.h"
#include "game/practice.h"
#include "game/puzzle_text.h"
#include "game/rating.h"
#include "game/search/solver.h"
#include "recording_view.h"

#include <gtest/gtest.h>

namespace sudoku::test {
namespace {

TEST(Rating, LevelsAndCountsFromTheTranscripts)
{
    const struct {
        const char *puzzle;
        const char *line;
    } cases[] = {
        // hidden_single.expected: one hidden single and the board is solved
        {"..........72195348.98342567.59761423.26853791.13924856.61537284.87419635.45286179",
         "easy singles=1 subsets=0 boxline=0 trials=0 depth=0 score=1.2"},
        // a full grid needs nothing
        {"534678912672195348198342567859761423426853791713924856961537284287419635345286179",
         "easy singles=0 subsets=0 boxline=0 trials=0 depth=0 score=1.2"},
        // golden/analyse_hidden_quad.expected
        {".....7.95.....1...86..2.....2..73..85......6...3..49..3.5...41724................",
         "medium singles=88 subsets=1 boxline=2 trials=0 depth=0 score=2.8"},
        // golden/analyse_naked_quad.expected
        {".2.4....94..189.......62.5......63..3..94.5.......8.1..........8.2..4...964.....7",
         "hard singles=86 subsets=3 boxline=0 trials=3 depth=1 score=7.0"},
        // golden/analyse_box_lines.expected
        {"..3....9..5.2.......7361.........71.4....8.......3...6...5..83..85.2....2...14...",
         "hard singles=80 subsets=2 boxline=13 trials=19 depth=1 score=8.5"},
        // golden/analyse_trial_depth2_3.expected
        {"98.7..6....5.9.........4.937.8...2...2.....3...62....8.6.3..7......5...1.....1.4.",
         "fiendish singles=84 subsets=4 boxline=2 trials=21 depth=3 score=10.8"},
        // the hardest trial at depth 2 is fiendish too, and its depth is
        // told apart from the one at depth 3 above
        {"7.....4...2..7..8...3..8..9...5..3...6..2..9...1..7..6...3..9...3..4..6...9..1..5",
         "fiendish singles=83 subsets=5 boxline=7 trials=36 depth=2 score=11.5"},
        // golden/analyse_trial_depth4.expected: one trial at depth 4, then stuck
        {"98.7..6..75..8......6......4..3...2..7...4..1..8.5......7.9.5.....1....4.....2.3.",
         "beyond singles=0 subsets=0 boxline=0 trials=1 depth=4 score=12.0"},
        {"44..3.......6..8..........1....5..9..8....6...7.2........1.27..5.3....4.9........",
         "no solution"},
        // givens that clash have no solution, though the solve search would
        // fill the board around them
        {"11.......................................................................1.......",
         "no solution"},
        {"123456789........................................................................",
         "several solutions"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ratingLine(ratePuzzle(boardOf(c.puzzle))), c.line) << c.puzzle;
}

// Only the givens count: digits a player entered, and option edits, are not
// part of the puzzle.
TEST(Rating, RatesTheGivensAlone)
{
    TBoard board = boardOf("..........72195348.98342567.59761423.26853791.13924856.61537284.87419635.45286179");
    board.cell(1) = {ckPlayer, 5, optionBit(5)};
    board.cell(2).options = optionBit(9);
    EXPECT_EQ(ratePuzzle(board).singles, 1);
}

bool symmetric(const TBoard &board)
{
    for (int n = 1; n <= 81; ++n)
        if ((board.cell(n).digit != 0) != (board.cell(82 - n).digit != 0))
            return false;
    return true;
}

class GeneratorTest : public ::testing::TestWithParam<TLevel> {};

TEST_P(GeneratorTest, OneSolutionTheLevelAskedFor)
{
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        const auto generated = generate(GetParam(), seed);
        ASSERT_TRUE(generated);
        const TBoard &board = generated->board;
        TBoard search = board;
        const TSolveState first = backtrackStep(search, ssStart);
        ASSERT_EQ(first, ssFound) << seed;
        EXPECT_EQ(backtrackStep(search, first), ssExhausted) << seed;
        EXPECT_EQ(ratePuzzle(board), generated->rating) << seed;
        EXPECT_EQ(generated->rating.level, GetParam()) << seed;
        // digging keeps the givens symmetric; the seed puzzles of the
        // hardest levels are not
        if (GetParam() <= lvHard) {
            EXPECT_TRUE(symmetric(board)) << puzzleText(board);
        }
        for (int n = 1; n <= 81; ++n)
            ASSERT_TRUE(board.cell(n).digit == 0 || board.cell(n).kind == ckOriginal);
    }
}

TEST_P(GeneratorTest, SameSeedSamePuzzle)
{
    const auto a = generate(GetParam(), 99);
    const auto b = generate(GetParam(), 99);
    const auto c = generate(GetParam(), 100);
    EXPECT_EQ(puzzleText(a->board), puzzleText(b->board));
    EXPECT_NE(puzzleText(a->board), puzzleText(c->board));
}

INSTANTIATE_TEST_SUITE_P(Levels, GeneratorTest, ::testing::Values(lvEasy, lvMedium, lvHard, lvFiendish, lvBeyond),
                         [](const auto &info) { return levelName(info.param); });

// The draws are made with a generator of a fixed algorithm, so a seed gives
// this puzzle on every machine and with every standard library.
TEST(Generator, SeedOneGivesTheSamePuzzleEverywhere)
{
    EXPECT_EQ(puzzleText(generate(lvMedium, 1)->board), "56...1.3.8.....5..72.3....8...7398.....6.2.....7418...3....6.89..2.....6.8.1...42");
}

TEST(Generator, OffersOnlyLevelsOfPuzzles)
{
    EXPECT_TRUE(canGenerate(lvBeyond));
    EXPECT_FALSE(generate(lvNoSolution, 1));
    EXPECT_FALSE(generate(lvSeveral, 1));
}

TEST(Generator, WithoutSymmetryStillOneSolution)
{
    const auto generated = generate(lvMedium, 5, false);
    ASSERT_TRUE(generated);
    EXPECT_EQ(generated->rating.level, lvMedium);
}

} // namespace
} // namespace sudoku::test

namespace sudoku::test {
namespace {

TEST(Practice, PuzzlesNeedTheTechniqueAndNothingHarder)
{
    for (const TTechnique t : {tqHiddenSingleLine, tqPointing, tqXWing, tqXYWing, tqAic}) {
        SCOPED_TRACE(std::string(techniqueKey(t)));
        const auto puzzle = generatePractice(t, 11, nullptr, 200);
        ASSERT_TRUE(puzzle);
        EXPECT_EQ(countSolutionsToTwo(puzzle->board), 1);
        const TPath path = puzzlePath(puzzle->board);
        ASSERT_TRUE(path.solved);
        int ceiling = 0;
        for (const TStep &s : path.steps)
            ceiling = std::max(ceiling, int(s.technique == tqHiddenSingleBox ? tqHiddenSingleLine : s.technique));
        EXPECT_EQ(ceiling, t);
        // the same seed, the same puzzle
        EXPECT_EQ(puzzleText(generatePractice(t, 11, nullptr, 200)->board, true), puzzleText(puzzle->board, true));
    }
    EXPECT_EQ(techniqueFromKey("hidden-single"), tqHiddenSingleLine);
    EXPECT_FALSE(techniqueFromKey("x-wings"));
    // the hardest technique of no dug puzzle: none within a few tries
    EXPECT_FALSE(generatePractice(tqTrial, 11, nullptr, 2));
}

} // namespace
} // namespace sudoku::test
