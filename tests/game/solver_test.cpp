#include "plain_search.h"
#include "recording_view.h"

#include "game/puzzle_text.h"
#include "game/search/completion.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <random>
#include <thread>

namespace sudoku::test {
namespace {

const char *const solution =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

TEST(CanPlace, LooksAtDigitsOfColumnRowAndGroup)
{
    TBoard board;
    clearCells(board);
    board.cell(5) = {ckOriginal, 7, 0};   // row 1
    board.cell(28) = {ckPlayer, 3, 0};    // column 1
    board.cell(11) = {ckOpen, 9, 0};      // group 1
    board.cell(81) = {ckOriginal, 4, 0};  // elsewhere
    EXPECT_FALSE(canPlace(board, 1, 7));
    EXPECT_FALSE(canPlace(board, 1, 3));
    EXPECT_FALSE(canPlace(board, 1, 9));
    EXPECT_TRUE(canPlace(board, 1, 4));
    board.cell(1).options = 0; // options are not looked at
    EXPECT_TRUE(canPlace(board, 1, 1));
}

class SolveTest : public ::testing::Test {
protected:
    TSolveState click() { return state = backtrackStep(board, state); }
    TBoard board;
    TSolveState state = ssStart;
};

TEST_F(SolveTest, EmptyBoardGivesTheSmallestDigitsFirst)
{
    clearCells(board);
    EXPECT_EQ(click(), ssFound);
    EXPECT_EQ(puzzleText(board).substr(0, 18), "123456789456789123");
    for (int n = 1; n <= 81; ++n)
        EXPECT_EQ(board.cell(n).kind, ckOpen);
    EXPECT_EQ(board.cell(1).options, allOptions) << "options are never touched";
}

TEST_F(SolveTest, UniquePuzzleThenNoSolutionThenUnchanged)
{
    std::string givens = solution;
    for (int n : {1, 12, 23, 40, 41, 50, 66, 77, 81})
        givens[n - 1] = '.';
    board = boardOf(givens);
    EXPECT_EQ(click(), ssFound);
    EXPECT_EQ(puzzleText(board), solution);
    EXPECT_EQ(click(), ssExhausted);
    EXPECT_EQ(puzzleText(board), puzzleText(boardOf(givens))) << "open cells emptied again";
    const TBoard after = board;
    EXPECT_EQ(click(), ssExhausted);
    EXPECT_EQ(board, after);
}

TEST_F(SolveTest, NoSolutionLeavesTheBoard)
{
    board = boardOf(".12345678" + std::string(27, '.') + "9" + std::string(44, '.'));
    const TBoard before = board;
    EXPECT_EQ(click(), ssExhausted);
    EXPECT_EQ(board, before);
}

TEST_F(SolveTest, FullBoardIsItsOwnOnlySolutionEvenWhenItConflicts)
{
    board = boardOf(std::string(81, '5')); // nothing is tested
    EXPECT_EQ(click(), ssFound);
    EXPECT_EQ(click(), ssExhausted);
}

TEST_F(SolveTest, TwoSolutionsInOrder)
{
    // a rectangle of 1s and 2s can be swapped: two solutions
    std::string givens = solution;
    // cells holding 9,1 in row 1 (columns 7, 8) and 4,9 ... choose a swap pair
    // found by the search itself: open cells 8, 9, 17, 18 (1 2 / 4 8)
    for (int n : {8, 9, 17, 18})
        givens[n - 1] = '.';
    board = boardOf(givens);
    std::vector<std::string> found;
    while (click() == ssFound)
        found.push_back(puzzleText(board));
    ASSERT_FALSE(found.empty());
    EXPECT_TRUE(std::is_sorted(found.begin(), found.end()));
    EXPECT_EQ(found.front(), solution);
}

// The count behind "check" and the generator: the fast engine takes boards
// whose digits agree and leave no hole, and declines the rest, which the
// general check then counts.
TEST(CountFillings, CountsTheBoardsItTakesAndDeclinesTheRest)
{
    std::string unique = solution;
    for (int n : {1, 12, 23, 40, 41, 50, 66, 77, 81})
        unique[std::size_t(n - 1)] = '.';
    // row 1 lacks only the 9, and the 9 below its last cell blocks it
    const std::string noFilling = "12345678.........9" + std::string(63, '.');
    const std::string conflicting = "11" + std::string(79, '.');
    TBoard withDigitInOpenCell = boardOf(unique);
    withDigitInOpenCell.cell(1).digit = 5;
    TBoard withEmptyGiven = boardOf(unique);
    withEmptyGiven.cell(1).kind = ckOriginal;

    const struct {
        const char *what;
        TBoard board;
        int limit;
        std::optional<int> count;
    } cases[] = {
        {"empty board, up to the limit", boardOf(std::string(81, '.')), 5, 5},
        {"one solution", boardOf(unique), 2, 1},
        {"full board", boardOf(solution), 2, 1},
        {"digits that agree but leave a cell nothing", boardOf(noFilling), 2, 0},
        {"conflicting digits", boardOf(conflicting), 2, std::nullopt},
        {"an open cell that holds a digit", withDigitInOpenCell, 2, std::nullopt},
        {"a given without a digit", withEmptyGiven, 2, std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(countFillings(c.board, c.limit), c.count) << c.what;
}

TEST_F(SolveTest, ResumeAfterATypedDigitKeepsItFixed)
{
    clearCells(board);
    EXPECT_EQ(click(), ssFound); // 123456789 / 456789123 / ...
    // the player types another option into cell 81 and cell 2: they become
    // player digits, and the search goes on around them
    board.cell(2).kind = ckPlayer;
    board.cell(2).digit = 5;
    TBoard reference = board;
    ASSERT_EQ(plainBacktrackStep(reference, ssFound, 50'000'000), std::optional(click()));
    EXPECT_EQ(board, reference);
    EXPECT_EQ(board.cell(2).digit, 5);
}

TEST_F(SolveTest, GivensThatNeedTenOfADigitAreRefutedAtOnce)
{
    // two 2s in column 9: the columns want ten 2s, the rows have room for
    // nine; single options alone would search for a very long time
    board = boardOf("......4..........8........2..............7...........2.4.........................");
    const TBoard before = board;
    EXPECT_EQ(click(), ssExhausted);
    EXPECT_EQ(board, before);
}

TEST_F(SolveTest, CancelledSearchThrows)
{
    board = boardOf("6...9...1.54......9.........4..4.............3...........................6..6....");
    std::atomic<bool> cancel{false};
    std::thread stopper([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        cancel = true;
    });
    TSearchStop stop(&cancel);
    EXPECT_THROW(backtrackStep(board, ssStart, &stop), TSearchCancelled);
    stopper.join();
}

TEST_F(SolveTest, SearchBudgetEndsALongSearch)
{
    board = boardOf("6...9...1.54......9.........4..4.............3...........................6..6....");
    TSearchStop stop(nullptr, 100'000);
    EXPECT_THROW(backtrackStep(board, ssStart, &stop), TSearchCancelled);
}

// The fast search against the plain one: same states, same boards.
class DifferentialTest : public ::testing::Test {
protected:
    // clicks both searches up to `clicks` times; between clicks `change`
    // may edit both boards the same way
    void compare(const TBoard &start, int clicks,
                 const std::function<void(TBoard &, std::mt19937 &)> &change = {})
    {
        TBoard fast = start;
        TBoard plain = start;
        TSolveState fastState = ssStart;
        TSolveState plainState = ssStart;
        int solutions = 0; // found by the plain search on the unchanged board
        for (int i = 0; i < clicks; ++i) {
            const auto expected = plainBacktrackStep(plain, plainState, budget);
            if (!expected) {
                ++skipped;
                return;
            }
            plainState = *expected;
            if (!change && plainState == ssFound)
                ++solutions;
            // the count up to two, however it counts, agrees with the clicks
            if (!change && (i == 1 || plainState == ssExhausted)) {
                EXPECT_EQ(countSolutionsToTwo(start), std::min(solutions, 2)) << puzzleText(start);
            }
            fastState = backtrackStep(fast, fastState);
            ASSERT_EQ(fastState, plainState) << puzzleText(start) << " click " << i;
            ASSERT_EQ(fast, plain) << puzzleText(start) << " click " << i << "\nfast  " << puzzleText(fast)
                                   << "\nplain " << puzzleText(plain);
            ++compared;
            if (plainState == ssExhausted)
                return;
            if (change) {
                std::mt19937 a(rng()), b = a;
                change(fast, a);
                change(plain, b);
            }
        }
    }
    TBoard randomBoard(int givens, bool conflicting)
    {
        TBoard b = boardOf(solution);
        // relabel digits and swap bands for variety
        std::array<int, 10> relabel{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        std::shuffle(relabel.begin() + 1, relabel.end(), rng);
        TBoard out;
        clearCells(out);
        std::vector<int> cells(81);
        std::iota(cells.begin(), cells.end(), 1);
        std::shuffle(cells.begin(), cells.end(), rng);
        for (int i = 0; i < givens; ++i) {
            const int n = cells[i];
            const int d = conflicting && rng() % 4 == 0 ? int(rng() % 9 + 1) : relabel[b.cell(n).digit];
            out.cell(n) = {TByte(rng() % 3 == 0 ? ckPlayer : ckOriginal), TByte(d), 0};
        }
        recalcOptions(out);
        return out;
    }

    std::mt19937 rng{20261215};
    long long budget = 3'000'000;
    int compared = 0;
    int skipped = 0;
};

TEST_F(DifferentialTest, RandomPartialBoards)
{
    for (int i = 0; i < 400; ++i)
        compare(randomBoard(int(rng() % 60), false), 4);
    EXPECT_GT(compared, 1000);
}

TEST_F(DifferentialTest, ConflictingGivens)
{
    for (int i = 0; i < 300; ++i)
        compare(randomBoard(int(rng() % 40 + 5), true), 3);
    EXPECT_GT(compared, 300);
}

TEST_F(DifferentialTest, BoardsChangedBetweenClicks)
{
    auto change = [](TBoard &b, std::mt19937 &r) {
        for (int edits = int(r() % 3); edits >= 0; --edits) {
            const int n = int(r() % 81) + 1;
            TCell &c = b.cell(n);
            switch (r() % 4) {
            case 0: // a deleted digit: an empty open cell in the middle
                c = {ckOpen, 0, c.options};
                break;
            case 1: // a typed digit
                c = {ckPlayer, TByte(r() % 9 + 1), c.options};
                break;
            case 2: // a digit of the open cell changed by hand
                if (c.kind == ckOpen)
                    c.digit = TByte(r() % 10);
                break;
            default: // a new given
                c = {ckOriginal, TByte(r() % 9 + 1), c.options};
                break;
            }
        }
    };
    for (int i = 0; i < 300; ++i)
        compare(randomBoard(int(rng() % 35), false), 5, change);
    EXPECT_GT(compared, 500);
}

TEST_F(DifferentialTest, StaleDigitsInOpenCellsAtTheStart)
{
    for (int i = 0; i < 200; ++i) {
        TBoard b = randomBoard(int(rng() % 30 + 10), false);
        // in the first rows, so that the plain search gets past them soon
        for (int k = 0; k < 3; ++k) {
            TCell &c = b.cell(int(rng() % 27) + 1);
            if (c.kind == ckOpen)
                c.digit = TByte(rng() % 9 + 1);
        }
        compare(b, 3);
    }
    EXPECT_GT(compared, 150);
}

TEST_F(DifferentialTest, RealPuzzlesWithSeveralSolutions)
{
    const auto puzzles = readPuzzles("top.txt", 60);
    ASSERT_FALSE(puzzles.empty()) << "no puzzles in " << SUDOKU_DATA_DIR;
    budget = 30'000'000;
    for (const std::string &p : puzzles) {
        // the search order makes the first few givens matter most: drop
        // givens from the end to get puzzles with many solutions
        std::string loose = p;
        int dropped = 0;
        for (int n = 80; n >= 0 && dropped < 4; --n)
            if (loose[n] != '.' && loose[n] != '0') {
                loose[n] = '.';
                ++dropped;
            }
        compare(boardOf(p), 2);
        compare(boardOf(loose), 6);
    }
    EXPECT_GT(compared, 60);
    std::cout << "compared " << compared << " clicks, skipped " << skipped << " boards\n";
}

} // namespace
} // namespace sudoku::test

namespace sudoku::test {
namespace {

// Golden solve sequences for boards that no puzzle file or line can hold:
// digits left in open cells from before the search (the plain search counts
// them until it overwrites or empties the cell). Five clicks each, compared
// whole with tests/cli/golden/solve_old_digits.expected.
TEST(SolveGolden, OldDigitsInOpenCells)
{
    const struct {
        const char *givens;
        std::vector<std::pair<int, int>> oldDigits; // cell, digit
    } boards[] = {
        {"534..8912672195348198342567859..1423426853791713924856961537284287419635345286179", {{4, 6}, {5, 7}}},
        {"123456789........................................................................", {{10, 7}, {20, 5}}},
        {"4...3.......6..8..........1....5..9..8....6...7.2........1.27..5.3....4.9........", {{2, 9}, {3, 6}}},
    };
    std::string got;
    for (const auto &b : boards) {
        TBoard board = boardOf(b.givens);
        for (const auto &[n, d] : b.oldDigits)
            board.cell(n).digit = TByte(d); // kind stays open
        TSolveState state = ssStart;
        for (int click = 0; click < 5 && state != ssExhausted; ++click) {
            state = backtrackStep(board, state);
            got += state == ssFound ? puzzleText(board) : std::string("no solution");
            got += '\n';
        }
        got += "--\n";
    }
    std::ifstream in(std::string(SUDOKU_GOLDEN_DIR) + "/solve_old_digits.expected");
    const std::string expected((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (expected.empty())
        std::cout << got; // to make the file
    EXPECT_EQ(got, expected);
}

} // namespace
} // namespace sudoku::test
