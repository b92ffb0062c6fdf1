#include "io/puzzle_file.h"

#include "game/puzzle_collection.h"
#include "io/picture_reader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace sudoku::io {

namespace {

std::string nativePath(const QString &path) { return QFile::encodeName(path).toStdString(); }

// A file that could be read but holds no puzzle record may be a text
// collection; one that could not be read is not tried again.
bool bytesWereTheFault(TFileStatus status) { return status == feTooShort || status == feNotPuzzle; }

} // namespace

TFileStatus readPuzzleFile(const QString &path, TGameRecord &record)
{
    return sudoku::readPuzzleFile(nativePath(path), record);
}

bool writePuzzleFile(const QString &path, const TGameRecord &record)
{
    return sudoku::writePuzzleFile(nativePath(path), record) == feNone;
}

std::vector<TBoard> readPuzzleCollection(const QString &path, QString *reason)
{
    std::vector<TCollectionEntry> entries;
    const TFileStatus status = loadPuzzleCollection(nativePath(path), entries);
    std::vector<TBoard> puzzles;
    // line 0 is the file as a whole: a puzzle file is no text collection
    for (const TCollectionEntry &entry : entries)
        if (entry.board && entry.line > 0)
            puzzles.push_back(*entry.board);
    if (puzzles.empty() && reason) {
        if (status != feNone || entries.empty() || entries.front().board) {
            *reason = QString::fromStdString(fileErrorText(status != feNone ? status : feNotPuzzle));
        } else {
            const TCollectionEntry &first = entries.front();
            *reason = QString::fromStdString(first.error);
            if (first.line > 0)
                *reason = QStringLiteral("line %1: %2").arg(first.line).arg(*reason);
        }
    }
    return puzzles;
}

TDialogSettings TPuzzleFiles::dialogSettings(const QString &title, const QString &initialFolder,
                                             const QString &defaultExtension, bool collections,
                                             bool pictures) const
{
    const QString puzzlePatterns = QStringLiteral("*.sdk *.txt *.sdm *.ss *.opensudoku");
    const QString picturePatterns = QStringLiteral("*.png *.jpg *.jpeg *.bmp *.webp");
    QString filter = QStringLiteral("SUDOKU file (*sdk)");
    if (collections)
        filter += QStringLiteral(";;puzzle collections (%1)").arg(puzzlePatterns);
    if (pictures)
        filter += QStringLiteral(";;pictures of a puzzle (%1)").arg(picturePatterns);
    // the first filter shows everything the window can open
    if (collections && pictures)
        filter.prepend(QStringLiteral("all puzzles and pictures (%1 %2);;").arg(puzzlePatterns, picturePatterns));
    else if (collections)
        filter.prepend(QStringLiteral("all puzzles (%1);;").arg(puzzlePatterns));
    return {title, initialFolder, filter, defaultExtension};
}

QString TPuzzleFiles::lastFilePath() const
{
    return lastFileName_.isEmpty() ? QString() : QDir(lastFolder_).filePath(lastFileName_);
}

void TPuzzleFiles::rememberFile(const QString &path)
{
    const QFileInfo file(path);
    lastFileName_ = file.fileName();
    lastFolder_ = file.absolutePath();
    openFolder_ = lastFolder_;
}

QString TPuzzleFiles::openFolder() const
{
    if (!openFolder_.isEmpty())
        return openFolder_;
    // never the program's own folder: a player keeps puzzles among documents
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? QDir::homePath() : documents;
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

TFileResult TPuzzleFiles::openPuzzle(TBoard &board, TFileDialogs &dialogs, std::vector<TBoard> *collection,
                                     QString *picture)
{
    const QString path = dialogs.chooseOpenFile(
        dialogSettings(QStringLiteral("spel openen"), openFolder(), {}, true, picture != nullptr));
    if (path.isEmpty())
        return frCancelled;
    if (picture && isPictureFileName(path)) {
        // the next open starts among the pictures too
        openFolder_ = QFileInfo(path).absolutePath();
        *picture = path;
        return frPicture;
    }
    rememberFile(path);
    const TFileStatus status = loadPuzzleFile(nativePath(path), board);
    if (status == feNone) {
        if (collection)
            *collection = {board};
        return frDone;
    }
    std::vector<TBoard> puzzles;
    if (bytesWereTheFault(status))
        puzzles = readPuzzleCollection(path);
    if (puzzles.empty())
        return frFailed;
    board = puzzles.front();
    if (collection)
        *collection = std::move(puzzles);
    return frDone;
}

bool TPuzzleFiles::loadCommandLinePuzzle(TBoard &board, std::vector<TBoard> *collection)
{
    if (!commandLineNamesPuzzle())
        return false;
    const QString &path = arguments_[1];
    TGameRecord record;
    if (const TFileStatus status = readPuzzleFile(path, record); status != feNone) {
        QString reason = QString::fromStdString(fileErrorText(status));
        std::vector<TBoard> puzzles;
        if (bytesWereTheFault(status))
            puzzles = readPuzzleCollection(path, &reason);
        if (puzzles.empty())
            throw TPuzzleFileError(
                QStringLiteral("Cannot read the puzzle file \"%1\": %2.").arg(path, reason).toStdString());
        rememberFile(path);
        board = puzzles.front();
        if (collection)
            *collection = std::move(puzzles);
        return true;
    }
    rememberFile(path);
    boardFromRecord(record, board);
    if (collection)
        *collection = {board};
    return true;
}

} // namespace sudoku::io
