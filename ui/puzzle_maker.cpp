// "new puzzle", the level choice and "check": puzzles made and rated by the
// game's generator and rating. Both run beside the window on a copy, so a
// slow one never holds it; the result is applied when it arrives.
#include "ui/main_window.h"

#include "game/generator.h"
#include "game/rating.h"
#include "ui/layout.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QSettings>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <atomic>
#include <random>

namespace sudoku::ui {

class TForm1::TPuzzleWork {
public:
    std::atomic<bool> cancel{false};
    TBoard board;
    TLevel level = lvMedium;
    std::optional<TGenerated> generated;
    std::optional<TRating> rating;
    std::optional<TBoard> solution; // check: the givens' one solution
    QFutureWatcher<void> watcher;
};

namespace {

TLevel chosenLevel(const QComboBox *box)
{
    return levelFromName(box->currentText().toStdString()).value_or(lvMedium);
}

} // namespace

// the window goes: work in hand is cancelled, not applied
void TForm1::endPuzzleWork()
{
    if (!puzzleWork_)
        return;
    puzzleWork_->cancel = true;
    puzzleWork_->watcher.waitForFinished();
}

void TForm1::stopPuzzleWork()
{
    if (busy_ != TBusy::makingPuzzle)
        return;
    puzzleWork_->cancel = true;
    busy_ = TBusy::idle; // what it finds now is not applied
    setStatus(QString());
}

void TForm1::finishPuzzleWork()
{
    if (!puzzleWork_)
        return;
    puzzleWork_->watcher.waitForFinished();
    // deliver the result now rather than through the event loop
    QCoreApplication::sendPostedEvents(&puzzleWork_->watcher);
}

void TForm1::startPuzzleWork(std::function<void(TPuzzleWork &)> work,
                             std::function<void(TPuzzleWork &)> done)
{
    endPuzzleWork(); // one stopped before, if it still runs
    busy_ = TBusy::makingPuzzle;
    puzzleWork_ = std::make_shared<TPuzzleWork>();
    TPuzzleWork *job = puzzleWork_.get();
    job->board = game_.board();
    job->level = chosenLevel(levelBox);
    connect(&job->watcher, &QFutureWatcher<void>::finished, this, [this, job, done] {
        // work whose state was left (stopped, the window closes) applies nothing
        if (busy_ != TBusy::makingPuzzle || puzzleWork_.get() != job)
            return;
        busy_ = TBusy::idle;
        done(*job);
    });
    job->watcher.setFuture(QtConcurrent::run([keep = puzzleWork_, work] {
        try {
            work(*keep);
        } catch (const TSearchCancelled &) {
        }
    }));
}

// what "new puzzle" and "check" do first; false when they are refused
bool TForm1::puzzleCommandAllowed()
{
    takeFocusFromControls();
    return allowed(TInput::puzzleCommand);
}

void TForm1::newPuzzleBtnClick()
{
    if (!puzzleCommandAllowed())
        return;
    setStatus(generatingText);
    const std::uint64_t seed = (std::uint64_t(std::random_device()()) << 32) ^ std::random_device()();
    startPuzzleWork(
        [seed](TPuzzleWork &job) { job.generated = generate(job.level, seed, true, &job.cancel); },
        [this](TPuzzleWork &job) {
            if (!job.generated)
                return;
            game_.loadPuzzle(job.generated->board);
            showLoadedPuzzle(newPuzzleText + QString::fromStdString(levelName(job.level)), {});
        });
}

void TForm1::checkBtnClick()
{
    if (!puzzleCommandAllowed())
        return;
    startPuzzleWork(
        [](TPuzzleWork &job) {
            TSearchStop stop(&job.cancel);
            job.rating = ratePuzzle(job.board, &stop);
            if (job.rating->level != lvNoSolution && job.rating->level != lvSeveral)
                job.solution = onlySolution(job.board, &stop);
        },
        [this](TPuzzleWork &job) {
            if (!job.rating)
                return;
            const TLevel level = job.rating->level;
            const QString name = QString::fromStdString(levelName(level));
            if (level == lvNoSolution || level == lvSeveral) {
                setStatus(name);
                return;
            }
            setStatus(uniqueSolutionText + name + scoreLabelText
                      + QString::fromStdString(scoreText(job.rating->score)) + checkedPlayer(job));
        });
}

// In play mode "check" also checks the player's digits against the one
// solution, and marks the wrong ones until the board changes.
QString TForm1::checkedPlayer(const TPuzzleWork &job)
{
    if (game_.mode() != mdPlay || !job.solution || game_.board() != job.board)
        return {};
    bool any = false;
    for (int n = 1; n <= cellCount && !any; ++n)
        any = job.board.cell(n).kind == ckPlayer;
    if (!any)
        return {};
    const TCellSet wrong = wrongDigits(job.board, *job.solution);
    boardView_.flagUntilChange(wrong);
    const std::size_t count = wrong.count();
    return count == 0 ? rightSoFarText : count == 1 ? wrongDigitText : wrongDigitsText.arg(count);
}

void TForm1::levelBoxChanged()
{
    QSettings().setValue(QStringLiteral("level"), levelBox->currentText());
}

} // namespace sudoku::ui
