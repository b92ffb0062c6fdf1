// The main window: its controls, its entries (the mode switch, board input,
// the commands, the stepping wait) and the port its rooms work through. The
// work and the session each live in a class of their own on the port.
#pragma once

#include "game/game.h"
#include "io/picture_reader.h"
#include "io/puzzle_file.h"
#include "ui/board/board_accessible.h"
#include "ui/board/board_drawing.h"
#include "ui/board/board_view.h"
#include "ui/session/busy_state.h"
#include "ui/session/collection_browser.h"
#include "ui/window/canvas.h"
#include "ui/window/controls.h"
#include "ui/window/layout.h"
#include "ui/window/logo.h"
#include "ui/window/scaled_layout.h"
#include "ui/paper/print_command.h"
#include "ui/window/command_table.h"
#include "ui/window/window_port.h"

#include <QCheckBox>
#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace sudoku::ui {

class TSolveCommand;
class TPuzzleMaker;
class TSolutionWatch;
class TPlayClock;
class THintSession;
class TPuzzleArrivals;
class TKeptGame;
class TPictureImport;

// Key codes of the keys the window handles.
enum TKeyCode : int {
    vkBack = 8, vkEscape = 27, vkSpace = 32, vkLeft = 37, vkUp = 38, vkRight = 39, vkDown = 40,
    vkDelete = 46,
};

class TForm1 : public QWidget, private TAnalysisView, private TWindowPort {
public:
    // arguments as the program got them (argument 0 = the program file);
    // the game is kept in savedGamePath, and taken up again from there at
    // start (none: the game is not kept)
    TForm1(QStringList arguments, std::unique_ptr<io::TFileDialogs> dialogs,
           QString savedGamePath = {});
    ~TForm1() override;

    // The game this window shows; the window draws its changes as the game
    // tells them.
    TGame &game() override { return game_; }
    const TGame &game() const { return game_; }
    // the board as the window shows it: hover, marks, palette
    TBoardView &boardView() override { return boardView_; }
    const TBoardView &boardView() const { return boardView_; }
    // the cell and option under the mouse (0: none)
    int hoveredCell() const { return boardView_.hoverCell(); }
    int hoveredOption() const { return boardView_.hoverOption(); }
    // the stepping wait of the analysis and of an explanation
    const TStepFlags &stepping() const { return stepFlags; }

    // controls
    QPushButton *openBtn, *saveBtn, *helpBtn;
    TImage *logoImage;
    QLabel *Label5;
    TPaintBox *PaintBox1, *selectbox;
    TSpeedButton *solveBtn, *recalcbutton, *orgBtn, *userBtn, *clearBtn;
    QCheckBox *optionbox;
    QLabel *msglabel;
    QPushButton *newPuzzleBtn, *checkBtn;
    QComboBox *levelBox;
    QPushButton *printBtn;
    QPushButton *settingsBtn;
    QLabel *clockLabel; // the time played
    QAbstractButton *previousPuzzleBtn, *nextPuzzleBtn; // while a collection is open
    QPushButton *hintBtn; // while its help is on

    // opens a web address; the desktop's browser unless a test replaces it
    std::function<void(const QString &)> openAddress;
    // the desktop's opener behind openAddress: false when it cannot open
    std::function<bool(const QUrl &)> openUrl;
    // opens through openUrl, the handbook in a help window when it cannot;
    // a failure says so in the status line
    void openThroughDesktop(const QString &address);

