#include "io/puzzle_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace sudoku::io {

TGameRecord recordFromBoard(const TBoard &board)
{
    TGameRecord record;
    for (int e = 0; e < 81; ++e) {
        const TCell &cell = board.at(e / 9 + 1, e % 9 + 1);
        record[e].digit = cell.digit;
        record[e].original = cell.digit != 0 && cell.kind == ckOriginal ? 1 : 0;
    }
    return record;
}

void boardFromRecord(const TGameRecord &record, TBoard &board)
{
    for (int e = 0; e < 81; ++e) {
        TCell &cell = board.at(e / 9 + 1, e % 9 + 1);
        cell.digit = record[e].digit;
        cell.kind = record[e].digit == 0 ? ckOpen : record[e].original != 0 ? ckOriginal : ckPlayer;
    }
}

bool recordFromBytes(const QByteArray &bytes, TGameRecord &record)
{
    if (bytes.size() < recordSize)
        return false;
    TGameRecord read;
    for (int e = 0; e < 81; ++e) {
        read[e].digit = std::uint8_t(bytes[2 * e]);
        read[e].original = std::uint8_t(bytes[2 * e + 1]);
        // a digit the board cannot hold makes the whole file unreadable
        if (read[e].digit > 9)
            return false;
    }
    record = read;
    return true;
}

bool readPuzzleFile(const QString &path, TGameRecord &record)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return recordFromBytes(file.read(recordSize), record);
}

bool writePuzzleFile(const QString &path, const TGameRecord &record)
{
    QByteArray bytes(recordSize, '\0');
    for (int e = 0; e < 81; ++e) {
        bytes[2 * e] = char(record[e].digit);
        bytes[2 * e + 1] = char(record[e].original);
    }
    QSaveFile file(path);
    // unbuffered, so a short write (a full disk) shows here: a buffered
    // QSaveFile can commit a file that was cut short
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    qint64 written = 0;
    while (written < recordSize) {
        const qint64 n = file.write(bytes.constData() + written, recordSize - written);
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
    const TFileResult result = readPuzzleFile(path, record) ? frDone : frFailed;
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
    if (!readPuzzleFile(path, record))
        throw TPuzzleFileError(QStringLiteral("Cannot read the puzzle file \"%1\": it is missing, "
                                              "unreadable, shorter than 162 bytes or not a puzzle.")
                                   .arg(path)
                                   .toStdString());
    lastFileName_ = QFileInfo(path).fileName();
    boardFromRecord(record, board);
    return true;
}

} // namespace sudoku::io
