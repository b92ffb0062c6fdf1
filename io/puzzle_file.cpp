#include "io/puzzle_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace sudoku::io {

TFileError readPuzzleFile(const QString &path, TGameRecord &record)
{
    return sudoku::readPuzzleFile(QFile::encodeName(path).toStdString(), record);
}

bool writePuzzleFile(const QString &path, const TGameRecord &record)
{
    if (checkSaveTarget(QFile::encodeName(path).toStdString()) != feNone)
        return false;
    const std::string bytes = bytesFromRecord(record);
    QSaveFile file(path);
    // unbuffered, so a short write (a full disk) shows here: a buffered
    // QSaveFile can commit a file that was cut short
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    qint64 written = 0;
    while (written < qint64(bytes.size())) {
        const qint64 n = file.write(bytes.data() + written, qint64(bytes.size()) - written);
        if (n <= 0) {
            file.cancelWriting();
            return false;
        }
        written += n;
    }
    return file.commit();
}

TDialogSettings TPuzzleFiles::dialogSettings(const QString &title,
                                             const QString &defaultExtension) const
{
    return {title, arguments_.value(0), QStringLiteral("SUDOKU file (*sdk)"), defaultExtension};
}

TFileResult TPuzzleFiles::savePuzzle(const TBoard &board, TFileDialogs &dialogs)
{
    const TGameRecord record = recordFromBoard(board);
    const QString path = dialogs.chooseSaveFile(dialogSettings(QStringLiteral("spel opslaan"),
                                                               QStringLiteral("sdk")));
    if (path.isEmpty())
        return frCancelled;
    const TFileResult result = writePuzzleFile(path, record) ? frDone : frFailed;
    lastFileName_ = QFileInfo(path).fileName();
    return result;
}

TFileResult TPuzzleFiles::openPuzzle(TBoard &board, TFileDialogs &dialogs)
{
    const QString path = dialogs.chooseOpenFile(dialogSettings(QStringLiteral("spel openen"), {}));
    if (path.isEmpty())
        return frCancelled;
    TGameRecord record;
    const TFileResult result = readPuzzleFile(path, record) == feNone ? frDone : frFailed;
    lastFileName_ = QFileInfo(path).fileName();
    if (result == frDone)
        boardFromRecord(record, board);
    return result;
}

bool TPuzzleFiles::loadCommandLinePuzzle(TBoard &board)
{
    if (arguments_.size() < 2 || arguments_[1].isEmpty())
        return false;
    const QString &path = arguments_[1];
    TGameRecord record;
    if (const TFileError error = readPuzzleFile(path, record); error != feNone)
        throw TPuzzleFileError(QStringLiteral("Cannot read the puzzle file \"%1\": %2.")
                                   .arg(path, QString::fromStdString(fileErrorText(error)))
                                   .toStdString());
    lastFileName_ = QFileInfo(path).fileName();
    boardFromRecord(record, board);
    return true;
}

} // namespace sudoku::io
