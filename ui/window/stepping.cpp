// The analysis's entry from the mode switch, and the commands' guard while
// it waits for a step (the wait itself: analysis_display.cpp).
#include "ui/window/main_window.h"

#include "ui/window/layout.h"
#include "ui/window/window_rooms.h"

#include <QCoreApplication>

namespace sudoku::ui {

bool TForm1::busyGuard() { return !rooms_->port.allowed(TInput::boardCommand); }

void TForm1::hintstopBtnClick()
{
    TStepFlags &flags = rooms_->analysis.flags();
    flags.stopFlag = 1;
    flags.waitingFlag = 0;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    setMode(mdPlay);
}

void TForm1::startAnalysis()
{
    TStepFlags &flags = rooms_->analysis.flags();
    // the box's handler shows the options
    optionbox->setChecked(true);
    flags.stopFlag = 0;
    if (flags.waitingFlag == 1) {
        flags.waitingFlag = 0;
        return;
    }
    // Analyse chosen again while an analysis waits: that analysis owns the
    // work areas, so the choice counts as one step of it, like the space bar.
    if (rooms_->game.analysing())
        return;
    setCursor(0);
    const TBusyRule::TTicket ticket = rooms_->busy.enter(TBusy::analysing);
    rooms_->game.analyse();
    if (!rooms_->busy.leave(ticket))
        return; // closed meanwhile
    setStatus(analyseEndedText);
}

} // namespace sudoku::ui
