#include "io/recent_files.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace sudoku::io {

QString TRecentFiles::lastFilePath() const
{
    return lastFileName_.isEmpty() ? QString() : QDir(lastFolder_).filePath(lastFileName_);
}

void TRecentFiles::rememberPuzzleFile(const QString &path)
{
    const QFileInfo file(path);
    lastFileName_ = file.fileName();
    lastFolder_ = file.absolutePath();
    openFolder_ = lastFolder_;
}

void TRecentFiles::rememberPicture(const QString &path) { openFolder_ = QFileInfo(path).absolutePath(); }

QString TRecentFiles::openFolder() const
{
    if (!openFolder_.isEmpty())
        return openFolder_;
    // never the program's own folder: a player keeps puzzles among documents
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? QDir::homePath() : documents;
}

} // namespace sudoku::io
