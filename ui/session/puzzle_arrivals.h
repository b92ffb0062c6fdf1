// The one way a puzzle replaces the board, from a file, the clipboard, a
// drop, a picture, a collection or the generator: the game, the mode, the
// title, the collection and the status line are set here, and nowhere else.
#pragma once

#include "ui/session/collection_browser.h"
#include "ui/window/window_port.h"

namespace sudoku::ui {

class TPuzzleArrivals {
public:
    TPuzzleArrivals(TWindowPort &window, TCollectionBrowser &collection);

    void arrive(TPuzzleArrival arrival);
    // the game's puzzle file, named in the title; a puzzle from anywhere but
    // the collection's own keys ends the collection
    void nameFile(const QString &name);
    // the title names the game's puzzle file and the place in its collection
    void showTitle();

private:
    TWindowPort &window_;
    TCollectionBrowser &collection_;
};

} // namespace sudoku::ui
