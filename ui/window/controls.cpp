#include "ui/window/controls.h"

#include <QMouseEvent>
#include <QPainter>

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

TImage::TImage(QWidget *parent) : QLabel(parent) { setCursor(Qt::PointingHandCursor); }

void TImage::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && onClick)
        onClick();
}

} // namespace sudoku::ui
