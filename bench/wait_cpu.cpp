// Measures the processor time a waiting analysis uses: the window waits for
// the space bar for five seconds (offscreen) and getrusage tells the time
// spent meanwhile.
#include "bench/cpu_time.h"
#include "ui/window/main_window.h"
#include "ui/window/window_rooms.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <sys/resource.h>

namespace {

// Answers a file question at once with an empty name, so no dialog can open and hold up the
// measurement.
class TNoDialogs : public sudoku::io::TFileDialogs {
public:
    QString chooseSaveFile(const sudoku::io::TDialogSettings &) override { return {}; }
    QString chooseOpenFile(const sudoku::io::TDialogSettings &) override { return {}; }
};

// Counts user and system time of the whole process, so the work of helper threads is included.
double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return sudoku::bench::processorSeconds(usage);
}

} // namespace

int main(int argc, char **argv)
{
    // Has to come before QApplication, which picks its platform plugin when constructed. A
    // platform already set by the caller stays.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    sudoku::ui::TForm1 form({QStringLiteral("sudoku-melvane")}, std::make_unique<TNoDialogs>());
    form.show();
    QApplication::processEvents();
    form.game().setMode(sudoku::mdAnalyse);
    // Queued before the wait because main does not get past waitForStep until it returns; the
    // timer fires only if events are processed meanwhile. postEvent takes ownership of the key
    // event.
    QTimer::singleShot(5000, &form, [&form] {
        QApplication::postEvent(&form, new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier,
                                                     QStringLiteral(" ")));
    });
    // Read after the window is up, so start-up costs stay out of the difference.
    const double cpuBefore = cpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    form.rooms().analysis.waitForStep();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double cpu = cpuSeconds() - cpuBefore;
    std::printf("wait of %.2f s used %.4f s of processor time: %.3f%% of one core\n", wall, cpu,
                100.0 * cpu / wall);
    return 0;
}
