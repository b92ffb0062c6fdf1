// The main window: its controls, its entries (the mode switch, board input,
// the commands, the stepping of the analysis) and its rooms. The work, the
// session and the window's own parts each live in a class of their own
// (ui/window/window_rooms.h), on the window's port.
#pragma once

#include "game/game.h"
#include "io/puzzle_file.h"
#include "ui/board/board_view.h"
#include "ui/session/busy_state.h"
#include "ui/window/canvas.h"
#include "ui/window/controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

#include <memory>

namespace sudoku::ui {

struct TWindowRooms;

// Key codes of the keys the window handles.
enum TKeyCode : int {
    vkBack = 8, vkEscape = 27, vkSpace = 32, vkLeft = 37, vkUp = 38, vkRight = 39, vkDown = 40,
    vkDelete = 46,
};

class TForm1 : public QWidget {
public:
    // arguments as the program got them (argument 0 = the program file);
    // the game is kept in savedGamePath, and taken up again from there at
    // start (none: the game is not kept)
    TForm1(QStringList arguments, std::unique_ptr<io::TFileDialogs> dialogs,
           QString savedGamePath = {});
    ~TForm1() override;

    // The game this window shows; the window draws its changes as the game
    // tells them.
    TGame &game();
    const TGame &game() const;
    // the board as the window shows it: hover, marks, palette
    TBoardView &boardView();
    const TBoardView &boardView() const;
    // the work, the session and the window's parts, on the window's port
    TWindowRooms &rooms() { return *rooms_; }
    const TWindowRooms &rooms() const { return *rooms_; }
    // what the window is busy with
    TBusy busy() const;
    // the status line
    void setStatus(const QString &text);
    QString status() const { return msglabel->text(); }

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
    QAbstractButton *previousPuzzleBtn = nullptr, *nextPuzzleBtn = nullptr; // while a collection is open
    QPushButton *hintBtn; // while its help is on

    // The window's entries as the tests and tools drive them: the mode,
    // the cursor and digits as the board's input makes them, the stepping
    // of the analysis, and the commands as their buttons run them.
    void FormClose();
    void setMode(TByte newMode);
    void setCursor(int n);
    void enterDigit(int n, int d);
    void deleteDigit();
    void addOption(int n, int d);
    void removeOption(int n, int d);
    // true, with "exit analyse mode" while the analysis waits, when a board
    // command may not run now
    bool busyGuard();
    void hintstopBtnClick();
    void PaintBox1Paint();
    void selectboxPaint();
    void logoImageClick();
    void solveBtnClick(); // the next step of the solve search, beside the window
    void openBtnClick();
    void saveBtnClick();
    void clearBtnClick();
    void orgBtnClick();
    void userBtnClick();
    void recalcbuttonClick();
    void optionboxClick();
    void helpBtnClick();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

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

    // after the controls, which some of the rooms show
    std::unique_ptr<TWindowRooms> rooms_;
};

// Maps a Qt key to the window's key code; 0 for keys it does not handle.
int keyCodeOf(int qtKey);

} // namespace sudoku::ui
