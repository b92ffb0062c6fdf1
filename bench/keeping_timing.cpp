// What keeping the game costs the window thread, with a full history of
// 10,000 steps beside an empty one, in one run:
//   - a save as it was made on the window thread (snapshot, text, write with
//     its flush to disk), beside the save the window makes now (the snapshot
//     handed to the writer beside it);
//   - keystroke to redraw on a real window (offscreen) while the game is
//     kept: keys come at random moments, 5 to 12 a second, so they meet the
//     saves at every phase; each is timed from the moment it was posted to
//     the end of its handling (the board image is drawn by then), and the
//     longest the window thread was busy with any one event is noted.
// usage: keeping_timing [ROUNDS] [KEYS]   (defaults 20 and 150)
#include "bench/puzzle_collections.h"
#include "game/analysis/headless_view.h"
#include "io/game_keeper.h"
#include "io/saved_game_file.h"
#include "ui/window/main_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>
#include <thread>

using namespace sudoku;

namespace {

class TNoDialogs : public io::TFileDialogs {
public:
    QString chooseSaveFile(const io::TDialogSettings &) override { return {}; }
    QString chooseOpenFile(const io::TDialogSettings &) override { return {}; }
};

// Times every event handled at the top of the window thread's loop, and the
// keys posted to the window from their posting to the end of their handling.
class TTimedApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject *receiver, QEvent *event) override
    {
        if (depth_++ > 0) {
            const bool done = QApplication::notify(receiver, event);
            --depth_;
            return done;
        }
        QElapsedTimer timer;
        timer.start();
        const bool isKey = event->type() == QEvent::KeyPress && keyPosted_.isValid();
        const bool done = QApplication::notify(receiver, event);
        --depth_;
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        if (recording)
            eventMs.push_back(ms);
        if (isKey) {
            keyMs.push_back(double(keyPosted_.nsecsElapsed()) / 1e6);
            keyPosted_.invalidate();
        }
        return done;
    }
    void postKey(QWidget *window, int key, const QString &text)
    {
        keyPosted_.start();
        postEvent(window, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
    }

    bool recording = false;
    std::vector<double> eventMs, keyMs;

private:
    int depth_ = 0;
    QElapsedTimer keyPosted_;
};

TSavedGame gameWithHistory(std::size_t steps)
{
    TSavedGame game;
    clearCells(game.state.board);
    game.mode = mdPlay;
    game.cursor = 1;
    for (std::size_t i = 0; i < steps; ++i) {
        TGameState step = game.state;
        step.board.cell(int(i % 81) + 1) = {ckPlayer, TByte(i % 9 + 1), optionBit(int(i % 9) + 1)};
        game.undo.push_back(step);
    }
    return game;
}

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// wall time and this thread's processor time of `work`, in ms: on a busy
// machine the wall time holds the waits for a processor too
struct TTimes {
    std::vector<double> wall, cpu;
};

template <class F> void timed(TTimes &times, F &&work)
{
    QElapsedTimer timer;
    const double cpu = threadCpuMs();
    timer.start();
    work();
    times.wall.push_back(double(timer.nsecsElapsed()) / 1e6);
    times.cpu.push_back(threadCpuMs() - cpu);
}

struct TRow {
    const char *what;
    bench::TStats empty, full;
};

void printRow(const TRow &row)
{
    std::printf("%-44s %8.2f %8.2f %8.2f %8.2f %7.1fx\n", row.what, row.empty.median, row.empty.max,
                row.full.median, row.full.max, row.empty.median > 0 ? row.full.median / row.empty.median : 0.0);
}

void printRow(const char *what, const std::vector<double> &empty, const std::vector<double> &full)
{
    printRow({what, bench::statsOf(empty), bench::statsOf(full)});
}

