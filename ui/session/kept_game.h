// The game kept on disk so that it outlives the window: a snapshot within a
// second of every change, at once at close and at the end of the desktop
// session, written beside the window; taken up again at the next start
// with its history and its place in a collection.
#pragma once

#include "io/game_keeper.h"
#include "ui/session/collection_browser.h"
#include "ui/session/play_clock.h"
#include "ui/window/window_port.h"

#include <QTimer>

#include <functional>

namespace sudoku::ui {

class TKeptGame {
public:
    // kept in `path`; none: nothing is kept
    TKeptGame(TWindowPort &window, QString path, TCollectionBrowser &collection, TPlayClock &clock);

    // One window keeps the game of a data folder; another one says once
    // that its own game is not kept.
    void start();
    // The kept game, board, display and history, as it was left; `shown`
    // then shows what only the window holds. False when there is none, or
    // it could not be read (it is then put aside, the player is told where,
    // and the window starts as without it).
    bool resume(const std::function<void(const TSavedGame &)> &shown);
    // a change of the game: written within a second
    void gameChanged(const TGameChange &change);
    bool scheduled() const { return timer_.isActive(); }
    // written at once, with the time played up to now: at close and at the
    // end of the session
    void saveNow();
    // written at once as it stands: the window's end, after the close
    void write();

private:
    void keep();
    void savingDone();

    TWindowPort &window_;
    TCollectionBrowser &collection_;
    TPlayClock &clock_;
    QTimer timer_; // before keeper_, which tells its writes through it
    io::TGameKeeper keeper_;
    bool unsaved_ = false;      // changed since the last snapshot handed to keeper_
    std::int64_t keptTime_ = 0; // the time played in that snapshot
    bool savingFailed_ = false; // told once, until a save works again
};

} // namespace sudoku::ui
