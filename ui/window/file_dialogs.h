// The platform's open and save dialogs behind the file routines.
#pragma once

#include "io/puzzle_file.h"

namespace sudoku::ui {

class TQtFileDialogs : public io::TFileDialogs {
public:
    QString chooseSaveFile(const io::TDialogSettings &settings) override;
    QString chooseOpenFile(const io::TDialogSettings &settings) override;

private:
    QString ask(const io::TDialogSettings &settings, bool save);
    QString lastChosen_; // proposed again next time
};

} // namespace sudoku::ui
