/*
 * Checks the search for naked and hidden subsets in one region at three levels: the walk over
 * choices of k positions, the reduction of a nine-position buffer, and the analysis step that
 * shows a finding on a recording view before changing the board. The step tests set cell options,
 * run one size on one region, then compare the recorded waits and marks with the cells left
 * behind. The last two parts use random buffers with fixed seeds to compare the cached reduction
 * with the direct one, and the direct one with a plain walk over the choices.
 */
#include "game/analysis/reduction_cache.h"
#include "recording_view.h"

#include <algorithm>
#include <random>

#include <gtest/gtest.h>

namespace sudoku::test {
namespace {

// Lists the positions in ascending order, so comparing two of these vectors compares the choices
// lexicographically.
std::vector<int> positionsOf(TOptionSet s)
{
    std::vector<int> p;
    for (int i = 1; i <= 9; ++i)
        if (s & optionBit(i))
            p.push_back(i);
    return p;
}

TEST(NextSelection, PairsInLexicographicOrder)
{
    TOptionSet sel = 0;
    firstSelection(sel, 2);
    std::vector<std::vector<int>> seen{positionsOf(sel)};
    while (nextSelection(sel, 2))
        seen.push_back(positionsOf(sel));
    ASSERT_EQ(seen.size(), 36u);
    // Eight pairs start with 1 and fill steps 0 to 7, so {2,3} comes at step 8; the seven pairs
    // starting with 2 end at step 14, and {3,4} follows at 15.
    const std::pair<int, std::vector<int>> expected[] = {
        {0, {1, 2}}, {1, {1, 3}}, {2, {1, 4}}, {7, {1, 9}}, {8, {2, 3}},
        {9, {2, 4}}, {14, {2, 9}}, {15, {3, 4}}, {35, {8, 9}}};
    for (const auto &[step, positions] : expected)
        EXPECT_EQ(seen[step], positions) << "step " << step;
    EXPECT_EQ(positionsOf(sel), (std::vector<int>{8, 9})) << "the last choice stays";
}

TEST(NextSelection, EveryChoiceOnceForEachSize)
{
    // Indexed by k: the number of ways to choose k of 9 positions. Entry 0 only pads the array, as
    // the loop starts at 1.
    const int choices[] = {0, 9, 36, 84, 126};
    for (int k = 1; k <= 4; ++k) {
        TOptionSet sel = 0;
        firstSelection(sel, k);
        std::vector<TOptionSet> seen{sel};
        while (nextSelection(sel, k))
            seen.push_back(sel);
        EXPECT_EQ(int(seen.size()), choices[k]) << k;
        // The order is that of the position lists, not of the set's numeric value: {2,3} is 4 + 8
        // = 12 and {1,4} is 2 + 16 = 18, yet {1,4} must come first.
        EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end(), [](TOptionSet a, TOptionSet b) {
            return positionsOf(a) < positionsOf(b);
        }));
        // Position i is bit i, so for k = 2 the mask clears bits 0 to 7 and leaves {8,9}. The
        // failed last call must not have moved the selection.
        EXPECT_EQ(sel, TOptionSet(allOptions & ~((1u << (10 - k)) - 1))) << "last is {10-k..9}";
        for (TOptionSet s : seen)
            EXPECT_EQ(optionCount(s), k);
    }
    TOptionSet sel = 0;
    firstSelection(sel, 3);
    nextSelection(sel, 3);
    EXPECT_EQ(positionsOf(sel), (std::vector<int>{1, 2, 4}));
}

TEST(ReduceSubsets, LaterOfTwoEqualSinglesLosesIt)
{
    // Index 0 is not a position; the digits sit at 1 to 9. Choice {2} strikes 7 everywhere else,
    // which empties position 5 before its own turn, so position 5 can no longer strike the 7 from
    // position 2.
    TRegionBuf buf{0, optionsOf({1, 2, 3}), optionsOf({7}), optionsOf({1, 2, 3, 4}), optionsOf({4, 5, 6}), optionsOf({7}),
                   optionsOf({5, 6, 8}), optionsOf({1, 8, 9}), optionsOf({2, 9}), optionsOf({3, 6})};
    const TRegionBuf before = buf;
    TOptionSet sel = 0;
    EXPECT_TRUE(reduceSubsets(buf, sel, 1));
    EXPECT_EQ(buf[5], 0);
    EXPECT_EQ(buf[2], optionsOf({7}));
    for (int p : {1, 3, 4, 6, 7, 8, 9})
        EXPECT_EQ(buf[p], before[p]) << p;
}

