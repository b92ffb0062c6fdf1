#include "ui/window/logo.h"

#include "ui/window/layout.h"

#include <QImage>
#include <QPainter>

namespace sudoku::ui {

QPixmap logoPixmap(const TPalette &palette, qreal ratio, qreal zoom)
{
    QImage image(QSize(logoPlace.width, logoPlace.height) * ratio * zoom, QImage::Format_ARGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(zoom, zoom);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // a small 3x3 grid of squares followed by the name
    for (int i = 0; i < 9; ++i) {
        painter.setBrush(i == 4 ? toQColor(palette.logoCentre) : toQColor(palette.logo));
        painter.drawRect(1 + (i % 3) * 6, 1 + (i / 3) * 6, 5, 5);
    }
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(toQColor(palette.logo));
    painter.drawText(QRect(21, 0, 58, 19), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Melvane"));
    return QPixmap::fromImage(image);
}


QIcon programIcon()
{
    QIcon icon;
    // the same drawing at 64 and 128 pixels: sharp at twice the size too
    for (const qreal ratio : {1.0, 2.0})
        icon.addPixmap(programIconPixmap(ratio));
    return icon;
}

QPixmap programIconPixmap(qreal ratio)
{
    QImage image(QSize(64, 64) * ratio, QImage::Format_ARGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(toQColor(clMaroon), 4));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(2, 2, 60, 60), 6, 6);
    painter.setPen(QPen(toQColor(clMaroon), 2));
    for (int k : {22, 42}) {
        painter.drawLine(k, 4, k, 60);
        painter.drawLine(4, k, 60, k);
    }
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(18);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(toQColor(clFuchsia));
    painter.drawText(QRect(22, 22, 20, 20), Qt::AlignCenter, QStringLiteral("5"));
    return QPixmap::fromImage(image);
}

} // namespace sudoku::ui
