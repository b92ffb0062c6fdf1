// The main window: its controls, the shared window state, the mode switch,
// board drawing, board input, the commands and the stepping wait.
#pragma once

#include "game/game.h"
#include "io/game_keeper.h"
#include "io/puzzle_file.h"
#include "ui/board_drawing.h"
#include "ui/busy_state.h"
#include "ui/canvas.h"
#include "ui/controls.h"
#include "ui/printing.h"

#include <QCheckBox>
#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace sudoku::ui {

// Key codes of the keys the window handles.
enum TKeyCode : int {
    vkBack = 8, vkEscape = 27, vkSpace = 32, vkLeft = 37, vkUp = 38, vkRight = 39, vkDown = 40,
    vkDelete = 46,
};

class TForm1 : public QWidget, private TAnalysisView {
public:
    // arguments as the program got them (argument 0 = the program file);
    // the game is kept in savedGamePath, and taken up again from there at
    // start (none: the game is not kept)
    TForm1(QStringList arguments, std::unique_ptr<io::TFileDialogs> dialogs,
           QString savedGamePath = {});
    ~TForm1() override;

    // The game this window shows; the window draws its changes as the game
    // tells them.
    TGame &game() { return game_; }
    const TGame &game() const { return game_; }
    // the cell and option under the mouse (0: none)
    int hoveredCell() const { return hoverCell; }
    int hoveredOption() const { return hoverOption; }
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

    // opens a web address; the desktop's browser unless a test replaces it
    std::function<void(const QString &)> openAddress;

    // start-up and modes
    void FormCreate();
    void FormClose();
    void setMode(TByte newMode);
    void selectboxPaint();
    void selectboxMouseDown(int y);
    void frameMode(int y);
    void startAnalysis();

    // drawing
    static TRect cellRect(int n);
    void drawGrid();
    void fillCell(int n, TColour colour);
    void drawCellContent(int n);
    void drawCell(int n) override;
    void drawAllCells() override;
    void setCursor(int n);
    void frameCell(int n, TColour colour) override;
    void frameOption(int n, int d, TColour colour) override;
    void crossOption(int n, int d) override;
    void bigRedDigit(int n, int d) override;
    void PaintBox1Paint();
    void FormPaint(QImage &image);

    // input
    static int cellAtPixel(int x, int y);
    void trackHover(int x, int y);
    void PaintBox1MouseMove(int x, int y);
    void PaintBox1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers = {});
    void explainOption(int n, int d);
    bool explaining() const { return busy_ == TBusy::explaining; }
    void FormKeyDown(int key);
    void FormKeyPress(QChar character);
    void advanceCursor();
    void enterDigit(int n, int d);
    void deleteDigit();
    void addOption(int n, int d);
    void removeOption(int n, int d);

    // stepping
    void waitForStep() override;
    // true, with "exit analyse mode" while the analysis waits, when a board
    // command may not run now
    bool busyGuard();
    void hintstopBtnClick();

    // what the window is busy with, and whether an input may run now (false
    // after the refusal was shown)
    TBusy busy() const { return busy_; }
    bool allowed(TInput input);

    // commands
    // starts the next step of the solve search beside the window
    void solveBtnClick();
    bool searching() const { return busy_ == TBusy::searching; }
    // escape during a search
    void stopSolve();
    // waits for the search in hand and applies it (tests)
    void finishSolve();
    void openBtnClick();
    void saveBtnClick();
    void clearBtnClick();
    void orgBtnClick();
    void userBtnClick();
    void recalcbuttonClick();
    void optionboxClick();
    void helpBtnClick();
    void logoImageClick();

    // generated puzzles and ratings, worked out beside the window
    void newPuzzleBtnClick();
    void checkBtnClick();
    void levelBoxChanged();
    bool puzzleWorkRunning() const { return busy_ == TBusy::makingPuzzle; }
    // escape while a puzzle is made or checked
    void stopPuzzleWork();
    // waits for the work in hand (tests)
    void finishPuzzleWork();

    // puzzles on paper (also Ctrl+P): asks what to print, then shows the
    // print preview; tests replace the two dialogs
    void printBtnClick();
    std::function<bool(TPrintRequest &)> askPrintRequest;
    std::function<void(const TPaperJob &)> printPreview;

    // puzzles as text: the clipboard and dropped files
    bool loadPuzzleText(const QString &text);
    void showLoadedPuzzle(const QString &statusText, const QString &title);
    void pastePuzzle();
    void copyPuzzle();

    // undo and redo of every change to digits, kinds and options
    void undo();
    void redo();

    // the status line and the title
    void setStatus(const QString &text);
    QString status() const;
    const io::TPuzzleFiles &puzzleFiles() const { return files_; }

    // the kept game: written within a second of a change, at once by this
    void saveGameNow();
    bool saveScheduled() const { return saveTimer_.isActive(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void buildControls();
    TCanvas boardCanvas() { return TCanvas(PaintBox1->image()); }
    void boardDrawn() { PaintBox1->showDrawing(); }
    void takeFocusFromControls();
    bool fileCommandAllowed();

    // TAnalysisView
    void showStatus(const std::string &text) override;
    TStepFlags &flags() override { return stepFlags; }

    void moveInHistory(std::optional<int> (TGame::*move)(), const QString &doneText,
                       const QString &nothingText);

    void gameChanged(const TGameChange &change);
    bool resumeSavedGame();
    void startKeeping();
    void keepGame();
    void savingDone();

    class TSolveRun;
    void solveFinished(TSolveRun &run);
    void endSolve();
    std::shared_ptr<TSolveRun> solveRun_;

    class TPuzzleWork;
    bool puzzleCommandAllowed();
    void startPuzzleWork(std::function<void(TPuzzleWork &)> work,
                         std::function<void(TPuzzleWork &)> done);

    bool askPrintChoice(TPrintRequest &request);
    void showPrintPreview(const TPaperJob &job);
    TPrintRequest printRequest_; // the last choice, offered again

    TBusy busy_ = TBusy::idle;
    std::shared_ptr<TPuzzleWork> puzzleWork_; // shared: the type is complete in puzzle_maker.cpp only
    void endPuzzleWork();
    io::TPuzzleFiles files_;
    std::unique_ptr<io::TFileDialogs> dialogs_;
    io::TGameKeeper keeper_;
    QTimer saveTimer_;
    bool unsaved_ = false;      // changed since the last snapshot handed to keeper_
    bool savingFailed_ = false; // told once, until a save works again

    // what the mouse is over, and the stepping wait: the view's own state
    TByte hoverCell = 0;
    TByte hoverOption = 0;
    TByte framedCursor_ = 0; // the cell the cursor frame is drawn on
    TStepFlags stepFlags;
    TGame game_;
};

// The window icon: a small board, drawn in code.
QIcon programIcon();
QPixmap programIconPixmap(qreal ratio);

// Maps a Qt key to the window's key code; 0 for keys it does not handle.
int keyCodeOf(int qtKey);

} // namespace sudoku::ui
