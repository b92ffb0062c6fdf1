#include "recording_view.h"

#include "game/search/solver.h"

#include <gtest/gtest.h>


namespace sudoku::test {
namespace {

const char *const solvedGrid =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
// row 1 and column 1 of the solution left open: cell 1 keeps 1, 3, 4, 5
// and 6, while every other open cell has one option. The first finding is
// the hidden single 5 in row 1.
const char *const hiddenSingle =
    "..........72195348.98342567.59761423.26853791.13924856.61537284.87419635.45286179";

const std::string hint = "    next: <spacebar>; exit:<escape>";

class DriverTest : public ::testing::Test {
protected:
    void run(const std::string &line)
    {
        board = boardOf(line);
        analysis.runAnalysis();
    }
    std::vector<std::string> statuses() const
    {
        std::vector<std::string> s;
        for (const auto &w : view.waits)
            s.push_back(w.status);
        return s;
    }
    TBoard board;
    TRecordingView view;
    TAnalysis analysis{board, view};
};

TEST_F(DriverTest, SolvedBoardShowsGameSolved)
{
    run(solvedGrid);
    EXPECT_EQ(statuses(), std::vector<std::string>{"game solved"});
    EXPECT_FALSE(analysis.running());
}

TEST_F(DriverTest, StuckBoardEndsWithoutTextOrWait)
{
    run(std::string(81, '.'));
    EXPECT_TRUE(view.waits.empty());
    for (int n = 1; n <= 81; ++n)
        EXPECT_EQ(board.cell(n).options, allOptions);
}

TEST_F(DriverTest, RestartsAfterEveryFindingUntilSolved)
{
    run(hiddenSingle);
    EXPECT_EQ(statuses(), (std::vector<std::string>{
                              "row 1:  Fields[2,3,4,5,6,7,8,9] (only field for option)" + hint, hint,
                              "game solved"}));
    EXPECT_EQ(view.waits[0].marks, (std::vector<std::string>{"cross 1 1", "cross 1 3", "cross 1 4",
                                                             "frame 1 5 green", "cross 1 6"}));
    for (int n = 1; n <= 81; ++n)
        EXPECT_EQ(board.cell(n).options, optionBit(solvedGrid[n - 1] - '0')) << n;
}

TEST_F(DriverTest, MissingOptionsComeBackAfterEveryStepUntilStopped)
{
    // row 1 holds 1..8, column 1 a 9: cell 1 has no option
    view.atWait = [&](int wait) {
        if (wait == 3)
            view.stepFlags.stopFlag = 1; // escape at the fourth report
    };
    run(".12345678" + std::string(27, '.') + "9" + std::string(44, '.'));
    const std::string missing = "missing options  row 1:";
    EXPECT_EQ(statuses(), (std::vector<std::string>{missing, missing, missing, missing, " analyse ended"}));
}

TEST_F(DriverTest, StopDuringTheFirstWaitOfASubsetFinding)
{
    view.atWait = [&](int wait) {
        if (wait == 0)
            view.stepFlags.stopFlag = 1;
    };
    run(hiddenSingle);
    // the finding is applied, the restart sees the stop; solved at the check
    EXPECT_EQ(statuses(), (std::vector<std::string>{
                              "row 1:  Fields[2,3,4,5,6,7,8,9] (only field for option)" + hint, hint,
                              "game solved"}));
    EXPECT_EQ(board.cell(1).options, optionBit(5));
}

TEST_F(DriverTest, StopDuringTheSecondWaitOfABoxLineFinding)
{
    // an options board on which only the box-line rule applies
    clearCells(board);
    for (int c : {1, 2, 3, 7, 8, 9})
        board.at(c, 4).options &= ~optionBit(7);
    view.atWait = [&](int wait) {
        if (wait == 1)
            view.stepFlags.stopFlag = 1;
    };
    analysis.runAnalysis();
    EXPECT_EQ(statuses(), (std::vector<std::string>{"row[4] triple[2]" + hint, hint, " analyse ended"}));
    EXPECT_EQ(board.cell(40).options, allOptions & ~optionBit(7));
}

// the hardest puzzles need the trial rule; escape at its first wait
TEST_F(DriverTest, StopDuringTheFirstTrialWait)
{
    const std::string hardPuzzle =
        "4...3.......6..8..........1....5..9..8....6...7.2........1.27..5.3....4.9........";
    view.atWait = [&](int wait) {
        if (view.waits[wait].status.find("--> zero option field") != std::string::npos)
            view.stepFlags.stopFlag = 1;
    };
    run(hardPuzzle);
    ASSERT_GE(view.waits.size(), 3u);
    const auto last = statuses();
    EXPECT_NE(last[last.size() - 3].find("--> zero option field"), std::string::npos);
    EXPECT_EQ(last[last.size() - 2], hint);
    EXPECT_EQ(last.back(), " analyse ended");
}

// Every deduction must keep each cell's solution digit, and "game solved"
// must mean the options are the solution.
class SoundnessTest : public ::testing::TestWithParam<const char *> {};

TEST_P(SoundnessTest, DeductionsNeverRemoveTheSolution)
{
    const auto puzzles = readPuzzles(GetParam(), 120);
    ASSERT_FALSE(puzzles.empty()) << "no puzzles in " << SUDOKU_DATA_DIR;
    int solved = 0;
    for (const std::string &line : puzzles) {
        TBoard board = boardOf(line);
        TBoard solvedBoard = board;
        ASSERT_EQ(backtrackStep(solvedBoard, ssStart), ssFound) << line;
        TBoard second = solvedBoard;
        ASSERT_EQ(backtrackStep(second, ssFound), ssExhausted) << "one solution: " << line;

        TRecordingView view;
        TAnalysis analysis(board, view);
        bool sound = true;
        view.atWait = [&](int) {
            for (int n = 1; n <= 81 && sound; ++n)
                if (!(board.cell(n).options & optionBit(solvedBoard.cell(n).digit)))
                    sound = false;
            view.marks.clear();
        };
        analysis.runAnalysis();
        ASSERT_TRUE(sound) << line;
        if (!view.waits.empty() && view.waits.back().status == "game solved") {
            ++solved;
            for (int n = 1; n <= 81; ++n)
                ASSERT_EQ(board.cell(n).options, optionBit(solvedBoard.cell(n).digit)) << line;
        }
    }
    RecordProperty("solved", solved);
}

INSTANTIATE_TEST_SUITE_P(Collections, SoundnessTest,
                         ::testing::Values("famous.txt", "top.txt", "hardest.txt", "seventeen.txt"),
                         [](const auto &info) {
                             std::string name = info.param;
                             return name.substr(0, name.find('.'));
                         });

} // namespace
} // namespace sudoku::test
