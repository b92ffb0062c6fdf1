#include "game/puzzle_text.h"

#include <gtest/gtest.h>

namespace sudoku {
namespace {

TEST(PuzzleText, ReadsGivensRowByRow)
{
    const auto board = parsePuzzleText("5" + std::string(79, '.') + "9");
    ASSERT_TRUE(board);
    EXPECT_EQ(board->cell(1), (TCell{ckOriginal, 5, optionBit(5)}));
    EXPECT_EQ(board->cell(81).digit, 9);
    EXPECT_EQ(board->cell(2).kind, ckOpen);
    EXPECT_FALSE(board->cell(2).options & optionBit(5)) << "options recomputed";
}

TEST(PuzzleText, RejectsWhatIsNoPuzzle)
{
    for (const std::string &bad : {std::string(80, '.'), std::string(82, '.'), std::string(80, '.') + "x",
                                  std::string(80, '.') + " ", std::string()})
        EXPECT_FALSE(parsePuzzleText(bad)) << '"' << bad << '"';
    EXPECT_TRUE(parsePuzzleText(std::string(81, '0')));
}

TEST(PuzzleText, GridDrawingIsPassedOverWhenAllowed)
{
    std::string grid;
    for (int r = 0; r < 9; ++r) {
        grid += "|1 2 3|...|. . .|\n";
        if (r % 3 == 2)
            grid += "+-----+---+-----+\n";
    }
    EXPECT_FALSE(parsePuzzleText(grid));
    const auto board = parsePuzzleText(grid, true);
    ASSERT_TRUE(board);
    EXPECT_EQ(board->cell(10).digit, 1);
}

TEST(PuzzleText, WritesDigitsAndOptionallyOnlyGivens)
{
    TBoard board;
    clearCells(board);
    board.cell(1) = {ckOriginal, 4, 0};
    board.cell(2) = {ckPlayer, 6, 0};
    board.cell(81) = {ckOpen, 8, 0};
    EXPECT_EQ(puzzleText(board), "46" + std::string(78, '.') + "8");
    EXPECT_EQ(puzzleText(board, true), "4" + std::string(80, '.'));
}

} // namespace
} // namespace sudoku
