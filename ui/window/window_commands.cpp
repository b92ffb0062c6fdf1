// The window's table of commands, and the entries that hand on to it.
// A new command is one row here and its handler.
#include "ui/window/main_window.h"

#include "ui/window/keys_window.h"
#include "ui/window/layout.h"
#include "ui/paper/print_command.h"
#include "ui/session/collection_browser.h"
#include "ui/work/puzzle_maker.h"
#include "ui/work/solve_command.h"

namespace sudoku::ui {

namespace {

QKeySequence ctrl(Qt::Key key) { return QKeySequence(Qt::CTRL | key); }

} // namespace

void TForm1::buildCommands()
{
    commands_ = std::make_unique<TCommandTable>(this, [this](const TCommand &c) { return commandAllowed(c); });
    const auto add = [this](TCommand command) {
        if (command.slot && !command.button)
            command.button = slotButton(command.slot->caption.isEmpty() ? command.name : command.slot->caption,
                                        command.slot->place, command.slot->role);
        commands_->add(std::move(command));
    };
    add({.name = QT_TRANSLATE_NOOP("Sudoku", "new puzzle"), .keys = {ctrl(Qt::Key_N)}, .input = TInput::puzzleCommand,
         .what = TText::tr("new puzzle"), .button = newPuzzleBtn,
         .handler = [this] { puzzleMaker_->newPuzzle(); }});
    add({.name = QT_TRANSLATE_NOOP("Sudoku", "open"), .keys = {ctrl(Qt::Key_O)}, .input = TInput::puzzleCommand,
         .what = TText::tr("open a puzzle file"), .button = openBtn,
         .handler = [this] { openPuzzleFile(); }});
    add({.name = QT_TRANSLATE_NOOP("Sudoku", "save"), .keys = {ctrl(Qt::Key_S)}, .input = TInput::puzzleCommand,
         .what = TText::tr("save the puzzle"), .button = saveBtn,
         .handler = [this] { savePuzzleFile(); }});
    add({.name = QT_TRANSLATE_NOOP("Sudoku", "print"), .keys = QKeySequence::keyBindings(QKeySequence::Print),
         .input = TInput::puzzleCommand, .what = TText::tr("print"), .button = printBtn,
         .handler = [this] { print_->run(); }});
    // the settings change how the board is shown: open at any time
    add({.name = QT_TRANSLATE_NOOP("Sudoku", "settings"), .keys = {ctrl(Qt::Key_Comma)}, .input = TInput::optionDisplay,
         .what = TText::tr("settings"), .button = settingsBtn, .handler = [this] { openSettings(); }});
    add({.name = QT_TRANSLATE_NOOP("Sudoku", "help"), .keys = {QKeySequence(Qt::Key_F1)}, .input = TInput::boardCommand,
         .what = TText::tr("help"), .button = helpBtn, .handler = [this] { openAddress(helpPageAddress); }});
    // the keys with no convention of the desktop take a free letter of the
    // command's name: Ctrl+E solve (S, O, L and V are taken), Ctrl+K check
    add({.name = QT_TRANSLATE_NOOP("Sudoku", "check"), .keys = {ctrl(Qt::Key_K)}, .input = TInput::puzzleCommand,
         .what = TText::tr("check the puzzle, and your digits in play mode"), .button = checkBtn,
         .handler = [this] { puzzleMaker_->check(); }});
    add({.name = QT_TRANSLATE_NOOP("Sudoku", "solve"), .keys = {ctrl(Qt::Key_E)}, .input = TInput::boardCommand,
         .playOnly = true, .what = TText::tr("the next solution, Escape stops the search"), .button = solveBtn,
         .handler = [this] { solve_->run(); }});
    add({.name = QT_TRANSLATE_NOOP("Sudoku", "reset"), .keys = {ctrl(Qt::Key_R)}, .input = TInput::boardCommand,
         .what = TText::tr("work out every cell's options again"), .button = recalcbutton,
         .handler = [this] { game_.reset(); }});
    // back to the givens is the desktop's "restart the game"
    add({.name = QT_TRANSLATE_NOOP("Sudoku", "origininal"), .keys = {QKeySequence(Qt::Key_F5)}, .input = TInput::boardCommand,
         .what = TText::tr("keep only the given digits"), .button = orgBtn, .handler = [this] {
             game_.original();
             setStatus(QString());
         }});
    add({.name = QT_TRANSLATE_NOOP("Sudoku", "org. player"), .keys = {QKeySequence(Qt::SHIFT | Qt::Key_F5)},
         .input = TInput::boardCommand, .what = TText::tr("keep the given digits and yours"), .button = userBtn,
         .handler = [this] {
             game_.player();
             setStatus(QString());
         }});
    add({.name = QT_TRANSLATE_NOOP("Sudoku", "clear"), .keys = {ctrl(Qt::Key_Delete)}, .input = TInput::boardCommand,
         .what = TText::tr("empty the board"), .button = clearBtn, .handler = [this] {
             boardView_.setHover(0, 0);
             game_.clear();
             if (game_.mode() == mdPlay || game_.mode() == mdNewGame)
                 setCursor(1);
             setStatus(QString());
             setPuzzleName({});
         }});
    // enabled while a collection is open
    add({.name = QT_TRANSLATE_NOOP("Sudoku", "previous puzzle"), .keys = {QKeySequence(Qt::Key_PageUp)},
         .input = TInput::puzzleCommand, .what = TText::tr("the file's previous puzzle"),
         .slot = TCommand::TSlot{previousPuzzleBtnPlace, cpPlain, QStringLiteral("<")},
         .handler = [this] { collection_->go(-1); }});
    add({.name = QT_TRANSLATE_NOOP("Sudoku", "next puzzle"), .keys = {QKeySequence(Qt::Key_PageDown)},
         .input = TInput::puzzleCommand, .what = TText::tr("the file's next puzzle"),
         .slot = TCommand::TSlot{nextPuzzleBtnPlace, cpPlain, QStringLiteral(">")},
         .handler = [this] { collection_->go(+1); }});
    add({.name = QT_TRANSLATE_NOOP("Sudoku", "undo"), .keys = {ctrl(Qt::Key_Z)}, .input = TInput::puzzleCommand,
         .what = TText::tr("undo"),
         .handler = [this] { moveInHistory(&TGame::undo, undoneText, nothingToUndoText); }});
    add({.name = QT_TRANSLATE_NOOP("Sudoku", "redo"), .keys = {ctrl(Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
         .input = TInput::puzzleCommand, .what = TText::tr("redo"),
         .handler = [this] { moveInHistory(&TGame::redo, redoneText, nothingToRedoText); }});
    add({.name = QT_TRANSLATE_NOOP("Sudoku", "hint"), .keys = {ctrl(Qt::Key_H)}, .input = TInput::hintPress,
         .playOnly = true, .what = TText::tr("a hint"), .button = hintBtn,
         .handler = [this] { showHint(); }});
    add({.name = QT_TRANSLATE_NOOP("Sudoku", "paste"), .keys = QKeySequence::keyBindings(QKeySequence::Paste),
         .input = TInput::puzzleCommand,
         .what = TText::tr("load a puzzle line from the clipboard, or read the givens of a picture on it"),
         .handler = [this] { pastePuzzle(); }});
    add({.name = QT_TRANSLATE_NOOP("Sudoku", "copy"), .keys = QKeySequence::keyBindings(QKeySequence::Copy),
         .input = TInput::outward, .what = TText::tr("copy the givens as one puzzle line"),
         .handler = [this] { copyPuzzle(); }});
    for (const TByte mode : {mdNewGame, mdPlay, mdAnalyse})
        add({.name = QString::fromUtf8(modeNames[mode - mdNewGame].source), .keys = {ctrl(Qt::Key(Qt::Key_1 + mode - mdNewGame))},
             .input = TInput::modeChoice, .what = TText::tr("the mode %1").arg(modeNames[mode - mdNewGame]),
             .handler = [this, mode] { setMode(mode); }});
    // the controls that only show: at any time
    add({.name = QT_TRANSLATE_NOOP("Sudoku", "show options"), .keys = {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O)},
         .input = TInput::optionDisplay, .what = TText::tr("show the options of the empty cells"),
         .control = optionbox, .handler = [this] { optionbox->toggle(); }});
    add({.name = QT_TRANSLATE_NOOP("Sudoku", "level"), .keys = {ctrl(Qt::Key_L)}, .input = TInput::optionDisplay,
         .what = TText::tr("the level of a new puzzle"), .control = levelBox,
         .handler = [this] { levelBox->showPopup(); }});
    add({.name = QT_TRANSLATE_NOOP("Sudoku", "keys"), .keys = {ctrl(Qt::Key_Question)}, .input = TInput::optionDisplay,
         .what = TText::tr("this list of keys"), .handler = [this] { TKeysWindow::showFor(this, *commands_); }});
    // the two buttons the table made, shown while a collection is open
    previousPuzzleBtn = commands_->button(QStringLiteral("previous puzzle"));
    nextPuzzleBtn = commands_->button(QStringLiteral("next puzzle"));
    for (QAbstractButton *button : {previousPuzzleBtn, nextPuzzleBtn})
        button->hide();
    commands_->action(QStringLiteral("previous puzzle"))->setEnabled(false);
    commands_->action(QStringLiteral("next puzzle"))->setEnabled(false);
}

// What every command passes first: a button takes the keyboard focus back
// to the window, then the mode and the busy rule have their say.
bool TForm1::commandAllowed(const TCommand &command)
{
    if (command.button)
        takeFocusFromControls();
    if (command.playOnly && game_.mode() != mdPlay) {
        setStatus(playOnlyText);
        return false;
    }
    return allowed(command.input);
}

void TForm1::chooseMode(TByte newMode)
{
    if (newMode >= mdNewGame && newMode <= mdAnalyse)
        commands_->run(QString::fromUtf8(modeNames[newMode - mdNewGame].source));
}

void TForm1::solveBtnClick() { commands_->run(QStringLiteral("solve")); }
void TForm1::openBtnClick() { commands_->run(QStringLiteral("open")); }
void TForm1::saveBtnClick() { commands_->run(QStringLiteral("save")); }
void TForm1::clearBtnClick() { commands_->run(QStringLiteral("clear")); }
void TForm1::orgBtnClick() { commands_->run(QStringLiteral("origininal")); }
void TForm1::userBtnClick() { commands_->run(QStringLiteral("org. player")); }
void TForm1::recalcbuttonClick() { commands_->run(QStringLiteral("reset")); }
void TForm1::helpBtnClick() { commands_->run(QStringLiteral("help")); }
void TForm1::newPuzzleBtnClick() { commands_->run(QStringLiteral("new puzzle")); }
void TForm1::checkBtnClick() { commands_->run(QStringLiteral("check")); }
void TForm1::printBtnClick() { commands_->run(QStringLiteral("print")); }
void TForm1::settingsBtnClick() { commands_->run(QStringLiteral("settings")); }
void TForm1::hintClick() { commands_->run(QStringLiteral("hint")); }
void TForm1::undo() { commands_->run(QStringLiteral("undo")); }
void TForm1::redo() { commands_->run(QStringLiteral("redo")); }
void TForm1::nextPuzzleClick() { commands_->run(QStringLiteral("next puzzle")); }
void TForm1::previousPuzzleClick() { commands_->run(QStringLiteral("previous puzzle")); }

} // namespace sudoku::ui
