// Puzzles passed around as text: Ctrl+V pastes an 81-character line (grid
// drawing around it is fine), Ctrl+C copies the givens as one, and a text
// file dropped on the window is taken as a paste. A dropped puzzle file or
// collection opens as with "open".
#include "ui/window/main_window.h"

#include "game/puzzle_format.h"
#include "game/puzzle_text.h"
#include "ui/window/layout.h"
#include "ui/work/picture_import.h"

#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>

namespace sudoku::ui {

namespace {

// more than any puzzle drawn as text needs; larger files are no puzzles
constexpr std::size_t largestPuzzleText = 64 * 1024;

} // namespace

bool TForm1::loadPuzzleText(const QString &text)
{
    if (!allowed(TInput::puzzleCommand))
        return false;
    const auto pasted = parsePuzzleText(text.toStdString(), true);
    if (!pasted) {
        setStatus(noPuzzleText);
        return false;
    }
    // played from the start, as after "open"
    puzzleArrived({.puzzle = *pasted, .status = pastedText});
    return true;
}

void TForm1::pastePuzzle()
{
    const QString text = QApplication::clipboard()->text();
    // a puzzle line first: a spreadsheet puts a picture of its cells beside it
    if (!parsePuzzleText(text.toStdString(), true) && pictures_->paste())
        return;
    loadPuzzleText(text);
}

void TForm1::copyPuzzle()
{
    if (!allowed(TInput::outward))
        return;
    QApplication::clipboard()->setText(QString::fromStdString(puzzleText(game_.board(), true)));
    setStatus(copiedText);
}

void TForm1::dragEnterEvent(QDragEnterEvent *event)
{
    const QMimeData *data = event->mimeData();
    if (data->hasUrls() && data->urls().size() == 1 && data->urls().front().isLocalFile())
        event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent *event)
{
    const QString path = event->mimeData()->urls().value(0).toLocalFile();
    if (!allowed(TInput::puzzleCommand)) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    if (io::isPictureFileName(path)) {
        readPictureFile(path);
        return;
    }
    const std::string name = QFile::encodeName(path).toStdString();
    std::string bytes;
    std::uint64_t size = 0;
    // only regular files: a dropped FIFO must not hold the window
    if (readFileStart(name, largestPuzzleText, bytes, &size) != feNone) {
        setStatus(readErrorText);
        return;
    }
    const bool small = size <= largestPuzzleText;
    TBoard puzzle;
    std::vector<TBoard> puzzles;
    if (small && isPuzzleFileName(name) && boardFromPuzzleBytes(bytes, puzzle)) {
        puzzles = {puzzle};
    } else if (small && parsePuzzleText(bytes, true)) {
        // one puzzle drawn as text is a paste
        loadPuzzleText(QString::fromUtf8(bytes.data(), qsizetype(bytes.size())));
        return;
    } else {
        puzzles = io::readPuzzleCollection(path);
    }
    if (puzzles.empty()) {
        setStatus(noPuzzleText);
        return;
    }
    // a puzzle file or a collection opens as with "open"
    const QString fileName = QFileInfo(path).fileName();
    puzzleArrived({.puzzle = puzzles.front(),
                   .status = openedText + fileName,
                   .fileName = fileName,
                   .collection = std::move(puzzles),
                   .collectionPath = path});
}

} // namespace sudoku::ui
