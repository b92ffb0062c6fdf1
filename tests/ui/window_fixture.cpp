/*
 * Drives a real window with Qt events and reads back what it shows. open() comes first, since the
 * other window helpers use the form it builds, with prepared dialog answers, recorded addresses
 * and a clock standing at 0. loadGivens() and editGame() bypass the input and put a state straight
 * into the game. TearDown() closes the window.
 */
#include "window_fixture.h"

#include "game/puzzle_text.h"

#include <QApplication>
#include <QDropEvent>
#include <QGlyphRun>
#include <QMimeData>
#include <QUrl>
#include <QTest>
#include <QTextLayout>
#include <QTimer>

namespace sudoku::ui::test {

QString TFakeDialogs::chooseSaveFile(const io::TDialogSettings &settings)
{
    lastSettings = settings;
    ++asked;
    return saveAnswer;
}

QString TFakeDialogs::chooseOpenFile(const io::TDialogSettings &settings)
{
    lastSettings = settings;
    ++asked;
    return openAnswer;
}

QRgb rgbOf(TColour colour) { return toQColor(colour).rgb() & 0xFFFFFF; }

qsizetype missingGlyphs(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    qsizetype missing = 0;
    for (const QGlyphRun &run : layout.glyphRuns())
        missing += run.glyphIndexes().count(0u);
    return missing;
}

void WindowTest::open(const QStringList &arguments)
{
    form.reset();
    auto fake = std::make_unique<TFakeDialogs>();
    // The window takes ownership below, so the plain pointer is taken before the move empties
    // fake; it is valid only while that window lives.
    dialogs = fake.get();
    form = std::make_unique<TForm1>(QStringList{QStringLiteral("/usr/bin/sudoku-melvane")} + arguments,
                                    std::move(fake), savedGamePath);
    form->rooms().openAddress = [this](const QString &address) { openedAddresses.push_back(address); };
    // the clock stands still unless a test moves it
    form->rooms().clockNow = [] { return qint64(0); };
    form->rooms().clock->tick();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    form->activateWindow();
    settle();
}

void WindowTest::TearDown()
{
    // Null after an earlier call, so a test may tear down by itself and the framework's own call
    // then does nothing.
    if (form)
        form->FormClose();
    form.reset();
}

QImage WindowTest::windowImage() { return form->grab().toImage(); }

void WindowTest::dropFile(const QString &path)
{
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    // a drop goes to the widget that accepted the drag's entry
    QDragEnterEvent enter(QPoint(300, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form.get(), &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent event(QPointF(300, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form.get(), &event);
}

int WindowTest::countBoardPixels(int x1, int y1, int x2, int y2, TColour colour) const
{
    int count = 0;
    // x2 and y2 lie outside: 0, 0, 10, 10 looks at 100 pixels.
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x)
            count += boardPixel(x, y) == rgbOf(colour);
    return count;
}

void WindowTest::loadGivens(const std::string &line)
{
    const auto board = parsePuzzleText(line);
    ASSERT_TRUE(board.has_value());
    form->game().restore({*board});
    form->boardView().drawAllCells();
}

// The timer fires only while start() runs an event loop, so start() has to return after the last
// wait.
QStringList WindowTest::atEveryWait(const std::function<void()> &start,
                                    const std::function<void(int, const QString &)> &act)
{
    QStringList statuses;
    QTimer player;
    bool wasWaiting = false;
    QObject::connect(&player, &QTimer::timeout, [&] {
        const bool waiting = form->rooms().analysis.flags().waitingFlag == 1;
        // Only the change to waiting counts: ticks that see 0, 1, 1, 0, 1 give two waits, numbered
        // 0 and 1.
        if (waiting && !wasWaiting) {
            const QString status = form->status();
            statuses.push_back(status);
            act(int(statuses.size()) - 1, status);
        }
        // Read again because act may have ended the wait; the next can begin before another tick
        // and would otherwise be missed.
        wasWaiting = waiting && form->rooms().analysis.flags().waitingFlag == 1;
        if (statuses.size() > 50)
            form->FormClose(); // a runaway
    });
    player.start(5);
    start();
    return statuses;
}

void WindowTest::editGame(const std::function<void(TGameState &)> &edit)
{
    TGameState state = form->game().state();
    edit(state);
    form->game().restore(state);
}

void WindowTest::clickSelector(int y)
{
    QTest::mouseClick(form->selectbox, Qt::LeftButton, {}, QPoint(50, y));
}

void WindowTest::clickButton(QWidget *button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

void WindowTest::moveOnBoard(int x, int y)
{
    // through the window, so no platform cursor is needed
    lastBoardPoint = QPoint(x, y);
    // Window coordinates, so the board's place is added; boardPlace is unscaled, which fits the
    // classic size.
    QTest::mouseMove(form->windowHandle(), QPoint(boardPlace.left + x, boardPlace.top + y));
    QApplication::processEvents();
}

// Uses the point moveOnBoard() left, in the board's own coordinates; before a move that is 0, 0.
void WindowTest::pressOnBoard(Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    QTest::mousePress(form->PaintBox1, button, modifiers, lastBoardPoint);
    QTest::mouseRelease(form->PaintBox1, button, modifiers, lastBoardPoint);
}

void WindowTest::key(Qt::Key k) { QTest::keyClick(form.get(), k); }

void WindowTest::type(char character) { QTest::keyClick(form.get(), character); }

void WindowTest::settle()
{
    // An event handled in one pass can post others, so one pass may not be enough.
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

} // namespace sudoku::ui::test
