// The solve command. Nearly every search takes a few milliseconds, but a
// board whose contradiction hides deep can take very long, so the search
// runs on a worker, on a copy of the board, while the window stays in its
// own event loop: it paints, its close button ends the program at once,
// and escape stops the search. Everything else that could change the board
// waits its turn: it is refused until the search is over.
#include "ui/main_window.h"

#include "ui/layout.h"

#include <QApplication>
#include <QDropEvent>
#include <QFutureWatcher>
#include <QKeyEvent>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <atomic>

namespace sudoku::ui {

class TForm1::TSolveRun : public QObject {
public:
    explicit TSolveRun(TForm1 &form) : form_(form) {}

    std::atomic<bool> cancel{false};
    bool stopped = false; // by escape
    TBoard work;
    TSolveState from = ssStart;
    std::optional<TSolveState> result;
    QFutureWatcher<void> watcher;
    QTimer slow;

protected:
    // input to the window while the search runs: escape stops it, the rest
    // is refused; painting, closing and timers go on
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget || widget->window() != &form_)
            return false;
        switch (event->type()) {
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
                form_.stopSolve();
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
        case QEvent::ShortcutOverride:
            return true;
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            static_cast<QDropEvent *>(event)->ignore();
            return true;
        default:
            return false;
        }
    }

private:
    TForm1 &form_;
};

void TForm1::solveBtnClick()
{
    if (game_.mode() != mdPlay) {
        setStatus(playOnlyText);
        return;
    }
    if (busyGuard() || searching())
        return;
    solveRun_ = std::make_shared<TSolveRun>(*this);
    TSolveRun *run = solveRun_.get();
    run->work = game_.board();
    run->from = game_.solveState();
    qApp->installEventFilter(run);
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
    qApp->removeEventFilter(&run);
    if (!run.slow.isActive())
        QApplication::restoreOverrideCursor();
    run.slow.stop();
    if (closing_)
        return;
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
    drawAllCells();
}

bool TForm1::searching() const { return solveRun_ && solveRun_->watcher.isRunning(); }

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
    qApp->removeEventFilter(solveRun_.get());
}

} // namespace sudoku::ui
