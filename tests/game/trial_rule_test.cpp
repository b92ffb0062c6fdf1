#include "recording_view.h"

#include <gtest/gtest.h>

namespace sudoku::test {
namespace {

const char *const solution =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

// Every cell holds its solution digit as its single option, but for a few.
TBoard singlesBoard()
{
    TBoard board;
    clearCells(board);
    for (int n = 1; n <= 81; ++n)
        board.cell(n).options = optionBit(solution[n - 1] - '0');
    return board;
}

TOptionSet set(std::initializer_list<int> digits)
{
    TOptionSet s = 0;
    for (int d : digits)
        s |= optionBit(d);
    return s;
}

class TrialRuleTest : public ::testing::Test {
protected:
    TBoard board = singlesBoard();
    TRecordingView view;
    TAnalysis analysis{board, view};
};

TEST_F(TrialRuleTest, NothingToTryOnSingles)
{
    view.status = "kept";
    EXPECT_EQ(analysis.trialRule(), 0);
    EXPECT_TRUE(view.waits.empty());
    EXPECT_TRUE(view.marks.empty());
    EXPECT_EQ(view.status, "kept");
}

// Worked out by hand. Cell 1 (true 5) also has 3, cell 2 (true 3) also has
// 5, cell 74 (true 4) also has 5. Trying 3 in cell 1 empties cell 73 (the
// 3 of column 1) by the placement; the row pass then reaches row 9, where
// the single 5 of cell 75 strikes 5 from cell 74, and in the same choice
// the hidden test, counted before that strike, takes 5 from cell 75 too.
// Both 73 and 75 are empty; the later one is framed.
TEST_F(TrialRuleTest, WorkedExample)
{
    board.cell(1).options = set({3, 5});
    board.cell(2).options = set({3, 5});
    board.cell(74).options = set({4, 5});
    EXPECT_EQ(analysis.trialRule(), 1);
    ASSERT_EQ(view.waits.size(), 2u);
    EXPECT_EQ(view.waits[0].status,
              "column 1 row 1 option 3 --> zero option field    next: <spacebar>; exit:<escape>");
    EXPECT_EQ(view.waits[0].marks,
              (std::vector<std::string>{"cross 2 3", "cross 73 3", "cross 74 5", "cross 75 5", "bigdigit 1 3",
                                        "cellframe 75 red"}));
    EXPECT_EQ(view.waits[1].status, "    next: <spacebar>; exit:<escape>");
    EXPECT_EQ(board.cell(1).options, set({5})) << "only the trial digit is removed";
    EXPECT_EQ(board.cell(74).options, set({4, 5}));
    EXPECT_EQ(view.drawnCells, 81);
}

TEST_F(TrialRuleTest, EscapeDuringTheFirstWaitStillRemovesTheOption)
{
    board.cell(1).options = set({3, 5});
    board.cell(2).options = set({3, 5});
    board.cell(74).options = set({4, 5});
    view.atWait = [&](int wait) {
        if (wait == 0)
            view.stepFlags.stopFlag = 1;
    };
    EXPECT_EQ(analysis.trialRule(), 1);
    EXPECT_EQ(board.cell(1).options, set({5}));
}

TEST_F(TrialRuleTest, DepthIsTheOutermostLoop)
{
    // an empty board: no trial empties a cell at any depth
    clearCells(board);
    TAnalysis::TTrial trial;
    EXPECT_FALSE(analysis.findTrial(trial));

    // depth 1 finds the worked example even though cell 1 comes first
    board = singlesBoard();
    board.cell(1).options = set({3, 5});
    board.cell(2).options = set({3, 5});
    board.cell(74).options = set({4, 5});
    ASSERT_TRUE(analysis.findTrial(trial));
    EXPECT_EQ(trial.depth, 1);
    EXPECT_EQ(trial.cell, 1);
    EXPECT_EQ(trial.digit, 3);
    EXPECT_EQ(trial.emptyCell, 75);
}

} // namespace
} // namespace sudoku::test
