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
    board.cell(1).options = optionsOf({3, 5});
    board.cell(2).options = optionsOf({3, 5});
    board.cell(74).options = optionsOf({4, 5});
    EXPECT_EQ(analysis.trialRule(), 1);
    ASSERT_EQ(view.waits.size(), 2u);
    EXPECT_EQ(view.waits[0].status,
              "column 1 row 1 option 3 --> zero option field    next: <spacebar>; exit:<escape>");
    EXPECT_EQ(view.waits[0].marks,
              (std::vector<std::string>{"cross 2 3", "cross 73 3", "cross 74 5", "cross 75 5", "bigdigit 1 3",
                                        "cellframe 75 red"}));
    EXPECT_EQ(view.waits[1].status, "    next: <spacebar>; exit:<escape>");
    EXPECT_EQ(board.cell(1).options, optionsOf({5})) << "only the trial digit is removed";
    EXPECT_EQ(board.cell(74).options, optionsOf({4, 5}));
    EXPECT_EQ(view.drawnCells, 81);
}

TEST_F(TrialRuleTest, EscapeDuringTheFirstWaitStillRemovesTheOption)
{
    board.cell(1).options = optionsOf({3, 5});
    board.cell(2).options = optionsOf({3, 5});
    board.cell(74).options = optionsOf({4, 5});
    view.atWait = [&](int wait) {
        if (wait == 0)
            view.stepFlags.stopFlag = 1;
    };
    EXPECT_EQ(analysis.trialRule(), 1);
    EXPECT_EQ(board.cell(1).options, optionsOf({5}));
}

TEST_F(TrialRuleTest, DepthIsTheOutermostLoop)
{
    // an empty board: no trial empties a cell at any depth
    clearCells(board);
    TAnalysis::TTrial trial;
    EXPECT_FALSE(analysis.findTrial(trial));

    // depth 1 finds the worked example even though cell 1 comes first
    board = singlesBoard();
    board.cell(1).options = optionsOf({3, 5});
    board.cell(2).options = optionsOf({3, 5});
    board.cell(74).options = optionsOf({4, 5});
    ASSERT_TRUE(analysis.findTrial(trial));
    EXPECT_EQ(trial.depth, 1);
    EXPECT_EQ(trial.cell, 1);
    EXPECT_EQ(trial.digit, 3);
    EXPECT_EQ(trial.emptyCell, 75);
}

} // namespace
} // namespace sudoku::test

namespace sudoku::test {
namespace {

// The trial search as the rule describes it, with nothing remembered
// between reductions: the reference for the cached search.
struct TReferenceTrial {
    bool found = false;
    int depth = 0, cell = 0, digit = 0, emptyCell = 0;
    std::array<TOptionSet, 82> options{}; // the copy the found trial left, by cell number
};

TReferenceTrial referenceTrial(const TBoard &board)
{
    TReferenceTrial result;
    std::array<TOptionSet, 82> copy{};
    TRegionBuf buf{};
    TOptionSet selection = 0;
    int emptyCell = 0;
    auto pass = [&](int kind, int s) {
        bool any = false;
        for (int i = 1; i <= 9; ++i) {
            const int region = i + 9 * kind;
            for (int p = 1; p <= 9; ++p)
                buf[p] = copy[regionCell(region, p)];
            const bool changed = reduceSubsets(buf, selection, s);
            if (changed)
                for (int p = 1; p <= 9; ++p) {
                    if (buf[p] == 0)
                        emptyCell = regionCell(region, p);
                    copy[regionCell(region, p)] = buf[p];
                }
            any = any || changed;
            if (emptyCell != 0)
                break;
        }
        return any || emptyCell != 0;
    };
    for (int s = 1; s <= 4; ++s)
        for (int n = 1; n <= 81; ++n) {
            const TOptionSet o = board.cell(n).options;
            if (optionCount(o) <= 1)
                continue;
            for (int d = 1; d <= 9; ++d) {
                if (!(o & optionBit(d)))
                    continue;
                for (int m = 1; m <= 81; ++m)
                    copy[m] = board.cell(m).options;
                const auto [c, r] = cellColumnRow(n);
                for (int m = 1; m <= 81; ++m) {
                    const auto [mc, mr] = cellColumnRow(m);
                    if (mc == c || mr == r || groupOf(m) == groupOf(n))
                        copy[m] &= TOptionSet(~optionBit(d));
                }
                copy[n] = optionBit(d);
                for (;;) {
                    bool changed = pass(0, s);
                    if (emptyCell == 0 && !changed) {
                        changed = pass(1, s);
                        if (emptyCell == 0 && !changed)
                            changed = pass(2, s);
                    }
                    if (emptyCell != 0 || !changed)
                        break;
                }
                if (emptyCell != 0) {
                    result = {true, s, n, d, emptyCell, copy};
                    return result;
                }
            }
        }
    return result;
}

// The cached trial search against the reference, on the boards the
// analysis of hard puzzles passes through.
TEST(TrialSearch, SameTrialsAsTheReference)
{
    const auto puzzles = readPuzzles("top.txt", 25);
    ASSERT_FALSE(puzzles.empty()) << "no puzzles in " << SUDOKU_DATA_DIR;
    int compared = 0;
    int found = 0;
    for (const std::string &p : puzzles) {
        TBoard board = boardOf(p);
        TRecordingView view;
        TAnalysis analysis(board, view);
        view.atWait = [&](int wait) {
            if (wait % 7 != 0) // every seventh board along the way
                return;
            const TReferenceTrial expected = referenceTrial(board);
            TBoard copy = board;
            TRecordingView quiet;
            TAnalysis other(copy, quiet);
            TAnalysis::TTrial trial;
            const bool got = other.findTrial(trial);
            ++compared;
            ASSERT_EQ(got, expected.found) << p << " wait " << wait;
            if (!got)
                return;
            ++found;
            EXPECT_EQ(trial.depth, expected.depth);
            EXPECT_EQ(trial.cell, expected.cell);
            EXPECT_EQ(trial.digit, expected.digit);
            EXPECT_EQ(trial.emptyCell, expected.emptyCell);
            for (int m = 1; m <= 81; ++m) {
                const auto [c, r] = cellColumnRow(m);
                ASSERT_EQ(other.trialEntry(c, r), expected.options[m]) << p << " cell " << m;
            }
        };
        analysis.runAnalysis();
    }
    EXPECT_GT(compared, 100);
    EXPECT_GT(found, 20);
}

} // namespace
} // namespace sudoku::test
