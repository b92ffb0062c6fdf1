// The helps of the settings file: the settings dialog, the clock, and the
// puzzle's solution worked out beside the window for the mistakes help.
#include "ui/main_window.h"

#include "game/search/solver.h"

#include <QApplication>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

#include <atomic>

namespace sudoku::ui {

class TForm1::TSolutionWork {
public:
    std::atomic<bool> cancel{false};
    TBoard givens;
    std::optional<TBoard> solution;
    bool done = false;
    QFutureWatcher<void> watcher;
};

void TForm1::settingsBtnClick()
{
    takeFocusFromControls();
    if (findChild<TSettingsDialog *>())
        return; // one is open
    auto *dialog = new TSettingsDialog(this, [this] { applySettings(); });
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void TForm1::applySettings()
{
    helps_ = readHelps();
    game_.setKeepOptionEdits(helps_.keepOptionEdits);
    const TPalette &palette = paletteForTheme(readTheme(), desktopPalette());
    if (&palette != palette_)
        usePalette(palette);
    boardView_.setHelps(helps_);
    clockLabel->setVisible(helps_.showTime);
    showClock();
    followSolution();
}

// The time goes on in play mode while the window is in front, until the
// board is solved.
void TForm1::tickClock()
{
    const qint64 now = clockNow();
    if (game_.mode() == mdPlay && isActiveWindow() && !isMinimized() && !boardSolved(game_.board()))
        game_.addTimePlayed(now - lastTick_);
    lastTick_ = now;
    showClock();
}

namespace {

QString clockText(std::int64_t ms)
{
    const std::int64_t seconds = ms / 1000;
    const auto two = [](std::int64_t v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    if (seconds >= 3600)
        return QString::number(seconds / 3600) + QLatin1Char(':') + two(seconds / 60 % 60) + QLatin1Char(':')
               + two(seconds % 60);
    return QString::number(seconds / 60) + QLatin1Char(':') + two(seconds % 60);
}

} // namespace

void TForm1::showClock()
{
    if (helps_.showTime)
        clockLabel->setText(clockText(game_.timePlayed()));
}

QString TForm1::solvedText() const
{
    return helps_.showTime ? gameSolvedText + QStringLiteral(" in ") + clockText(game_.timePlayed())
                           : gameSolvedText;
}

// The mistakes help needs the solution of the givens on the board: worked
// out beside the window whenever the givens change, and taken only if they
// are still the same when it is done.
void TForm1::followSolution()
{
    if (!helps_.markMistakes) {
        boardView_.setMistakes({});
        return;
    }
    const TBoard givens = givensOf(game_.board());
    if (solutionWork_ && solutionWork_->givens == givens) {
        if (solutionWork_->done)
            markMistakes();
        return;
    }
    if (solutionWork_) {
        solutionWork_->cancel = true;
        disconnect(&solutionWork_->watcher, nullptr, this, nullptr);
    }
    boardView_.setMistakes({});
    auto work = std::make_shared<TSolutionWork>();
    work->givens = givens;
    solutionWork_ = work;
    connect(&work->watcher, &QFutureWatcher<void>::finished, this, [this, job = work.get()] {
        if (solutionWork_.get() != job)
            return;
        job->done = true;
        if (givensOf(game_.board()) == job->givens)
            markMistakes();
    });
    work->watcher.setFuture(QtConcurrent::run([work] {
        TSearchStop stop(&work->cancel);
        try {
            work->solution = onlySolution(work->givens, &stop);
        } catch (const TSearchCancelled &) {
        }
    }));
}

void TForm1::markMistakes()
{
    const auto &solution = solutionWork_->solution;
    boardView_.setMistakes(solution ? wrongDigits(game_.board(), *solution) : TCellSet());
}

void TForm1::endSolutionWork()
{
    if (!solutionWork_)
        return;
    solutionWork_->cancel = true;
    solutionWork_->watcher.waitForFinished();
}

void TForm1::finishSolutionWork()
{
    if (!solutionWork_)
        return;
    solutionWork_->watcher.waitForFinished();
    QCoreApplication::sendPostedEvents(&solutionWork_->watcher);
}

} // namespace sudoku::ui
