#include "io/puzzle_file.h"

#include <QFile>
#include <QFileInfo>

namespace sudoku::io {

namespace {

std::string nativePath(const QString &path) { return QFile::encodeName(path).toStdString(); }

} // namespace

TFileStatus readPuzzleFile(const QString &path, TGameRecord &record)
{
    return sudoku::readPuzzleFile(nativePath(path), record);
}

bool writePuzzleFile(const QString &path, const TGameRecord &record)
{
    return sudoku::writePuzzleFile(nativePath(path), record) == feNone;
}

TDialogSettings TPuzzleFiles::dialogSettings(const QString &title, const QString &initialFolder,
                                             const QString &defaultExtension) const
{
    return {title, initialFolder, QStringLiteral("SUDOKU file (*sdk)"), defaultExtension};
}

void TPuzzleFiles::rememberFile(const QString &path)
{
    const QFileInfo file(path);
    lastFileName_ = file.fileName();
    lastFolder_ = file.absolutePath();
}

TFileResult TPuzzleFiles::savePuzzle(const TBoard &board, TFileDialogs &dialogs)
{
    const TGameRecord record = recordFromBoard(board);
    // a puzzle is saved where it came from; before any file, beside the program
    const QString folder = lastFolder_.isEmpty() ? arguments_.value(0) : lastFolder_;
    const QString path = dialogs.chooseSaveFile(
        dialogSettings(QStringLiteral("spel opslaan"), folder, QStringLiteral("sdk")));
    if (path.isEmpty())
        return frCancelled;
    const TFileResult result = writePuzzleFile(path, record) ? frDone : frFailed;
    rememberFile(path);
    return result;
}

TFileResult TPuzzleFiles::openPuzzle(TBoard &board, TFileDialogs &dialogs)
{
    const QString path = dialogs.chooseOpenFile(
        dialogSettings(QStringLiteral("spel openen"), arguments_.value(0), {}));
    if (path.isEmpty())
        return frCancelled;
    const TFileResult result = loadPuzzleFile(nativePath(path), board) == feNone ? frDone : frFailed;
    rememberFile(path);
    return result;
}

bool TPuzzleFiles::loadCommandLinePuzzle(TBoard &board)
{
    if (!commandLineNamesPuzzle())
        return false;
    const QString &path = arguments_[1];
    TGameRecord record;
    if (const TFileStatus status = readPuzzleFile(path, record); status != feNone)
        throw TPuzzleFileError(QStringLiteral("Cannot read the puzzle file \"%1\": %2.")
                                   .arg(path, QString::fromStdString(fileErrorText(status)))
                                   .toStdString());
    rememberFile(path);
    boardFromRecord(record, board);
    return true;
}

} // namespace sudoku::io
