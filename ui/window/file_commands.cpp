#include "ui/window/file_commands.h"

#include "ui/session/puzzle_arrivals.h"
#include "ui/window/layout.h"
#include "ui/window/window_port.h"
#include "ui/work/picture_import.h"

namespace sudoku::ui {

TFileCommands::TFileCommands(TWindowPort &window, TPictureImport &pictures, TPuzzleArrivals &arrivals,
                             QStringList arguments, std::unique_ptr<io::TFileDialogs> dialogs)
    : window_(window), pictures_(pictures), arrivals_(arrivals), files_(std::move(arguments)),
      dialogs_(std::move(dialogs))
{
}

void TFileCommands::open()
{
    window_.setStatus(QString());
    TGame &game = window_.game();
    TBoard puzzle = game.board();
    std::vector<TBoard> puzzles;
    QString picture;
    const io::TFileResult result = files_.openPuzzle(puzzle, *dialogs_, &puzzles, &picture);
    switch (result) {
    case io::frDone:
        window_.puzzleArrived({.puzzle = puzzle,
                               .status = openedText + files_.lastFileName(),
                               .fileName = files_.lastFileName(),
                               .collection = std::move(puzzles),
                               .collectionPath = files_.lastFilePath()});
        break;
    // options are worked out again whatever came of it
    case io::frFailed:
        game.reset();
        window_.setStatus(readErrorText);
        arrivals_.nameFile({});
        break;
    case io::frCancelled:
        game.reset();
        break;
    case io::frPicture:
        pictures_.readFile(picture);
        break;
    }
}

void TFileCommands::save()
{
    window_.setStatus(QString());
    switch (files_.savePuzzle(window_.game().board(), *dialogs_)) {
    case io::frDone:
        window_.setStatus(savedText + files_.lastFileName());
        arrivals_.nameFile(files_.lastFileName());
        break;
    case io::frFailed:
        window_.setStatus(saveFailedText);
        break;
    case io::frCancelled:
    case io::frPicture:
        break;
    }
}

} // namespace sudoku::ui
