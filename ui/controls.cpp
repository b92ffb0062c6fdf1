#include "ui/controls.h"

#include <QMouseEvent>
#include <QPainter>

namespace sudoku::ui {

TPaintBox::TPaintBox(QWidget *parent, int width, int height)
    : QWidget(parent), image_(width, height, QImage::Format_RGB32)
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

void TPaintBox::paintEvent(QPaintEvent *)
{
    // drawn at the screen's resolution; a move to a screen of another
    // ratio builds the image anew at that ratio
    const qreal ratio = devicePixelRatioF();
    if (image_.devicePixelRatio() != ratio) {
        image_ = QImage(size() * ratio, QImage::Format_RGB32);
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

void TPaintBox::mousePressEvent(QMouseEvent *event)
{
    if (onMouseDown)
        onMouseDown(event);
}

void TPaintBox::mouseMoveEvent(QMouseEvent *event)
{
    if (onMouseMove) {
        const QPoint p = event->position().toPoint();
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
