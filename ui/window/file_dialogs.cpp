#include "ui/window/file_dialogs.h"

#include "ui/window/translated_text.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>

namespace sudoku::ui {

namespace {

// The file routines name the dialogs and their filters in the program's own
// words; the dialog shows them translated.
[[maybe_unused]] const char *const dialogWords[] = {
    QT_TRANSLATE_NOOP("Sudoku", "spel openen"),          QT_TRANSLATE_NOOP("Sudoku", "spel opslaan"),
    QT_TRANSLATE_NOOP("Sudoku", "SUDOKU file"),          QT_TRANSLATE_NOOP("Sudoku", "puzzle collections"),
    QT_TRANSLATE_NOOP("Sudoku", "pictures of a puzzle"), QT_TRANSLATE_NOOP("Sudoku", "all puzzles and pictures"),
    QT_TRANSLATE_NOOP("Sudoku", "all puzzles"),
};

// "SUDOKU file (*sdk);;..." with each filter's name translated, its patterns kept
QString translatedFilter(const QString &filter)
{
    QStringList filters = filter.split(QStringLiteral(";;"));
    for (QString &one : filters) {
        const qsizetype patterns = one.indexOf(QStringLiteral(" ("));
        if (patterns > 0)
            one = TText::tr(one.left(patterns).toUtf8().constData()) + one.mid(patterns);
    }
    return filters.join(QStringLiteral(";;"));
}

} // namespace

QString TQtFileDialogs::ask(const io::TDialogSettings &settings, bool save)
{
    QFileDialog dialog(QApplication::activeWindow(), TText::tr(settings.title.toUtf8().constData()));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // an existing file is replaced without asking, as the program always has
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilter(translatedFilter(settings.filter));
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
