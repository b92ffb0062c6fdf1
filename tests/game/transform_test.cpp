// The moves that keep a sudoku a sudoku: a moved puzzle has the moved
// solution as its one solution, options follow their digits, and every part
// of a move is really drawn.
#include "game/search/solver.h"
#include "game/transform.h"
#include "recording_view.h"

#include <gtest/gtest.h>

#include <set>

namespace sudoku::test {
namespace {

TBoard solutionOf(TBoard board)
{
    EXPECT_EQ(backtrackStep(board, ssStart), ssFound);
    return board;
}

// every region holds the nine digits
bool validGrid(const TBoard &board)
{
    for (int r = 1; r <= regionCount; ++r) {
        TOptionSet seen = 0;
        for (int p = 1; p <= 9; ++p)
            seen |= optionBit(board.cell(regionCell(r, p)).digit);
        if (seen != allOptions)
            return false;
    }
    return true;
}

TEST(Transform, MovedPuzzleHasTheMovedSolution)
{
    const char *puzzles[] = {
        // trials at depth 3
        "98.7..6....5.9.........4.937.8...2...2.....3...62....8.6.3..7......5...1.....1.4.",
        // 17 givens
        "...8.1..........435............7.8........1...2..3....6......75..34........2..6..",
        // a medium one
        ".....7.95.....1...86..2.....2..73..85......6...3..49..3.5...41724................",
    };
    for (const char *text : puzzles) {
        const TBoard puzzle = boardOf(text);
        const TBoard solution = solutionOf(puzzle);
        for (std::uint64_t seed = 1; seed <= 12; ++seed) {
            TDraw draw(seed);
            const TTransform t = TTransform::random(draw);
            const TBoard moved = t.apply(puzzle);
            const TBoard movedSolution = t.apply(solution);
            ASSERT_TRUE(validGrid(movedSolution)) << text << " seed " << seed;
            EXPECT_EQ(countSolutionsToTwo(moved), 1) << text << " seed " << seed;
            EXPECT_EQ(solutionOf(moved), movedSolution) << text << " seed " << seed;
        }
    }
}

// The options of a moved board are the options computed afresh on it, and
// cell kinds move with their cells.
TEST(Transform, OptionsAndKindsFollowTheirCells)
{
    TBoard board = boardOf("98.7..6....5.9.........4.937.8...2...2.....3...62....8.6.3..7......5...1.....1.4.");
    board.cell(3) = {ckPlayer, 4, 0};
    recalcOptions(board);
    for (std::uint64_t seed : {3u, 4u, 5u}) {
        TDraw draw(seed);
        const TTransform t = TTransform::random(draw);
        TBoard moved = t.apply(board);
        EXPECT_EQ(moved.cell(t.cellTo(3)).kind, ckPlayer);
        EXPECT_EQ(moved.cell(t.cellTo(3)).digit, t.digitTo(4));
        TBoard fresh = moved;
        recalcOptions(fresh);
        EXPECT_EQ(moved, fresh) << seed;
    }
}

TEST(Transform, IdentityLeavesTheBoard)
{
    const TBoard board = boardOf("98.7..6....5.9.........4.937.8...2...2.....3...62....8.6.3..7......5...1.....1.4.");
    EXPECT_EQ(TTransform().apply(board), board);
}

TEST(Transform, SameSeedSameMove)
{
    TDraw a(77), b(77), c(78);
    const TTransform ta = TTransform::random(a);
    EXPECT_EQ(ta, TTransform::random(b));
    EXPECT_NE(ta, TTransform::random(c));
}

// Over many draws the first cell reaches every cell (bands, rows in a band,
// stacks, columns in a stack all reordered), digit 1 becomes every digit,
// and two cells of a row end up sometimes in one row, sometimes in one
// column (transposition).
TEST(Transform, EveryPartIsDrawn)
{
    std::set<int> cells, digits;
    bool sameRow = false, sameColumn = false;
    TDraw draw(5);
    for (int i = 0; i < 2000; ++i) {
        const TTransform t = TTransform::random(draw);
        cells.insert(t.cellTo(1));
        digits.insert(t.digitTo(1));
        const auto a = cellColumnRow(t.cellTo(1)), b = cellColumnRow(t.cellTo(2));
        sameRow |= a.row == b.row;
        sameColumn |= a.column == b.column;
    }
    EXPECT_EQ(cells.size(), std::size_t(cellCount));
    EXPECT_EQ(digits.size(), 9u);
    EXPECT_TRUE(sameRow);
    EXPECT_TRUE(sameColumn);
}

} // namespace
} // namespace sudoku::test
