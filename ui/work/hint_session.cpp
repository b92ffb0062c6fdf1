#include "ui/work/hint_session.h"

#include "ui/window/game_texts.h"
#include "ui/window/layout.h"

namespace sudoku::ui {

THintSession::THintSession(TWindowPort &window, std::function<void()> stepTaken)
    : window_(window), stepTaken_(std::move(stepTaken))
{
}

void THintSession::press()
{
    if (!underWay()) {
        ticket_ = window_.busyRule().enter(TBusy::hinting);
        // the hint's marks stand alone, without the frame of the option
        // under the mouse
        window_.boardView().hideHover(true);
        job_.start({window_.game().board(), {}},
                   [](TWork &work, const std::atomic<bool> &) { work.hint = hintFor(work.board); },
                   [this](TWork &work) {
                       // a hint dropped meanwhile, or a window that closes, shows nothing
                       if (underWay())
                           found(work.hint);
                   });
        return;
    }
    if (presses_ == 1) {
        presses_ = 2;
        if (hint_->wrongCell < 0)
            window_.boardView().setHintMarks(hintMarks(*hint_->step, window_.game().board()));
        say(1);
    } else if (presses_ == 2) {
        apply();
    }
}

void THintSession::found(const THint &hint)
{
    if (!hint.step) {
        close(hintTexts(hint)[0]);
        return;
    }
    hint_ = hint;
    presses_ = 1;
    // a wrong digit is shown at once: there is nothing else to look for
    if (hint.wrongCell >= 0)
        window_.boardView().setHintMarks(wrongDigitMarks(hint.wrongCell + 1));
    say(0);
}

void THintSession::apply()
{
    if (!underWay() || presses_ == 0)
        return;
    const THint hint = *hint_;
    close(hintTexts(hint)[2]);
    window_.game().takeHint(hint);
    if (stepTaken_)
        stepTaken_();
}

void THintSession::drop()
{
    if (underWay())
        close(nextMoveText);
}

void THintSession::close(const QString &status)
{
    job_.stop();
    hint_.reset();
    presses_ = 0;
    window_.busyRule().leave(ticket_);
    window_.boardView().dropHintMarks();
    window_.boardView().hideHover(false);
    window_.setStatus(status);
}

// in the window's language
void THintSession::say(int text) { window_.setStatus(hintTexts(*hint_)[text]); }

} // namespace sudoku::ui
