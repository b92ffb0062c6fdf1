// Times the analysis headless over the shared puzzle collections: each
// step's computation (from the end of one wait to the start of the next)
// and the whole analysis per puzzle.
// usage: analysis_timing [DATA-DIR] [MOST-PER-COLLECTION]
#include "puzzle_collections.h"

#include "game/analysis/analysis.h"
#include "game/analysis/headless_view.h"
#include "game/puzzle_text.h"

#include <chrono>
#include <cstdio>
#include <iostream>

using namespace sudoku;
using Clock = std::chrono::steady_clock;

namespace {

class TTimingView : public TQuietView {
public:
    bool shows() const override { return true; } // as the window's, texts and marks included
    void waitForStep() override
    {
        const auto now = Clock::now();
        steps.push_back(std::chrono::duration<double, std::milli>(now - last).count());
        TQuietView::waitForStep();
        ++waits;
        last = Clock::now();
    }

    std::vector<double> steps;
    Clock::time_point last = Clock::now();
    int waits = 0;
};

} // namespace

int main(int argc, char **argv)
{
    const std::string dir = argc > 1 ? argv[1] : "../shared/data";
    const std::size_t most = argc > 2 ? std::stoul(argv[2]) : SIZE_MAX;
    // a few of the program's own: an empty board (every trial fails), a
    // solved one, one hidden single
    const std::vector<std::string> own = {
        std::string(81, '.'),
        "534678912672195348198342567859761423426853791713924856961537284287419635345286179",
        "..........72195348.98342567.59761423.26853791.13924856.61537284.87419635.45286179",
    };
    std::vector<std::pair<std::string, std::vector<std::string>>> collections = {{"own", own}};
    for (const char *name : {"famous.txt", "hardest_1106.txt", "top1465.txt"})
        collections.emplace_back(name, bench::readCollection(dir + "/" + name, most));
    std::vector<double> allSteps;
    for (const auto &[name, puzzles] : collections) {
        std::vector<double> steps, whole;
        int solved = 0;
        for (const std::string &p : puzzles) {
            TBoard board = *parsePuzzleText(p);
            TTimingView view;
            TAnalysis analysis(board, view);
            const auto start = Clock::now();
            view.last = start;
            analysis.runAnalysis();
            const auto end = Clock::now();
            view.steps.push_back(std::chrono::duration<double, std::milli>(end - view.last).count());
            whole.push_back(std::chrono::duration<double, std::milli>(end - start).count());
            steps.insert(steps.end(), view.steps.begin(), view.steps.end());
            solved += !view.missingReported() && isSolved(board);
        }
        allSteps.insert(allSteps.end(), steps.begin(), steps.end());
        const auto s = bench::statsOf(steps);
        const auto w = bench::statsOf(whole);
        std::printf("%s: %zu puzzles, %d solved by the analysis\n", name.c_str(), puzzles.size(), solved);
        std::printf("  step:           median %8.4f ms   max %8.3f ms   (%zu steps)\n", s.median, s.max, s.count);
        std::printf("  whole analysis: median %8.3f ms   max %8.3f ms\n", w.median, w.max);
    }
    const auto a = bench::statsOf(allSteps);
    std::printf("all steps: median %.4f ms, max %.3f ms over %zu steps\n", a.median, a.max, a.count);
    return 0;
}
