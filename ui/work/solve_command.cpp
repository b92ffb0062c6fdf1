#include "ui/work/solve_command.h"

#include "ui/window/layout.h"

#include <QApplication>

namespace sudoku::ui {

TSolveCommand::TSolveCommand(TWindowPort &window) : window_(window)
{
    slow_.setSingleShot(true);
    slow_.setInterval(500);
    QObject::connect(&slow_, &QTimer::timeout, &window.widget(), [this] {
        window_.setStatus(searchingText);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    });
}

void TSolveCommand::run()
{
    TGame &game = window_.game();
    if (game.mode() != mdPlay) {
        window_.setStatus(playOnlyText);
        return;
    }
    if (!window_.allowed(TInput::boardCommand))
        return;
    ticket_ = window_.busyRule().enter(TBusy::searching);
    stopped_ = false;
    slow_.start();
    job_.start(
        {game.board(), game.solveState(), std::nullopt},
        [](TSearch &search, const std::atomic<bool> &cancel) {
            TSearchStop stop(&cancel);
            search.result = backtrackStep(search.work, search.from, &stop);
        },
        [this](TSearch &search) { finished(search); });
}

void TSolveCommand::finished(const TSearch &search)
{
    if (!slow_.isActive())
        QApplication::restoreOverrideCursor();
    slow_.stop();
    // a search whose state was left (the window closes) applies nothing
    if (!window_.busyRule().leave(ticket_))
        return;
    TGame &game = window_.game();
    if (!search.result) {
        // stopped: board, solve state and counter as before the click
        if (stopped_)
            window_.setStatus(searchStoppedText);
        return;
    }
    game.applySearch(search.work, *search.result);
    if (game.solveState() == ssExhausted)
        window_.setStatus(noSolutionText);
    else if (game.solveState() == ssFound)
        window_.setStatus(solutionText + QString::number(game.solutionCount()));
}

void TSolveCommand::stop()
{
    if (!window_.busyRule().holds(ticket_))
        return;
    stopped_ = true;
    job_.stop();
}

} // namespace sudoku::ui
