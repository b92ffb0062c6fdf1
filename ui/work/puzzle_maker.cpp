#include "ui/work/puzzle_maker.h"

#include "game/random_seed.h"
#include "ui/window/controls.h"
#include "ui/window/game_texts.h"
#include "ui/window/layout.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QSettings>

namespace sudoku::ui {

namespace {

// solution grids dug or pool seeds moved for one practice puzzle: ten
// seconds or so for a dug technique
constexpr int practiceTries = 2000;

} // namespace

TPuzzleMaker::TPuzzleMaker(TWindowPort &window, QComboBox &levelBox) : window_(window), levelBox_(levelBox)
{
    // every level the generator makes, shown in the window's language; the
    // game's own name stands beside it, and the settings file keeps that
    for (const TLevel level : {lvEasy, lvMedium, lvHard, lvFiendish, lvBeyond})
        levelBox.addItem(levelText(level), QString::fromStdString(levelName(level)));
    // then puzzles to practise one technique, each once, by its usual name
    // (only those practice puzzles are made for); the closed box is sized
    // for the levels, its list as wide as the longest name
    levelBox.setProperty(fittedItemsProperty, levelBox.count());
    for (int t = 0; t < tqTrial; ++t)
        if (t != tqHiddenSingleBox && canPractise(TTechnique(t)))
            levelBox.addItem(practisePrefix.text() + phraseText(techniquePhrase(TTechnique(t))),
                             QString::fromStdString(std::string(techniqueKey(TTechnique(t)))));
    levelBox.view()->setTextElideMode(Qt::ElideNone);
    levelBox.view()->setMinimumWidth(levelBox.view()->sizeHintForColumn(0));
    // a level the settings do not know (an older or damaged file) gives the default
    const int savedLevel = levelBox.findData(QSettings().value(QStringLiteral("level")).toString());
    levelBox.setCurrentIndex(
        savedLevel >= 0 ? savedLevel : levelBox.findData(QString::fromStdString(levelName(lvMedium))));
    QObject::connect(&levelBox, &QComboBox::currentIndexChanged, &levelBox, [&levelBox] {
        QSettings().setValue(QStringLiteral("level"), levelBox.currentData().toString());
    });
}

TLevel TPuzzleMaker::chosenLevel() const
{
    return levelFromName(levelBox_.currentData().toString().toStdString()).value_or(lvMedium);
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
                window_.setStatus(noPracticeText.text() + levelBox_.currentText());
            if (!work.generated)
                return;
            const QString what = work.practised ? levelBox_.currentText() : levelText(work.level);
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
            const QString name = levelText(level);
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
    return count == 0 ? rightSoFarText : count == 1 ? wrongDigitText : wrongDigitsText.count(qint64(count));
}

} // namespace sudoku::ui
