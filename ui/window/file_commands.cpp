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
    // options are worked out again whatever came of it
    if (result == io::frDone)
        game_.loadPuzzle(puzzle);
    else
        game_.reset();
    switch (result) {
    case io::frDone:
        setMode(mdPlay);
        setStatus(openedText + files_.lastFileName());
        setPuzzleName(files_.lastFileName());
        keepCollection(std::move(puzzles), files_.lastFilePath());
        break;
    case io::frFailed:
        setStatus(readErrorText);
        setPuzzleName({});
        break;
    case io::frCancelled:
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
