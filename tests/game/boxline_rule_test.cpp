#include "recording_view.h"

#include <gtest/gtest.h>

namespace sudoku::test {
namespace {

class BoxLineTest : public ::testing::Test {
protected:
    void SetUp() override { clearCells(board); }
    TBoard board;
    TRecordingView view;
    TAnalysis analysis{board, view};
};

TEST_F(BoxLineTest, EqualUnionsGiveNothing)
{
    view.status = "kept";
    for (int j = 1; j <= 9; ++j)
        for (int t = 1; t <= 3; ++t) {
            EXPECT_FALSE(analysis.rowTripleRule(t, j));
            EXPECT_FALSE(analysis.columnTripleRule(j, t));
        }
    EXPECT_TRUE(view.waits.empty());
    EXPECT_TRUE(view.marks.empty());
    EXPECT_EQ(view.status, "kept");
}

TEST_F(BoxLineTest, RowFourTripleTwo)
{
    // 7 is possible in row 4 only inside group 5: the rest of group 5 loses it
    for (int c : {1, 2, 3, 7, 8, 9})
        board.at(c, 4).options &= ~optionBit(7);
    board.at(5, 4) = {ckOriginal, 7, optionBit(7)}; // a given gets no frame
    EXPECT_TRUE(analysis.rowTripleRule(2, 4));
    ASSERT_EQ(view.waits.size(), 2u);
    EXPECT_EQ(view.waits[0].status, "row[4] triple[2]    next: <spacebar>; exit:<escape>");
    EXPECT_EQ(view.waits[0].marks,
              (std::vector<std::string>{"frame 31 7 green", "frame 33 7 green", "cross 40 7", "cross 41 7",
                                        "cross 42 7", "cross 49 7", "cross 50 7", "cross 51 7"}));
    EXPECT_EQ(view.waits[1].status, "    next: <spacebar>; exit:<escape>");
    for (int n : {40, 41, 42, 49, 50, 51})
        EXPECT_EQ(board.cell(n).options, allOptions & ~optionBit(7)) << n;
    EXPECT_EQ(board.cell(31).options, allOptions) << "the triple keeps its options";
    EXPECT_EQ(board.cell(43).options, allOptions) << "outside the group and the line";
    EXPECT_EQ(view.drawnCells, 81);
}

TEST_F(BoxLineTest, ColumnSevenTripleThree)
{
    // 3 is missing from the rest of group 9: the rest of column 7 loses it
    for (int n : {62, 63, 71, 72, 80, 81})
        board.cell(n).options &= ~optionBit(3);
    EXPECT_TRUE(analysis.columnTripleRule(7, 3));
    ASSERT_EQ(view.waits.size(), 2u);
    EXPECT_EQ(view.waits[0].status, "column[7] triple[3]    next: <spacebar>; exit:<escape>");
    EXPECT_EQ(view.waits[0].marks,
              (std::vector<std::string>{"cross 7 3", "cross 16 3", "cross 25 3", "cross 34 3", "cross 43 3",
                                        "cross 52 3", "frame 61 3 green", "frame 70 3 green",
                                        "frame 79 3 green"}));
    for (int n : {7, 16, 25, 34, 43, 52})
        EXPECT_EQ(board.cell(n).options, allOptions & ~optionBit(3)) << n;
}

TEST_F(BoxLineTest, DigitOnlyInTheTripleIsFramedButRemovesNothing)
{
    for (int n : {62, 63, 71, 72, 80, 81})
        board.cell(n).options &= ~optionBit(3);
    for (int n : {7, 16, 25, 34, 43, 52, 62, 63, 71, 72, 80, 81})
        board.cell(n).options &= ~optionBit(4); // 4 only in the triple
    EXPECT_TRUE(analysis.columnTripleRule(7, 3));
    const auto &marks = view.waits[0].marks;
    EXPECT_NE(std::find(marks.begin(), marks.end(), "frame 61 4 green"), marks.end());
    EXPECT_EQ(std::count_if(marks.begin(), marks.end(), [](const std::string &m) { return m.ends_with(" 4"); }),
              0);
}

TEST_F(BoxLineTest, EscapeDuringTheFirstWaitStillApplies)
{
    for (int c : {1, 2, 3, 7, 8, 9})
        board.at(c, 4).options &= ~optionBit(7);
    view.atWait = [&](int wait) {
        if (wait == 0)
            view.stepFlags.stopFlag = 1;
    };
    EXPECT_TRUE(analysis.rowTripleRule(2, 4));
    EXPECT_EQ(board.cell(40).options, allOptions & ~optionBit(7));
    EXPECT_EQ(view.status, "    next: <spacebar>; exit:<escape>");
}

} // namespace
} // namespace sudoku::test
