// A seeded random-event driver for the real window: clicks over every
// control and the board, moves, keys and mode changes (analyse included),
// with the board's invariants checked after every event. A watchdog thread
// ends the run if the window stops taking events.
// usage: monkey [--events N] [--seed S]
#include "ui/window/layout.h"
#include "ui/window/main_window.h"
#include "ui/window/window_rooms.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>

using namespace sudoku;
using namespace sudoku::ui;

namespace {

class TRandomDialogs : public io::TFileDialogs {
public:
    TRandomDialogs(std::mt19937 &rng, const QTemporaryDir &dir) : rng_(rng), dir_(dir) {}
    QString chooseSaveFile(const io::TDialogSettings &) override { return pick(); }
    QString chooseOpenFile(const io::TDialogSettings &) override { return pick(); }

private:
    QString pick()
    {
        switch (rng_() % 5) {
        case 0:
            return {}; // cancelled
        case 1:
            return dir_.filePath(QStringLiteral("missing/none.sdk"));
        case 2:
            return dir_.filePath(QStringLiteral("short.sdk"));
        default:
            return dir_.filePath(QStringLiteral("game.sdk"));
        }
    }
    std::mt19937 &rng_;
    const QTemporaryDir &dir_;
};

[[noreturn]] void fail(const char *what, long event)
{
    std::fprintf(stderr, "monkey: %s after event %ld\n", what, event);
    std::fflush(stderr);
    std::_Exit(1);
}

void checkInvariants(const TForm1 &form, long event)
{
    for (int n = 1; n <= 81; ++n) {
        const TCell &cell = form.game().board().cell(n);
        if (cell.kind > ckPlayer)
            fail("a cell of no kind", event);
        if (cell.kind != ckOpen && (cell.digit < 1 || cell.digit > 9))
            fail("a given or player cell without a digit 1-9", event);
        if (cell.digit > 9)
            fail("a digit above 9", event);
        if (cell.options & ~allOptions)
            fail("an option set beyond bits 1-9", event);
    }
    if (form.game().cursor() > 81 || form.boardView().hoverCell() > 81 || form.boardView().hoverOption() > 9)
        fail("cursor or hover out of range", event);
    if (form.game().mode() < mdNewGame || form.game().mode() > mdAnalyse)
        fail("no mode", event);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    long events = 3000;
    unsigned seed = 1;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::string(argv[i]) == "--events")
            events = std::atol(argv[i + 1]);
        else if (std::string(argv[i]) == "--seed")
            seed = unsigned(std::atol(argv[i + 1]));
    }
    std::mt19937 rng(seed);
    QTemporaryDir dir;
    {
        QFile shortFile(dir.filePath(QStringLiteral("short.sdk")));
        shortFile.open(QIODevice::WriteOnly);
        shortFile.write("short");
    }
    TForm1 form({QStringLiteral("sudoku-melvane")}, std::make_unique<TRandomDialogs>(rng, dir));
    form.rooms().openAddress = [](const QString &) {};
    form.show();

    std::atomic<long> done{0};
    long inAnalyse = 0; // events handled while the mode was analyse
    std::atomic<bool> finished{false};
    std::thread watchdog([&] {
        long last = -1;
        auto since = std::chrono::steady_clock::now();
        while (!finished) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            if (done != last) {
                last = done;
                since = std::chrono::steady_clock::now();
            } else if (std::chrono::steady_clock::now() - since > std::chrono::seconds(60)) {
                fail("no event handled for 60 seconds (hang)", last);
            }
        }
    });

    QWidget *controls[] = {form.openBtn, form.saveBtn, form.helpBtn, form.solveBtn, form.recalcbutton,
                           form.orgBtn, form.userBtn, form.clearBtn, form.optionbox, form.logoImage,
                           form.newPuzzleBtn, form.checkBtn};
    const Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Delete,
                            Qt::Key_Backspace, Qt::Key_Space, Qt::Key_Space, Qt::Key_Space, Qt::Key_Escape,
                            Qt::Key_A, Qt::Key_Tab};
    const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};

    // Each event is sent from its own single-shot timer, and the next one is
    // scheduled first: an event that starts the analysis runs inside it, and
    // the events that follow arrive during the analysis' waits.
    std::function<void()> tick = [&] {
        const long event = done;
        if (event >= events) {
            if (!finished.exchange(true))
                form.close();
            return;
        }
        QTimer::singleShot(0, &form, tick);
        ++done;
        switch (rng() % 16) {
        case 0:
        case 1: { // a click on a control
            QWidget *control = controls[rng() % std::size(controls)];
            QTest::mouseClick(control, buttons[rng() % 2], {}, control->rect().center());
            break;
        }
        case 2: { // the mode selector, analyse now and then
            const int y = std::array{10, 40, 10, 40, 70}[rng() % 5];
            QTest::mouseClick(form.selectbox, buttons[rng() % 4], {}, QPoint(50, y));
            break;
        }
        case 3:
        case 4:
        case 5: { // moves over the board and anywhere near it
            const QPoint p(int(rng() % 640) - 20, int(rng() % 640) - 20);
            QTest::mouseMove(form.windowHandle(), QPoint(boardPlace.left, boardPlace.top) + p);
            break;
        }
        case 6:
        case 7: { // a click on the board where the pointer is
            // with Shift now and then: a right click then explains an option
            QTest::mouseClick(form.PaintBox1, buttons[rng() % 4],
                              rng() % 4 == 0 ? Qt::ShiftModifier : Qt::NoModifier,
                              form.PaintBox1->mapFromGlobal(QCursor::pos()));
            break;
        }
        case 8:
        case 9:
        case 10:
            QTest::keyClick(&form, char('0' + rng() % 10));
            break;
        case 11:
        case 12:
        case 13:
            QTest::keyClick(&form, keys[rng() % std::size(keys)]);
            break;
        case 14: // the clipboard, undo and redo
            if (rng() % 2) {
                QTest::keyClick(&form, rng() % 2 ? Qt::Key_Z : Qt::Key_Y, Qt::ControlModifier);
                break;
            }
            if (rng() % 2)
                QApplication::clipboard()->setText(rng() % 2 ? QString(81, QLatin1Char('.'))
                                                             : QStringLiteral("no puzzle"));
            QTest::keyClick(&form, rng() % 3 ? Qt::Key_V : Qt::Key_C, Qt::ControlModifier);
            break;
        default: // a repaint from the platform
            form.PaintBox1->repaint();
            break;
        }
        checkInvariants(form, event);
        inAnalyse += form.game().mode() == mdAnalyse;
    };
    QTimer::singleShot(0, &form, tick);
    QApplication::exec();
    finished = true;
    watchdog.join();
    checkInvariants(form, done);
    std::printf("monkey: %ld events survived (seed %u), %ld of them in analyse mode\n", long(done), seed,
                inAnalyse);
    std::printf("1 passed, 0 failed\n");
    return 0;
}
