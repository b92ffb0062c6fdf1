// Board input: hover tracking, clicks, the cursor keys and typed digits.
#include "ui/window/main_window.h"

#include "ui/session/play_clock.h"
#include "ui/window/layout.h"
#include "ui/window/window_rooms.h"
#include "ui/work/hint_session.h"
#include "ui/work/picture_import.h"
#include "ui/work/puzzle_maker.h"
#include "ui/work/solve_command.h"

#include <QKeyEvent>

namespace sudoku::ui {

// the frame moves when the game tells of the new cursor
void TForm1::setCursor(int n) { rooms_->game.setCursor(n); }

void TForm1::trackHover(int x, int y)
{
    const TGame &game = rooms_->game;
    const int n = TBoardView::cellAtPixel(x, y);
    int h = 0;
    if (n != 0 && game.showOptions()) {
        const int d = TBoardView::optionAtPixel(n, x, y);
        const TCell &cell = game.board().cell(n);
        if (d != 0 && cell.kind == ckOpen && (cell.options & optionBit(d)))
            h = d;
    }
    rooms_->boardView.setHover(n, h);
}

void TForm1::PaintBox1MouseMove(int x, int y)
{
    const int mode = rooms_->game.mode();
    // the marks of an explanation stay as drawn until it ends
    if ((mode == mdNewGame || mode == mdPlay) && rooms_->port.allowed(TInput::boardInput))
        trackHover(x, y);
}

void TForm1::PaintBox1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    const TGame &game = rooms_->game;
    const int mode = game.mode();
    const int n = rooms_->boardView.hoverCell();
    const int option = rooms_->boardView.hoverOption();
    // a click anywhere on the board drops a hint, and goes no further
    if (rooms_->busy.is(TBusy::hinting)) {
        rooms_->hint->drop();
        return;
    }
    if (n == 0 || !rooms_->port.allowed(TInput::boardInput))
        return;
    if (option == 0) {
        rooms_->port.putCursorOn(n);
        return;
    }
    if (mode == mdPlay && button == Qt::RightButton && (modifiers & Qt::ShiftModifier)
        && game.showOptions() && game.board().cell(n).digit == 0) {
        rooms_->analysis.explainOption(n, option);
        return;
    }
    if (mode == mdPlay && button == Qt::RightButton) {
        removeOption(n, option);
        setCursor(n);
    } else if (mode == mdNewGame || mode == mdPlay) {
        enterDigit(n, option);
        setCursor(n);
        advanceCursor();
    }
}

void TForm1::FormKeyDown(int key)
{
    TWindowRooms &r = *rooms_;
    TStepFlags &flags = r.analysis.flags();
    switch (r.busy.state()) {
    case TBusy::hinting:
        if (key == vkEscape)
            r.hint->drop();
        else if (key == vkSpace)
            r.hint->apply();
        return;
    case TBusy::explaining:
        // an explanation waits as an analysis does, in play mode
        if (key == vkEscape) {
            flags.stopFlag = 1;
            flags.waitingFlag = 0;
        } else if (key == vkSpace) {
            flags.waitingFlag = 0;
        }
        return;
    case TBusy::searching:
        if (key == vkEscape)
            r.solve->stop();
        return;
    case TBusy::makingPuzzle:
        if (key == vkEscape)
            r.puzzleMaker->stop();
        return;
    case TBusy::readingPicture:
        if (key == vkEscape)
            r.pictures->stop();
        return;
    case TBusy::closing:
        return;
    case TBusy::idle:
    case TBusy::analysing:
        break;
    }
    if (r.game.mode() == mdAnalyse) {
        if (key == vkEscape) {
            flags.stopFlag = 1;
            flags.waitingFlag = 0;
            setMode(mdPlay);
        } else if (key == vkSpace) {
            flags.waitingFlag = 0;
        }
    }
    if (r.game.mode() != mdNewGame && r.game.mode() != mdPlay)
        return;
    int b = r.game.cursor();
    switch (key) {
    case vkBack:
    case vkLeft:
        b = b > 1 ? b - 1 : cellCount;
        break;
    case vkSpace:
    case vkRight:
        b = b + 1 > cellCount ? 1 : b + 1;
        break;
    case vkUp:
        b = b >= 10 ? b - 9 : b + 72;
        break;
    case vkDown:
        b = b + 9 > cellCount ? b + 9 - cellCount : b + 9;
        break;
    case vkDelete:
        deleteDigit();
        break;
    default:
        break;
    }
    setCursor(b);
}

void TForm1::FormKeyPress(QChar character)
{
    const TGame &game = rooms_->game;
    const int n = game.cursor();
    if (n == 0 || character < QLatin1Char('1') || character > QLatin1Char('9'))
        return;
    const int d = character.digitValue();
    const TCell &cell = game.board().cell(n);
    const int mode = game.mode();
    if (cell.kind != ckOpen)
        return;
    if (cell.options & optionBit(d)) {
        if (mode == mdNewGame || mode == mdPlay) {
            enterDigit(n, d);
            advanceCursor();
        }
    } else if (mode == mdPlay && game.showOptions()) {
        addOption(n, d);
    }
}

void TForm1::advanceCursor()
{
    if (const int n = rooms_->game.cursor(); n != 0)
        setCursor(n + 1 > cellCount ? 1 : n + 1);
}

void TForm1::enterDigit(int n, int d)
{
    TGame &game = rooms_->game;
    game.enterDigit(n, d);
    if (game.mode() != mdPlay)
        return;
    if (!boardFull(game.board())) {
        setStatus(nextMoveText);
        return;
    }
    rooms_->clock->judgeFullBoard();
}

void TForm1::deleteDigit()
{
    rooms_->game.deleteDigit();
    if (rooms_->game.mode() == mdPlay)
        setStatus(nextMoveText);
}

void TForm1::addOption(int n, int d) { rooms_->game.addOption(n, d); }

void TForm1::removeOption(int n, int d) { rooms_->game.removeOption(n, d); }

int keyCodeOf(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Backspace:
        return vkBack;
    case Qt::Key_Escape:
        return vkEscape;
    case Qt::Key_Space:
        return vkSpace;
    case Qt::Key_Left:
        return vkLeft;
    case Qt::Key_Up:
        return vkUp;
    case Qt::Key_Right:
        return vkRight;
    case Qt::Key_Down:
        return vkDown;
    case Qt::Key_Delete:
        return vkDelete;
    default:
        return 0;
    }
}

void TForm1::keyPressEvent(QKeyEvent *event)
{
    // the commands' keys; any other key is the board's
    if (QAction *command = rooms_->commands->forKey(*event)) {
        command->trigger();
        return;
    }
    FormKeyDown(keyCodeOf(event->key()));
    const QString text = event->text();
    if (text.size() == 1 && rooms_->port.allowed(TInput::boardInput))
        FormKeyPress(text.front());
}

} // namespace sudoku::ui
