// Times the hint on every puzzle of the collections, once on the puzzle as
// it comes in and at every position of its solving path (the path's digits
// as the player's, its candidates as the options), where the later, harder
// steps wait:
// - the work done beside the window (hintFor: the wrong-digit check against
//   the one solution, then the easiest step), in the thread's processor
//   time, so a busy machine does not inflate it;
// - in a real window (offscreen), the wall time from Ctrl+H to the first
//   press's text, and how long the press itself holds the window's thread.
// Prints the median and the slowest of each, and how many took 100 ms or
// more.
// usage: hint_timing [DATA-DIR] [MOST-PUZZLES-PER-COLLECTION] [COLLECTION.txt...]
#include "cpu_time.h"
#include "puzzle_collections.h"

#include "game/path.h"
#include "game/puzzle_text.h"
#include "ui/window/main_window.h"
#include "ui/window/window_rooms.h"
#include "ui/work/hint_session.h"

#include <QApplication>
#include <QKeyEvent>

#include <chrono>
#include <cstdio>
#include <string>

using namespace sudoku;

namespace {

// the hint's time on the board, and whether it found anything
double hintMs(const TBoard &board, bool *found = nullptr)
{
    const double start = bench::threadMilliseconds();
    const THint hint = hintFor(board);
    const double ms = bench::threadMilliseconds() - start;
    if (found)
        *found = hint.step.has_value();
    return ms;
}

class TNoDialogs : public io::TFileDialogs {
public:
    QString chooseSaveFile(const io::TDialogSettings &) override { return {}; }
    QString chooseOpenFile(const io::TDialogSettings &) override { return {}; }
};

double wallMsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

struct TWindowTimes {
    std::vector<double> press;  // the press handler on the window's thread
    std::vector<double> answer; // from the press to the first text
};

// Ctrl+H on the window showing the board, waited for, then escape
void timeInWindow(ui::TForm1 &form, const TBoard &board, TWindowTimes &times)
{
    form.game().restore({board});
    // the board drawn anew first: that is the restore's, not the hint's
    QCoreApplication::processEvents();
    const auto start = std::chrono::steady_clock::now();
    form.rooms().commands->run(QStringLiteral("hint"));
    times.press.push_back(wallMsSince(start));
    while (form.busy() == ui::TBusy::hinting && form.rooms().hint->presses() == 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    times.answer.push_back(wallMsSince(start));
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&form, &escape);
}

// the board as a player who took the path so far has it
TBoard playedBoard(const TBoard &puzzle, const TCandidateGrid &grid)
{
    TBoard board = puzzle;
    for (int i = 0; i < cellCount; ++i) {
        TCell &cell = board.cell(i + 1);
        if (cell.kind == ckOriginal)
            continue;
        cell = grid.digit(i) != 0 ? TCell{ckPlayer, TByte(grid.digit(i)), optionBit(grid.digit(i))}
                                  : TCell{ckOpen, 0, grid.candidates(i)};
    }
    return board;
}

void report(const char *what, const std::vector<double> &times)
{
    const bench::TStats s = bench::statsOf(times);
    std::size_t slow = 0;
    for (const double t : times)
        slow += t >= 100;
    std::printf("  %s: %zu hints, median %.2f ms, slowest %.1f ms, %zu at 100 ms or more\n", what, s.count, s.median,
                s.max, slow);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::TForm1 form({QStringLiteral("sudoku-melvane")}, std::make_unique<TNoDialogs>());
    form.show();
    QApplication::processEvents();
    form.setMode(mdPlay);
    const auto collections = bench::collectionsFromArguments(argc, argv, {"hardest_1106.txt"});
    if (collections.empty())
        return 2;
    int empty = 0;
    for (const auto &[name, puzzles] : collections) {
        std::vector<double> first, along;
        TWindowTimes window;
        for (const std::string &line : puzzles) {
            TBoard puzzle = *parsePuzzleText(line);
            recalcOptions(puzzle);
            bool found = false;
            first.push_back(hintMs(puzzle, &found));
            empty += !found;
            timeInWindow(form, puzzle, window);
            TCandidateGrid grid = TCandidateGrid::fromDigits(puzzle);
            for (const TStep &step : puzzlePath(puzzle).steps) {
                const TBoard played = playedBoard(puzzle, grid);
                along.push_back(hintMs(played));
                timeInWindow(form, played, window);
                applyStep(grid, step);
            }
        }
        std::printf("%s: %zu puzzles\n", name.c_str(), puzzles.size());
        report("on the puzzle as it comes in", first);
        report("at every position of the path", along);
        std::printf("  in the window, at all of these:\n");
        report("from Ctrl+H to its text (wall)", window.answer);
        report("the press on the window's thread (wall)", window.press);
    }
    std::printf("puzzles without a hint: %d\n", empty);
    return empty == 0 ? 0 : 1;
}
