// The technique finders, each on a position where it applies, with the
// exact step expected, and near misses where it must not; the solving path
// over every puzzle of tests/data, checked against the solution; the hint.
#include "game/path.h"
#include "game/puzzle_text.h"
#include "game/random_draw.h"
#include "game/techniques/finders.h"
#include "game/transform.h"
#include "tests/game/candidate_text.h"
#include "tests/game/path_check.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <thread>

namespace sudoku {
namespace {

struct TCase {
    const char *technique; // its key
    const char *source;    // the puzzle whose path reached the position
    const char *grid;      // candidate text (tests/game/candidate_text.h)
    const char *text;      // the step expected
};

// Positions reached on the solving paths of puzzles of the public
// collections top1465 (magictour), hardest_1106, 17_clue (Royle) and famous
// puzzles, at the first step of each technique; the collection and the
// puzzle's place in it are named.
const TCase cases[] = {
#include "tests/game/technique_cases.inc"
};

std::optional<TTechnique> techniqueOfKey(std::string_view key)
{
    for (int t = 0; t < tqCount; ++t)
        if (techniqueKey(TTechnique(t)) == key)
            return TTechnique(t);
    return std::nullopt;
}

TEST(Techniques, EachFindsItsStepWhereItApplies)
{
    for (const TCase &c : cases) {
        SCOPED_TRACE(std::string(c.technique) + " from " + c.source);
        const TCandidateGrid grid = test::candidateGrid(c.grid);
        const auto t = techniqueOfKey(c.technique);
        ASSERT_TRUE(t);
        // the line's technique is named by key; hidden singles come in two kinds
        const auto step = nextStep(grid, true);
        ASSERT_TRUE(step);
        EXPECT_EQ(techniqueKey(step->technique), c.technique);
        EXPECT_EQ(stepText(*step), c.text);
        TCandidateGrid solution;
        ASSERT_EQ(countSolutions(grid, 2, &solution), 1);
        EXPECT_EQ(test::stepFault(*step, solution), "");
    }
}

TEST(Techniques, NoneRepeatsAStepOnceItIsApplied)
{
    // the near miss of every position: the same pattern with its removals
    // made no longer removes anything, so the finder must not return it
    for (const TCase &c : cases) {
        SCOPED_TRACE(std::string(c.technique) + " from " + c.source);
        TCandidateGrid grid = test::candidateGrid(c.grid);
        const auto step = nextStep(grid, true);
        ASSERT_TRUE(step);
        applyStep(grid, *step);
        if (const auto again = findTechnique(grid, step->technique)) {
            EXPECT_NE(*again, *step);
        }
    }
}

TEST(Techniques, NearMissesFindNothing)
{
    // 4 in rows 1 and 5 only in columns 1 and 5: an X-Wing; with one more
    // place in row 5 it is none, and with a second place for 7 in box 1
    // there is no hidden single
    TBoard board;
    clearCells(board);
    for (int c = 1; c <= 9; ++c)
        for (const int r : {1, 5})
            if (c != 1 && c != 5)
                board.at(c, r).options &= TOptionSet(~optionBit(4));
    TCandidateGrid grid = TCandidateGrid::fromBoard(board);
    auto step = findTechnique(grid, tqXWing);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->baseHouses, (std::vector<TByte>{0, 4}));
    EXPECT_EQ(step->coverHouses, (std::vector<TByte>{9, 13}));
    EXPECT_EQ(step->removed.size(), 14u);
    board.at(9, 5).options |= optionBit(4);
    EXPECT_FALSE(findTechnique(TCandidateGrid::fromBoard(board), tqXWing));

    clearCells(board);
    for (int n = 2; n <= 81; ++n)
        if (groupOf(n) == 1)
            board.cell(n).options &= TOptionSet(~optionBit(7));
    step = findTechnique(TCandidateGrid::fromBoard(board), tqHiddenSingleBox);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->placed, (std::vector<TCandidate>{{0, 7}}));
    board.cell(2).options |= optionBit(7);
    EXPECT_FALSE(findTechnique(TCandidateGrid::fromBoard(board), tqHiddenSingleBox));
}

