#include "ui/window/window_settings.h"

#include "ui/session/play_clock.h"
#include "ui/window/logo.h"
#include "ui/window/main_window.h"
#include "ui/window/window_controls.h"
#include "ui/window/window_rooms.h"
#include "ui/work/solution_watch.h"

namespace sudoku::ui {

void TWindowSettings::apply()
{
    helps_ = readHelps();
    rooms_.game.setKeepOptionEdits(helps_.keepOptionEdits);
    const TPalette &palette = paletteForTheme(readTheme(), desktopPalette());
    if (&palette != palette_)
        usePalette(palette);
    rooms_.boardView.setHelps(helps_);
    rooms_.clock->setShown(helps_.showTime);
    rooms_.solutionWatch->setOn(helps_.markMistakes);
    window_.hintBtn->setVisible(helps_.hintButton);
}

void TWindowSettings::usePalette(const TPalette &palette)
{
    palette_ = &palette;
    // dialogs, message boxes and tooltips in the window's colours too
    useApplicationPalette(palette);
    window_.setPalette(palette.ownWindowColours ? widgetPalette(palette) : desktopPalette());
    window_.logoImage->setPixmap(logoPixmap(palette, window_.devicePixelRatioF(), rooms_.layout.zoom()));
    colourCaptions(&window_, palette);
    rooms_.boardView.setPalette(palette);
    window_.selectbox->rebuild();
    window_.update();
}

void TWindowSettings::openDialog()
{
    if (window_.findChild<TSettingsDialog *>())
        return; // one is open
    auto *dialog = new TSettingsDialog(&window_, [this] { apply(); });
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

} // namespace sudoku::ui
