// Puzzles passed around as text: Ctrl+V pastes an 81-character line (grid
// drawing around it is fine), Ctrl+C copies the givens as one, and a text
// file dropped on the window is taken as a paste. A dropped puzzle file or
// collection opens as with "open", a dropped picture is read.
#pragma once

#include <QObject>
#include <QString>

class QDropEvent;

namespace sudoku::ui {

class TWindowPort;
class TPictureImport;

class TPuzzleExchange : private QObject {
public:
    // takes the files dropped on the window
    TPuzzleExchange(TWindowPort &window, TPictureImport &pictures);

    // a puzzle line, played from the start as after "open"; false when it
    // may not run now or holds no puzzle
    bool loadPuzzleText(const QString &text);
    void paste();
    void copy();

private:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void drop(QDropEvent &event);

    TWindowPort &window_;
    TPictureImport &pictures_;
};

} // namespace sudoku::ui
