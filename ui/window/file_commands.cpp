// The "open" and "save" commands.
#include "ui/window/main_window.h"

#include "ui/window/layout.h"

namespace sudoku::ui {

void TForm1::openPuzzleFile()
{
    setStatus(QString());
    TBoard puzzle = game_.board();
    std::vector<TBoard> puzzles;
    QString picture;
    const io::TFileResult result = files_.openPuzzle(puzzle, *dialogs_, &puzzles, &picture);
    if (result == io::frPicture) {
        readPictureFile(picture);
        return;
    }
    switch (result) {
    case io::frDone:
        puzzleArrived({.puzzle = puzzle,
                       .status = openedText + files_.lastFileName(),
                       .fileName = files_.lastFileName(),
                       .collection = std::move(puzzles),
                       .collectionPath = files_.lastFilePath()});
        break;
    // options are worked out again whatever came of it
    case io::frFailed:
        game_.reset();
        setStatus(readErrorText);
        setPuzzleName({});
        break;
    case io::frCancelled:
        game_.reset();
        break;
    case io::frPicture:
        break;
    }
}

void TForm1::savePuzzleFile()
{
    setStatus(QString());
    switch (files_.savePuzzle(game_.board(), *dialogs_)) {
    case io::frDone:
        setStatus(savedText + files_.lastFileName());
        setPuzzleName(files_.lastFileName());
        break;
    case io::frFailed:
        setStatus(saveFailedText);
        break;
    case io::frCancelled:
    case io::frPicture:
        break;
    }
}

} // namespace sudoku::ui
