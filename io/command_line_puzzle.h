// The puzzle file named on the window's command line.
#pragma once

#include "game/board.h"

#include <QString>
#include <QStringList>

#include <stdexcept>
#include <vector>

namespace sudoku::io {

// The error that leaves TCommandLinePuzzle::load when its file cannot be read.
class TPuzzleFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TCommandLinePuzzle {
public:
    // arguments as the program got them: argument 0 is the program file
    explicit TCommandLinePuzzle(QStringList arguments) : arguments_(std::move(arguments)) {}

    bool namesPuzzle() const { return arguments_.size() >= 2 && !arguments_[1].isEmpty(); }
    QString file() const { return arguments_.value(1); }
    QString programFile() const { return arguments_.value(0); }
    // False when it names no file; throws TPuzzleFileError when the named
    // file cannot be read (board then unchanged). A puzzle file's digits
    // and kinds go to `board`; a text collection's first puzzle does, and
    // all of its puzzles (a puzzle file's one too) go to `collection` when
    // given.
    bool load(TBoard &board, std::vector<TBoard> *collection = nullptr) const;

private:
    QStringList arguments_;
};

} // namespace sudoku::io
