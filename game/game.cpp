#include "game/game.h"

namespace sudoku {

// Records the game as it was, for undo, when the change made during its
// lifetime turns out to change anything.
class TGame::TChange {
public:
    explicit TChange(TGame &game) : game_(game), before_(game.state()) {}
    ~TChange()
    {
        if (!(game_.state() == before_))
            game_.history_.record(before_);
    }
    TChange(const TChange &) = delete;
    TChange &operator=(const TChange &) = delete;

private:
    TGame &game_;
    TGameState before_;
};

TGame::TGame(TAnalysisView &view) : analysis_(board_, view) { clearCells(board_); }

void TGame::setMode(int mode)
{
    if (mode >= mdNewGame && mode <= mdAnalyse)
        mode_ = TByte(mode);
}

void TGame::setCursor(int n)
{
    if (n >= 0 && n <= cellCount)
        cursor_ = TByte(n);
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
    cell.digit = 0;
    cell.kind = ckOpen;
    recalcOptions(board_);
    return true;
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
    const TChange change(*this);
    clearCells(board_);
    cursor_ = 0;
    solveState_ = ssStart;
}

void TGame::original()
{
    const TChange change(*this);
    for (int n = 1; n <= cellCount; ++n) {
        TCell &cell = board_.cell(n);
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
    const TChange change(*this);
    board_ = puzzle;
    recalcOptions(board_);
    solveState_ = ssStart;
}

void TGame::applySearch(const TBoard &searched, TSolveState result)
{
    const TChange change(*this);
    if (solveState_ == ssStart)
        solutionCount_ = 0;
    board_ = searched;
    solveState_ = result;
    if (result == ssFound)
        ++solutionCount_;
}

std::optional<int> TGame::undo() { return moveInHistory(&THistory::undo); }

std::optional<int> TGame::redo() { return moveInHistory(&THistory::redo); }

std::optional<int> TGame::moveInHistory(std::optional<TGameState> (THistory::*move)(const TGameState &))
{
    const auto state = (history_.*move)(this->state());
    if (!state)
        return std::nullopt;
    const int n = changedCell(board_, state->board);
    board_ = state->board;
    solveState_ = state->solveState;
    solutionCount_ = state->solutionCount;
    if (n != 0)
        cursor_ = TByte(n);
    return n;
}

void TGame::restore(const TGameState &state)
{
    board_ = state.board;
    solveState_ = state.solveState;
    solutionCount_ = state.solutionCount;
}

} // namespace sudoku
