// What the work and session classes see of the window: the game and the
// board that shows it, the status line, the busy rule, and the one way a
// puzzle arrives. They never see the window's controls.
#pragma once

#include "game/game.h"
#include "ui/board/board_view.h"
#include "ui/session/busy_state.h"

#include <QString>

#include <vector>

class QWidget;

namespace sudoku::ui {

// A puzzle that replaces the board, from wherever it came: it is played
// from the start in `mode`, one step of history, with `status` in the status
// line and its file named in the title.
struct TPuzzleArrival {
    TBoard puzzle;
    TByte mode = mdPlay;
    QString status;
    QString fileName; // empty: none
    // a file of several puzzles, gone through from its first one (kept when
    // it holds 2 or more); a puzzle of the open collection leaves it open
    std::vector<TBoard> collection;
    QString collectionPath;
    bool fromOpenCollection = false;
    TCellSet doubtful; // framed until they change
};

class TWindowPort {
public:
    virtual TGame &game() = 0;
    virtual TBoardView &boardView() = 0;
    virtual TBusyRule &busyRule() = 0;
    virtual void setStatus(const QString &text) = 0;
    virtual QString status() const = 0;
    // whether an input may run now; a refusal is shown in the status line
    virtual bool allowed(TInput input) = 0;
    virtual void puzzleArrived(TPuzzleArrival arrival) = 0;
    // the mode switch; the mode chosen as a click on the selector chooses
    // it (refused while busy)
    virtual void setMode(TByte mode) = 0;
    virtual void chooseMode(TByte mode) = 0;
    // the cursor put on cell n as a click on the board puts it
    virtual void putCursorOn(int n) = 0;
    // the keys of a command of the window's table, as a player reads them
    virtual QString keysOf(const QString &command) const = 0;
    // the parent of dialogs, and the window's focus and activity
    virtual QWidget &widget() = 0;

protected:
    ~TWindowPort() = default;
};

} // namespace sudoku::ui
