// Board input: hover tracking, clicks, the cursor keys and typed digits.
#include "ui/window/main_window.h"

#include "ui/session/collection_browser.h"

#include "ui/window/layout.h"
#include "ui/session/play_clock.h"
#include "ui/work/solve_command.h"
#include "ui/work/hint_session.h"

#include <QKeyEvent>

namespace sudoku::ui {

// the frame moves when the game tells of the new cursor
void TForm1::setCursor(int n) { game_.setCursor(n); }

void TForm1::trackHover(int x, int y)
{
    const int n = cellAtPixel(x, y);
    int h = 0;
    if (n != 0 && game_.showOptions()) {
        const int d = TBoardView::optionAtPixel(n, x, y);
        const TCell &cell = game_.board().cell(n);
        if (d != 0 && cell.kind == ckOpen && (cell.options & optionBit(d)))
            h = d;
    }
    boardView_.setHover(n, h);
}

void TForm1::PaintBox1MouseMove(int x, int y)
{
    // the marks of an explanation stay as drawn until it ends
    if ((game_.mode() == mdNewGame || game_.mode() == mdPlay) && allowed(TInput::boardInput))
        trackHover(x, y);
}

void TForm1::putCursorOn(int n)
{
    if (allowed(TInput::boardInput) && (game_.mode() == mdNewGame || game_.mode() == mdPlay))
        setCursor(n);
}

void TForm1::PaintBox1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    const int mode = game_.mode();
    const int n = boardView_.hoverCell();
    const int option = boardView_.hoverOption();
    // a click anywhere on the board drops a hint, and goes no further
    if (busy_.is(TBusy::hinting)) {
        hint_->drop();
        return;
    }
    if (n == 0 || !allowed(TInput::boardInput))
        return;
    if (option == 0) {
        putCursorOn(n);
        return;
    }
    if (mode == mdPlay && button == Qt::RightButton && (modifiers & Qt::ShiftModifier)
        && game_.showOptions() && game_.board().cell(n).digit == 0) {
        explainOption(n, option);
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
    switch (busy_.state()) {
    case TBusy::hinting:
        if (key == vkEscape)
            hint_->drop();
        else if (key == vkSpace)
            hint_->apply();
        return;
    case TBusy::explaining:
        // an explanation waits as an analysis does, in play mode
        if (key == vkEscape) {
            stepFlags.stopFlag = 1;
            stepFlags.waitingFlag = 0;
        } else if (key == vkSpace) {
            stepFlags.waitingFlag = 0;
        }
        return;
    case TBusy::searching:
        if (key == vkEscape)
            solve_->stop();
        return;
    case TBusy::makingPuzzle:
        if (key == vkEscape)
            stopPuzzleWork();
        return;
    case TBusy::readingPicture:
        if (key == vkEscape)
            stopPictureReading();
        return;
    case TBusy::closing:
        return;
    case TBusy::idle:
    case TBusy::analysing:
        break;
    }
    if (game_.mode() == mdAnalyse) {
        if (key == vkEscape) {
            stepFlags.stopFlag = 1;
            stepFlags.waitingFlag = 0;
            setMode(mdPlay);
        } else if (key == vkSpace) {
            stepFlags.waitingFlag = 0;
        }
    }
    if (game_.mode() != mdNewGame && game_.mode() != mdPlay)
        return;
    int b = game_.cursor();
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
    const int n = game_.cursor();
    if (n == 0 || character < QLatin1Char('1') || character > QLatin1Char('9'))
        return;
    const int d = character.digitValue();
    const TCell &cell = game_.board().cell(n);
    const int mode = game_.mode();
    if (cell.kind != ckOpen)
        return;
    if (cell.options & optionBit(d)) {
        if (mode == mdNewGame || mode == mdPlay) {
            enterDigit(n, d);
            advanceCursor();
        }
    } else if (mode == mdPlay && game_.showOptions()) {
        addOption(n, d);
    }
}

void TForm1::advanceCursor()
{
    if (const int n = game_.cursor(); n != 0)
        setCursor(n + 1 > cellCount ? 1 : n + 1);
}

void TForm1::enterDigit(int n, int d)
{
    game_.enterDigit(n, d);
    if (game_.mode() != mdPlay)
        return;
    if (!boardFull(game_.board())) {
        setStatus(nextMoveText);
        return;
    }
    judgeFullBoard();
}

void TForm1::judgeFullBoard()
{
    // a full board is solved only without a repeat
    if (const TCellSet repeated = repeatedCells(game_.board()); repeated.any()) {
        setStatus(repeatedText);
        boardView_.flagUntilChange(repeated);
        return;
    }
    clock_->tick(); // the time up to the last digit
    setStatus(clock_->solvedText());
}

void TForm1::deleteDigit()
{
    game_.deleteDigit();
    if (game_.mode() == mdPlay)
        setStatus(nextMoveText);
}

void TForm1::addOption(int n, int d) { game_.addOption(n, d); }

void TForm1::removeOption(int n, int d) { game_.removeOption(n, d); }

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
    if (QAction *command = commands_->forKey(*event)) {
        command->trigger();
        return;
    }
    FormKeyDown(keyCodeOf(event->key()));
    const QString text = event->text();
    if (text.size() == 1 && allowed(TInput::boardInput))
        FormKeyPress(text.front());
}

// Shift and a right click on an option: why it cannot stand there, as one
// deduction of the analysis with its marks, texts and waits.
void TForm1::explainOption(int n, int d)
{
    bool found = false;
    if (showOneDeduction(TBusy::explaining, [&] { found = game_.explainOption(n, d); }) && found)
        setStatus(nextMoveText);
}

// One deduction shown and waited for in play mode, as an explanation: its
// marks stand alone, without the frame of the option under the
// mouse, and go when it ends. False when the window closed meanwhile.
bool TForm1::showOneDeduction(TBusy busy, const std::function<void()> &run)
{
    boardView_.hideHover(true);
    const TBusyRule::TTicket ticket = busy_.enter(busy);
    run();
    if (!busy_.leave(ticket))
        return false;
    boardView_.hideHover(false);
    drawAllCells();
    return true;
}

// Back or forward in the history; the game moves the cursor to the cell the
// change was about, and the board is drawn anew with it.
void TForm1::moveInHistory(std::optional<int> (TGame::*move)(), const QString &doneText,
                           const QString &nothingText)
{
    setStatus((game_.*move)() ? doneText : nothingText);
    // an undone Page Down brings back the earlier puzzle: its place follows
    collection_->followShownPuzzle();
}

} // namespace sudoku::ui
