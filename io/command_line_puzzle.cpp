#include "io/command_line_puzzle.h"

#include "io/puzzle_file.h"

namespace sudoku::io {

bool TCommandLinePuzzle::load(TBoard &board, std::vector<TBoard> *collection) const
{
    if (!namesPuzzle())
        return false;
    const QString path = file();
    TGameRecord record;
    if (const TFileStatus status = readPuzzleFile(path, record); status != feNone) {
        QString reason = QString::fromStdString(fileErrorText(status));
        std::vector<TBoard> puzzles;
        if (mayBeCollection(status))
            puzzles = readPuzzleCollection(path, &reason);
        if (puzzles.empty())
            throw TPuzzleFileError(
                QStringLiteral("Cannot read the puzzle file \"%1\": %2.").arg(path, reason).toStdString());
        board = puzzles.front();
        if (collection)
            *collection = std::move(puzzles);
        return true;
    }
    boardFromRecord(record, board);
    if (collection)
        *collection = {board};
    return true;
}

} // namespace sudoku::io
