#include "ui/window/scaled_layout.h"

#include "ui/window/controls.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

namespace sudoku::ui {

void TScaledLayout::add(QWidget *widget, const TPlace &place, int fontHeight, bool widens)
{
    placed_.push_back({widget, place, fontHeight, widens});
}

void TScaledLayout::fit(const QSize &size)
{
    zoom_ = std::max(smallestZoom,
                     std::min(qreal(size.width()) / clientWidth, qreal(size.height()) / clientHeight));
    origin_ = QPoint(int((size.width() - clientWidth * zoom_) / 2), int((size.height() - clientHeight * zoom_) / 2));
    auto at = [this](int v) { return int(std::lround(v * zoom_)); };
    for (const TPlaced &control : placed_) {
        const TPlace &place = control.place;
        // a paint box draws itself at the zoom, sharp at any size
        if (auto *box = dynamic_cast<TPaintBox *>(control.widget)) {
            box->setZoom(zoom_);
            box->move(origin_ + QPoint(at(place.left), at(place.top)));
            continue;
        }
        control.widget->setGeometry(origin_.x() + at(place.left), origin_.y() + at(place.top),
                                    at(place.left + place.width) - at(place.left),
                                    at(place.top + place.height) - at(place.top));
        if (control.fontHeight != 0 && !control.widens) {
            // a text longer than its control is written smaller
            fitFont(*control.widget, at(control.fontHeight));
        } else if (control.fontHeight != 0) {
            QFont font = control.widget->font();
            font.setPixelSize(at(control.fontHeight));
            control.widget->setFont(font);
            // a text's width does not scale exactly with its font: the
            // version takes what it needs
            if (control.widget->sizeHint().width() > control.widget->width())
                control.widget->resize(control.widget->sizeHint().width(), control.widget->height());
        }
    }
}

} // namespace sudoku::ui
