/*
 * Builds the game, its board view and the settings around the window, and answers the work and
 * session classes by passing their calls on to the window, the busy rule or the command table.
 */
#include "ui/window/window_rooms.h"

#include "ui/session/collection_browser.h"
#include "ui/session/kept_game.h"
#include "ui/session/play_clock.h"
#include "ui/session/puzzle_arrivals.h"
#include "ui/window/file_commands.h"
#include "ui/window/layout.h"
#include "ui/window/main_window.h"
#include "ui/window/puzzle_exchange.h"
#include "ui/work/hint_session.h"
#include "ui/work/picture_import.h"
#include "ui/work/puzzle_maker.h"
#include "ui/work/solution_watch.h"
#include "ui/work/solve_command.h"

namespace sudoku::ui {

// Members are made in the order the header declares them: port only stores its two references, so
// it may come first; game needs analysis, and boardView needs game and an existing PaintBox1.
TWindowRooms::TWindowRooms(TForm1 &window)
    : port(window, *this), analysis(port), game(analysis), boardView(game, *window.PaintBox1),
      settings(window, *this)
{
}

// Defined here, where the included headers complete the types that the unique_ptr members delete.
TWindowRooms::~TWindowRooms() = default;

TGame &TWindowFrame::game() { return rooms_.game; }

TBoardView &TWindowFrame::boardView() { return rooms_.boardView; }

TBusyRule &TWindowFrame::busyRule() { return rooms_.busy; }

void TWindowFrame::setStatus(const QString &text) { window_.setStatus(text); }

QString TWindowFrame::status() const { return window_.status(); }

bool TWindowFrame::allowed(TInput input)
{
    switch (rooms_.busy.verdict(rooms_.game.mode(), input)) {
    case TVerdict::run:
        return true;
    case TVerdict::refuse:
        setStatus(busyText);
        return false;
    // Ignored inputs fail like refused ones, but leave the status line untouched.
    case TVerdict::ignore:
        break;
    }
    return false;
}

void TWindowFrame::puzzleArrived(TPuzzleArrival arrival) { rooms_.arrivals->arrive(std::move(arrival)); }

void TWindowFrame::setMode(TByte mode) { window_.setMode(mode); }

void TWindowFrame::chooseMode(TByte mode)
{
    // The range check guards the index into modeNames; any other value does nothing.
    if (mode >= mdNewGame && mode <= mdAnalyse)
        rooms_.commands->run(QString::fromUtf8(modeNames[mode - mdNewGame].source));
}

void TWindowFrame::putCursorOn(int n)
{
    const TByte mode = rooms_.game.mode();
    // The cursor moves only in these two modes, even when the busy rule allows the input.
    if (allowed(TInput::boardInput) && (mode == mdNewGame || mode == mdPlay))
        window_.setCursor(n);
}

QString TWindowFrame::keysOf(const QString &command) const { return rooms_.commands->keysOf(command); }

QWidget &TWindowFrame::widget() { return window_; }

} // namespace sudoku::ui
