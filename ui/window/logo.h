// The program's pictures drawn in code: the logo beside the board, in the
// palette's colours at any ratio and zoom, and the window icon.
#pragma once

#include "ui/window/palette.h"

#include <QIcon>
#include <QPixmap>

namespace sudoku::ui {

// drawn in logical coordinates at the screen's ratio, so it is sharp there
QPixmap logoPixmap(const TPalette &palette, qreal ratio, qreal zoom = 1);

// The window icon: a small board.
QIcon programIcon();
QPixmap programIconPixmap(qreal ratio);

} // namespace sudoku::ui
