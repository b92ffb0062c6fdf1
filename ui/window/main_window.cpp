// The window frame: its rooms made and wired to its controls, start-up and
// close, the status line and the mode switch.
#include "ui/window/main_window.h"

#include "ui/session/collection_browser.h"
#include "ui/session/kept_game.h"
#include "ui/session/play_clock.h"
#include "ui/session/puzzle_arrivals.h"
#include "ui/window/file_commands.h"
#include "ui/window/game_texts.h"
#include "ui/window/help_window.h"
#include "ui/window/layout.h"
#include "ui/window/logo.h"
#include "ui/window/puzzle_exchange.h"
#include "ui/window/window_commands.h"
#include "ui/window/window_controls.h"
#include "ui/window/window_rooms.h"
#include "ui/work/hint_session.h"
#include "ui/work/picture_import.h"
#include "ui/work/puzzle_maker.h"
#include "ui/work/solution_watch.h"
#include "ui/work/solve_command.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDesktopServices>
#include <QFile>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>

#include <cmath>

namespace sudoku::ui {

TForm1::TForm1(QStringList arguments, std::unique_ptr<io::TFileDialogs> dialogs, QString savedGamePath)
    : PaintBox1(new TPaintBox(this, boardPlace.width, boardPlace.height)),
      rooms_(std::make_unique<TWindowRooms>(*this))
{
    TWindowRooms &r = *rooms_;
    setWindowTitle(creationCaption);
    // the layout's size, which the window can grow from and shrink from
    setMinimumSize(int(std::ceil(clientWidth * smallestZoom)), int(std::ceil(clientHeight * smallestZoom)));
    resize(clientWidth, clientHeight);
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    QFont defaultFont(QStringLiteral("MS Sans Serif"));
    defaultFont.setPixelSize(11);
    setFont(defaultFont);
    r.openUrl = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
    r.openAddress = [this](const QString &address) {
        openThroughDesktop(rooms_->port, address, rooms_->openUrl);
    };
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    buildControls(*this, r.layout);
    PaintBox1->onPaint = [this] { PaintBox1Paint(); };
    PaintBox1->onMouseMove = [this](int x, int y) { PaintBox1MouseMove(x, y); };
    PaintBox1->onMouseDown = [this](QMouseEvent *event, QPoint) {
        PaintBox1MouseDown(event->button(), event->modifiers());
    };
    selectbox->onPaint = [this] { selectboxPaint(); };
    selectbox->onMouseDown = [this](QMouseEvent *, QPoint at) { selectboxMouseDown(at.y()); };
    logoImage->onClick = [this] { logoImageClick(); };
    // toggled also fires when the program itself changes the box
    connect(optionbox, &QCheckBox::toggled, this, [this] { optionboxClick(); });

    r.solve = std::make_unique<TSolveCommand>(r.port);
    r.puzzleMaker = std::make_unique<TPuzzleMaker>(r.port, *levelBox);
    r.solutionWatch = std::make_unique<TSolutionWatch>(r.port);
    r.clockNow = [] { return QDateTime::currentMSecsSinceEpoch(); };
    r.clock = std::make_unique<TPlayClock>(r.port, *clockLabel, r.clockNow);
    // the collection's buttons and keys while one is open
    r.collection = std::make_unique<TCollectionBrowser>(r.port, [this] {
        const bool open = rooms_->collection->collection().has_value();
        for (const char *name : {"previous puzzle", "next puzzle"})
            rooms_->commands->action(QLatin1String(name))->setEnabled(open);
        previousPuzzleBtn->setVisible(open);
        nextPuzzleBtn->setVisible(open);
        rooms_->arrivals->showTitle();
    });
    r.arrivals = std::make_unique<TPuzzleArrivals>(r.port, *r.collection);
    r.kept = std::make_unique<TKeptGame>(r.port, std::move(savedGamePath), *r.collection, *r.clock);
    r.pictures = std::make_unique<TPictureImport>(r.port);
    r.files = std::make_unique<TFileCommands>(r.port, *r.pictures, *r.arrivals, std::move(arguments),
                                              std::move(dialogs));
    r.exchange = std::make_unique<TPuzzleExchange>(r.port, *r.pictures);
    r.print = std::make_unique<TPrintCommand>(r.port, *levelBox, r.askPrintRequest, r.printPreview);
    r.hint = std::make_unique<THintSession>(r.port, [this] {
        if (boardFull(rooms_->game.board()))
            rooms_->clock->judgeFullBoard();
    });
    buildCommands(*this);
    r.settings.apply();
    // what the game tells changed is drawn and titled and handed to the kept game
    r.game.listen([this](const TGameChange &change) {
        TWindowRooms &r = *rooms_;
        r.boardView.gameChanged(change);
        if (change.what & chNewPuzzle)
            r.clock->restart();
        if (change.what & chBoard)
            r.solutionWatch->follow();
        if (change.what & chMode)
            selectbox->rebuild();
        if (change.what & chFileName)
            r.arrivals->showTitle();
        r.kept->gameChanged(change);
    });
    r.access = std::make_unique<TWindowAccess>(
        r.port, TAccessibleParts{this, PaintBox1, selectbox, msglabel, logoImage, clockLabel, previousPuzzleBtn,
                                 nextPuzzleBtn, optionbox, levelBox});
    r.analysis.marked = [this](int n) { rooms_->access->marked(n); };
    r.game.listen([this](const TGameChange &change) { rooms_->access->gameChanged(change); });
    // the platform's requests to repaint reach the window as expose events
    create();
    windowHandle()->installEventFilter(this);
    // another screen, another ratio: the logo is drawn again for it (the
    // paint boxes notice by themselves)
    connect(windowHandle(), &QWindow::screenChanged, this, [this] {
        logoImage->setPixmap(logoPixmap(rooms_->settings.palette(), devicePixelRatioF(), rooms_->layout.zoom()));
    });
    FormCreate();
}

TForm1::~TForm1()
{
    TWindowRooms &r = *rooms_;
    r.busy.close();
    r.solutionWatch->end();
    r.hint->end();
    // the clock's last tick is not taken here: the close took it
    r.kept->write();
    r.solve->end();
    r.puzzleMaker->end();
    // the application's colours go with the window that set them
    useApplicationPalette(classicPalette);
}

TGame &TForm1::game() { return rooms_->game; }

const TGame &TForm1::game() const { return rooms_->game; }

TBoardView &TForm1::boardView() { return rooms_->boardView; }

const TBoardView &TForm1::boardView() const { return rooms_->boardView; }

TBusy TForm1::busy() const { return rooms_->busy.state(); }

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose) {
        // rebuild the board from the data, without the marks, and the
        // selector; the window's own paint draws the bevel and numbers
        rooms_->boardView.dropMarks();
        PaintBox1->rebuild();
        selectbox->rebuild();
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::setStatus(const QString &text)
{
    const QString before = msglabel->text();
    msglabel->setText(text);
    fitFont(*msglabel, int(std::lround(statusFontHeight * rooms_->layout.zoom())));
    if (rooms_->access)
        rooms_->access->statusSet(before);
}

void TForm1::FormCreate()
{
    TWindowRooms &r = *rooms_;
    io::TPuzzleFiles &files = r.files->files();
    takeFocusFromControls(*this);
    setStatus(welcomeText);
    r.kept->start();
    // the kept game taken up again, with what only the window shows of it
    const auto resumeSavedGame = [this, &r, &files] {
        return r.kept->resume([this, &files](const TSavedGame &saved) {
            // the box follows the game: its own handler then changes nothing
            optionbox->setChecked(saved.showOptions);
            files.setLastFileName(QFile::decodeName(QByteArray::fromStdString(saved.fileName)));
        });
    };
    // A picture named on the command line is read once the window runs;
    // until its givens come, the game goes on where it stood.
    const bool picture = files.commandLineNamesPuzzle() && io::isPictureFileName(files.commandLineFile());
    if (picture)
        QMetaObject::invokeMethod(
            this, [this, path = files.commandLineFile()] { rooms_->pictures->readFile(path); },
            Qt::QueuedConnection);
    // started without a puzzle file: the game goes on where it stood
    if ((!files.commandLineNamesPuzzle() || picture) && resumeSavedGame())
        return;
    // the game starts with an empty board and an empty history
    TBoard puzzle = r.game.board();
    std::vector<TBoard> puzzles;
    bool loaded = false;
    try {
        loaded = !picture && files.loadCommandLinePuzzle(puzzle, &puzzles);
    } catch (const io::TPuzzleFileError &error) {
        // the error report of the platform: a message box that does not hold
        // up start-up; the rest of the start-up is skipped
        auto *box = new QMessageBox(QMessageBox::Critical, creationCaption,
                                    startupErrorText(error.what()), QMessageBox::Ok, this);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setModal(false);
        QMetaObject::invokeMethod(box, &QWidget::show, Qt::QueuedConnection);
        // a file that cannot be read costs nothing of the kept game
        resumeSavedGame();
        return;
    }
    r.arrivals->showTitle();
    if (loaded) {
        recalcOptions(puzzle);
        r.game.restore({puzzle});
        r.arrivals->nameFile(files.lastFileName());
        r.collection->keep(std::move(puzzles), files.lastFilePath());
    }
    r.game.setMode(mdNewGame);
    setCursor(1);
}

void TForm1::FormClose() { rooms_->analysis.flags().stopFlag = 1; }

void TForm1::closeEvent(QCloseEvent *event)
{
    rooms_->busy.close();
    FormClose();
    rooms_->solve->end();
    rooms_->pictures->cancel();
    rooms_->kept->saveNow();
    event->accept();
}

bool TForm1::focusNextPrevChild(bool) { return false; }

void TForm1::setMode(TByte newMode)
{
    TGame &game = rooms_->game;
    TStepFlags &flags = rooms_->analysis.flags();
    if (game.mode() == mdNewGame || game.mode() == mdPlay) {
        setCursor(0);
    } else if (game.mode() == mdAnalyse) {
        flags.stopFlag = 1;
        flags.waitingFlag = 0;
    }
    game.setMode(newMode);
    switch (newMode) {
    case mdNewGame:
        setStatus(newGameText);
        setCursor(1);
        break;
    case mdPlay:
        setStatus(nextMoveText);
        setCursor(1);
        break;
    case mdAnalyse:
        setCursor(0);
        startAnalysis();
        break;
    default:
        break;
    }
}

void TForm1::logoImageClick()
{
    if (rooms_->port.allowed(TInput::outward))
        rooms_->openAddress(homePageAddress);
}

} // namespace sudoku::ui
