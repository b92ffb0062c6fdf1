// Undo and redo as snapshots of the game: a board is well under 1 KB, so a
// whole snapshot before each change is simpler and safer than recording
// what each command did. Unlimited within a run.
#pragma once

#include "game/board.h"
#include "game/search/solver.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace sudoku {

// What undo brings back: digits, kinds and options, and the solve search's
// state with its counter.
struct TGameState {
    TBoard board;
    TSolveState solveState = ssStart;
    std::uint16_t solutionCount = 0;
    bool operator==(const TGameState &) const = default;
};

class THistory {
public:
    // the state before a change; a new change forgets what could be redone
    void record(const TGameState &before);
    // the state to go back to, given the present one; nullopt: nothing to undo
    std::optional<TGameState> undo(const TGameState &present);
    std::optional<TGameState> redo(const TGameState &present);
    void clear();

private:
    std::vector<TGameState> undo_, redo_;
};

// The one cell that a change between two boards is about: the only cell
// whose digit or kind differs, or else the only cell whose options differ;
// 0 when there is no such single cell.
int changedCell(const TBoard &a, const TBoard &b);

} // namespace sudoku
