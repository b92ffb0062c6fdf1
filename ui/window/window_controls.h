// The window's controls made and placed: buttons in their caption roles'
// colours, the board and the selector, the status line, each added to the
// scaled layout with its font's height.
#pragma once

#include "ui/window/layout.h"
#include "ui/window/palette.h"

#include <QString>

class QAbstractButton;
class QWidget;

namespace sudoku::ui {

class TForm1;
class TScaledLayout;

// every control of the window but the command table's own buttons
void buildControls(TForm1 &window, TScaledLayout &layout);
// a button of a command row that names a slot of the layout
QAbstractButton *slotButton(QWidget &window, TScaledLayout &layout, const QString &caption, const TPlace &place,
                            TCaptionRole role);
// the captions in their roles' colours
void colourCaptions(QWidget *window, const TPalette &palette);
// the window works with no focused control: keys reach only its handlers
void takeFocusFromControls(QWidget &window);

} // namespace sudoku::ui
