// A file of several puzzles, gone through one at a time (Page Down, Page Up
// and the two buttons beside "reset"): the place of the puzzle shown, which
// follows undo and redo. A puzzle from anywhere else ends it.
#pragma once

#include "ui/window/window_port.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace sudoku::ui {

struct TPuzzleCollection {
    std::vector<TBoard> puzzles;
    QString path;
    int place = 0; // the puzzle shown, from 0
};

class TCollectionBrowser {
public:
    // `changed` hears of every collection opened or ended and every change
    // of the place
    TCollectionBrowser(TWindowPort &window, std::function<void()> changed);

    const std::optional<TPuzzleCollection> &collection() const { return collection_; }
    // kept when it holds 2 puzzles or more, the first one shown
    void keep(std::vector<TBoard> puzzles, const QString &path);
    void end();
    // a kept game's collection taken up again at its place; the board is the
    // kept game's own. False when the file no longer holds that place.
    bool resume(const QString &path, int place);
    // the next (+1) or previous (-1) puzzle, arriving as with "open"
    void go(int step);
    // after undo or redo: the place of the file's puzzle on the board
    void followShownPuzzle();
    // " (3/50)" while a collection is open
    QString placeText() const;

private:
    TWindowPort &window_;
    std::function<void()> changed_;
    std::optional<TPuzzleCollection> collection_;
};

} // namespace sudoku::ui
