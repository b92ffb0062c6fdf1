#include "game/board.h"

#include <gtest/gtest.h>

namespace sudoku {
namespace {

TEST(IndexHelpers, CellNumbers)
{
    EXPECT_EQ(cellAt(1, 1), 1);
    EXPECT_EQ(cellAt(9, 1), 9);
    EXPECT_EQ(cellAt(1, 2), 10);
    EXPECT_EQ(cellAt(9, 9), 81);
    EXPECT_EQ(cellAt(0, 5), 0);
    EXPECT_EQ(cellAt(5, 0), 0);
    EXPECT_EQ(cellColumnRow(10).column, 1);
    EXPECT_EQ(cellColumnRow(10).row, 2);
    EXPECT_EQ(cellColumnRow(81).column, 9);
    EXPECT_EQ(cellColumnRow(81).row, 9);
    EXPECT_EQ(rowCell(2, 1), 10);
    EXPECT_EQ(columnCell(2, 3), 20);
}

TEST(IndexHelpers, Groups)
{
    const std::pair<int, int> groupsOfCells[] = {{1, 1}, {4, 2}, {28, 4}, {41, 5}, {81, 9}};
    for (auto [n, g] : groupsOfCells)
        EXPECT_EQ(groupOf(n), g) << "cell " << n;
    EXPECT_EQ(groupCell(5, 1), 31);
    EXPECT_EQ(groupCell(5, 5), 41);
    EXPECT_EQ(groupCell(9, 9), 81);
    EXPECT_EQ(groupColumn(6, 4), 7);
    EXPECT_EQ(groupRow(6, 4), 5);
}

TEST(IndexHelpers, BothGroupRoutesAgreeAndMatchGroupOf)
{
    for (int g = 1; g <= 9; ++g)
        for (int p = 1; p <= 9; ++p) {
            const int n = groupCell(g, p);
            EXPECT_EQ(n, cellAt(groupColumn(g, p), groupRow(g, p))) << g << "/" << p;
            EXPECT_EQ(groupOf(n), g);
        }
}

TEST(IndexHelpers, RegionsVisitEveryCellOncePerKind)
{
    for (int kind = 0; kind < 3; ++kind) {
        std::array<int, 82> seen{};
        for (int r = 1 + 9 * kind; r <= 9 + 9 * kind; ++r)
            for (int p = 1; p <= 9; ++p)
                ++seen[regionCell(r, p)];
        for (int n = 1; n <= 81; ++n)
            EXPECT_EQ(seen[n], 1) << "kind " << kind << " cell " << n;
    }
}

TEST(OptionCount, CountsOnlyDigitBits)
{
    EXPECT_EQ(optionCount(allOptions), 9);
    EXPECT_EQ(optionCount(0), 0);
    EXPECT_EQ(optionCount(0x0001), 0);
    EXPECT_EQ(optionCount(0xFC01), 0);
    EXPECT_EQ(optionCount(optionBit(3) | optionBit(7)), 2);
}

class BoardTest : public ::testing::Test {
protected:
    void SetUp() override { clearCells(board); }
    void put(int n, int d, TByte kind = ckOriginal) { board.cell(n) = TCell{kind, TByte(d), 0}; }
    TBoard board;
};

TEST_F(BoardTest, RecalcOnEmptyBoardGivesAllOptions)
{
    recalcOptions(board);
    for (int n = 1; n <= 81; ++n)
        EXPECT_EQ(board.cell(n).options, allOptions);
}

TEST_F(BoardTest, RecalcStrikesTheDigitFromItsPeersOnly)
{
    put(1, 5);
    recalcOptions(board);
    EXPECT_EQ(board.cell(1).options, optionBit(5));
    const TOptionSet without5 = allOptions & ~optionBit(5);
    for (int n : {2, 3, 4, 5, 6, 7, 8, 9, 10, 19, 28, 37, 46, 55, 64, 73, 11, 12, 20, 21})
        EXPECT_EQ(board.cell(n).options, without5) << "cell " << n;
    for (int n : {13, 14, 22, 29, 41, 81})
        EXPECT_EQ(board.cell(n).options, allOptions) << "cell " << n;
}

TEST_F(BoardTest, RecalcDependsOnDigitsAloneWhateverTheirKind)
{
    put(1, 1, ckOriginal);
    put(2, 2, ckPlayer);
    put(3, 3, ckOpen); // a digit of the solve command counts as well
    board.cell(40).options = 0; // earlier edits are discarded
    recalcOptions(board);
    EXPECT_EQ(board.cell(4).options, allOptions & ~(optionBit(1) | optionBit(2) | optionBit(3)));
    EXPECT_EQ(board.cell(40).options, allOptions);
}

TEST_F(BoardTest, CellWhosePeersHoldAllDigitsGetsTheEmptySet)
{
    // row 1 holds 1..4, column 1 holds 5..7, group 1 holds 8 and 9
    put(2, 1);
    put(3, 2);
    put(4, 3);
    put(5, 4);
    put(28, 5);
    put(37, 6);
    put(46, 7);
    put(11, 8);
    put(21, 9);
    recalcOptions(board);
    EXPECT_EQ(board.cell(1).options, 0);
}

TEST_F(BoardTest, ConflictingDigitsKeepTheirOwnOption)
{
    put(1, 5);
    put(9, 5);
    recalcOptions(board);
    EXPECT_EQ(board.cell(1).options, optionBit(5));
    EXPECT_EQ(board.cell(9).options, optionBit(5));
    EXPECT_FALSE(isSolved(board));
}

TEST_F(BoardTest, StrikePeersTouchesRowColumnAndGroupOnly)
{
    strikePeers(board, 41, optionBit(7));
    int struck = 0;
    for (int n = 1; n <= 81; ++n) {
        const auto [c, r] = cellColumnRow(n);
        const bool peer = c == 5 || r == 5 || groupOf(n) == 5;
        EXPECT_EQ(board.cell(n).options, peer ? allOptions & ~optionBit(7) : allOptions) << n;
        struck += peer;
    }
    EXPECT_EQ(struck, 21);
}

TEST_F(BoardTest, IsSolvedLooksAtRowOptionsOnly)
{
    // a Latin-square pattern that is no sudoku: rows and columns fine,
    // groups not; the check only reads rows
    for (int r = 1; r <= 9; ++r)
        for (int c = 1; c <= 9; ++c)
            board.at(c, r).options = optionBit((c + r - 2) % 9 + 1);
    EXPECT_TRUE(isSolved(board));

    board.at(1, 3).options = optionBit(1) | optionBit(2);
    board.at(2, 3).options = optionBit(2);
    EXPECT_FALSE(isSolved(board));
}

TEST_F(BoardTest, IsSolvedLetsEmptySetsPass)
{
    for (int r = 1; r <= 9; ++r)
        for (int c = 1; c <= 9; ++c)
            board.at(c, r).options = optionBit((c + r - 2) % 9 + 1);
    board.at(9, 2).options = 0; // eight distinct singles and one empty set
    for (int c = 1; c <= 9; ++c)
        board.at(c, 5).options = 0; // a row of nine empty sets
    EXPECT_TRUE(isSolved(board));
}

TEST_F(BoardTest, BoardFullCountsDigitsOfAnyKind)
{
    for (int n = 1; n <= 80; ++n)
        put(n, 1, TByte(n % 3));
    EXPECT_FALSE(boardFull(board));
    put(81, 1);
    EXPECT_TRUE(boardFull(board));
}

} // namespace
} // namespace sudoku
