// The stepping wait of the analysis, its entry from the mode switch, and the
// one place that says whether an input may run now.
#include "ui/window/main_window.h"

#include "ui/window/layout.h"

#include <QCoreApplication>

namespace sudoku::ui {

void TForm1::waitForStep()
{
    // a wait is the analysis's, unless an explanation is under way
    const bool ownWait = busy_.is(TBusy::idle);
    TBusyRule::TTicket ticket;
    if (ownWait)
        ticket = busy_.enter(TBusy::analysing);
    stepFlags.waitingFlag = 1;
    // one pass over whatever is waiting, then sleep until the next event
    // arrives: a waiting analysis uses no processor time
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    while (stepFlags.stopFlag == 0 && stepFlags.waitingFlag == 1)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    stepFlags.waitingFlag = 0;
    if (ownWait)
        busy_.leave(ticket);
}

bool TForm1::allowed(TInput input)
{
    switch (busy_.verdict(game_.mode(), input)) {
    case TVerdict::run:
        return true;
    case TVerdict::refuse:
        setStatus(busyText);
        return false;
    case TVerdict::ignore:
        break;
    }
    return false;
}

bool TForm1::busyGuard() { return !allowed(TInput::boardCommand); }

void TForm1::hintstopBtnClick()
{
    stepFlags.stopFlag = 1;
    stepFlags.waitingFlag = 0;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    setMode(mdPlay);
}

void TForm1::startAnalysis()
{
    // the box's handler shows the options
    optionbox->setChecked(true);
    stepFlags.stopFlag = 0;
    if (stepFlags.waitingFlag == 1) {
        stepFlags.waitingFlag = 0;
        return;
    }
    // Analyse chosen again while an analysis waits: that analysis owns the
    // work areas, so the choice counts as one step of it, like the space bar.
    if (game_.analysing())
        return;
    setCursor(0);
    const TBusyRule::TTicket ticket = busy_.enter(TBusy::analysing);
    game_.analyse();
    if (!busy_.leave(ticket))
        return; // closed meanwhile
    setStatus(analyseEndedText);
}

} // namespace sudoku::ui