TEST(Techniques, XCycleClosesALoopOrFindsNone)
{
    // A position of top1465, puzzle 480, where the path takes an X-chain:
    // the X-cycle on 9 closes a loop of eight cells. Without 9 in row 2,
    // column 2 the loop is gone and a short discontinuous one is left;
    // without 9 in row 2, column 8 there is none.
    const std::string position = ".1689 5 2 3 .169 .1469 .46 7 .4689 .168 .1689 4 7 5 .126 .36 .2369 .268 .69 7 3 .24 .69 8 5 .24 1 .1237 .12 6 .249 .37 5 .147 8 .349 .378 4 .78 1 .36789 .369 2 .569 .569 5 .128 9 .246 .3678 .24 .1467 .16 .36 .246 .26 5 8 .136 .136 9 .2346 7 .469 3 1 .69 2 7 8 .456 .456 .2789 .689 .78 5 4 .369 .136 .1236 .26";
    const auto without9 = [&](int field) {
        std::istringstream in(position);
        std::string text, f;
        for (int k = 1; in >> f; ++k) {
            if (k == field)
                std::erase(f, '9');
            text += (k == 1 ? "" : " ") + f;
        }
        return text;
    };
    const struct {
        std::string grid;
        const char *text;
    } loops[] = {
        {position,
         "X-cycle on 9: 9 in row 1, column 9 = 9 in row 2, column 8 - 9 in row 2, column 2 = 9 in row 9, column 2 - "
         "9 in row 8, column 1 = 9 in row 8, column 4 - 9 in row 4, column 4 = 9 in row 4, column 9 - 9 in row 1, "
         "column 9 (= one of the two holds, - not both) closes a loop; along each weak link one of its two cells "
         "holds 9, so 9 is removed from row 5, column 9 and row 9, column 1"},
        {without9(11),
         "X-cycle on 9: 9 in row 8, column 1 - 9 in row 1, column 1 = 9 in row 3, column 1 - 9 in row 8, column 1 "
         "(= one of the two holds, - not both); with 9 in row 8, column 1 the loop comes back and takes it out, so 9 "
         "is removed from row 8, column 1"},
        {without9(17), ""},
    };
    for (const auto &l : loops) {
        SCOPED_TRACE(l.text);
        const auto step = findTechnique(test::candidateGrid(l.grid), tqXCycle);
        EXPECT_EQ(step ? stepText(*step) : "", l.text);
    }
    TCandidateGrid solution;
    const TCandidateGrid grid = test::candidateGrid(position);
    ASSERT_EQ(countSolutions(grid, 2, &solution), 1);
    EXPECT_EQ(test::stepFault(*findTechnique(grid, tqXCycle), solution), "");
}

TEST(Techniques, UniquenessStepsOnlyForPuzzlesWithOneSolution)
{
    for (const TCase &c : cases) {
        const auto t = techniqueOfKey(c.technique);
        if (!t || !reliesOnUniqueness(*t))
            continue;
        SCOPED_TRACE(c.technique);
        const auto step = nextStep(test::candidateGrid(c.grid), false);
        ASSERT_TRUE(step);
        EXPECT_FALSE(reliesOnUniqueness(step->technique));
    }
}

std::vector<std::string> puzzlesOf(const std::string &name)
{
    std::vector<std::string> puzzles;
    std::ifstream in(std::string(SUDOKU_DATA_DIR) + "/" + name);
    for (std::string line; std::getline(in, line);)
        if (line.size() >= 81 && line[0] != '#')
            puzzles.push_back(line.substr(0, 81));
    return puzzles;
}

// The step each technique finds on a grid, asked in the path's order or
// backwards; the forcing chains and the trial remember nothing.
std::vector<std::optional<TStep>> allSteps(const TCandidateGrid &grid, bool backwards)
{
    std::vector<std::optional<TStep>> steps(tqCellForcingChain);
    for (int n = 0; n < tqCellForcingChain; ++n) {
        const int t = backwards ? tqCellForcingChain - 1 - n : n;
        steps[std::size_t(t)] = findTechnique(grid, TTechnique(t));
    }
    return steps;
}

// f(grid) at every point of the paths of three hard puzzles
template <class F> void alongHardPaths(F f)
{
    const std::vector<std::string> puzzles = puzzlesOf("top.txt");
    ASSERT_GE(puzzles.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(puzzles[k]);
        TCandidateGrid grid = TCandidateGrid::fromDigits(*parsePuzzleText(puzzles[k]));
        for (const TStep &taken : solvingPath(grid, true).steps) {
            f(grid);
            if (::testing::Test::HasFatalFailure())
                return;
            applyStep(grid, taken);
        }
    }
}

// A single-digit technique remembers, per thread, the places where it found
// nothing, and the chains and loops keep their graphs and search lists: at
// every point of a path, a thread that has seen many grids finds the same
// step with each technique as a thread that has seen none (where pointing
// found nothing, claiming on the same places still looks).
TEST(Techniques, RememberedPlacesNeverChangeAStep)
{
    alongHardPaths([](const TCandidateGrid &grid) {
        const auto seen = allSteps(grid, false);
        std::vector<std::optional<TStep>> fresh;
        std::thread([&] { fresh = allSteps(grid, false); }).join();
        ASSERT_EQ(seen, fresh);
    });
}

