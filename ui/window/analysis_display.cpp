#include "ui/window/analysis_display.h"

#include "ui/window/game_texts.h"
#include "ui/window/layout.h"
#include "ui/window/window_port.h"

#include <QCoreApplication>

namespace sudoku::ui {

void TAnalysisDisplay::mark(const TMark &mark)
{
    window_.boardView().addMark(mark);
    if (marked)
        marked(mark.cell);
}

void TAnalysisDisplay::drawCell(int n) { window_.boardView().drawCell(n); }

void TAnalysisDisplay::drawAllCells() { window_.boardView().drawAllCells(); }

void TAnalysisDisplay::showStatus(const std::string &text) { window_.setStatus(analysisText(text)); }

void TAnalysisDisplay::waitForStep()
{
    TBusyRule &busy = window_.busyRule();
    // a wait is the analysis's, unless an explanation is under way
    const bool ownWait = busy.is(TBusy::idle);
    TBusyRule::TTicket ticket;
    if (ownWait)
        ticket = busy.enter(TBusy::analysing);
    flags_.waitingFlag = 1;
    // one pass over whatever is waiting, then sleep until the next event
    // arrives: a waiting analysis uses no processor time
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    while (flags_.stopFlag == 0 && flags_.waitingFlag == 1)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    flags_.waitingFlag = 0;
    if (ownWait)
        busy.leave(ticket);
}

void TAnalysisDisplay::explainOption(int n, int d)
{
    // its marks stand alone, without the frame of the option under the
    // mouse, and go when it ends
    TBoardView &view = window_.boardView();
    view.hideHover(true);
    const TBusyRule::TTicket ticket = window_.busyRule().enter(TBusy::explaining);
    const bool found = window_.game().explainOption(n, d);
    if (!window_.busyRule().leave(ticket))
        return; // the window closed meanwhile
    view.hideHover(false);
    drawAllCells();
    if (found)
        window_.setStatus(nextMoveText);
}

} // namespace sudoku::ui
