#include "ui/window/file_dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>

namespace sudoku::ui {

QString TQtFileDialogs::ask(const io::TDialogSettings &settings, bool save)
{
    QFileDialog dialog(QApplication::activeWindow(), settings.title);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // an existing file is replaced without asking, as the program always has
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilter(settings.filter);
    if (!settings.defaultExtension.isEmpty())
        dialog.setDefaultSuffix(settings.defaultExtension);
    // the initial folder: a folder, or the one holding the file named; the
    // name chosen last time is proposed again there
    const QFileInfo folder(settings.initialFolder);
    dialog.setDirectory(folder.isDir() ? folder.absoluteFilePath() : folder.absolutePath());
    if (!lastChosen_.isEmpty())
        dialog.selectFile(QFileInfo(lastChosen_).fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    lastChosen_ = dialog.selectedFiles().constFirst();
    return lastChosen_;
}

QString TQtFileDialogs::chooseSaveFile(const io::TDialogSettings &settings)
{
    return ask(settings, true);
}

QString TQtFileDialogs::chooseOpenFile(const io::TDialogSettings &settings)
{
    return ask(settings, false);
}

} // namespace sudoku::ui
