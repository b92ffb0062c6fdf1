// The board's drawing at a device pixel ratio of 2: a full paint, and the
// paint after one typed digit, drawn now (the cells the notice names) beside
// the way the window drew every digit before (all 81 cells), in one run.
// Reports medians and worst cases in microseconds.
#include "bench/puzzle_collections.h"
#include "game/puzzle_text.h"
#include "ui/window/main_window.h"

#include <QApplication>

#include <chrono>
#include <cstdio>
#include <functional>

namespace {

class TNoDialogs : public sudoku::io::TFileDialogs {
public:
    QString chooseSaveFile(const sudoku::io::TDialogSettings &) override { return {}; }
    QString chooseOpenFile(const sudoku::io::TDialogSettings &) override { return {}; }
};

sudoku::bench::TStats timed(int rounds, const std::function<void()> &before, const std::function<void()> &work)
{
    std::vector<double> micros;
    for (int i = 0; i < rounds; ++i) {
        before();
        const auto start = std::chrono::steady_clock::now();
        work();
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    return sudoku::bench::statsOf(micros);
}

void report(const char *what, const sudoku::bench::TStats &s)
{
    std::printf("%-44s median %8.1f us   worst %8.1f us\n", what, s.median, s.max);
}

} // namespace

int main(int argc, char **argv)
{
    using namespace sudoku;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    ui::TForm1 form({QStringLiteral("sudoku-melvane")}, std::make_unique<TNoDialogs>());
    form.show();
    QApplication::processEvents();
    const auto puzzle =
        parsePuzzleText("4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......");
    form.game().loadPuzzle(*puzzle);
    form.game().setMode(mdPlay);
    form.game().setShowOptions(true);
    QApplication::processEvents();
    std::printf("board image %dx%d device pixels (ratio %.0f)\n", form.PaintBox1->image().width(),
                form.PaintBox1->image().height(), form.PaintBox1->image().devicePixelRatio());

    const int rounds = argc > 1 ? std::atoi(argv[1]) : 300;
    const auto nothing = [] {};
    const auto fullPaint = timed(rounds, nothing, [&] { form.boardView().paintAll(); });
    // the digit 9 in cell 2, taken back between rounds
    const auto takeBack = [&] { form.game().undo(); };
    const auto digitNow = timed(rounds, takeBack, [&] { form.game().enterDigit(2, 9); });
    const auto digitBefore = timed(rounds, takeBack, [&] {
        form.game().enterDigit(2, 9);
        form.boardView().drawAllCells();
    });
    report("full paint (grid and 81 cells)", fullPaint);
    report("typed digit, the cells its notice names", digitNow);
    report("typed digit, every cell drawn (as before)", digitBefore);
    std::printf("typed digit: %.1fx faster than drawing every cell (medians)\n",
                digitBefore.median / digitNow.median);
    return 0;
}
