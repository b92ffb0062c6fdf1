// The settings file's helps and theme as the window applies them: the
// colours of the board and the window, the helps of the board view, the
// clock, the solution watch and the hint button; and the settings dialog
// that changes them.
#pragma once

#include "ui/window/palette.h"
#include "ui/window/settings.h"

namespace sudoku::ui {

class TForm1;
struct TWindowRooms;

class TWindowSettings {
public:
    TWindowSettings(TForm1 &window, TWindowRooms &rooms) : window_(window), rooms_(rooms) {}

    // the settings file's helps and theme, read again and applied
    void apply();
    // the colours of the board and the window
    void usePalette(const TPalette &palette);
    const TPalette &palette() const { return *palette_; }
    const THelps &helps() const { return helps_; }
    // the settings dialog; one at a time
    void openDialog();

private:
    TForm1 &window_;
    TWindowRooms &rooms_;
    THelps helps_;
    const TPalette *palette_ = &classicPalette;
};

} // namespace sudoku::ui