// a save made the old way and the new way, `rounds` times each; the new
// way at the window's pace, a snapshot every 750 ms at most
std::pair<TTimes, TTimes> saves(const TSavedGame &kept, const QString &folder, int rounds)
{
    TQuietView view;
    TGame game{view};
    game.resume(kept);
    const QString path = folder + QStringLiteral("/saves/saved-game");
    TTimes before, now;
    for (int i = 0; i < rounds; ++i)
        timed(before, [&] { io::writeSavedGame(path, game.saved()); });
    io::TGameKeeper keeper(path);
    keeper.start();
    // as the window does: the game read at start lends its memory
    keeper.lend(TSavedGame(kept));
    for (int i = 0; i < rounds; ++i) {
        game.setCursor(i % 81 + 1);
        timed(now, [&] { keeper.keep([&](TSavedGame &snapshot) { game.saveTo(snapshot); }); });
        std::this_thread::sleep_for(std::chrono::milliseconds(750));
    }
    keeper.wait();
    return {before, now};
}

// keys typed at random moments into a window that keeps a game with this history
std::pair<bench::TStats, bench::TStats> typing(TTimedApplication &app, const TSavedGame &kept, const QString &folder,
                                               int keys)
{
    const QString path = folder + QStringLiteral("/window/saved-game");
    io::writeSavedGame(path, kept);
    ui::TForm1 form({QStringLiteral("sudoku-melvane")}, std::make_unique<TNoDialogs>(), path);
    form.show();
    QApplication::processEvents();
    form.setCursor(1);
    app.eventMs.clear();
    app.keyMs.clear();
    app.recording = true;
    // a digit, back to it, away with it: each key a change to keep
    const struct {
        int key;
        const char *text;
    } cycle[] = {{Qt::Key_5, "5"}, {Qt::Key_Left, ""}, {Qt::Key_Delete, ""}};
    std::mt19937 random(11);
    QTimer pace;
    pace.setSingleShot(true);
    int sent = 0;
    QObject::connect(&pace, &QTimer::timeout, [&] {
        const auto &k = cycle[sent % 3];
        app.postKey(&form, k.key, QString::fromLatin1(k.text));
        if (++sent < keys)
            pace.start(std::uniform_int_distribution(80, 200)(random));
        else
            QTimer::singleShot(1500, &app, &QCoreApplication::quit);
    });
    pace.start(100);
    QApplication::exec();
    app.recording = false;
    form.close();
    return {bench::statsOf(app.keyMs), bench::statsOf(app.eventMs)};
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 20;
    const int keys = argc > 2 ? std::atoi(argv[2]) : 150;
    TTimedApplication app(argc, argv);
    const QTemporaryDir folder;
    const TSavedGame empty = gameWithHistory(0), full = gameWithHistory(historyLimit);
    std::printf("saved game: %zu bytes with an empty history, %zu with %zu steps\n",
                savedGameText(empty).size(), savedGameText(full).size(), historyLimit);

    const auto [emptyBefore, emptyNow] = saves(empty, folder.path(), rounds);
    const auto [fullBefore, fullNow] = saves(full, folder.path(), rounds);
    const auto [emptyKeys, emptyEvents] = typing(app, empty, folder.path(), keys);
    const auto [fullKeys, fullEvents] = typing(app, full, folder.path(), keys);

    std::printf("\nwindow thread, ms                             empty history     10,000 steps   full/empty\n");
    std::printf("%-44s %8s %8s %8s %8s\n", "", "median", "worst", "median", "worst");
    printRow("save on the window thread (as it was)", emptyBefore.wall, fullBefore.wall);
    printRow("  its processor time", emptyBefore.cpu, fullBefore.cpu);
    printRow("save: snapshot handed to the writer (now)", emptyNow.wall, fullNow.wall);
    printRow("  its processor time", emptyNow.cpu, fullNow.cpu);
    printRow({"keystroke to redraw, while kept", emptyKeys, fullKeys});
    printRow({"longest single event while typing", emptyEvents, fullEvents});
    std::printf("\n%zu saves each way, %zu keys per history\n", fullNow.wall.size(), fullKeys.count);
    const double worst = std::max(fullKeys.max, bench::statsOf(fullNow.wall).max);
    const double worstCpu = bench::statsOf(fullNow.cpu).max;
    std::printf("worst case with the full history: %.2f ms (%s 20 ms); of it at work: %.2f ms at most\n", worst,
                worst <= 20 ? "within" : "OVER", worstCpu);
    return 0;
}
