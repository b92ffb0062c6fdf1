// "Why not this digit?": one deduction that removes the option, found in the
// driver's order and shown and applied as its rule does.
#include "recording_view.h"

#include <gtest/gtest.h>

namespace sudoku::test {
namespace {

const std::string hard =
    "4...3.......6..8..........1....5..9..8....6...7.2........1.27..5.3....4.9........";

struct TCase {
    const char *what;
    int cell, digit;
    TDeductionKind kind;
    int size;  // subsets: the size; trials: the depth
    bool rows; // box-line: on a row
    const char *status;
};

class ExplanationTest : public ::testing::TestWithParam<TCase> {};

TEST_P(ExplanationTest, OneDeductionRemovesTheOption)
{
    const TCase &c = GetParam();
    TBoard board = boardOf(hard);
    const TBoard before = board;
    TRecordingView view;
    TAnalysis analysis(board, view);
    ASSERT_TRUE(analysis.explainOption(c.cell, c.digit)) << c.what;

    ASSERT_EQ(view.deductions.size(), 1u) << "one deduction, nothing more";
    const TDeduction &found = view.deductions[0];
    EXPECT_EQ(found.kind, c.kind);
    if (c.kind == dkTrial) {
        EXPECT_EQ(found.depth, c.size);
        EXPECT_EQ(found.cell, c.cell);
        EXPECT_EQ(found.digit, c.digit);
    } else if (c.kind == dkBoxLine) {
        EXPECT_EQ(found.rows, c.rows);
    } else {
        EXPECT_EQ(found.size, c.size);
    }
    // the rule's own two waits: the finding, then the hint after applying it
    ASSERT_EQ(view.waits.size(), 2u);
    EXPECT_EQ(view.waits[0].status.substr(0, std::string(c.status).size()), c.status);
    EXPECT_EQ(view.waits[1].status, "    next: <spacebar>; exit:<escape>");

    EXPECT_FALSE(board.cell(c.cell).options & optionBit(c.digit));
    for (int n = 1; n <= 81; ++n) {
        const TCell &now = board.cell(n);
        const TCell &was = before.cell(n);
        ASSERT_EQ(now.digit, was.digit);
        ASSERT_EQ(now.options & ~was.options, 0) << "only removals, cell " << n;
    }
}

TEST_P(ExplanationTest, EscapeAtTheFindingLeavesTheOptions)
{
    const TCase &c = GetParam();
    TBoard board = boardOf(hard);
    const TBoard before = board;
    TRecordingView view;
    view.atWait = [&](int) { view.stepFlags.stopFlag = 1; };
    TAnalysis analysis(board, view);
    EXPECT_TRUE(analysis.explainOption(c.cell, c.digit));
    EXPECT_EQ(view.waits.size(), 1u);
    EXPECT_EQ(board, before);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ExplanationTest,
    ::testing::Values(
        TCase{"hidden single", 75, 1, dkHidden, 1, false,
              "group 7:  Fields[1,2,3,4,5,6,7,8] (only field for option)"},
        TCase{"naked triple", 59, 4, dkNaked, 3, false, "row 7:  Fields[1,2,3]    next"},
        TCase{"box-line on a row", 77, 7, dkBoxLine, 0, true, "row[8] triple[2]"},
        TCase{"box-line on a column", 3, 5, dkBoxLine, 0, false, "column[2] triple[1]"},
        TCase{"trial at depth 1", 2, 1, dkTrial, 1, false, "column 2 row 1 option 1 --> zero option field"},
        TCase{"trial at depth 2", 2, 2, dkTrial, 2, false, "column 2 row 1 option 2 --> zero option field"},
        TCase{"trial at depth 4", 29, 4, dkTrial, 4, false, "column 2 row 4 option 4 --> zero option field"}),
    [](const auto &info) {
        std::string name = info.param.what;
        for (char &ch : name)
            if (ch == ' ' || ch == '-')
                ch = '_';
        return name;
    });

TEST(Explanation, NoReasonChangesNothing)
{
    // 5 is not the solution of cell 2, but nothing up to a depth-4 trial shows it
    TBoard board = boardOf(hard);
    const TBoard before = board;
    TRecordingView view;
    TAnalysis analysis(board, view);
    EXPECT_FALSE(analysis.explainOption(2, 5));
    EXPECT_TRUE(view.waits.empty());
    EXPECT_TRUE(view.marks.empty());
    EXPECT_EQ(view.status, "no reason found against option 5");
    EXPECT_EQ(board, before);
}

// A selection whose cells and the rest of its region hold fewer than nine
// options between them (e + f <= 8) is a missing-options report, which
// explains nothing; at nine it is a finding like any other.
TEST(Explanation, MissingOptionsBoundary)
{
    const std::string otherRows = [] {
        std::string fields;
        for (int n = 10; n <= 81; ++n)
            fields += " 123456789";
        return fields;
    }();
    // row 1: a naked single 1 in cell 1; the other cells hold 1 to 8 (e + f =
    // 9), or only 1 to 7 (e + f = 8)
    const auto rowOne = [&](const char *others) {
        std::string fields = "1";
        for (int n = 2; n <= 9; ++n)
            fields += std::string(" ") + others;
        return optionsBoard(fields + otherRows);
    };
    {
        TBoard board = rowOne("12345678");
        TRecordingView view;
        TAnalysis analysis(board, view);
        ASSERT_TRUE(analysis.explainOption(2, 1));
        ASSERT_FALSE(view.deductions.empty());
        EXPECT_EQ(view.deductions[0].kind, dkNaked);
        EXPECT_EQ(view.deductions[0].size, 1);
        EXPECT_EQ(view.deductions[0].region, 1);
    }
    {
        TBoard board = rowOne("1234567");
        TRecordingView view;
        TAnalysis analysis(board, view);
        analysis.explainOption(2, 1);
        for (const TDeduction &found : view.deductions)
            EXPECT_FALSE(found.kind == dkNaked && found.size == 1 && found.region == 1)
                << "the single of cell 1 stands in a row with options missing";
    }
}

} // namespace
} // namespace sudoku::test