// The finders of one family tell each other what they found nothing for
// (finned and sashimi fish, the skyscraper, kite and turbot fish): asked
// the other way round, each must still find its own step.
TEST(Techniques, RememberedPlacesHoldInEitherOrder)
{
    alongHardPaths([](const TCandidateGrid &grid) {
        std::vector<std::optional<TStep>> forwards, backwards;
        std::thread([&] { forwards = allSteps(grid, false); }).join();
        std::thread([&] { backwards = allSteps(grid, true); }).join();
        ASSERT_EQ(forwards, backwards);
    });
}

// The first unique rectangle of type 1 by a plain walk over every two rows,
// two columns and two digits: its cells and pair, or nothing.
std::optional<std::pair<std::vector<TByte>, TOptionSet>> plainUniqueRectangle1(const TCandidateGrid &grid)
{
    for (int r1 = 0; r1 < 9; ++r1)
        for (int r2 = r1 + 1; r2 < 9; ++r2)
            for (int c1 = 0; c1 < 9; ++c1)
                for (int c2 = c1 + 1; c2 < 9; ++c2)
                    for (int a = 1; a <= 9; ++a)
                        for (int b = a + 1; b <= 9; ++b) {
                            if ((r1 / 3 == r2 / 3) == (c1 / 3 == c2 / 3))
                                continue;
                            const TOptionSet pair = TOptionSet(optionBit(a) | optionBit(b));
                            const std::vector<TByte> cells{TByte(r1 * 9 + c1), TByte(r1 * 9 + c2), TByte(r2 * 9 + c1),
                                                           TByte(r2 * 9 + c2)};
                            int alone = 0, holding = 0;
                            for (const TByte i : cells) {
                                holding += (grid.candidates(i) & pair) == pair;
                                alone += grid.candidates(i) == pair;
                            }
                            if (holding == 4 && alone == 3)
                                return std::pair{cells, pair};
                        }
    return std::nullopt;
}

// Unique rectangles are gathered from the cells that hold a pair alone, not
// by a walk over every rectangle; on grids with many such cells (every
// other empty cell cut down to its two lowest candidates) the first one
// found must still be the first of the walk.
TEST(Techniques, UniqueRectangleIsTheFirstInTheBoardsOrder)
{
    int found = 0;
    alongHardPaths([&](const TCandidateGrid &path) {
        TCandidateGrid grid = path;
        for (int i = 0; i < cellCount; i += 2)
            for (int d = 9, kept = optionCount(grid.candidates(i)); d >= 1 && kept > 2; --d)
                if (grid.has(i, d)) {
                    grid.remove(i, d);
                    --kept;
                }
        const auto plain = plainUniqueRectangle1(grid);
        const auto step = findTechnique(grid, tqUniqueRectangle1);
        ASSERT_EQ(plain.has_value(), step.has_value());
        if (!step)
            return;
        ++found;
        EXPECT_EQ(step->cells, plain->first);
        EXPECT_EQ(step->digits, plain->second);
    });
    EXPECT_GT(found, 10);
}

// The grid keeps each digit's cells and each house's open cells as it
// changes, rather than gathering them at every step: after every step of a
// path, placements and removals alike, they agree with its cells.
TEST(CandidateGrid, KeepsItsCellSetsAndCountsThroughAPath)
{
    const std::vector<std::string> puzzles = puzzlesOf("top.txt");
    ASSERT_GE(puzzles.size(), 2u);
    for (std::size_t k = 0; k < 2; ++k) {
        SCOPED_TRACE(puzzles[k]);
        TCandidateGrid grid = TCandidateGrid::fromDigits(*parsePuzzleText(puzzles[k]));
        const auto check = [&grid] {
            int empty = 0;
            for (int i = 0; i < cellCount; ++i)
                empty += grid.digit(i) == 0;
            ASSERT_EQ(grid.emptyCount(), empty);
            for (int d = 1; d <= 9; ++d) {
                TCellBits with;
                for (int i = 0; i < cellCount; ++i)
                    if (grid.has(i, d))
                        with.set(i);
                ASSERT_EQ(grid.cellsWith(d), with) << "digit " << d;
            }
            for (int h = 0; h < houseCount; ++h) {
                int open = 0;
                for (const TByte i : units.houses[h].cells)
                    open += grid.digit(i) == 0;
                ASSERT_EQ(grid.openIn(h), open) << "house " << h;
            }
        };
        check();
        for (const TStep &taken : solvingPath(grid, true).steps) {
            applyStep(grid, taken);
            check();
        }
        EXPECT_TRUE(grid.solved());
    }
}