TEST(ReduceSubsets, NothingToDoLeavesTheBuffer)
{
    // With every option everywhere, any k positions hold 9 digits rather than k, and the others
    // hold 9 rather than 9 - k, so neither kind of subset applies.
    TRegionBuf buf{};
    for (int p = 1; p <= 9; ++p)
        buf[p] = allOptions;
    for (int k = 1; k <= 4; ++k) {
        TOptionSet sel = 0;
        EXPECT_FALSE(reduceSubsets(buf, sel, k)) << k;
    }
    for (int p = 1; p <= 9; ++p)
        EXPECT_EQ(buf[p], allOptions);
}

// Runs a single analysis step on a full board. The second argument of subsetStep numbers the
// regions: 1 to 9 are rows, 10 to 18 columns and 19 to 27 groups, so 13 is column 4 and 23 is
// group 5.
class SubsetStepTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        clearCells(board); // every cell all options
    }
    TBoard board;
    TRecordingView view;
    // Declared after board and view because members are built in that order and this one takes
    // both. Changes a test makes to the board later are seen by the step.
    TAnalysis analysis{board, view};
};

TEST_F(SubsetStepTest, MissingOptionsAtTheFirstChoice)
{
    // The first choice of size 1 is this cell alone, with no digit for its one place. The step
    // reports that and returns true after a single wait, without marks or repainting.
    board.cell(1).options = 0;
    EXPECT_TRUE(analysis.subsetStep(1, 1));
    ASSERT_EQ(view.waits.size(), 1u);
    EXPECT_EQ(view.waits[0].status, "missing options  row 1:");
    EXPECT_TRUE(view.waits[0].marks.empty());
    EXPECT_EQ(view.drawnCells, 0);
}

TEST_F(SubsetStepTest, RegionWithTooFewDigits)
{
    for (int p = 1; p <= 9; ++p)
        board.cell(columnCell(4, p)).options = optionsOf({1, 2});
    EXPECT_TRUE(analysis.subsetStep(1, 13));
    ASSERT_EQ(view.waits.size(), 1u);
    EXPECT_EQ(view.waits[0].status, "missing options  column 4:");
}

// Eight digits in all, the first cell's apart from the rest's: e + f is
// exactly 8 at the first choice, which must report the missing option
// before the second choice could show its naked single.
TEST_F(SubsetStepTest, MissingOptionsWhenTheTwoUnionsJustFail)
{
    // The first cell gives 1 digit and the other eight give 2 to 8, so 1 + 7 = 8 and the 9 is
    // absent. The second choice would be {2}, which could be struck from position 3.
    const TOptionSet row[] = {optionsOf({1}), optionsOf({2}), optionsOf({2, 3}),
                              optionsOf({4}), optionsOf({5}), optionsOf({6}),
                              optionsOf({7}), optionsOf({8}), optionsOf({3, 8})};
    for (int p = 1; p <= 9; ++p)
        board.cell(rowCell(1, p)).options = row[p - 1];
    EXPECT_TRUE(analysis.subsetStep(1, 1));
    ASSERT_EQ(view.waits.size(), 1u);
    EXPECT_EQ(view.waits[0].status, "missing options  row 1:");
}

