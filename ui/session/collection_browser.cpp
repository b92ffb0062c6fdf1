#include "ui/session/collection_browser.h"

#include "io/puzzle_file.h"
#include "ui/window/layout.h"

#include <QFileInfo>

namespace sudoku::ui {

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

TCollectionBrowser::TCollectionBrowser(TWindowPort &window, std::function<void()> changed)
    : window_(window), changed_(std::move(changed))
{
}

void TCollectionBrowser::keep(std::vector<TBoard> puzzles, const QString &path)
{
    end();
    if (puzzles.size() < 2)
        return;
    collection_ = TPuzzleCollection{std::move(puzzles), path, 0};
    changed_();
}

void TCollectionBrowser::end()
{
    if (!collection_)
        return;
    collection_.reset();
    changed_();
}

bool TCollectionBrowser::resume(const QString &path, int place)
{
    std::vector<TBoard> puzzles = io::readPuzzleCollection(path);
    if (place < 0 || std::size_t(place) >= puzzles.size())
        return false;
    keep(std::move(puzzles), path);
    if (!collection_)
        return false;
    collection_->place = place;
    changed_();
    return true;
}

QString TCollectionBrowser::placeText() const
{
    if (!collection_)
        return {};
    return QStringLiteral(" (%1/%2)").arg(collection_->place + 1).arg(collection_->puzzles.size());
}

// As "open" with the file's next or previous puzzle: played from the start,
// one step of undo.
void TCollectionBrowser::go(int step)
{
    if (!collection_)
        return;
    const int place = collection_->place + step;
    if (place < 0 || std::size_t(place) >= collection_->puzzles.size()) {
        window_.setStatus(place < 0 ? firstPuzzleText : lastPuzzleText);
        return;
    }
    collection_->place = place;
    window_.puzzleArrived({.puzzle = collection_->puzzles[std::size_t(place)],
                           .status = openedText + QFileInfo(collection_->path).fileName() + placeText(),
                           .fromOpenCollection = true});
}

// The puzzle shown is found by its givens, nearest the place first (a file
// may hold a puzzle twice); a board that is none of the file's keeps the
// place.
void TCollectionBrowser::followShownPuzzle()
{
    if (!collection_)
        return;
    const std::vector<TBoard> &puzzles = collection_->puzzles;
    const int count = int(puzzles.size());
    const int place = collection_->place;
    for (int distance = 0; distance < count; ++distance) {
        for (const int candidate : {place - distance, place + distance}) {
            if (candidate < 0 || candidate >= count
                || !sameGivens(puzzles[std::size_t(candidate)], window_.game().board()))
                continue;
            if (candidate != place) {
                collection_->place = candidate;
                changed_();
            }
            return;
        }
    }
}

} // namespace sudoku::ui