// The chain searches pass over starts, ends and states that cannot give a
// chain shorter than the best one: the shortest chain is the same length
// however the grid is written, so one passed over wrongly shows as a longer
// chain, or none, on a moved grid.
TEST(Techniques, ChainsAreAsLongOnAMovedGrid)
{
    const std::vector<std::string> puzzles = puzzlesOf("top.txt");
    ASSERT_GE(puzzles.size(), 3u);
    TDraw draw(11);
    int compared = 0;
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(puzzles[k]);
        TCandidateGrid grid = TCandidateGrid::fromDigits(*parsePuzzleText(puzzles[k]));
        for (const TStep &taken : solvingPath(grid, true).steps) {
            TBoard board;
            grid.writeTo(board);
            const TCandidateGrid moved = TCandidateGrid::fromBoard(TTransform::random(draw).apply(board));
            for (const TTechnique t : {tqRemotePair, tqXChain, tqXYChain, tqAic}) {
                const auto here = findTechnique(grid, t), there = findTechnique(moved, t);
                ASSERT_EQ(here.has_value(), there.has_value()) << techniqueName(t);
                if (here) {
                    EXPECT_EQ(here->links.size(), there->links.size()) << techniqueName(t);
                    ++compared;
                }
            }
            applyStep(grid, taken);
        }
    }
    EXPECT_GT(compared, 0);
}

TEST(SolvingPath, IsSoundAndEndsSolvedOnEveryPuzzleOfTheTestData)
{
    int count = 0;
    for (const char *name : {"famous.txt", "hardest.txt", "seventeen.txt", "top.txt"})
        for (const std::string &p : puzzlesOf(name)) {
            SCOPED_TRACE(p);
            const TBoard board = *parsePuzzleText(p);
            TCandidateGrid solution;
            ASSERT_EQ(countSolutions(TCandidateGrid::fromDigits(board), 2, &solution), 1);
            const TPath path = puzzlePath(board);
            EXPECT_EQ(test::pathFault(path, solution), "");
            for (const TStep &s : path.steps) {
                const std::string text = stepText(s);
                EXPECT_EQ(text.find("Fields["), std::string::npos);
                EXPECT_EQ(text.find("-->"), std::string::npos);
            }
            ++count;
        }
    EXPECT_GT(count, 60);
}

TEST(Hint, NamesTheTechniqueThenExplainsThenApplies)
{
    const TBoard board = *parsePuzzleText(
        "..........72195348.98342567.59761423.26853791.13924856.61537284.87419635.45286179");
    const THint hint = hintFor(board);
    ASSERT_TRUE(hint.step);
    EXPECT_EQ(hint.texts[0], "hint: a full house in row 2");
    EXPECT_EQ(hint.texts[1], "full house: row 2, column 1 is the last empty cell of row 2, so it takes 6");
    EXPECT_EQ(hint.texts[2], "put 6 in row 2, column 1");
    EXPECT_EQ(hint.wrongCell, -1);
}

TEST(Hint, AWrongDigitComesFirst)
{
    TBoard board = *parsePuzzleText(
        "..........72195348.98342567.59761423.26853791.13924856.61537284.87419635.45286179");
    // the solution has 8 in row 1, column 6 (cell 6); the player wrote 2 there
    board.cell(6) = {ckPlayer, 2, 0};
    const THint hint = hintFor(board);
    EXPECT_EQ(hint.texts[0], "the 2 in row 1, column 6 is not right");
    EXPECT_EQ(hint.wrongCell, 5);
    ASSERT_TRUE(hint.step);
    EXPECT_EQ(hint.step->cells, (std::vector<TByte>{5}));
}

TEST(Hint, UsesThePlayersOptionsWhenTheyHoldTheSolution)
{
    TBoard board = *parsePuzzleText(
        "4...3.......6..8..........1....5..9..8....6...7.2........1.27..5.3....4.9........");
    const THint fresh = hintFor(board);
    ASSERT_TRUE(fresh.step);
    EXPECT_EQ(fresh.texts[0].rfind("hint: a", 0), 0u) << fresh.texts[0];
    EXPECT_EQ(fresh.texts[1].find("Fields["), std::string::npos);
}

} // namespace
} // namespace sudoku
