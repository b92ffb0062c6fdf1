/*
 * Carries out the commands that change a game and tells the listeners about them. An undoable
 * command opens a TChange before its first write, edits the fields directly, and lets that
 * object's destructor compare old and new, record history and send one notice. Mode, cursor and
 * the other view settings notify directly and leave no history. Undo, redo, restore and resume
 * also bypass TChange, since they put a whole state in place. Whichever way a board change
 * arrives, announced_ holds what listeners were last told, and the cells to redraw come from
 * comparing it with board_.
 */
#include "game/game.h"

#include "game/path.h"

namespace sudoku {

// Records the game as it was, for undo, when the change made during its
// lifetime turns out to change anything.
class TGame::TChange {
public:
    explicit TChange(TGame &game) : game_(game), before_(game.state()), cursor_(game.cursor_) {}
    // Runs when the command returns, so listeners see the finished state. Declare the TChange
    // before any write: whatever was written earlier would already be in before_ and go unnoticed.
    ~TChange()
    {
        const TGameState after = game_.state();
        TGameChange change;
        unsigned &what = change.what;
        if (!(after.board == before_.board)) {
            what |= chBoard;
            if (!boardSolved(before_.board) && boardSolved(after.board))
                what |= chSolved;
        }
        if (after.solveState != before_.solveState || after.solutionCount != before_.solutionCount)
            what |= chSolve;
        if (game_.cursor_ != cursor_) {
            what |= chCursor;
            change.cursorFrom = cursor_;
        }
        // Only differences in what TGameState holds make an undo step. A command that leaves the
        // board and search as they were adds none.
        if (what & (chBoard | chSolve)) {
            game_.history_.record(before_);
            what |= chHistory;
        }
        // Set even when the new board equals the old one, so loading the same puzzle again still
        // restarts the clock and sends a notice, though it adds no history.
        if (newPuzzle) {
            what |= chNewPuzzle;
            game_.timePlayed_ = 0;
        }
        game_.notify(change);
    }
    // the change brings a puzzle to play from the start
    bool newPuzzle = false;
    TChange(const TChange &) = delete;
    TChange &operator=(const TChange &) = delete;

private:
    TGame &game_;
    TGameState before_;
    TByte cursor_;
};

TGame::TGame(TAnalysisView &view) : noticeView_(*this, view), analysis_(board_, noticeView_)
{
    clearCells(board_);
    // Starts the comparison level, so the first board notice does not list cells merely because
    // the constructor cleared them.
    announced_ = board_;
}

void TGame::notify(TGameChange change)
{
    // Adds the cells that differ from the last announcement, then moves announced_ on before any
    // listener runs, so the same difference is not reported twice.
    if (change.what & chBoard) {
        change.cells |= changedCells(announced_, board_);
        announced_ = board_;
    }
    if (change.what == 0)
        return;
    for (const TGameListener &listener : listeners_)
        listener(change);
}

void TGame::announceDrawing(const TCellSet &cells)
{
    TGameChange change{.what = chRedraw, .cells = cells};
    // Looks only at the requested cells. One that changed but was not asked for stays different
    // from announced_ and is picked up by a later notice.
    for (int n = 1; n <= cellCount; ++n)
        if (cells[n] && !(announced_.cell(n) == board_.cell(n))) {
            change.what |= chBoard;
            announced_.cell(n) = board_.cell(n);
        }
    for (const TGameListener &listener : listeners_)
        listener(change);
}

void TGame::setMode(int mode)
{
    if (mode >= mdNewGame && mode <= mdAnalyse && mode != mode_) {
        mode_ = TByte(mode);
        notify({.what = chMode});
    }
}

void TGame::setCursor(int n)
{
    // 0 is accepted and means no cell, so the range is one wider than the board's cells.
    if (n >= 0 && n <= cellCount && n != cursor_) {
        const int from = cursor_;
        cursor_ = TByte(n);
        notify({.what = chCursor, .cursorFrom = from});
    }
}

void TGame::setShowOptions(bool show)
{
    if (show != showOptions_) {
        showOptions_ = show;
        notify({.what = chShowOptions});
    }
}

void TGame::setFileName(const std::string &fileName)
{
    if (fileName != fileName_) {
        fileName_ = fileName;
        notify({.what = chFileName});
    }
}

void TGame::enterDigit(int n, int d)
{
    const TChange change(*this);
    TCell &cell = board_.cell(n);
    cell.digit = TByte(d);
    if (mode_ == mdNewGame)
        cell.kind = ckOriginal;
    else if (mode_ == mdPlay)
        cell.kind = ckPlayer;
    strikePeers(board_, n, optionBit(d));
    cell.options = optionBit(d);
}

bool TGame::deleteDigit()
{
    if (cursor_ == 0)
        return false;
    TCell &cell = board_.cell(cursor_);
    if (cell.digit == 0 || !(mode_ == mdNewGame || (mode_ == mdPlay && cell.kind == ckPlayer)))
        return false;
    const TChange change(*this);
    takeOut(cursor_);
    return true;
}

// Opens no TChange itself; the caller must hold one. That lets takeHint combine a removal with its
// other edits in a single undo step.
void TGame::takeOut(int n)
{
    TCell &cell = board_.cell(n);
    // Read before the cell is emptied, because giveBackDigit needs to know which digit went.
    const int d = cell.digit;
    cell.digit = 0;
    cell.kind = ckOpen;
    if (!keepOptionEdits_) {
        recalcOptions(board_);
        return;
    }
    giveBackDigit(board_, n, d);
}

void TGame::addOption(int n, int d)
{
    const TChange change(*this);
    board_.cell(n).options |= optionBit(d);
}

bool TGame::removeOption(int n, int d)
{
    TCell &cell = board_.cell(n);
    if (optionCount(cell.options) < 2)
        return false;
    const TChange change(*this);
    cell.options &= TOptionSet(optionBit(d) ^ allOptions);
    return true;
}

void TGame::clear()
{
    TChange change(*this);
    change.newPuzzle = true;
    clearCells(board_);
    // The cursor, the hint count and the time played are not part of TGameState, so undoing a
    // clear does not bring their old values back.
    cursor_ = 0;
    solveState_ = ssStart;
    hintsTaken_ = 0;
}

void TGame::original()
{
    const TChange change(*this);
    for (int n = 1; n <= cellCount; ++n) {
        TCell &cell = board_.cell(n);
        // An open cell can still hold a digit, one put there by the search, so both kinds are
        // emptied.
        if (cell.kind == ckPlayer || cell.kind == ckOpen) {
            cell.kind = ckOpen;
            cell.digit = 0;
        }
    }
    recalcOptions(board_);
    solveState_ = ssStart;
}

void TGame::player()
{
    const TChange change(*this);
    for (int n = 1; n <= cellCount; ++n) {
        TCell &cell = board_.cell(n);
        if (cell.kind == ckOpen)
            cell.digit = 0;
    }
    // the search never touches options: the cells keep the ones they had
    // before it
    solveState_ = ssStart;
}

void TGame::reset()
{
    const TChange change(*this);
    recalcOptions(board_);
}

void TGame::loadPuzzle(const TBoard &puzzle)
{
    TChange change(*this);
    change.newPuzzle = true;
    board_ = puzzle;
    recalcOptions(board_);
    solveState_ = ssStart;
    hintsTaken_ = 0;
}

void TGame::applySearch(const TBoard &searched, TSolveState result)
{
    const TChange change(*this);
    // Must be tested before solveState_ is overwritten below. With an old count of 4, a search
    // from ssStart that finds a solution gives 1, and the next one found gives 2.
    if (solveState_ == ssStart)
        solutionCount_ = 0;
    board_ = searched;
    solveState_ = result;
    if (result == ssFound)
        ++solutionCount_;
}

void TGame::takeHint(const THint &hint)
{
    if (!hint.step)
        return;
    const TChange change(*this);
    // Hints count cells from 0 and the board from 1, so wrongCell 0 is board cell 1; a negative
    // value names no cell.
    if (hint.wrongCell >= 0 && board_.cell(hint.wrongCell + 1).kind == ckPlayer)
        takeOut(hint.wrongCell + 1);
    for (const TCandidate &c : hint.step->placed) {
        TCell &cell = board_.cell(c.cell + 1);
        cell.digit = c.digit;
        cell.kind = ckPlayer;
        strikePeers(board_, c.cell + 1, optionBit(c.digit));
        cell.options = optionBit(c.digit);
    }
    for (const TCandidate &c : hint.step->removed) {
        TCell &cell = board_.cell(c.cell + 1);
        // The count is checked afresh for each candidate. If a hint removes 3 and then 5 from a
        // cell with just those two, 3 goes and 5 stays.
        if (cell.digit == 0 && optionCount(cell.options) > 1)
            cell.options &= TOptionSet(~optionBit(c.digit));
    }
    ++hintsTaken_;
}

std::optional<int> TGame::undo() { return moveInHistory(&THistory::undo); }

std::optional<int> TGame::redo() { return moveInHistory(&THistory::redo); }

// Undo and redo differ only in the THistory method passed in. A TChange here would record the move
// itself as a new step.
std::optional<int> TGame::moveInHistory(std::optional<TGameState> (THistory::*move)(const TGameState &))
{
    const auto state = (history_.*move)(this->state());
    if (!state)
        return std::nullopt;
    // Has to be worked out before board_ is replaced, while both boards are still at hand.
    const int n = changedCell(board_, state->board);
    board_ = state->board;
    solveState_ = state->solveState;
    solutionCount_ = state->solutionCount;
    TGameChange change{.what = chBoard | chSolve | chHistory};
    if (n != 0 && n != cursor_) {
        change.what |= chCursor;
        change.cursorFrom = cursor_;
        cursor_ = TByte(n);
    }
    notify(change);
    return n;
}

void TGame::restore(const TGameState &state)
{
    board_ = state.board;
    solveState_ = state.solveState;
    solutionCount_ = state.solutionCount;
    // Adds no history and leaves mode, cursor, time and hints alone.
    notify({.what = chBoard | chSolve});
}

TSavedGame TGame::saved() const
{
    TSavedGame game;
    saveTo(game);
    return game;
}

void TGame::saveTo(TSavedGame &into) const
{
    // The collection path and place are not written, so a reused target keeps the ones it had.
    into.state = state();
    into.mode = mode_ == mdAnalyse ? TByte(mdPlay) : mode_;
    into.cursor = cursor_;
    into.showOptions = showOptions_;
    into.fileName = fileName_;
    into.timePlayed = timePlayed_;
    into.hintsTaken = hintsTaken_;
    // assigned, not built anew: the steps already there are overwritten
    into.undo = history_.undoSteps();
    into.redo = history_.redoSteps();
}

void TGame::resume(const TSavedGame &saved)
{
    board_ = saved.state.board;
    solveState_ = saved.state.solveState;
    solutionCount_ = saved.state.solutionCount;
    mode_ = saved.mode == mdAnalyse ? TByte(mdPlay) : saved.mode;
    cursor_ = saved.cursor;
    showOptions_ = saved.showOptions;
    fileName_ = saved.fileName;
    // A negative saved time or hint count is taken as 0.
    timePlayed_ = std::max<std::int64_t>(saved.timePlayed, 0);
    hintsTaken_ = std::max(saved.hintsTaken, 0);
    history_.restore(saved.undo, saved.redo);
    // Sent once, after every field is in place. It leaves out chNewPuzzle, as the game continues
    // with its saved time.
    notify({.what = chBoard | chMode | chCursor | chSolve | chShowOptions | chHistory | chFileName});
}

} // namespace sudoku
