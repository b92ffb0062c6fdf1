// The "show options" box, the work beside the window as the tests and tools
// wait for it, and the settings.
#include "ui/window/main_window.h"

#include "ui/window/layout.h"
#include "ui/session/play_clock.h"
#include "ui/work/picture_import.h"
#include "ui/work/puzzle_maker.h"
#include "ui/work/solution_watch.h"
#include "ui/work/solve_command.h"

#include <QApplication>

namespace sudoku::ui {

void TForm1::optionboxClick()
{
    takeFocusFromControls();
    if (!allowed(TInput::optionDisplay))
        return;
    if (game_.mode() == mdAnalyse) {
        // the options stay visible while analysing
        game_.setShowOptions(true);
        optionbox->setChecked(true);
        return;
    }
    game_.setShowOptions(optionbox->isChecked());
}

void TForm1::finishSolve() { solve_->finish(); }

void TForm1::stopPuzzleWork() { puzzleMaker_->stop(); }

void TForm1::finishPuzzleWork() { puzzleMaker_->finish(); }

void TForm1::finishSolutionWork() { solutionWatch_->finish(); }

void TForm1::tickClock() { clock_->tick(); }

void TForm1::readPictureFile(const QString &path) { pictures_->readFile(path); }

void TForm1::stopPictureReading() { pictures_->stop(); }

void TForm1::finishPictureReading() { pictures_->finish(); }

io::TPictureReader &TForm1::pictureReader() { return pictures_->reader(); }

void TForm1::openSettings()
{
    if (findChild<TSettingsDialog *>())
        return; // one is open
    auto *dialog = new TSettingsDialog(this, [this] { applySettings(); });
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void TForm1::applySettings()
{
    helps_ = readHelps();
    game_.setKeepOptionEdits(helps_.keepOptionEdits);
    const TPalette &palette = paletteForTheme(readTheme(), desktopPalette());
    if (&palette != palette_)
        usePalette(palette);
    boardView_.setHelps(helps_);
    clock_->setShown(helps_.showTime);
    solutionWatch_->setOn(helps_.markMistakes);
    hintBtn->setVisible(helps_.hintButton);
}

} // namespace sudoku::ui
