// What the open and save dialogs are asked with, and the dialogs themselves
// as an interface: the window gives Qt's, the tests their own.
#pragma once

#include <QString>

namespace sudoku::io {

struct TDialogSettings {
    QString title;
    QString initialFolder;
    QString filter;
    QString defaultExtension; // empty: none
};

// Asks the user for a file name; an empty result means cancelled.
class TFileDialogs {
public:
    virtual ~TFileDialogs() = default;
    virtual QString chooseSaveFile(const TDialogSettings &settings) = 0;
    virtual QString chooseOpenFile(const TDialogSettings &settings) = 0;
};

// A dialog for puzzle files; with `collections` the text collections too
// and with `pictures` the pictures of puzzles, the first filter then
// showing everything offered.
TDialogSettings puzzleDialogSettings(const QString &title, const QString &initialFolder,
                                     const QString &defaultExtension, bool collections = false,
                                     bool pictures = false);

} // namespace sudoku::io
