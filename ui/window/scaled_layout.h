// The window's layout as one picture that grows and shrinks with the
// window: every control keeps its place relative to the board and its font
// scales with it, and the whole stands in the window's middle.
#pragma once

#include "ui/window/layout.h"

#include <QPoint>
#include <QSize>

#include <vector>

class QWidget;

namespace sudoku::ui {

class TScaledLayout {
public:
    // `fontHeight` 0: the font is left alone; `widens`: a text that takes
    // the width it needs at every size (a text's width does not scale
    // exactly with its font)
    void add(QWidget *widget, const TPlace &place, int fontHeight, bool widens = false);
    // every control at its place for a window of `size`
    void fit(const QSize &size);
    qreal zoom() const { return zoom_; }
    // the top-left corner of the layout in the window
    QPoint origin() const { return origin_; }

private:
    struct TPlaced {
        QWidget *widget;
        TPlace place;
        int fontHeight;
        bool widens;
    };
    std::vector<TPlaced> placed_;
    qreal zoom_ = 1;
    QPoint origin_;
};

} // namespace sudoku::ui