    // The window's inputs as the tests and tools drive them: the mode,
    // the cursor and digits as the board's input makes them, the stepping
    // of the analysis, and the waits for work done beside the window.
    void FormClose();
    void setMode(TByte newMode) override;
    // as a click on the mode's line of the selector: refused while busy
    void chooseMode(TByte newMode) override;
    void setCursor(int n);
    // the cursor put on cell n as a click on it does: in new game and play
    // mode, when the board takes input
    void putCursorOn(int n) override;
    void enterDigit(int n, int d);
    void deleteDigit();
    void addOption(int n, int d);
    void removeOption(int n, int d);
    void explainOption(int n, int d);
    bool explaining() const { return busy_.is(TBusy::explaining); }
    // Ctrl+H or the hint button in play mode: the next step of the
    // techniques, told one press at a time; the space bar applies it,
    // escape or a click on the board drops it
    void hintClick();
    // waits for the hint's step in hand and shows it
    void finishHint();
    const THintSession &hintSession() const;
    void waitForStep() override;
    void hintstopBtnClick();
    void undo();
    void redo();
    bool loadPuzzleText(const QString &text);
    void logoImageClick();
    void settingsBtnClick();
    // what the window is busy with
    TBusy busy() const { return busy_.state(); }
    bool searching() const { return busy_.is(TBusy::searching); }
    bool puzzleWorkRunning() const { return busy_.is(TBusy::makingPuzzle); }
    // waits for the search, the puzzle work or the solution in hand and
    // applies it; escape's part in a puzzle's making
    void finishSolve();
    void finishPuzzleWork();
    void finishSolutionWork();
    void stopPuzzleWork();
    // A picture's givens, read beside the window (open, drop, Ctrl+V):
    // escape gives the reading up; finishPictureReading waits for it.
    void readPictureFile(const QString &path);
    void finishPictureReading();
    void stopPictureReading();
    bool readingPicture() const { return busy_.is(TBusy::readingPicture); }
    // the cells read least surely, framed until they change
    TCellSet doubtfulCells() const { return boardView_.doubtful(); }
    io::TPictureReader &pictureReader();

    // drawing: the board view draws the game's changes by itself
    static TRect cellRect(int n) { return TBoardView::cellRect(n); }
    void drawCell(int n) override { boardView_.drawCell(n); }
    void drawAllCells() override { boardView_.drawAllCells(); }
    void PaintBox1Paint() { boardView_.paintAll(); }
    void selectboxPaint();
    // the colours of the board and the window
    void usePalette(const TPalette &palette);
    const TPalette &colours() const { return *palette_; }

    // A file of several puzzles, gone through one at a time (Page Down,
    // Page Up and the two buttons beside "reset"). A puzzle from anywhere
    // else ends it.
    const std::optional<TPuzzleCollection> &collection() const { return collection_->collection(); }
    void nextPuzzleClick();
    void previousPuzzleClick();
    // a kept game's collection taken up again at its place; the board is the
    // kept game's own. False when the file no longer holds that place.
    bool resumeCollection(const QString &path, int place);
    // the settings file's helps and theme, read again and applied
    void applySettings();
    const THelps &helps() const { return helps_; }

    // puzzles on paper (also Ctrl+P): asks what to print, then shows the
    // print preview; tests replace the two dialogs
    TPrintCommand::TAsk askPrintRequest;
    TPrintCommand::TPreview printPreview;
    // the clock: where the time comes from (milliseconds; tests replace
    // it), and one tick of it, as its timer gives every second
    std::function<qint64()> clockNow;
    void tickClock();

    // every key of the commands with the command it runs, "Ctrl+N\tnew puzzle"
    QStringList keysList() const { return commands_->keysList(); }
    // the commands: their keys and words, and who hears them start
    TCommandTable &commands() { return *commands_; }
    const TCommandTable &commands() const { return *commands_; }

    // the status line
    void setStatus(const QString &text) override;
    QString status() const override;

    // the kept game: written within a second of a change, at once by this
    // (at close and at the end of the session)
    void saveGameNow();
    bool saveScheduled() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // start-up and modes
    void FormCreate();
    void selectboxMouseDown(int y);
    void frameMode(int y);
    void startAnalysis();
    void FormPaint(QImage &image);

