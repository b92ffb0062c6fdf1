// The solve command. Nearly every search takes a few milliseconds, but a
// board whose contradiction hides deep can take very long, so the search
// runs on a worker, on a copy of the board, while the window stays in its
// own event loop: it paints, its close button ends the program at once,
// and escape stops the search. Everything else that could change the board
// waits its turn: the window is busy searching, and refuses it until the
// search is over.
#include "ui/main_window.h"

#include "ui/layout.h"

#include <QApplication>
#include <QFutureWatcher>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <atomic>

namespace sudoku::ui {

class TForm1::TSolveRun : public QObject {
public:
    std::atomic<bool> cancel{false};
    bool stopped = false; // by escape
    TBoard work;
    TSolveState from = ssStart;
    std::optional<TSolveState> result;
    QFutureWatcher<void> watcher;
    QTimer slow;
};

void TForm1::solveBtnClick()
{
    if (game_.mode() != mdPlay) {
        setStatus(playOnlyText);
        return;
    }
    if (busyGuard())
        return;
    busy_ = TBusy::searching;
    solveRun_ = std::make_shared<TSolveRun>();
    TSolveRun *run = solveRun_.get();
    run->work = game_.board();
    run->from = game_.solveState();
    run->slow.setSingleShot(true);
    connect(&run->slow, &QTimer::timeout, this, [this] {
        setStatus(searchingText);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    });
    run->slow.start(500);
    connect(&run->watcher, &QFutureWatcher<void>::finished, this, [this, run] { solveFinished(*run); });
    run->watcher.setFuture(QtConcurrent::run([keep = solveRun_] {
        TSearchStop stop(&keep->cancel);
        try {
            keep->result = backtrackStep(keep->work, keep->from, &stop);
        } catch (const TSearchCancelled &) {
        }
    }));
}

void TForm1::solveFinished(TSolveRun &run)
{
    if (!run.slow.isActive())
        QApplication::restoreOverrideCursor();
    run.slow.stop();
    // a search whose state was left (the window closes) applies nothing
    if (busy_ != TBusy::searching || solveRun_.get() != &run)
        return;
    busy_ = TBusy::idle;
    if (!run.result) {
        // stopped: board, solve state and counter as before the click
        if (run.stopped)
            setStatus(searchStoppedText);
        return;
    }
    game_.applySearch(run.work, *run.result);
    if (game_.solveState() == ssExhausted)
        setStatus(noSolutionText);
    else if (game_.solveState() == ssFound)
        setStatus(solutionText + QString::number(game_.solutionCount()));
}

void TForm1::stopSolve()
{
    if (!searching())
        return;
    solveRun_->stopped = true;
    solveRun_->cancel = true;
}

void TForm1::finishSolve()
{
    if (!solveRun_)
        return;
    solveRun_->watcher.waitForFinished();
    QCoreApplication::sendPostedEvents(&solveRun_->watcher);
}

// the window goes: a search in hand is cancelled, not applied
void TForm1::endSolve()
{
    if (!solveRun_)
        return;
    solveRun_->cancel = true;
    solveRun_->watcher.waitForFinished();
}

} // namespace sudoku::ui
