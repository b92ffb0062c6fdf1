// The game under the window: the board, the mode, the cursor, the solve
// search's state and counter, the "show options" choice, the history for
// undo, and the commands that change them. The window is its view: it
// forwards input here and draws what the game holds when the game tells its
// listeners that something changed. Plain C++, no Qt.
#pragma once

#include "game/analysis/analysis.h"
#include "game/board.h"
#include "game/history.h"
#include "game/search/solver.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sudoku {

struct THint;

enum TMode : TByte { mdNewGame = 1, mdPlay = 2, mdAnalyse = 3 };

// What a change touched, as bits.
enum TChangeKind : unsigned {
    chBoard = 1,        // digits, kinds or options of the notice's cells
    chMode = 2,
    chCursor = 4,       // the cursor left the notice's cursorFrom
    chSolve = 8,        // the search's state or counter
    chShowOptions = 16,
    chHistory = 32,     // what undo and redo can do
    chFileName = 64,    // the puzzle file the game came from
    chRedraw = 128,     // the notice's cells are to be drawn again, unchanged
    chSolved = 256,     // the change completed the board without a repeat
    chNewPuzzle = 512,  // a puzzle to play from the start came in
};

struct TGameChange {
    unsigned what = 0;
    TCellSet cells{};   // chBoard and chRedraw: the cells to draw again
    int cursorFrom = 0; // chCursor: where the cursor was, 0 for nowhere

    // Something worth keeping changed; a request to draw alone is not.
    bool changesState() const { return (what & ~unsigned(chRedraw)) != 0; }
};

using TGameListener = std::function<void(const TGameChange &)>;

// Everything a game needs to go on later where it stood: the state, how it
// was shown, and its history.
struct TSavedGame {
    TGameState state;
    TByte mode = mdNewGame;
    TByte cursor = 0;
    bool showOptions = false;
    std::string fileName; // the puzzle file it came from, if any
    std::int64_t timePlayed = 0; // milliseconds
    int hintsTaken = 0;
    // a file of several puzzles gone through, and the place of the one on
    // the board (from 0); no path for none
    std::string collectionPath;
    int collectionPlace = 0;
    THistory::TSteps undo, redo;
    bool operator==(const TSavedGame &) const = default;
};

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
    // the puzzle file the game came from, as the file system names it; empty
    // for none
    const std::string &fileName() const { return fileName_; }
    TGameState state() const { return {board_, solveState_, solutionCount_}; }

    // Every listener hears of every change after it was made, the
    // analysis's own writes to the board included.
    void listen(TGameListener listener) { listeners_.push_back(std::move(listener)); }

    // Neither is undone. A value that is no mode, or no cell, changes nothing.
    void setMode(int mode);
    void setCursor(int n);
    void setShowOptions(bool show);
    void setFileName(const std::string &fileName);
    // Deleting a digit gives it back as an option to the cells that may hold
    // it again and keeps every other option as it is, instead of working all
    // options out again.
    void setKeepOptionEdits(bool keep) { keepOptionEdits_ = keep; }
    // The time played on this puzzle, in milliseconds; a new puzzle starts
    // again at 0. Not undone, and no notice: the window counts it.
    std::int64_t timePlayed() const { return timePlayed_; }
    void addTimePlayed(std::int64_t ms) { timePlayed_ += std::max<std::int64_t>(ms, 0); }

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

    // The game to be saved (analyse mode as play), and a saved one taken
    // up again, history and all.
    TSavedGame saved() const;
    // The same into a game kept from before: its memory is used again, so a
    // snapshot of a long history costs a copy and no allocation.
    void saveTo(TSavedGame &into) const;
    void resume(const TSavedGame &saved);

    // The step-by-step analysis on the board itself, and the explanation of
    // one option (see TAnalysis); neither is undone.
    void analyse() { analysis_.runAnalysis(); }
    bool analysing() const { return analysis_.running(); }
    bool explainOption(int n, int d) { return analysis_.explainOption(n, d); }

    // the hints applied since the puzzle came in
    int hintsTaken() const { return hintsTaken_; }
    // A hint of the techniques (see hintFor) taken: its digits placed as the
    // player's, its candidates struck from the options (never a cell's
    // last), or the wrong digit it names taken out as a deleted digit goes;
    // one step of the history and one hint taken.
    void takeHint(const THint &hint);

private:
    class TChange;
    // the analysis draws through this: its drawing requests become notices
    class TNoticeView : public TAnalysisView {
    public:
        TNoticeView(TGame &game, TAnalysisView &view) : game_(game), view_(view) {}
        void mark(const TMark &mark) override { view_.mark(mark); }
        void drawCell(int n) override
        {
            TCellSet cells;
            cells[n] = true;
            game_.announceDrawing(cells);
        }
        void drawAllCells() override { game_.announceDrawing(allCells); }
        void showStatus(const std::string &text) override { view_.showStatus(text); }
        void waitForStep() override { view_.waitForStep(); }
        TStepFlags &flags() override { return view_.flags(); }
        void deduction(const TDeduction &deduction) override { view_.deduction(deduction); }

    private:
        TGame &game_;
        TAnalysisView &view_;
    };

    // the digit of cell n goes, its options worked out again (or given
    // back, with keepOptionEdits)
    void takeOut(int n);
    void notify(TGameChange change);
    // the analysis asks for cells to be drawn again: those it changed since
    // they were last announced are board changes
    void announceDrawing(const TCellSet &cells);
    std::optional<int> moveInHistory(std::optional<TGameState> (THistory::*move)(const TGameState &));

    TBoard board_;
    TByte mode_ = mdNewGame;
    TByte cursor_ = 0;
    TSolveState solveState_ = ssStart;
    std::uint16_t solutionCount_ = 0;
    bool showOptions_ = false;
    std::string fileName_;
    bool keepOptionEdits_ = false;
    std::int64_t timePlayed_ = 0;
    int hintsTaken_ = 0;
    // the board as the listeners last heard of it
    TBoard announced_;
    THistory history_;
    std::vector<TGameListener> listeners_;
    TNoticeView noticeView_;
    TAnalysis analysis_;
};

} // namespace sudoku