TEST_F(SubsetStepTest, NakedSingleInRowFour)
{
    board.cell(30).options = optionBit(5); // row 4, position 3
    EXPECT_TRUE(analysis.subsetStep(1, 4));
    // A finding waits twice: first with the marks shown and the options still unchanged, then
    // again once the removals are made.
    ASSERT_EQ(view.waits.size(), 2u);
    EXPECT_EQ(view.waits[0].status,
              "row 4:  Fields[3] (field with single option)    next: <spacebar>; exit:<escape>");
    EXPECT_EQ(view.waits[0].marks,
              (std::vector<std::string>{"cross 28 5", "cross 29 5", "frame 30 5 green", "cross 31 5",
                                        "cross 32 5", "cross 33 5", "cross 34 5", "cross 35 5",
                                        "cross 36 5"}));
    EXPECT_EQ(view.waits[1].status, "    next: <spacebar>; exit:<escape>");
    for (int n = 28; n <= 36; ++n)
        EXPECT_EQ(board.cell(n).options, n == 30 ? optionBit(5) : allOptions & ~optionBit(5)) << n;
    // Cell 37 shares group 4 with cell 30, but the step only removes options within the region it
    // was asked about.
    EXPECT_EQ(board.cell(37).options, allOptions);
    EXPECT_EQ(view.drawnCells, 9) << "the region is repainted";
}

TEST_F(SubsetStepTest, HiddenSingleInColumnTwo)
{
    for (int p = 1; p <= 9; ++p)
        board.cell(columnCell(2, p)).options = allOptions & ~optionBit(9);
    // The other eight cells hold just the 8 digits 1 to 8, which is 9 - k for k = 1. Those digits
    // are struck here, so {1,2,9} becomes {9}; the status lists the eight cells, not this one.
    board.cell(columnCell(2, 6)).options = optionsOf({1, 2, 9});
    EXPECT_TRUE(analysis.subsetStep(1, 11));
    ASSERT_EQ(view.waits.size(), 2u);
    EXPECT_EQ(view.waits[0].status, "column 2:  Fields[1,2,3,4,5,7,8,9] (only field for option)"
                                    "    next: <spacebar>; exit:<escape>");
    EXPECT_EQ(view.waits[0].marks,
              (std::vector<std::string>{"cross 47 1", "cross 47 2", "frame 47 9 green"}));
    EXPECT_EQ(board.cell(47).options, optionsOf({9}));
}

TEST_F(SubsetStepTest, NakedPairInGroupFive)
{
    board.cell(groupCell(5, 2)).options = optionsOf({3, 4});
    board.cell(groupCell(5, 7)).options = optionsOf({3, 4});
    EXPECT_TRUE(analysis.subsetStep(2, 23));
    ASSERT_EQ(view.waits.size(), 2u);
    // For a naked subset the status lists the chosen positions themselves. The explanation in
    // brackets seen with singles does not appear for a pair.
    EXPECT_EQ(view.waits[0].status, "group 5:  Fields[2,7]    next: <spacebar>; exit:<escape>");
    for (int p = 1; p <= 9; ++p) {
        const TOptionSet o = board.cell(groupCell(5, p)).options;
        EXPECT_EQ(o, p == 2 || p == 7 ? optionsOf({3, 4}) : allOptions & ~optionsOf({3, 4})) << p;
    }
}

TEST_F(SubsetStepTest, HiddenPairListsTheSevenOtherPositions)
{
    for (int p = 1; p <= 9; ++p)
        board.cell(groupCell(5, p)).options = optionsOf({3, 4, 5, 6, 7, 8, 9});
    // The seven other cells hold the 7 digits 3 to 9, which is 9 - 2. Striking those leaves {1,2}
    // in both cells, at the cost of the 3 here and the 4 in position 7.
    board.cell(groupCell(5, 2)).options = optionsOf({1, 2, 3});
    board.cell(groupCell(5, 7)).options = optionsOf({1, 2, 4});
    EXPECT_TRUE(analysis.subsetStep(2, 23));
    ASSERT_EQ(view.waits.size(), 2u);
    EXPECT_EQ(view.waits[0].status, "group 5:  Fields[1,3,4,5,6,8,9]    next: <spacebar>; exit:<escape>");
    EXPECT_EQ(view.waits[0].marks,
              (std::vector<std::string>{"frame 32 1 green", "frame 32 2 green", "cross 32 3",
                                        "frame 49 1 green", "frame 49 2 green", "cross 49 4"}));
    EXPECT_EQ(board.cell(32).options, optionsOf({1, 2}));
    EXPECT_EQ(board.cell(49).options, optionsOf({1, 2}));
}

