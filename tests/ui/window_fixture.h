// A real main window on the offscreen platform, with file dialogs and the
// browser replaced, and helpers to read its pixels and drive it.
#pragma once

#include "ui/session/collection_browser.h"
#include "ui/session/kept_game.h"
#include "ui/session/play_clock.h"
#include "ui/window/help_window.h"
#include "ui/window/layout.h"
#include "ui/window/main_window.h"
#include "ui/window/puzzle_exchange.h"
#include "ui/window/window_rooms.h"
#include "ui/work/hint_session.h"
#include "ui/work/picture_import.h"
#include "ui/work/puzzle_maker.h"
#include "ui/work/solution_watch.h"
#include "ui/work/solve_command.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sudoku::ui::test {

// what the status line adds while a deduction waits for the space bar
inline const QString waitHint = QStringLiteral("    next: <spacebar>; exit:<escape>");

class TFakeDialogs : public io::TFileDialogs {
public:
    QString chooseSaveFile(const io::TDialogSettings &settings) override;
    QString chooseOpenFile(const io::TDialogSettings &settings) override;

    QString saveAnswer; // empty: cancel
    QString openAnswer;
    io::TDialogSettings lastSettings;
    int asked = 0;
};

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override { open({}); }
    void TearDown() override;

    // a new window, started with these arguments after the program's name
    void open(const QStringList &arguments);

    TForm1 &w() { return *form; }
    QRgb boardPixel(int x, int y) const { return form->PaintBox1->image().pixel(x, y) & 0xFFFFFF; }
    QRgb selectorPixel(int x, int y) const { return form->selectbox->image().pixel(x, y) & 0xFFFFFF; }
    QImage windowImage();
    // pixels of one colour inside a rectangle of the board image
    int countBoardPixels(int x1, int y1, int x2, int y2, TColour colour) const;

    // Does `start`, and at every wait of the analysis or explanation it
    // begins gives `act` the wait's number and status; returns the statuses
    // of the waits. More than 50 waits are a runaway: the window stops it.
    QStringList atEveryWait(const std::function<void()> &start,
                            const std::function<void(int, const QString &)> &act);
    void loadGivens(const std::string &line);
    // a state set up for a test, outside the game's commands and history;
    // shown after the next drawing
    void editGame(const std::function<void(TGameState &)> &edit);
    void clickSelector(int y);
    void clickButton(QWidget *button);
    void moveOnBoard(int x, int y);
    void pressOnBoard(Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {});
    void key(Qt::Key key);
    // a file dragged from the file manager and dropped on the window
    void dropFile(const QString &path);
    void type(char character);
    // pump the event loop for a moment
    void settle();

    std::unique_ptr<TForm1> form;
    // where the windows opened keep their game; none unless a test sets it
    QString savedGamePath;
    TFakeDialogs *dialogs = nullptr;
    std::vector<QString> openedAddresses;
    QPoint lastBoardPoint;
};

QRgb rgbOf(TColour colour);

// how many glyphs of the text, laid out in the font, are the missing glyph
// (glyph 0, drawn as an empty box)
qsizetype missingGlyphs(const QString &text, const QFont &font);

} // namespace sudoku::ui::test
