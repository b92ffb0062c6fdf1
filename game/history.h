// Undo and redo as snapshots of the game: a board is well under 1 KB, so a
// whole snapshot before each change is simpler and safer than recording
// what each command did. The oldest changes are forgotten beyond
// historyLimit, so a long game neither grows without bound in memory nor in
// its saved form.
#pragma once

#include "game/board.h"
#include "game/search/solver.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>

namespace sudoku {

// What undo brings back: digits, kinds and options, and the solve search's
// state with its counter.
struct TGameState {
    TBoard board;
    TSolveState solveState = ssStart;
    std::uint16_t solutionCount = 0;
    bool operator==(const TGameState &) const = default;
};

inline constexpr std::size_t historyLimit = 10'000;

class THistory {
public:
    using TSteps = std::deque<TGameState>;

    // the state before a change; a new change forgets what could be redone
    void record(const TGameState &before);
    // the state to go back to, given the present one; nullopt: nothing to undo
    std::optional<TGameState> undo(const TGameState &present);
    std::optional<TGameState> redo(const TGameState &present);
    void clear();

    // oldest first; the last one is the next to undo (redo)
    const TSteps &undoSteps() const { return undo_; }
    const TSteps &redoSteps() const { return redo_; }
    // a history brought back (a resumed game), cut to the limit
    void restore(TSteps undo, TSteps redo);

private:
    TSteps undo_, redo_;
};

// The one cell that a change between two boards is about: the only cell
// whose digit or kind differs, or else the only cell whose options differ;
// 0 when there is no such single cell.
int changedCell(const TBoard &a, const TBoard &b);

} // namespace sudoku