TEST_F(SubsetStepTest, NakedSubsetThatRemovesNothingIsNoFindingAndSkipsTheHiddenTest)
{
    // position 1 alone has 1: a naked single with nothing to remove, whose
    // other cells would also pass the hidden count
    for (int p = 1; p <= 9; ++p)
        board.cell(rowCell(2, p)).options = allOptions & ~optionBit(1);
    board.cell(rowCell(2, 1)).options = optionsOf({1});
    EXPECT_FALSE(analysis.subsetStep(1, 2));
    EXPECT_TRUE(view.waits.empty());
}

TEST_F(SubsetStepTest, DistinctSinglesGiveNothingForAnySize)
{
    // Any k of these cells hold exactly k digits and the rest hold the other 9 - k, so both counts
    // match at every choice, but there is nothing to strike.
    for (int p = 1; p <= 9; ++p)
        board.cell(rowCell(6, p)).options = optionBit(p);
    for (int k = 1; k <= 4; ++k)
        EXPECT_FALSE(analysis.subsetStep(k, 6)) << k;
    EXPECT_TRUE(view.waits.empty());
    EXPECT_TRUE(view.marks.empty());
}

TEST_F(SubsetStepTest, StopFlagEndsTheSearchAfterTheFirstChoice)
{
    board.cell(30).options = optionBit(5); // a finding at the third choice
    view.stepFlags.stopFlag = 1;
    EXPECT_FALSE(analysis.subsetStep(1, 4));
    EXPECT_TRUE(view.waits.empty());
    // Cell 28 is position 1, and the first choice is examined before the flag ends the search, so
    // the finding is still made.
    board.cell(28).options = optionBit(5); // now at the first choice
    EXPECT_TRUE(analysis.subsetStep(1, 4));
}

TEST_F(SubsetStepTest, FindingIsAppliedWhateverEndedTheFirstWait)
{
    board.cell(30).options = optionBit(5);
    view.atWait = [&](int wait) {
        if (wait == 0) {
            view.stepFlags.stopFlag = 1;
            // Were the options from before the wait written back, this change would be lost and
            // the cell would end with every digit but 5.
            board.cell(35).options = optionsOf({2, 5}); // changed by input after the stop
        }
    };
    EXPECT_TRUE(analysis.subsetStep(1, 4));
    EXPECT_EQ(view.waits.size(), 2u);
    EXPECT_EQ(board.cell(31).options, allOptions & ~optionBit(5));
    EXPECT_EQ(board.cell(35).options, optionsOf({2})) << "the cells are read again before applying";
}

} // namespace
} // namespace sudoku::test

