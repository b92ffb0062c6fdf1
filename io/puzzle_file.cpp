#include "io/puzzle_file.h"

#include "game/puzzle_collection.h"
#include "io/picture_reader.h"

#include <QFile>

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

TFileResult TPuzzleFiles::savePuzzle(const TBoard &board, TFileDialogs &dialogs)
{
    const TGameRecord record = recordFromBoard(board);
    // a puzzle is saved where it came from; before any file, beside the program
    const QString folder = recent_.lastFolder().isEmpty() ? commandLine_.programFile() : recent_.lastFolder();
    const QString path = dialogs.chooseSaveFile(
        puzzleDialogSettings(QStringLiteral("spel opslaan"), folder, QStringLiteral("sdk")));
    if (path.isEmpty())
        return frCancelled;
    const TFileResult result = writePuzzleFile(path, record) ? frDone : frFailed;
    recent_.rememberPuzzleFile(path);
    return result;
}

TFileResult TPuzzleFiles::openPuzzle(TBoard &board, TFileDialogs &dialogs, std::vector<TBoard> *collection,
                                     QString *picture)
{
    const QString path = dialogs.chooseOpenFile(
        puzzleDialogSettings(QStringLiteral("spel openen"), recent_.openFolder(), {}, true, picture != nullptr));
    if (path.isEmpty())
        return frCancelled;
    if (picture && isPictureFileName(path)) {
        recent_.rememberPicture(path);
        *picture = path;
        return frPicture;
    }
    recent_.rememberPuzzleFile(path);
    const TFileStatus status = loadPuzzleFile(nativePath(path), board);
    if (status == feNone) {
        if (collection)
            *collection = {board};
        return frDone;
    }
    std::vector<TBoard> puzzles;
    if (mayBeCollection(status))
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
    if (!commandLine_.load(board, collection))
        return false;
    recent_.rememberPuzzleFile(commandLine_.file());
    return true;
}

} // namespace sudoku::io
