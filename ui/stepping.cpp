// The stepping wait of the analysis, its entry from the mode switch, and the
// busy guard with which the commands refuse while an analysis waits.
#include "ui/main_window.h"

#include "ui/layout.h"

#include <QCoreApplication>

namespace sudoku::ui {

void TForm1::waitForStep()
{
    stepFlags.waitingFlag = 1;
    // one pass over whatever is waiting, then sleep until the next event
    // arrives: a waiting analysis uses no processor time
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    while (stepFlags.stopFlag == 0 && stepFlags.waitingFlag == 1)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    stepFlags.waitingFlag = 0;
}

bool TForm1::refusedWhileAnalysing()
{
    if (game_.mode() != mdAnalyse && !explaining_)
        return false;
    setStatus(busyText);
    return true;
}

bool TForm1::busyGuard()
{
    if (stepFlags.waitingFlag != 1)
        return false;
    setStatus(busyText);
    return true;
}

void TForm1::hintstopBtnClick()
{
    stepFlags.stopFlag = 1;
    stepFlags.waitingFlag = 0;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    setMode(mdPlay);
}

void TForm1::startAnalysis()
{
    if (!optionbox->isChecked()) {
        optionbox->setChecked(true);
        drawAllCells();
    }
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
    game_.analyse();
    setStatus(analyseEndedText);
}

} // namespace sudoku::ui
