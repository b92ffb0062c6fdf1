#include "ui/work/solution_watch.h"

namespace sudoku::ui {

void TSolutionWatch::setOn(bool on)
{
    on_ = on;
    follow();
}

void TSolutionWatch::follow()
{
    if (!on_) {
        window_.boardView().setMistakes({});
        return;
    }
    const TBoard givens = givensOf(window_.game().board());
    if (const TSolution *known = job_.data(); known && known->givens == givens) {
        if (job_.over())
            markMistakes();
        return;
    }
    window_.boardView().setMistakes({});
    job_.start(
        {givens, std::nullopt},
        [](TSolution &work, const std::atomic<bool> &cancel) {
            TSearchStop stop(&cancel);
            work.solution = onlySolution(work.givens, &stop);
        },
        [this](const TSolution &work) {
            if (givensOf(window_.game().board()) == work.givens)
                markMistakes();
        });
}

void TSolutionWatch::markMistakes()
{
    const auto &solution = job_.data()->solution;
    const TBoard &board = window_.game().board();
    window_.boardView().setMistakes(solution ? wrongDigits(board, *solution) : TCellSet());
}

} // namespace sudoku::ui
