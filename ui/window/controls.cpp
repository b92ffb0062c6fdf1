#include "ui/window/controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>

#include <algorithm>
#include <cmath>

namespace sudoku::ui {

TPaintBox::TPaintBox(QWidget *parent, int width, int height)
    : QWidget(parent), logicalSize_(width, height), image_(width, height, QImage::Format_RGB32)
{
    image_.fill(Qt::white);
    setFixedSize(width, height);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPaintBox::rebuild()
{
    rebuildPending_ = true;
    update();
}

void TPaintBox::setZoom(qreal zoom)
{
    if (zoom == zoom_)
        return;
    zoom_ = zoom;
    setFixedSize((QSizeF(logicalSize_) * zoom).toSize());
    update();
}

void TPaintBox::paintEvent(QPaintEvent *)
{
    // drawn at the screen's resolution and the zoom; a move to a screen of
    // another ratio, or another zoom, builds the image anew
    const qreal ratio = devicePixelRatioF() * zoom_;
    if (image_.devicePixelRatio() != ratio) {
        image_ = QImage((QSizeF(logicalSize_) * ratio).toSize(), QImage::Format_RGB32);
        image_.setDevicePixelRatio(ratio);
        image_.fill(Qt::white);
        rebuildPending_ = true;
    }
    if (rebuildPending_ && onPaint) {
        rebuildPending_ = false;
        onPaint();
    }
    QPainter painter(this);
    painter.drawImage(rect(), image_);
}

QPoint TPaintBox::logical(const QMouseEvent *event) const
{
    const QPointF p = event->position() / zoom_;
    return {int(std::floor(p.x())), int(std::floor(p.y()))};
}

void TPaintBox::mousePressEvent(QMouseEvent *event)
{
    if (onMouseDown)
        onMouseDown(event, logical(event));
}

void TPaintBox::mouseMoveEvent(QMouseEvent *event)
{
    if (onMouseMove) {
        const QPoint p = logical(event);
        onMouseMove(p.x(), p.y());
    }
}

void TPaintBox::mouseReleaseEvent(QMouseEvent *)
{
    if (onMouseUp)
        onMouseUp();
}

TSpeedButton::TSpeedButton(const QString &caption, QWidget *parent) : QPushButton(caption, parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAutoDefault(false);
}

namespace {

// the width of the field a combo box of this size draws its text in
int comboField(const QComboBox &combo, const QRect &rect)
{
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.frame = combo.hasFrame();
    option.rect = rect;
    return combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo).width();
}

} // namespace

int textRoom(const QWidget &control)
{
    const QStyle *style = control.style();
    if (const auto *box = qobject_cast<const QCheckBox *>(&control)) {
        QStyleOptionButton option;
        option.initFrom(box);
        return style->subElementRect(QStyle::SE_CheckBoxContents, &option, box).width();
    }
    if (const auto *button = qobject_cast<const QPushButton *>(&control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        const int frame = style->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
        return style->subElementRect(QStyle::SE_PushButtonContents, &option, button).width() - frame;
    }
    if (const auto *combo = qobject_cast<const QComboBox *>(&control))
        return comboField(*combo, combo->rect());
    if (const auto *label = qobject_cast<const QLabel *>(&control))
        return label->contentsRect().width() - 2 * std::max(0, label->margin());
    return control.width();
}

QString widestText(const QWidget &control)
{
    if (const auto *button = qobject_cast<const QAbstractButton *>(&control))
        return button->text();
    if (const auto *label = qobject_cast<const QLabel *>(&control))
        return label->text();
    QString widest;
    if (const auto *combo = qobject_cast<const QComboBox *>(&control)) {
        const QFontMetrics metrics(combo->font());
        const QVariant fitted = combo->property(fittedItemsProperty);
        const int count = fitted.isValid() ? std::min(combo->count(), fitted.toInt()) : combo->count();
        for (int i = 0; i < count; ++i)
            if (metrics.horizontalAdvance(combo->itemText(i)) > metrics.horizontalAdvance(widest))
                widest = combo->itemText(i);
    }
    return widest;
}

void widenToFit(QComboBox &combo)
{
    // the style's own size for the items can leave the field a few pixels
    // short of the widest one
    const QSize size = combo.sizeHint();
    const int missing = QFontMetrics(combo.font()).horizontalAdvance(widestText(combo)) - comboField(combo, QRect(QPoint(), size));
    if (missing > 0)
        combo.setMinimumWidth(size.width() + missing);
}

void fitFont(QWidget &control, int pixelSize)
{
    QFont font = control.font();
    font.setPixelSize(pixelSize);
    const QString text = widestText(control);
    const int room = textRoom(control);
    while (font.pixelSize() > std::max(1, pixelSize / 2) && QFontMetrics(font).horizontalAdvance(text) > room)
        font.setPixelSize(font.pixelSize() - 1);
    if (font != control.font())
        control.setFont(font);
}

int fittedHeight(const TFontSpec &font, const QString &text, int width)
{
    TFontSpec fitted = font;
    while (std::abs(fitted.height) > std::abs(font.height) / 2
           && QFontMetrics(makeFont(fitted)).horizontalAdvance(text) > width)
        fitted.height += fitted.height > 0 ? -1 : 1;
    return fitted.height;
}

TImage::TImage(QWidget *parent) : QLabel(parent) { setCursor(Qt::PointingHandCursor); }

void TImage::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && onClick)
        onClick();
}

} // namespace sudoku::ui
