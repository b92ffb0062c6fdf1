#include "game/history.h"

namespace sudoku {

namespace {

void cut(THistory::TSteps &steps)
{
    while (steps.size() > historyLimit)
        steps.pop_front();
}

} // namespace

void THistory::record(const TGameState &before)
{
    undo_.push_back(before);
    cut(undo_);
    redo_.clear();
}

void THistory::restore(TSteps undo, TSteps redo)
{
    undo_ = std::move(undo);
    redo_ = std::move(redo);
    cut(undo_);
    cut(redo_);
}

namespace {

// the last state of `from`, with the present one kept on `to` for the way
// back; `to` is cut as a recording cuts, or a full history brought back with
// steps to redo would grow past the limit
std::optional<TGameState> move(THistory::TSteps &from, THistory::TSteps &to,
                               const TGameState &present)
{
    if (from.empty())
        return std::nullopt;
    TGameState state = std::move(from.back());
    from.pop_back();
    to.push_back(present);
    cut(to);
    return state;
}

} // namespace

std::optional<TGameState> THistory::undo(const TGameState &present) { return move(undo_, redo_, present); }

std::optional<TGameState> THistory::redo(const TGameState &present) { return move(redo_, undo_, present); }

void THistory::clear()
{
    undo_.clear();
    redo_.clear();
}

int changedCell(const TBoard &a, const TBoard &b)
{
    int digitCell = 0, digitCells = 0, optionCell = 0, optionCells = 0;
    for (int n = 1; n <= cellCount; ++n) {
        const TCell &x = a.cell(n);
        const TCell &y = b.cell(n);
        if (x.digit != y.digit || x.kind != y.kind) {
            digitCell = n;
            ++digitCells;
        } else if (x.options != y.options) {
            optionCell = n;
            ++optionCells;
        }
    }
    if (digitCells > 0)
        return digitCells == 1 ? digitCell : 0;
    return optionCells == 1 ? optionCell : 0;
}

} // namespace sudoku
