#include "ui/window/puzzle_exchange.h"

#include "game/puzzle_format.h"
#include "game/puzzle_text.h"
#include "io/picture_reader.h"
#include "io/puzzle_file.h"
#include "ui/window/layout.h"
#include "ui/window/window_port.h"
#include "ui/work/picture_import.h"

#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QWidget>

namespace sudoku::ui {

namespace {

// more than any puzzle drawn as text needs; larger files are no puzzles
constexpr std::size_t largestPuzzleText = 64 * 1024;

} // namespace

TPuzzleExchange::TPuzzleExchange(TWindowPort &window, TPictureImport &pictures)
    : window_(window), pictures_(pictures)
{
    window_.widget().installEventFilter(this);
}

bool TPuzzleExchange::loadPuzzleText(const QString &text)
{
    if (!window_.allowed(TInput::puzzleCommand))
        return false;
    const auto pasted = parsePuzzleText(text.toStdString(), true);
    if (!pasted) {
        window_.setStatus(noPuzzleText);
        return false;
    }
    // played from the start, as after "open"
    window_.puzzleArrived({.puzzle = *pasted, .status = pastedText});
    return true;
}

void TPuzzleExchange::paste()
{
    const QString text = QApplication::clipboard()->text();
    // a puzzle line first: a spreadsheet puts a picture of its cells beside it
    if (!parsePuzzleText(text.toStdString(), true) && pictures_.paste())
        return;
    loadPuzzleText(text);
}

void TPuzzleExchange::copy()
{
    if (!window_.allowed(TInput::outward))
        return;
    QApplication::clipboard()->setText(QString::fromStdString(puzzleText(window_.game().board(), true)));
    window_.setStatus(copiedText);
}

bool TPuzzleExchange::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &window_.widget())
        return false;
    if (event->type() == QEvent::DragEnter) {
        auto *enter = static_cast<QDragEnterEvent *>(event);
        const QMimeData *data = enter->mimeData();
        if (data->hasUrls() && data->urls().size() == 1 && data->urls().front().isLocalFile())
            enter->acceptProposedAction();
        return true;
    }
    if (event->type() == QEvent::Drop) {
        drop(*static_cast<QDropEvent *>(event));
        return true;
    }
    return false;
}

void TPuzzleExchange::drop(QDropEvent &event)
{
    const QString path = event.mimeData()->urls().value(0).toLocalFile();
    if (!window_.allowed(TInput::puzzleCommand)) {
        event.ignore();
        return;
    }
    event.acceptProposedAction();
    if (io::isPictureFileName(path)) {
        pictures_.readFile(path);
        return;
    }
    const std::string name = QFile::encodeName(path).toStdString();
    std::string bytes;
    std::uint64_t size = 0;
    // only regular files: a dropped FIFO must not hold the window
    if (readFileStart(name, largestPuzzleText, bytes, &size) != feNone) {
        window_.setStatus(readErrorText);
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
        window_.setStatus(noPuzzleText);
        return;
    }
    // a puzzle file or a collection opens as with "open"
    const QString fileName = QFileInfo(path).fileName();
    window_.puzzleArrived({.puzzle = puzzles.front(),
                           .status = openedText + fileName,
                           .fileName = fileName,
                           .collection = std::move(puzzles),
                           .collectionPath = path});
}

} // namespace sudoku::ui
