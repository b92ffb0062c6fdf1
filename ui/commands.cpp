// The command buttons: solve, clear, origininal, org. player, reset and the
// "show options" box.
#include "ui/main_window.h"

#include "ui/layout.h"

#include <QApplication>

#include <chrono>
#include <future>

namespace sudoku::ui {

void TForm1::solveBtnClick()
{
    if (mode != mdPlay) {
        setStatus(playOnlyText);
        return;
    }
    if (busyGuard())
        return;
    if (solveState == ssStart)
        solutionCount = 0;
    const std::optional<TSolveState> found = searchNextSolution();
    if (!found)
        return; // the window was closed while the search ran
    solveState = *found;
    if (solveState == ssExhausted) {
        setStatus(noSolutionText);
    } else if (solveState == ssFound) {
        ++solutionCount;
        setStatus(solutionText + QString::number(solutionCount));
    }
    drawAllCells();
}

namespace {

// Swallows input sent straight to the widgets while a search runs; input
// from the platform waits in its queue meanwhile.
class TInputBlocker : public QObject {
protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
            return true;
        default:
            return false;
        }
    }
};

} // namespace

std::optional<TSolveState> TForm1::searchNextSolution()
{
    // Nearly every step takes a few milliseconds. A board whose contradiction
    // hides deep can take very long, so the search runs beside the window on
    // a copy: the window keeps painting and can be closed, which ends the
    // search; it takes no other input until the search is over.
    TBoard work = board;
    std::atomic<bool> cancel{false};
    auto search = std::async(std::launch::async, [&work, &cancel, from = solveState] {
        TSearchStop stop(&cancel);
        return backtrackStep(work, from, &stop);
    });
    if (search.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready) {
        TInputBlocker blocker;
        QApplication::instance()->installEventFilter(&blocker);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        while (search.wait_for(std::chrono::milliseconds(15)) != std::future_status::ready) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            if (closing_)
                cancel = true;
        }
        QApplication::restoreOverrideCursor();
        QApplication::instance()->removeEventFilter(&blocker);
    }
    try {
        const TSolveState state = search.get();
        board = work;
        return state;
    } catch (const TSearchCancelled &) {
        return std::nullopt;
    }
}

void TForm1::clearBtnClick()
{
    if (busyGuard())
        return;
    clearBoard();
    drawAllCells();
    setCursor(0);
    if (mode == mdPlay || mode == mdNewGame)
        setCursor(1);
    solveState = ssStart;
    setStatus(QString());
    setWindowTitle(titlePrefix);
}

void TForm1::orgBtnClick()
{
    if (busyGuard())
        return;
    for (int n = 1; n <= 81; ++n) {
        TCell &cell = board.cell(n);
        if (cell.kind == ckPlayer || cell.kind == ckOpen) {
            cell.kind = ckOpen;
            cell.digit = 0;
        }
    }
    recalcOptions(board);
    drawAllCells();
    solveState = ssStart;
    setStatus(QString());
}

void TForm1::userBtnClick()
{
    if (busyGuard())
        return;
    for (int n = 1; n <= 81; ++n) {
        TCell &cell = board.cell(n);
        if (cell.kind == ckOpen)
            cell.digit = 0;
    }
    // the solve command never touches options: the cells keep the ones they
    // had before the search
    drawAllCells();
    solveState = ssStart;
    setStatus(QString());
}

void TForm1::recalcbuttonClick()
{
    if (busyGuard())
        return;
    recalcOptions(board);
    drawAllCells();
}

void TForm1::optionboxClick()
{
    takeFocusFromControls();
    if (mode != mdAnalyse)
        drawAllCells();
    else
        optionbox->setChecked(true); // the options stay visible while analysing
}

} // namespace sudoku::ui
