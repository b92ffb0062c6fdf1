// The time played: it goes on in play mode while the window is in front,
// until the board is solved, and is kept with the game. Shown beside the
// board when the help is on.
#pragma once

#include "ui/window/window_port.h"

#include <QTimer>

#include <functional>

class QLabel;

namespace sudoku::ui {

class TPlayClock {
public:
    // `now` gives the time in milliseconds (tests replace it)
    TPlayClock(TWindowPort &window, QLabel &label, const std::function<qint64()> &now);

    // the help "show the time played" on or off
    void setShown(bool shown);
    // one tick, as the timer gives every second
    void tick();
    // a new puzzle: the time counts from now
    void restart();
    // "solved!", with the time when it is shown
    QString solvedText() const;
    // a full board in play mode: solved, with the time up to the last
    // digit, or a digit repeats and its cells are flagged
    void judgeFullBoard();

private:
    void show();

    TWindowPort &window_;
    QLabel &label_;
    const std::function<qint64()> &now_;
    QTimer timer_;
    qint64 lastTick_ = 0;
    bool shown_ = false;
};

} // namespace sudoku::ui
