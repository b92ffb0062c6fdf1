#include "game/history.h"

namespace sudoku {

void THistory::record(const TGameState &before)
{
    undo_.push_back(before);
    redo_.clear();
}

std::optional<TGameState> THistory::undo(const TGameState &present)
{
    if (undo_.empty())
        return std::nullopt;
    TGameState back = std::move(undo_.back());
    undo_.pop_back();
    redo_.push_back(present);
    return back;
}

std::optional<TGameState> THistory::redo(const TGameState &present)
{
    if (redo_.empty())
        return std::nullopt;
    TGameState forward = std::move(redo_.back());
    redo_.pop_back();
    undo_.push_back(present);
    return forward;
}

void THistory::clear()
{
    undo_.clear();
    redo_.clear();
}

int changedCell(const TBoard &a, const TBoard &b)
{
    int digitCell = 0, digitCells = 0, optionCell = 0, optionCells = 0;
    for (int n = 1; n <= 81; ++n) {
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