    // input
    void trackHover(int x, int y);
    void PaintBox1MouseMove(int x, int y);
    void PaintBox1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers = {});
    void FormKeyDown(int key);
    void FormKeyPress(QChar character);
    void advanceCursor();
    // a full board in play mode: solved, or a digit repeats
    void judgeFullBoard();
    static int cellAtPixel(int x, int y) { return TBoardView::cellAtPixel(x, y); }

    // true, with "exit analyse mode" while the analysis waits, when a board
    // command may not run now; whether an input may run now (false after
    // the refusal was shown)
    bool busyGuard();
    bool allowed(TInput input) override;

    // The commands, one row each in buildCommands; the entries below hand
    // on to them, as their buttons and keys do.
    void buildCommands();
    bool commandAllowed(const TCommand &command);
    std::unique_ptr<TCommandTable> commands_;
    void solveBtnClick(); // the next step of the solve search, beside the window
    void openBtnClick();
    void saveBtnClick();
    void clearBtnClick();
    void orgBtnClick();
    void userBtnClick();
    void recalcbuttonClick();
    void optionboxClick();
    void helpBtnClick();
    // generated puzzles and ratings, worked out beside the window
    void newPuzzleBtnClick();
    void checkBtnClick();
    void printBtnClick();
    // TWindowPort
    TBusyRule &busyRule() override { return busy_; }
    void puzzleArrived(TPuzzleArrival arrival) override;
    QWidget &widget() override { return *this; }
    QString keysOf(const QString &command) const override { return commands_->keysOf(command); }
    TWindowPort &port() { return *this; }
    bool showOneDeduction(TBusy busy, const std::function<void()> &run);
    void pastePuzzle();
    void copyPuzzle();
    void openPuzzleFile();
    void savePuzzleFile();
    void openSettings();
    void showHint();

    void buildControls();
    // the button of a command row that names a slot of the layout
    QAbstractButton *slotButton(const QString &caption, const TPlace &place, TCaptionRole role);
    void takeFocusFromControls();

    // the collection's buttons and keys while one is open
    void collectionChanged();

    // TAnalysisView
    void mark(const TMark &mark) override
    {
        boardView_.addMark(mark);
        access_->marked(mark.cell);
    }
    void showStatus(const std::string &text) override;
    TStepFlags &flags() override { return stepFlags; }

    void moveInHistory(std::optional<int> (TGame::*move)(), const QString &doneText,
                       const QString &nothingText);

    void gameChanged(const TGameChange &change);
    // the game's puzzle file, named in the title
    void setPuzzleName(const QString &name);
    // the controls at their places for the window's size
    void placeControls();
    void resizeEvent(QResizeEvent *event) override;
    TScaledLayout layout_;
    // the kept game taken up again, with what only the window shows of it
    bool resumeSavedGame();

    TBusyRule busy_;
    io::TPuzzleFiles files_;
    std::unique_ptr<io::TFileDialogs> dialogs_;

    // the stepping wait: the view's own state
    TStepFlags stepFlags;
    THelps helps_;
    TGame game_;
    TBoardView boardView_;
    const TPalette *palette_ = &classicPalette;
    // what a screen reader is told; after game_, whose listener it is
    std::unique_ptr<TWindowAccess> access_;
    // the work beside the window and the session, on the window's port
    std::unique_ptr<TSolveCommand> solve_;
    std::unique_ptr<TPuzzleMaker> puzzleMaker_;
    std::unique_ptr<TSolutionWatch> solutionWatch_;
    std::unique_ptr<TPlayClock> clock_;
    std::unique_ptr<TCollectionBrowser> collection_;
    std::unique_ptr<TPuzzleArrivals> arrivals_;
    std::unique_ptr<TKeptGame> kept_;
    std::unique_ptr<TPictureImport> pictures_;
    std::unique_ptr<TPrintCommand> print_;
    std::unique_ptr<THintSession> hint_;
};

// Maps a Qt key to the window's key code; 0 for keys it does not handle.
int keyCodeOf(int qtKey);

} // namespace sudoku::ui
