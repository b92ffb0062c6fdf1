// What the window is made of besides its controls: the game and its board
// view, the busy rule, the analysis as the window shows it, the settings
// applied, the table of commands, and the work and session classes, each on
// the window's port. The window's own files and the tests reach them here;
// main_window.h only names this struct.
#pragma once

#include "game/game.h"
#include "ui/board/board_accessible.h"
#include "ui/board/board_view.h"
#include "ui/paper/print_command.h"
#include "ui/session/busy_state.h"
#include "ui/window/analysis_display.h"
#include "ui/window/command_table.h"
#include "ui/window/scaled_layout.h"
#include "ui/window/window_port.h"
#include "ui/window/window_settings.h"

#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

namespace sudoku::ui {

class TForm1;
class TSolveCommand;
class TPuzzleMaker;
class TSolutionWatch;
class TPlayClock;
class TCollectionBrowser;
class TPuzzleArrivals;
class TKeptGame;
class TPictureImport;
class TFileCommands;
class TPuzzleExchange;
class THintSession;
struct TWindowRooms;

// The window as its rooms see it: the game, the status line, the busy rule
// with its refusals, the mode switch, the cursor, the command table's keys.
class TWindowFrame final : public TWindowPort {
public:
    TWindowFrame(TForm1 &window, TWindowRooms &rooms) : window_(window), rooms_(rooms) {}

    TGame &game() override;
    TBoardView &boardView() override;
    TBusyRule &busyRule() override;
    void setStatus(const QString &text) override;
    QString status() const override;
    bool allowed(TInput input) override;
    void puzzleArrived(TPuzzleArrival arrival) override;
    void setMode(TByte mode) override;
    void chooseMode(TByte mode) override;
    void putCursorOn(int n) override;
    QString keysOf(const QString &command) const override;
    QWidget &widget() override;

private:
    TForm1 &window_;
    TWindowRooms &rooms_;
};

struct TWindowRooms {
    // the game and its view, on the window's board; the rest is made by the
    // window once its controls stand
    explicit TWindowRooms(TForm1 &window);
    TWindowRooms(const TWindowRooms &) = delete;
    TWindowRooms &operator=(const TWindowRooms &) = delete;
    ~TWindowRooms();

    TWindowFrame port;
    // the commands' actions are the window's children: the table outlives
    // every room whose handler it holds
    std::unique_ptr<TCommandTable> commands;
    TScaledLayout layout;
    TBusyRule busy;
    TAnalysisDisplay analysis;
    TGame game;
    TBoardView boardView;
    TWindowSettings settings;

    // where the window reaches the desktop and the time; tests replace them
    // the desktop's opener: false when it cannot open
    std::function<bool(const QUrl &)> openUrl;
    // opens a web address; through openUrl unless a test replaces it
    std::function<void(const QString &)> openAddress;
    // the clock's time, in milliseconds
    std::function<qint64()> clockNow;
    // what to print, and the print preview
    TPrintCommand::TAsk askPrintRequest;
    TPrintCommand::TPreview printPreview;

    // what a screen reader is told; after game, whose listener it is
    std::unique_ptr<TWindowAccess> access;
    // the work beside the window and the session
    std::unique_ptr<TSolveCommand> solve;
    std::unique_ptr<TPuzzleMaker> puzzleMaker;
    std::unique_ptr<TSolutionWatch> solutionWatch;
    std::unique_ptr<TPlayClock> clock;
    std::unique_ptr<TCollectionBrowser> collection;
    std::unique_ptr<TPuzzleArrivals> arrivals;
    std::unique_ptr<TKeptGame> kept;
    std::unique_ptr<TPictureImport> pictures;
    std::unique_ptr<TFileCommands> files;
    std::unique_ptr<TPuzzleExchange> exchange;
    std::unique_ptr<TPrintCommand> print;
    std::unique_ptr<THintSession> hint;
};

} // namespace sudoku::ui
