// A file of several puzzles in the window: the first opens, Page Down and
// Page Up (or the two buttons beside "reset") go to the next and the
// previous one, and the title shows the place.
#include "ui/window/main_window.h"

#include "ui/window/layout.h"

#include <QFileInfo>
#include <QKeyEvent>

namespace sudoku::ui {

void TForm1::keepCollection(std::vector<TBoard> puzzles, const QString &path)
{
    endCollection();
    if (puzzles.size() < 2)
        return;
    collection_ = TPuzzleCollection{std::move(puzzles), path, 0};
    for (const char *name : {"previous puzzle", "next puzzle"})
        commands_->action(QLatin1String(name))->setEnabled(true);
    previousPuzzleBtn->show();
    nextPuzzleBtn->show();
    showTitle();
}

void TForm1::endCollection()
{
    if (!collection_)
        return;
    collection_.reset();
    for (const char *name : {"previous puzzle", "next puzzle"})
        commands_->action(QLatin1String(name))->setEnabled(false);
    previousPuzzleBtn->hide();
    nextPuzzleBtn->hide();
    showTitle();
}

bool TForm1::resumeCollection(const QString &path, int place)
{
    std::vector<TBoard> puzzles = io::readPuzzleCollection(path);
    if (place < 0 || std::size_t(place) >= puzzles.size())
        return false;
    keepCollection(std::move(puzzles), path);
    if (!collection_)
        return false;
    collection_->place = place;
    showTitle();
    return true;
}

QString TForm1::collectionPlaceText() const
{
    if (!collection_)
        return {};
    return QStringLiteral(" (%1/%2)").arg(collection_->place + 1).arg(collection_->puzzles.size());
}

namespace {

bool sameGivens(const TBoard &a, const TBoard &b)
{
    for (int n = 1; n <= cellCount; ++n) {
        const TCell &x = a.cell(n);
        const TCell &y = b.cell(n);
        if ((x.kind == ckOriginal ? x.digit : 0) != (y.kind == ckOriginal ? y.digit : 0))
            return false;
    }
    return true;
}

} // namespace

// The puzzle shown is found by its givens, nearest the place first (a file
// may hold a puzzle twice); a board that is none of the file's keeps the
// place.
void TForm1::followShownPuzzle()
{
    if (!collection_)
        return;
    const std::vector<TBoard> &puzzles = collection_->puzzles;
    const int count = int(puzzles.size());
    const int place = collection_->place;
    for (int distance = 0; distance < count; ++distance) {
        for (const int candidate : {place - distance, place + distance}) {
            if (candidate < 0 || candidate >= count || !sameGivens(puzzles[std::size_t(candidate)], game_.board()))
                continue;
            if (candidate != place) {
                collection_->place = candidate;
                showTitle();
            }
            return;
        }
    }
}

// As "open" with the file's next or previous puzzle: played from the start,
// one step of undo.
void TForm1::goToPuzzle(int step)
{
    if (!collection_)
        return;
    const int place = collection_->place + step;
    if (place < 0 || std::size_t(place) >= collection_->puzzles.size()) {
        setStatus(place < 0 ? firstPuzzleText : lastPuzzleText);
        return;
    }
    collection_->place = place;
    game_.loadPuzzle(collection_->puzzles[std::size_t(place)]);
    setMode(mdPlay);
    setStatus(openedText + QFileInfo(collection_->path).fileName() + collectionPlaceText());
    showTitle();
}

} // namespace sudoku::ui
