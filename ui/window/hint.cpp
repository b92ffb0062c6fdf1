// A hint without leaving play (Ctrl+H): the first deduction the analysis
// would make on the board as it stands, with the analysis's own marks and
// text. The space bar applies it as one step of the history; escape or a
// click on the board drops it, and the board is as it was before.
#include "ui/window/main_window.h"

#include "ui/window/layout.h"

#include <QEvent>

namespace sudoku::ui {

namespace {

// While a hint waits, a press on the board ends the wait as escape does,
// and goes no further: it neither types nor moves the cursor.
class THintDropper : public QObject {
public:
    THintDropper(QWidget *board, TStepFlags &flags) : board_(board), flags_(flags)
    {
        board_->installEventFilter(this);
    }
    ~THintDropper() override { board_->removeEventFilter(this); }
    THintDropper(const THintDropper &) = delete;
    THintDropper &operator=(const THintDropper &) = delete;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
            return false;
        flags_.stopFlag = 1;
        flags_.waitingFlag = 0;
        return true;
    }

private:
    QWidget *board_;
    TStepFlags &flags_;
};

} // namespace

void TForm1::showHint()
{
    // the marks stand on the options; a hint not taken leaves them as they were
    const bool optionsShown = optionbox->isChecked();
    optionbox->setChecked(true);
    THintEnd end = heNone;
    const bool ended = showOneDeduction(TBusy::hinting, [&] {
        const THintDropper dropper(PaintBox1, stepFlags);
        end = game_.hint();
    });
    if (!ended)
        return;
    if (end != heTaken)
        optionbox->setChecked(optionsShown);
    if (end != heNone)
        setStatus(nextMoveText);
}

} // namespace sudoku::ui
