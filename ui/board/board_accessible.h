// The window as assistive technology reads it: the board as a 9 x 9 table
// of cells named by what they show, the mode selector as three radio
// buttons, the status line read out as it changes, and names for the parts
// that are pictures only. The pictures stay as they are; this only tells.
#pragma once

#include "game/analysis/marks.h"
#include "game/game.h"
#include "ui/window/status_announcer.h"

#include <QObject>

class QLabel;
class QWidget;
#include <QString>

#include <vector>

namespace sudoku::ui {

class TWindowPort;
class TPaintBox;
class TBoardAccess;

// the words a screen reader reads for cell n, e.g. "row 3, column 5: 7, given"
QString cellAccessibleName(const TGame &game, int n);
// the marks of a waiting deduction on cell n in words, e.g. "option 5 found"
QString cellAccessibleMarks(const std::vector<TMark> &marks, int n);

// The window's parts that assistive technology reads as this program's own
// (the window, the board, the mode selector), the status line it hears,
// and the parts it names: pictures, and controls that are no command's
// button.
struct TAccessibleParts {
    QWidget *window;
    TPaintBox *board, *selector;
    QLabel *statusLine;
    QWidget *logo, *clock, *previousPuzzle, *nextPuzzle, *optionBox, *levelBox;
};

// Tells assistive technology what the window changed: the cells whose words
// changed, the cursor's cell as the focus, the mode's radio button and the
// status line. One per window; it names the window's picture-only parts.
class TWindowAccess : private QObject {
public:
    TWindowAccess(TWindowPort &window, const TAccessibleParts &parts);
    // the board's and the selector's interfaces read the game: they go
    // before it does
    ~TWindowAccess();
    TWindowAccess(const TWindowAccess &) = delete;
    TWindowAccess &operator=(const TWindowAccess &) = delete;

    void gameChanged(const TGameChange &change);
    // a deduction marked cell n: its description changed
    void marked(int n);
    // the status line was set: its text is announced, unchanged text
    // again too, so a refusal repeated is heard each time
    void statusSet(const QString &before);

private:
    // the window taking the keyboard focus hands it on to the cursor's cell
    bool eventFilter(QObject *watched, QEvent *event) override;
    TBoardAccess *board() const;

    TWindowPort &window_;
    TAccessibleParts parts_;
    TStatusAnnouncer announcer_;
};

// The interfaces of the board and the mode selector, for every window; once
// per program is enough, more does no harm.
void installAccessibleFactory();

} // namespace sudoku::ui
