// The game under the window: the board, the mode, the cursor, the solve
// search's state and counter, the "show options" choice, the history for
// undo, and the commands that change them. The window is its view: it
// forwards input here and draws what the game holds. Plain C++, no Qt.
#pragma once

#include "game/analysis/analysis.h"
#include "game/board.h"
#include "game/history.h"
#include "game/search/solver.h"

#include <cstdint>
#include <optional>

namespace sudoku {

enum TMode : TByte { mdNewGame = 1, mdPlay = 2, mdAnalyse = 3 };

class TGame {
public:
    // the analysis shows its marks and texts and waits through `view`
    explicit TGame(TAnalysisView &view);
    TGame(const TGame &) = delete;
    TGame &operator=(const TGame &) = delete;

    const TBoard &board() const { return board_; }
    TByte mode() const { return mode_; }
    // the cell under the cursor, 0 for none
    int cursor() const { return cursor_; }
    TSolveState solveState() const { return solveState_; }
    std::uint16_t solutionCount() const { return solutionCount_; }
    bool showOptions() const { return showOptions_; }
    TGameState state() const { return {board_, solveState_, solutionCount_}; }

    // Neither is undone. A value that is no mode, or no cell, changes nothing.
    void setMode(int mode);
    void setCursor(int n);
    void setShowOptions(bool show) { showOptions_ = show; }

    // Board input. A digit typed in new game mode is a given, one in play
    // mode the player's; it strikes its option from the cell's peers.
    void enterDigit(int n, int d);
    // the digit under the cursor: any in new game mode, the player's own in
    // play mode; true when one went (the options are then recomputed)
    bool deleteDigit();
    void addOption(int n, int d);
    // never the last option of a cell; true when it went
    bool removeOption(int n, int d);

    // The command buttons.
    void clear();    // every cell open with all options, no cursor
    void original(); // only the givens stay
    void player();   // the search's digits go, the player's stay
    void reset();    // the options worked out again from the digits
    // A new puzzle (opened, pasted, dropped or generated) to play from the
    // start: its options are worked out and the search begins anew.
    void loadPuzzle(const TBoard &puzzle);

    // The solve search works on a copy of board() from solveState() (see
    // backtrackStep); this takes its result. The counter starts again when
    // the search did.
    void applySearch(const TBoard &searched, TSolveState result);

    // Back or forward in the history. nullopt: nothing to undo or redo;
    // otherwise the one cell that the step changed (see changedCell), to
    // which the cursor moves, or 0.
    std::optional<int> undo();
    std::optional<int> redo();

    // A state put in place outside the history: the start-up's puzzle, and
    // tests.
    void restore(const TGameState &state);

    // The step-by-step analysis on the board itself, and the explanation of
    // one option (see TAnalysis); neither is undone.
    void analyse() { analysis_.runAnalysis(); }
    bool analysing() const { return analysis_.running(); }
    bool explainOption(int n, int d) { return analysis_.explainOption(n, d); }

private:
    class TChange;
    std::optional<int> moveInHistory(std::optional<TGameState> (THistory::*move)(const TGameState &));

    TBoard board_;
    TByte mode_ = mdNewGame;
    TByte cursor_ = 0;
    TSolveState solveState_ = ssStart;
    std::uint16_t solutionCount_ = 0;
    bool showOptions_ = false;
    THistory history_;
    TAnalysis analysis_;
};

} // namespace sudoku