namespace sudoku::test {
namespace {

// The cache must give exactly what the reduction gives, for every size:
// the same buffer reduced for several sizes one after the other, on enough
// buffers that some sizes of one buffer meet in the same slot.
TEST(ReductionCache, SameResultsAsTheReductionForEverySize)
{
    TReductionCache &cache = TReductionCache::ofThisThread();
    std::mt19937_64 rng(11);
    int differentBySize = 0;
    for (int i = 0; i < 40'000; ++i) {
        TRegionBuf buf{};
        // The extra bit gives each position at least one digit, so no buffer here has an empty
        // position.
        for (int p = 1; p <= 9; ++p)
            buf[p] = TOptionSet(rng() & allOptions) | optionBit(int(rng() % 9) + 1);
        TRegionBuf first{};
        for (int k = 1; k <= 4; ++k) {
            // Each size starts again from the untouched buffer, so the four calls differ in k
            // alone, and a result kept for another size would show up as a mismatch.
            TRegionBuf expected = buf, got = buf;
            TOptionSet selExpected = 0, selGot = 0;
            const bool changedExpected = reduceSubsets(expected, selExpected, k);
            ASSERT_EQ(cache.reduce(got, selGot, k), changedExpected) << i << " k " << k;
            ASSERT_EQ(got, expected) << i << " k " << k;
            ASSERT_EQ(selGot, selExpected) << i << " k " << k;
            if (k == 1)
                first = expected;
            else if (expected != first)
                ++differentBySize;
        }
    }
    // Counts results for sizes 2 to 4 that differ from the size 1 result. Without enough of them,
    // a cache that mixed up sizes could still pass.
    EXPECT_GT(differentBySize, 10'000);
}

} // namespace
} // namespace sudoku::test

namespace sudoku::test {
namespace {

// Every choice of k positions in turn, each reduction applied at once: the
// reduction without its quick answer for buffers where no choice can find
// anything.
bool reduceByEveryChoice(TRegionBuf &buf, TOptionSet &selection, int k)
{
    bool changed = false;
    firstSelection(selection, k);
    do {
        // Both unions are taken before this choice strikes anything, while strikes made by earlier
        // choices are already in the buffer.
        TOptionSet chosen = 0, others = 0;
        for (int p = 1; p <= 9; ++p)
            (selection & optionBit(p) ? chosen : others) |= buf[p];
        for (int p = 1; p <= 9; ++p) {
            const bool in = selection & optionBit(p);
            // A naked subset strikes its digits outside the choice, a hidden one strikes the
            // others' digits inside it. As they touch different positions, one choice can do both.
            const TOptionSet strike = optionCount(chosen) == k && !in      ? chosen
                                      : optionCount(others) == 9 - k && in ? others
                                                                           : TOptionSet(0);
            // Must look at the position before the strike below, since afterwards the two no
            // longer overlap.
            changed = changed || (buf[p] & strike) != 0;
            buf[p] &= TOptionSet(~strike);
        }
    } while (nextSelection(selection, k));
    // The selection is left at the last choice, and the comparison below requires the same of
    // reduceSubsets even when it answers quickly.
    return changed;
}

// Buffers as the analysis and its trials meet them: some positions settled
// on digits of their own, the others holding some of the rest, now and then
// a settled digit not yet struck elsewhere, a digit missing, an empty
// position, or two digits left with one place, the same.
TEST(SubsetReduction, TheQuickAnswerHidesNoReduction)
{
    std::mt19937_64 rng(5);
    for (int i = 0; i < 60'000; ++i) {
        TRegionBuf buf{};
        std::array<int, 9> digits{1, 2, 3, 4, 5, 6, 7, 8, 9};
        std::shuffle(digits.begin(), digits.end(), rng);
        // Ranges from 0 to 8, so at least one digit stays in rest and position 9 is never a
        // settled one.
        const int settled = int(rng() % 9);
        TOptionSet rest = allOptions;
        for (int p = 1; p <= settled; ++p) {
            buf[p] = optionBit(digits[std::size_t(p - 1)]);
            rest &= TOptionSet(~buf[p]);
        }
        for (int p = settled + 1; p <= 9; ++p) {
            buf[p] = TOptionSet(rng() & rest);
            if (rng() % 8 == 0)
                buf[p] |= TOptionSet(rng() & allOptions & ~rest);
            // Three empty positions in four get the lowest remaining digit; the fourth stays empty
            // on purpose.
            if (buf[p] == 0 && rng() % 4 != 0)
                buf[p] = TOptionSet(rest & -rest);
        }
        if (settled < 9 && rng() % 8 == 0) {
            // two digits with one place between them, the same one
            const TOptionSet both = TOptionSet(optionBit(digits[8]) | optionBit(digits[7]));
            for (int p = 1; p <= 9; ++p)
                buf[p] &= TOptionSet(~both);
            buf[9] |= both;
        }
        // Starts at index 1 to keep the unused entry 0 in place. Without the shuffle the settled
        // positions would always come first and the shared place would always be the ninth.
        std::shuffle(buf.begin() + 1, buf.end(), rng);
        for (int k = 1; k <= 4; ++k) {
            TRegionBuf expected = buf, got = buf;
            TOptionSet selExpected = 0, selGot = 0;
            const bool changedExpected = reduceByEveryChoice(expected, selExpected, k);
            ASSERT_EQ(reduceSubsets(got, selGot, k), changedExpected) << i << " k " << k;
            ASSERT_EQ(got, expected) << i << " k " << k;
            ASSERT_EQ(selGot, selExpected) << i << " k " << k;
        }
    }
}

} // namespace
} // namespace sudoku::test
