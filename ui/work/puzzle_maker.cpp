#include "ui/work/puzzle_maker.h"

#include "game/random_seed.h"
#include "ui/window/layout.h"

#include <QComboBox>
#include <QSettings>

// the rows name only the fields they set; the others keep their defaults
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace sudoku::ui {

namespace {

// solution grids dug for one practice puzzle: ten seconds or so
constexpr int practiceTries = 2000;

} // namespace

TPuzzleMaker::TPuzzleMaker(TWindowPort &window, QComboBox &levelBox) : window_(window), levelBox_(levelBox)
{
    // every level the generator makes, in the game's own names
    for (const TLevel level : {lvEasy, lvMedium, lvHard, lvFiendish, lvBeyond})
        levelBox.addItem(QString::fromStdString(levelName(level)));
    // then puzzles to practise one technique, each once, by its usual name
    // (the trial is no technique to practise)
    for (int t = 0; t < tqTrial; ++t)
        if (t != tqHiddenSingleBox)
            levelBox.addItem(practisePrefix + QString::fromStdString(std::string(techniqueName(TTechnique(t)))),
                             QString::fromStdString(std::string(techniqueKey(TTechnique(t)))));
    // a level the settings do not know (an older or damaged file) gives the default
    const int savedLevel = levelBox.findText(QSettings().value(QStringLiteral("level")).toString());
    levelBox.setCurrentIndex(
        savedLevel >= 0 ? savedLevel : levelBox.findText(QString::fromStdString(levelName(lvMedium))));
    QObject::connect(&levelBox, &QComboBox::currentIndexChanged, &levelBox,
                     [&levelBox] { QSettings().setValue(QStringLiteral("level"), levelBox.currentText()); });
}

TLevel TPuzzleMaker::chosenLevel() const
{
    return levelFromName(levelBox_.currentText().toStdString()).value_or(lvMedium);
}

std::optional<TTechnique> TPuzzleMaker::chosenPractice() const
{
    return techniqueFromKey(levelBox_.currentData().toString().toStdString());
}

void TPuzzleMaker::stop()
{
    if (!window_.busyRule().leave(ticket_))
        return;
    job_.stop();
    window_.setStatus(QString());
}

void TPuzzleMaker::start(TBackgroundJob<TWork>::TWork work, std::function<void(const TWork &)> done)
{
    job_.end(); // one stopped before, if it still runs
    ticket_ = window_.busyRule().enter(TBusy::makingPuzzle);
    TWork input;
    input.board = window_.game().board();
    input.level = chosenLevel();
    input.practised = chosenPractice();
    input.seed = randomSeed();
    job_.start(std::move(input), std::move(work), [this, done = std::move(done)](TWork &result) {
        // work whose state was left (stopped, the window closes) applies nothing
        if (window_.busyRule().leave(ticket_))
            done(result);
    });
}

void TPuzzleMaker::newPuzzle()
{
    if (!window_.allowed(TInput::puzzleCommand))
        return;
    window_.setStatus(generatingText);
    start(
        [](TWork &work, const std::atomic<bool> &cancel) {
            work.generated = work.practised ? generatePractice(*work.practised, work.seed, &cancel, practiceTries)
                                            : generate(work.level, work.seed, true, &cancel);
        },
        [this](const TWork &work) {
            // a technique that dug puzzles hardly ever need ends the search
            if (!work.generated && work.practised)
                window_.setStatus(noPracticeText + levelBox_.currentText());
            if (!work.generated)
                return;
            const QString what = work.practised ? levelBox_.currentText()
                                                : QString::fromStdString(levelName(work.level));
            window_.puzzleArrived({.puzzle = work.generated->board, .status = newPuzzleText + what});
        });
}

void TPuzzleMaker::check()
{
    if (!window_.allowed(TInput::puzzleCommand))
        return;
    start(
        [](TWork &work, const std::atomic<bool> &cancel) {
            TSearchStop stop(&cancel);
            work.rating = ratePuzzle(work.board, &stop);
            if (work.rating->level != lvNoSolution && work.rating->level != lvSeveral)
                work.solution = onlySolution(work.board, &stop);
        },
        [this](const TWork &work) {
            if (!work.rating)
                return;
            const TLevel level = work.rating->level;
            const QString name = QString::fromStdString(levelName(level));
            if (level == lvNoSolution || level == lvSeveral) {
                window_.setStatus(name);
                return;
            }
            window_.setStatus(uniqueSolutionText + name + scoreLabelText
                              + QString::fromStdString(scoreText(work.rating->score)) + checkedPlayer(work));
        });
}

// In play mode "check" also checks the player's digits against the one
// solution, and marks the wrong ones until the board changes.
QString TPuzzleMaker::checkedPlayer(const TWork &work)
{
    const TGame &game = window_.game();
    if (game.mode() != mdPlay || !work.solution || game.board() != work.board)
        return {};
    bool any = false;
    for (int n = 1; n <= cellCount && !any; ++n)
        any = work.board.cell(n).kind == ckPlayer;
    if (!any)
        return {};
    const TCellSet wrong = wrongDigits(work.board, *work.solution);
    window_.boardView().flagUntilChange(wrong);
    const std::size_t count = wrong.count();
    return count == 0 ? rightSoFarText : count == 1 ? wrongDigitText : wrongDigitsText.arg(count);
}

} // namespace sudoku::ui
