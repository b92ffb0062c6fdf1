#include "ui/session/puzzle_arrivals.h"

#include "ui/window/layout.h"

#include <QFile>
#include <QWidget>

namespace sudoku::ui {

TPuzzleArrivals::TPuzzleArrivals(TWindowPort &window, TCollectionBrowser &collection)
    : window_(window), collection_(collection)
{
}

// played from the start, one step of history
void TPuzzleArrivals::arrive(TPuzzleArrival arrival)
{
    window_.game().loadPuzzle(arrival.puzzle);
    window_.setMode(arrival.mode);
    if (arrival.fromOpenCollection) {
        showTitle();
    } else {
        nameFile(arrival.fileName);
        collection_.keep(std::move(arrival.collection), arrival.collectionPath);
    }
    if (arrival.doubtful.any())
        window_.boardView().setDoubtful(arrival.doubtful);
    window_.setStatus(arrival.status);
}

void TPuzzleArrivals::nameFile(const QString &name)
{
    collection_.end();
    window_.game().setFileName(QFile::encodeName(name).toStdString());
    showTitle();
}

void TPuzzleArrivals::showTitle()
{
    window_.widget().setWindowTitle(titlePrefix
                                    + QFile::decodeName(QByteArray::fromStdString(window_.game().fileName()))
                                    + collection_.placeText());
}

} // namespace sudoku::ui
