// The status line as a screen reader speaks it. Orca reads neither a
// label's new name nor its new text unless the label has the focus, and the
// status line never has it; what it speaks at once, wherever the focus is,
// is a notification that shows. So each text set in the status line shows
// as a notification named by it.
#pragma once

#include <QAccessible>
#include <QString>

#include <array>

class QWidget;

namespace sudoku::ui {

class TStatusAnnouncer {
public:
    // `window` is the notifications' parent; they stand where `statusLine` is
    TStatusAnnouncer(QWidget &window, QWidget &statusLine);
    ~TStatusAnnouncer();
    TStatusAnnouncer(const TStatusAnnouncer &) = delete;
    TStatusAnnouncer &operator=(const TStatusAnnouncer &) = delete;

    // the text shows as a notification; an empty one is not told
    void announce(const QString &text);

private:
    QWidget &window_;
    QWidget &statusLine_;
    // A reader asks a notification's name when its turn comes, maybe after
    // the next text was set: each of the last few texts keeps its own.
    std::array<QAccessible::Id, 4> notices_{};
    std::size_t next_ = 0;
};

} // namespace sudoku::ui
