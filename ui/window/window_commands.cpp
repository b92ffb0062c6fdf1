// The window's table of commands, and the entries that hand on to it.
// A new command is one row here and its handler.
#include "ui/window/window_commands.h"

#include "ui/window/file_commands.h"
#include "ui/window/keys_window.h"
#include "ui/window/layout.h"
#include "ui/window/main_window.h"
#include "ui/window/puzzle_exchange.h"
#include "ui/window/window_controls.h"
#include "ui/window/window_rooms.h"
#include "ui/paper/print_command.h"
#include "ui/session/collection_browser.h"
#include "ui/session/puzzle_arrivals.h"
#include "ui/work/hint_session.h"
#include "ui/work/puzzle_maker.h"
#include "ui/work/solve_command.h"

namespace sudoku::ui {

namespace {

// On macOS Qt reads Qt::CTRL as the Command key, so these rows need no keys of their own there.
QKeySequence ctrl(Qt::Key key) { return QKeySequence(Qt::CTRL | key); }

} // namespace

// buildControls must have run: the rows copy button pointers such as w.newPuzzleBtn as they stand
// now. The rooms behind the handlers, such as r.puzzleMaker or r.files, are looked up only when a
// handler runs, so they may be made after the table.
void buildCommands(TForm1 &w)
{
    TWindowRooms &r = w.rooms();
    // What every command passes first: a button takes the keyboard focus back
    // to the window, then the mode and the busy rule have their say.
    const auto allowed = [&w, &r](const TCommand &command) {
        // This stands before both checks, so a refused command gives the focus back too. Rows with
        // no button, such as undo or paste, leave the focus where it is.
        if (command.button)
            takeFocusFromControls(w);
        // The mode is asked before the busy rule: Ctrl+H outside play mode shows playOnlyText and
        // never reaches the check below.
        if (command.playOnly && r.game.mode() != mdPlay) {
            w.setStatus(playOnlyText);
            return false;
        }
        // The port puts the refusal in the status line itself; an input the rule ignores ends here
        // with no message.
        return r.port.allowed(command.input);
    };
    // The table has to exist before the first row, because add reaches it through r.commands.
    r.commands = std::make_unique<TCommandTable>(&w, allowed);
    const auto add = [&w, &r](TCommand command) {
        // A row that names a slot and no button gets its button here, before the command is moved
        // into the table. The caption is the slot's own, such as "<", or the command's name when
        // the slot's is empty.
        if (command.slot && !command.button)
            command.button = slotButton(w, r.layout, command.slot->caption.isEmpty() ? command.name : command.slot->caption,
                                        command.slot->place, command.slot->role);
        r.commands->add(std::move(command));
    };
    // back or forward in the history; the game moves the cursor to the cell
    // the change was about, and the board is drawn anew with it
    const auto moveInHistory = [&w, &r](std::optional<int> (TGame::*move)(), const TText &doneText,
                                        const TText &nothingText) {
        // The two texts are held by reference and read at each key press, so a caller must pass
        // objects that outlive the table; a temporary would be gone by then. The method pointer is
        // copied.
        return [&w, &r, move, &doneText, &nothingText] {
            // What counts is whether the optional holds a cell, not which one. An empty optional
            // means that the history had no step in that direction.
            w.setStatus((r.game.*move)() ? doneText : nothingText);
            // an undone Page Down brings back the earlier puzzle: its place follows
            r.collection->followShownPuzzle();
        };
    };
    // The name is also the key by which run, button and action find a row, so a changed name must
    // change in the click methods and look-ups below as well. QT_TRANSLATE_NOOP marks it for the
    // translators and leaves the string itself untranslated.
    add({.name = QT_TRANSLATE_NOOP("Sudoku", "new puzzle"), .keys = {ctrl(Qt::Key_N)}, .input = TInput::puzzleCommand,
         .what = TText::tr("new puzzle"), .button = w.newPuzzleBtn,
         .handler = [&r] { r.puzzleMaker->newPuzzle(); }});
    add({.name = QT_TRANSLATE_NOOP("Sudoku", "open"), .keys = {ctrl(Qt::Key_O)}, .input = TInput::puzzleCommand,
         .what = TText::tr("open a puzzle file"), .button = w.openBtn,
         .handler = [&r] { r.files->open(); }});
    add({.name = QT_TRANSLATE_NOOP("Sudoku", "save"), .keys = {ctrl(Qt::Key_S)}, .input = TInput::puzzleCommand,
         .what = TText::tr("save the puzzle"), .button = w.saveBtn,
         .handler = [&r] { r.files->save(); }});
    // The desktop may bind several keys to printing; keyBindings returns them all, and the row
    // takes the whole list.
    add({.name = QT_TRANSLATE_NOOP("Sudoku", "print"), .keys = QKeySequence::keyBindings(QKeySequence::Print),
         .input = TInput::puzzleCommand, .what = TText::tr("print"), .button = w.printBtn,
         .handler = [&r] { r.print->run(); }});
    // the settings change how the board is shown: open at any time
    add({.name = QT_TRANSLATE_NOOP("Sudoku", "settings"), .keys = {ctrl(Qt::Key_Comma)}, .input = TInput::optionDisplay,
         .what = TText::tr("settings"), .button = w.settingsBtn, .handler = [&r] { r.settings.openDialog(); }});
    add({.name = QT_TRANSLATE_NOOP("Sudoku", "help"), .keys = {QKeySequence(Qt::Key_F1)}, .input = TInput::boardCommand,
         .what = TText::tr("help"), .button = w.helpBtn, .handler = [&r] { r.openAddress(helpPageAddress); }});
    // the keys with no convention of the desktop take a free letter of the
    // command's name: Ctrl+E solve (S, O, L and V are taken), Ctrl+K check
    add({.name = QT_TRANSLATE_NOOP("Sudoku", "check"), .keys = {ctrl(Qt::Key_K)}, .input = TInput::puzzleCommand,
         .what = TText::tr("check the puzzle, and your digits in play mode"), .button = w.checkBtn,
         .handler = [&r] { r.puzzleMaker->check(); }});
    add({.name = QT_TRANSLATE_NOOP("Sudoku", "solve"), .keys = {ctrl(Qt::Key_E)}, .input = TInput::boardCommand,
         .playOnly = true, .what = TText::tr("the next solution, Escape stops the search"), .button = w.solveBtn,
         .handler = [&r] { r.solve->run(); }});
    add({.name = QT_TRANSLATE_NOOP("Sudoku", "reset"), .keys = {ctrl(Qt::Key_R)}, .input = TInput::boardCommand,
         .what = TText::tr("work out every cell's options again"), .button = w.recalcbutton,
         .handler = [&r] { r.game.reset(); }});
    // back to the givens is the desktop's "restart the game"
    add({.name = QT_TRANSLATE_NOOP("Sudoku", "origininal"), .keys = {QKeySequence(Qt::Key_F5)}, .input = TInput::boardCommand,
         .what = TText::tr("keep only the given digits"), .button = w.orgBtn, .handler = [&w, &r] {
             r.game.original();
             // An empty text clears the line, so no message about the earlier board stays beside
             // the changed one.
             w.setStatus(QString());
         }});
    add({.name = QT_TRANSLATE_NOOP("Sudoku", "org. player"), .keys = {QKeySequence(Qt::SHIFT | Qt::Key_F5)},
         .input = TInput::boardCommand, .what = TText::tr("keep the given digits and yours"), .button = w.userBtn,
         .handler = [&w, &r] {
             r.game.player();
             w.setStatus(QString());
         }});
    add({.name = QT_TRANSLATE_NOOP("Sudoku", "clear"), .keys = {ctrl(Qt::Key_Delete)}, .input = TInput::boardCommand,
         .what = TText::tr("empty the board"), .button = w.clearBtn, .handler = [&w, &r] {
             // The hover goes first, so that no option stays framed on a board about to be
             // emptied.
             r.boardView.setHover(0, 0);
             r.game.clear();
             // The cursor goes to cell 1 only in the two modes in which putCursorOn accepts a cell
             // as well; in mdAnalyse it is left alone.
             if (r.game.mode() == mdPlay || r.game.mode() == mdNewGame)
                 w.setCursor(1);
             w.setStatus(QString());
             // The empty name goes with the empty board, which no longer holds the puzzle of a
             // file.
             r.arrivals->nameFile({});
         }});
    // enabled while a collection is open
    add({.name = QT_TRANSLATE_NOOP("Sudoku", "previous puzzle"), .keys = {QKeySequence(Qt::Key_PageUp)},
         .input = TInput::puzzleCommand, .what = TText::tr("the file's previous puzzle"),
         .slot = TCommand::TSlot{previousPuzzleBtnPlace, cpPlain, QStringLiteral("<")},
         .handler = [&r] { r.collection->go(-1); }});
    // No button is named here, so add makes one at the slot's place; it is fetched by the row's
    // name at the end of this function.
    add({.name = QT_TRANSLATE_NOOP("Sudoku", "next puzzle"), .keys = {QKeySequence(Qt::Key_PageDown)},
         .input = TInput::puzzleCommand, .what = TText::tr("the file's next puzzle"),
         .slot = TCommand::TSlot{nextPuzzleBtnPlace, cpPlain, QStringLiteral(">")},
         .handler = [&r] { r.collection->go(+1); }});
    add({.name = QT_TRANSLATE_NOOP("Sudoku", "undo"), .keys = {ctrl(Qt::Key_Z)}, .input = TInput::puzzleCommand,
         .what = TText::tr("undo"), .handler = moveInHistory(&TGame::undo, undoneText, nothingToUndoText)});
    // Two key sequences lead to the one handler: Ctrl+Y and Ctrl+Shift+Z.
    add({.name = QT_TRANSLATE_NOOP("Sudoku", "redo"), .keys = {ctrl(Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
         .input = TInput::puzzleCommand, .what = TText::tr("redo"),
         .handler = moveInHistory(&TGame::redo, redoneText, nothingToRedoText)});
    add({.name = QT_TRANSLATE_NOOP("Sudoku", "hint"), .keys = {ctrl(Qt::Key_H)}, .input = TInput::hintPress,
         .playOnly = true, .what = TText::tr("a hint"), .button = w.hintBtn,
         .handler = [&r] { r.hint->press(); }});
    add({.name = QT_TRANSLATE_NOOP("Sudoku", "paste"), .keys = QKeySequence::keyBindings(QKeySequence::Paste),
         .input = TInput::puzzleCommand,
         .what = TText::tr("load a puzzle line from the clipboard, or read the givens of a picture on it"),
         .handler = [&r] { r.exchange->paste(); }});
    add({.name = QT_TRANSLATE_NOOP("Sudoku", "copy"), .keys = QKeySequence::keyBindings(QKeySequence::Copy),
         .input = TInput::outward, .what = TText::tr("copy the givens as one puzzle line"),
         .handler = [&r] { r.exchange->copy(); }});
    // The modes must be consecutive and in the order of modeNames, since the distance from
    // mdNewGame picks both name and key: mdPlay is 1 away, which gives modeNames[1] and Key_1 + 1,
    // that is Ctrl+2. chooseMode runs these rows by the same names. The handler copies mode, as
    // the loop variable is gone when a key is pressed.
    for (const TByte mode : {mdNewGame, mdPlay, mdAnalyse})
        add({.name = QString::fromUtf8(modeNames[mode - mdNewGame].source), .keys = {ctrl(Qt::Key(Qt::Key_1 + mode - mdNewGame))},
             .input = TInput::modeChoice, .what = TText::tr("the mode %1").arg(modeNames[mode - mdNewGame]),
             .handler = [&w, mode] { w.setMode(mode); }});
    // the controls that only show: at any time
    add({.name = QT_TRANSLATE_NOOP("Sudoku", "show options"), .keys = {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O)},
         .input = TInput::optionDisplay, .what = TText::tr("show the options of the empty cells"),
         .control = w.optionbox, .handler = [&w] { w.optionbox->toggle(); }});
    // The box is given as control, not as button, so the check above does not move the focus
    // before the list opens.
    add({.name = QT_TRANSLATE_NOOP("Sudoku", "level"), .keys = {ctrl(Qt::Key_L)}, .input = TInput::optionDisplay,
         .what = TText::tr("the level of a new puzzle"), .control = w.levelBox,
         .handler = [&w] { w.levelBox->showPopup(); }});
    // The table is dereferenced only when the command runs, so the window of keys gets it with
    // every row in place.
    add({.name = QT_TRANSLATE_NOOP("Sudoku", "keys"), .keys = {ctrl(Qt::Key_Question)}, .input = TInput::optionDisplay,
         .what = TText::tr("this list of keys"), .handler = [&w, &r] { TKeysWindow::showFor(&w, *r.commands); }});
    // the two buttons the table made, shown while a collection is open
    w.previousPuzzleBtn = r.commands->button(QStringLiteral("previous puzzle"));
    // The look-up works only after the rows are added, and the string must match the row's name
    // exactly.
    w.nextPuzzleBtn = r.commands->button(QStringLiteral("next puzzle"));
    // Both start hidden, as no collection is open yet.
    for (QAbstractButton *button : {w.previousPuzzleBtn, w.nextPuzzleBtn})
        button->hide();
    // Hiding a button does not stop the keys: the actions are disabled too, or Page Up and Page
    // Down would still run their handlers with no collection open.
    r.commands->action(QStringLiteral("previous puzzle"))->setEnabled(false);
    r.commands->action(QStringLiteral("next puzzle"))->setEnabled(false);
}

// The click methods hold no logic of their own: each runs its row by name, so that a click and the
// row's keys end in the same handler.
void TForm1::solveBtnClick() { rooms_->commands->run(QStringLiteral("solve")); }
void TForm1::openBtnClick() { rooms_->commands->run(QStringLiteral("open")); }
void TForm1::saveBtnClick() { rooms_->commands->run(QStringLiteral("save")); }
void TForm1::clearBtnClick() { rooms_->commands->run(QStringLiteral("clear")); }
// The spelling is that of the row's name; the two have to change together.
void TForm1::orgBtnClick() { rooms_->commands->run(QStringLiteral("origininal")); }
void TForm1::userBtnClick() { rooms_->commands->run(QStringLiteral("org. player")); }
void TForm1::recalcbuttonClick() { rooms_->commands->run(QStringLiteral("reset")); }
void TForm1::helpBtnClick() { rooms_->commands->run(QStringLiteral("help")); }

// The box does not go through the table as the buttons do, so this method takes the focus back and
// asks the busy rule itself.
void TForm1::optionboxClick()
{
    takeFocusFromControls(*this);
    if (!rooms_->port.allowed(TInput::optionDisplay))
        return;
    // Analysing keeps the options on. If the player unticks the box in this mode, the game is told
    // true and the box is ticked again, so both agree.
    if (rooms_->game.mode() == mdAnalyse) {
        // the options stay visible while analysing
        rooms_->game.setShowOptions(true);
        optionbox->setChecked(true);
        return;
    }
    // The box has already changed when its click arrives, so isChecked is the state the player
    // just chose.
    rooms_->game.setShowOptions(optionbox->isChecked());
}

} // namespace sudoku::ui
