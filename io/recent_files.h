// The puzzle file opened or saved last, and where the open dialog starts:
// the folder of the file opened or saved last (a picture too), else the
// user's documents folder.
#pragma once

#include <QString>

namespace sudoku::io {

class TRecentFiles {
public:
    const QString &lastFileName() const { return lastFileName_; }
    // the folder of the puzzle file opened or saved last; empty before any
    const QString &lastFolder() const { return lastFolder_; }
    // its whole path; empty before any
    QString lastFilePath() const;
    // the name of a resumed game's file
    void setLastFileName(QString name) { lastFileName_ = std::move(name); }
    QString openFolder() const;

    // a puzzle file opened or saved
    void rememberPuzzleFile(const QString &path);
    // a picture opened: the next open starts among the pictures
    void rememberPicture(const QString &path);

private:
    QString lastFileName_;
    QString lastFolder_; // of the puzzle file opened or saved last
    QString openFolder_; // of the file opened or saved last, a picture too
};

} // namespace sudoku::io
