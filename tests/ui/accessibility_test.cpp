// The window as a screen reader reads it, through Qt's accessible interfaces
// on the offscreen platform: the board's table, the cells' words, the events
// a reader follows, the mode buttons and the keys of the buttons.
#include "window_fixture.h"

#include "ui/board/board_accessible.h"
#include "ui/window/language.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QFocusEvent>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace sudoku::ui::test {
namespace {

// one cell given in every row and column but the first; row 1 empty
const char *const hiddenSingle =
    "..........72195348.98342567.59761423.26853791.13924856.61537284.87419635.45286179";

// The words come out in the order of the marks in the list, filtered by cell and joined with a
// comma. Cell 9 shows it: its two marks stand apart in the list with cell 12's between them, and
// still read "trial digit 3, option 2 removed". A cell without marks gives an empty string.
TEST(CellAccessibleMarks, EachMarkInWords)
{
    const std::vector<TMark> marks = {{mrFoundOption, 4, 5},  {mrRemovedOption, 4, 7}, {mrTrialDigit, 9, 3},
                                      {mrEmptiedCell, 12, 0}, {mrRemovedOption, 9, 2}};
    const struct {
        int cell;
        const char *words;
    } cases[] = {{4, "option 5 found, option 7 removed"},
                 {9, "trial digit 3, option 2 removed"},
                 {12, "emptied by the trial"},
                 {1, ""}};
    for (const auto &c : cases)
        EXPECT_EQ(cellAccessibleMarks(marks, c.cell), QString::fromLatin1(c.words)) << c.cell;
}

// What is kept of an accessible event. Qt's event object lasts only as long as the handler call,
// so the name, focus state and role are copied while it runs; a later change of the cell does not
// alter a recorded entry.
struct TRecordedEvent {
    QAccessible::Event type;
    QString name;
    bool focused;
    QObject *object;
    QAccessible::Role role;
    // Not owned, and null if the event had no interface. The notification test reads through it
    // after the event has passed, so it is of use only as long as the object behind it exists.
    QAccessibleInterface *iface;
};
// Global because Qt takes the update handler as a plain function pointer, which cannot carry a
// fixture along. The fixture empties it before and after each test.
std::vector<TRecordedEvent> recorded;

// as when a reader listens: Qt sends accessible events only then
void setReaderListening(bool listening)
{
    // Reaches the platform plugin through Qt's private headers. The switch holds for the whole
    // process, so whoever turns it on has to turn it off again.
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(listening);
}

void recordEvent(QAccessibleEvent *event)
{
    // The interface can be null, so the name, focus state and role each have a fallback: an empty
    // string, false and NoRole.
    QAccessibleInterface *iface = event->accessibleInterface();
    recorded.push_back({event->type(), iface ? iface->text(QAccessible::Name) : QString(),
                        iface && iface->state().focused, event->object(),
                        iface ? iface->role() : QAccessible::NoRole, iface});
}

// Adds a listening screen reader to the window fixture. Tests act on the window, then look at the
// events gathered in `recorded`, which they clear first if they need to count only the events of
// one step.
class AccessibilityTest : public WindowTest {
protected:
    void SetUp() override
    {
        // the handler takes the events the platform would send on
        setReaderListening(true);
        // The earlier handler is kept so that TearDown can put it back. Installing ours before the
        // base set-up means the events of that set-up are recorded too, and the clear below drops
        // them so that a test starts with an empty list.
        previousHandler = QAccessible::installUpdateHandler(recordEvent);
        WindowTest::SetUp();
        recorded.clear();
    }
    void TearDown() override
    {
        // The reverse of SetUp: the base fixture is taken down while the handler is still in
        // place, so events sent on the way end up in the list. That is why the list is cleared
        // last; it also drops interface pointers that may no longer be valid.
        WindowTest::TearDown();
        QAccessible::installUpdateHandler(previousHandler);
        setReaderListening(false);
        recorded.clear();
    }
    // Looked up afresh at each call instead of being stored, so it follows the window that w()
    // gives at the time, also after a test has opened another one.
    QAccessibleInterface *board() { return QAccessible::queryAccessibleInterface(w().PaintBox1); }
    QAccessibleInterface *selector() { return QAccessible::queryAccessibleInterface(w().selectbox); }
    // Cells count from 1 and the table's children from 0: cell 40 is child 39.
    QString cellName(int n) { return board()->child(n - 1)->text(QAccessible::Name); }
    // Returns copies in the order the events arrived, so a result stays usable after `recorded`
    // has been cleared.
    std::vector<TRecordedEvent> eventsOf(QAccessible::Event type)
    {
        std::vector<TRecordedEvent> found;
        std::copy_if(recorded.begin(), recorded.end(), std::back_inserter(found),
                     [&](const TRecordedEvent &e) { return e.type == type; });
        return found;
    }
    // ASSERT_TRUE leaves only this helper when it fails, not the test that called it; the failure
    // is still reported.
    void loadPuzzle()
    {
        ASSERT_TRUE(w().rooms().exchange->loadPuzzleText(QString::fromLatin1(hiddenSingle)));
        settle();
    }

    QAccessible::UpdateHandler previousHandler = nullptr;
};

// The interface counts rows and columns from 0, while the spoken headers and the cell numbers
// start at 1. A cell's number is row * 9 + column + 1, so row 2, column 4 is cell 23, which is
// child 22 of the table.
TEST_F(AccessibilityTest, BoardIsANineByNineTableWithHeaders)
{
    QAccessibleInterface *table = board();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->role(), QAccessible::Table);
    EXPECT_EQ(table->childCount(), 81);
    QAccessibleTableInterface *grid = table->tableInterface();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->rowCount(), 9);
    EXPECT_EQ(grid->columnCount(), 9);
    EXPECT_EQ(grid->rowDescription(0), QStringLiteral("row 1"));
    EXPECT_EQ(grid->columnDescription(8), QStringLiteral("column 9"));
    // row, column (from 0) and the cell number the window counts by
    for (auto [row, column, n] : {std::tuple{0, 0, 1}, {2, 4, 23}, {8, 0, 73}, {8, 8, 81}, {0, 8, 9}}) {
        QAccessibleInterface *cell = grid->cellAt(row, column);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->role(), QAccessible::Cell);
        // This and the checks around it compare interfaces by address, so the board has to hand
        // out the same object for a cell whichever way it is asked: by row and column, by child
        // index or by screen point.
        EXPECT_EQ(table->indexOfChild(cell), n - 1);
        EXPECT_EQ(table->child(n - 1), cell);
        EXPECT_EQ(cell->parent(), table);
        QAccessibleTableCellInterface *place = cell->tableCellInterface();
        ASSERT_NE(place, nullptr);
        EXPECT_EQ(place->rowIndex(), row);
        EXPECT_EQ(place->columnIndex(), column);
        EXPECT_EQ(place->table(), table);
        ASSERT_EQ(place->rowHeaderCells().size(), 1);
        EXPECT_EQ(place->rowHeaderCells()[0]->text(QAccessible::Name), QStringLiteral("row %1").arg(row + 1));
        EXPECT_EQ(place->rowHeaderCells()[0]->role(), QAccessible::RowHeader);
        ASSERT_EQ(place->columnHeaderCells().size(), 1);
        EXPECT_EQ(place->columnHeaderCells()[0]->text(QAccessible::Name),
                  QStringLiteral("column %1").arg(column + 1));
        // the reader finds the cell under a point of the screen
        EXPECT_EQ(table->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
    }
    // One row past the end. The same formula would give cell 82, so the answer must be null and
    // not some neighbouring cell.
    EXPECT_EQ(grid->cellAt(9, 0), nullptr);
}

// Follows a puzzle from the bytes of a file to the words of all 81 cells. The file runs down the
// columns while the cell numbers run along the rows, so a mix-up of the two would put digits in
// the wrong cells.
TEST_F(AccessibilityTest, OpenedFileReadsCellByCell)
{
    // the puzzle file, 162 bytes: digit and given flag, column by column
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("hidden.sdk"));
    QByteArray record;
    for (int column = 1; column <= 9; ++column)
        for (int row = 1; row <= 9; ++row) {
            // cellAt turns the file's order into the text's. For column 2, row 2 it gives cell 11,
            // the first 7 of the text; nine pairs of column 1 and one of column 2 come before it,
            // so its digit and flag are bytes 20 and 21, counted from 0.
            const char c = hiddenSingle[cellAt(column, row) - 1];
            record.append(char(c == '.' ? 0 : c - '0')).append(char(c == '.' ? 0 : 1));
        }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(record);
    // Closed before the window opens it, so that the buffered bytes are on disk by then.
    file.close();
    open({path});
    for (int n = 1; n <= cellCount; ++n) {
        const auto [column, row] = cellColumnRow(n);
        const char c = hiddenSingle[n - 1];
        const QString content = c == '.' ? QStringLiteral("empty") : QStringLiteral("%1, given").arg(c);
        EXPECT_EQ(cellName(n), QStringLiteral("row %1, column %2: %3").arg(row).arg(column).arg(content)) << n;
    }
    QAccessibleInterface *group = selector();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(group->child(i)->state().checked, i == 0) << "new game is the mode after opening";
}

// The words depend on the cell's content and on the "show options" box. A filled cell reads the
// same with the box on, as cell 81 shows; only an open cell gets its options added.
TEST_F(AccessibilityTest, CellsReadWhatTheBoardShows)
{
    loadPuzzle();
    w().setMode(mdPlay);
    // The 6 is the one digit row 2 lacks. It also takes 6 from cell 1, whose group now holds 2, 6,
    // 7, 8 and 9, which leaves the options 1 3 4 5 expected below.
    w().enterDigit(10, 6);
    const struct {
        bool options;
        int cell;
        const char *name;
    } cases[] = {
        {false, 11, "row 2, column 2: 7, given"},
        {false, 10, "row 2, column 1: 6, yours"},
        {false, 1, "row 1, column 1: empty"},
        {true, 1, "row 1, column 1: empty, options 1 3 4 5"},
        {true, 19, "row 3, column 1: empty, options 1"},
        {true, 81, "row 9, column 9: 9, given"},
    };
    for (const auto &c : cases) {
        // Set anew for each case, so no case depends on the one before it.
        w().optionbox->setChecked(c.options);
        EXPECT_EQ(cellName(c.cell).toStdString(), c.name);
    }
}

// The screen reader reads the board in the window's language: the cells'
// names and descriptions, the headers and the board's own name.
TEST_F(AccessibilityTest, CellsReadInTheWindowsLanguage)
{
    // Calls the base TearDown, not the one of this fixture, so the event handler and the listening
    // switch stay on. The window from SetUp goes first because the new one has to be opened with
    // the German texts already in place.
    WindowTest::TearDown();
    // Held in a named variable so that it lasts until the end of the test body; a temporary would
    // be gone before the window opens. The check below makes sure German was really chosen before
    // any words are compared.
    const TLanguage german({QStringLiteral("de")});
    ASSERT_EQ(german.name(), QStringLiteral("de"));
    open({});
    loadPuzzle();
    w().setMode(mdPlay);
    w().enterDigit(10, 6);
    w().enterDigit(2, 7); // the group already holds a 7 in cell 11
    const struct {
        bool options;
        int cell;
        const char *name;
    } cases[] = {
        {false, 11, "Zeile 2, Spalte 2: 7, Vorgabe"},
        {false, 10, "Zeile 2, Spalte 1: 6, deine"},
        {false, 1, "Zeile 1, Spalte 1: leer"},
        {true, 1, "Zeile 1, Spalte 1: leer, Kandidaten 1 3 4 5"},
    };
    for (const auto &c : cases) {
        w().optionbox->setChecked(c.options);
        EXPECT_EQ(cellName(c.cell).toStdString(), c.name);
    }
    // Writing the setting does not change the window by itself; apply() makes it take effect.
    // Child 1 below is cell 2, the 7 entered above.
    QSettings().setValue(QStringLiteral("markRepeats"), true);
    w().rooms().settings.apply();
    EXPECT_EQ(board()->child(1)->text(QAccessible::Description).toStdString(), "doppelt");
    QAccessibleTableInterface *grid = board()->tableInterface();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->rowDescription(2).toStdString(), "Zeile 3");
    EXPECT_EQ(grid->columnDescription(4).toStdString(), "Spalte 5");
    EXPECT_EQ(board()->text(QAccessible::Name).toStdString(), "Spielfeld");
    QSettings().remove(QStringLiteral("markRepeats"));
}

// a digit drawn in the repeat colour says why
TEST_F(AccessibilityTest, MarkedDigitsSaySo)
{
    loadPuzzle();
    w().setMode(mdPlay);
    w().enterDigit(1, 7); // the group already holds a 7 in cell 11
    const auto description = [&](int n) { return board()->child(n - 1)->text(QAccessible::Description); };
    EXPECT_EQ(description(1), QString()) << "the help is off by default";
    QSettings().setValue(QStringLiteral("markRepeats"), true);
    w().rooms().settings.apply();
    EXPECT_EQ(description(1), QStringLiteral("repeated"));
    EXPECT_EQ(description(11), QStringLiteral("repeated"));
    EXPECT_EQ(description(2), QString());
    // QSettings keeps its values beyond this window, so the entry is taken out again and not left
    // behind for other tests.
    QSettings().remove(QStringLiteral("markRepeats"));
}

// Checks the cursor as the reader's focus in four situations: moved by keys, when the window gains
// focus, set through a cell's own action, and absent during the analysis.
TEST_F(AccessibilityTest, CursorIsTheFocusAndMovesWithTheKeys)
{
    loadPuzzle();
    w().setCursor(1);
    // Drops the events of loading and of setCursor, so that the loop can ask for exactly one focus
    // event for each key. The keys walk a square, 1, 2, 11, 10 and back to 1, which is why cell 1
    // is expected again after the loop.
    recorded.clear();
    // key, the cell the cursor reaches
    for (auto [k, n] : {std::pair{Qt::Key_Right, 2}, {Qt::Key_Down, 11}, {Qt::Key_Left, 10}, {Qt::Key_Up, 1}}) {
        key(k);
        const auto focus = eventsOf(QAccessible::Focus);
        ASSERT_EQ(focus.size(), 1u) << n;
        EXPECT_EQ(focus[0].name, cellName(n));
        EXPECT_TRUE(focus[0].focused);
        EXPECT_EQ(board()->focusChild(), board()->child(n - 1));
        recorded.clear();
    }
    // the window taking the focus hands it on to the cursor's cell
    QFocusEvent focusIn(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    // Sent straight to the window, so the test needs no real activation by a window system.
    // Several focus events may follow, but the last one has to name the cursor's cell.
    QApplication::sendEvent(&w(), &focusIn);
    settle();
    const auto focus = eventsOf(QAccessible::Focus);
    ASSERT_FALSE(focus.empty());
    EXPECT_EQ(focus.back().name, cellName(1));
    // a cell's focus action puts the cursor on it, as a click does
    QAccessibleActionInterface *action = board()->child(40 - 1)->actionInterface();
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->actionNames(), QStringList{QAccessibleActionInterface::setFocusAction()});
    action->doAction(QAccessibleActionInterface::setFocusAction());
    EXPECT_EQ(w().game().cursor(), 40);
    EXPECT_EQ(board()->focusChild(), board()->child(40 - 1));
    // the analysis draws no cursor: no cell is the focus while it waits,
    // and no cell offers to take it
    bool waited = false;
    // The click on "analyse" returns only when the analysis has ended, so checks on its waiting
    // state have to run in the callback. FormClose there ends the analysis and lets the click
    // return.
    atEveryWait([this] { clickSelector(70); },
                [&](int, const QString &) {
                    waited = true;
                    EXPECT_EQ(board()->focusChild(), nullptr);
                    EXPECT_TRUE(board()->child(2)->actionInterface()->actionNames().isEmpty());
                    w().FormClose();
                });
    // Without this, an analysis that never waited would skip the checks in the callback and the
    // test would still pass.
    EXPECT_TRUE(waited);
}

// Cell 19 is the open cell of row 3, which lacks only the 1. Cell 1 shares its column and group,
// so the typed digit has to be announced for both. The events are searched with any_of because
// their number and order are left open.
TEST_F(AccessibilityTest, TypedDigitChangesTheCellsName)
{
    loadPuzzle();
    w().setMode(mdPlay);
    w().setCursor(19);
    recorded.clear();
    type('1');
    EXPECT_EQ(cellName(19), QStringLiteral("row 3, column 1: 1, yours"));
    const auto changed = eventsOf(QAccessible::NameChanged);
    EXPECT_TRUE(std::any_of(changed.begin(), changed.end(),
                            [](const TRecordedEvent &e) { return e.name == "row 3, column 1: 1, yours"; }));
    // the options of the cell's row, column and group went with it
    EXPECT_TRUE(std::any_of(changed.begin(), changed.end(),
                            [](const TRecordedEvent &e) { return e.name.startsWith("row 1, column 1: "); }));
}

// Goes through the selector's children as a reader does. The index in the table below is both the
// child's place and the button's number for `press`.
TEST_F(AccessibilityTest, ModeSelectorIsThreeRadioButtons)
{
    loadPuzzle();
    QAccessibleInterface *group = selector();
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->childCount(), 3);
    const struct {
        TByte mode;
        const char *name;
    } buttons[] = {{mdNewGame, "new game"}, {mdPlay, "play"}, {mdAnalyse, "analyse"}};
    for (int i = 0; i < 3; ++i) {
        QAccessibleInterface *button = group->child(i);
        EXPECT_EQ(button->role(), QAccessible::RadioButton);
        EXPECT_EQ(button->text(QAccessible::Name), QString::fromLatin1(buttons[i].name));
        EXPECT_EQ(group->indexOfChild(button), i);
        EXPECT_EQ(group->childAt(button->rect().center().x(), button->rect().center().y()), button);
    }
    // Selects a mode through the accessible action, without the mouse. Its asserts leave only this
    // lambda. For button 2 doAction does not come back until the analysis has ended.
    auto press = [&](int i) {
        QAccessibleActionInterface *action = group->child(i)->actionInterface();
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->actionNames().contains(QAccessibleActionInterface::pressAction()));
        action->doAction(QAccessibleActionInterface::pressAction());
        settle();
    };
    // each press selects its mode as a click does, and moves the check
    for (const int pressed : {1, 0, 1}) {
        recorded.clear();
        press(pressed);
        EXPECT_EQ(w().game().mode(), buttons[pressed].mode);
        EXPECT_EQ(w().status(), pressed == 0 ? newGameText : nextMoveText);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(group->child(i)->state().checked, i == pressed) << pressed << " " << i;
        EXPECT_FALSE(eventsOf(QAccessible::StateChanged).empty());
    }
    // analyse starts the analysis, which waits at its first finding
    bool waited = false;
    atEveryWait([&] { press(2); },
                [&](int, const QString &) {
                    waited = true;
                    EXPECT_TRUE(group->child(2)->state().checked);
                    w().FormClose();
                });
    EXPECT_TRUE(waited);
    // Ending the analysis by FormClose does not put the mode back.
    EXPECT_EQ(w().game().mode(), mdAnalyse);
}

// The third text equals the second and must be announced all the same; comparing old and new text
// before sending the event would fail here. Exactly one event is allowed for each call, so a
// reader does not say a text twice.
TEST_F(AccessibilityTest, StatusLineAnnouncesEveryText)
{
    const QString texts[] = {QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("second")};
    for (const QString &text : texts) {
        recorded.clear();
        w().setStatus(text);
        const auto changed = eventsOf(QAccessible::NameChanged);
        ASSERT_EQ(changed.size(), 1u) << text.toStdString();
        EXPECT_EQ(changed[0].object, w().msglabel);
        EXPECT_EQ(changed[0].name, text);
    }
}

// Row 1 is empty and cell 1 can hold 1 3 4 5 6, since its group has 2, 7, 8 and 9. Columns 2 to 9
// each already contain a 5, so cell 1 is the only place for it: 5 is found and 1 3 4 6 are
// removed.
TEST_F(AccessibilityTest, MarksOfTheWaitingAnalysisAreDescribed)
{
    loadPuzzle();
    bool waited = false;
    atEveryWait([this] { clickSelector(70); },
                [&](int wait, const QString &) {
                    if (wait == 0) {
                        // the first finding: the one cell of row 1 left for 5
                        QStringList described;
                        for (const TMark &mark : w().boardView().marks())
                            described << board()->child(mark.cell - 1)->text(QAccessible::Description);
                        // Several marks lie on one cell, and each adds that cell's full
                        // description to the list. Once the doubles are gone a single entry is
                        // left; a mark on a second cell would show up as another part after " | ".
                        described.removeDuplicates();
                        // and the reader was told the cells' descriptions changed
                        for (const TMark &mark : w().boardView().marks()) {
                            const QString name = cellName(mark.cell);
                            // Cells are told apart by name here: the event counts if it carried
                            // the name the cell has now.
                            const auto told = eventsOf(QAccessible::DescriptionChanged);
                            EXPECT_TRUE(std::any_of(told.begin(), told.end(),
                                                    [&](const TRecordedEvent &e) { return e.name == name; }))
                                << mark.cell;
                        }
                        EXPECT_EQ(described.join(QStringLiteral(" | ")).toStdString(),
                                  "option 1 removed, option 3 removed, option 4 removed, option 5 found, "
                                  "option 6 removed");
                        waited = true;
                        // the finding's text reached the reader as it was shown
                        const auto changed = eventsOf(QAccessible::NameChanged);
                        EXPECT_TRUE(std::any_of(changed.begin(), changed.end(), [&](const TRecordedEvent &e) {
                            return e.object == w().msglabel && e.name == w().status();
                        }));
                    }
                    w().FormClose();
                });
    EXPECT_TRUE(waited);
}

// Each text set in the status line shows as a notification named by it, the
// same text again too: Orca speaks a notification as it shows, wherever the
// focus is. A notification keeps its text after the next one shows; an
// empty status line says nothing.
TEST_F(AccessibilityTest, TheStatusLineShowsAsNotifications)
{
    // Widgets send ObjectShow too when they appear, so the role is checked as well to keep only
    // the notifications.
    const auto shown = [] {
        std::vector<TRecordedEvent> notices;
        for (const TRecordedEvent &e : recorded)
            if (e.type == QAccessible::ObjectShow && e.role == QAccessible::Notification)
                notices.push_back(e);
        return notices;
    };
    recorded.clear();
    clickButton(w().solveBtn); // refused in new game mode
    // The empty text stands between two refusals with the same words. Two notices in all prove
    // both points: the repeat was shown and the empty line was not.
    w().setStatus(QString());
    clickButton(w().solveBtn);
    auto notices = shown();
    ASSERT_EQ(notices.size(), 2u);
    for (const TRecordedEvent &notice : notices) {
        EXPECT_EQ(notice.name, playOnlyText);
        EXPECT_EQ(notice.iface->parent(), QAccessible::queryAccessibleInterface(&w()));
    }
    // Two separate objects, so the second refusal is a new notification and not the first one with
    // its text set again.
    EXPECT_NE(notices[0].iface, notices[1].iface);

    // the last digit of a puzzle, typed in play mode
    loadGivens(".34678912672195348198342567859761423426853791713924856961537284287419635345286179");
    w().setMode(mdPlay);
    recorded.clear();
    // Cell 1 is the only open cell of this board, and its row lacks just the 5. Other notices may
    // come first, so only the last one is compared.
    type('5');
    notices = shown();
    ASSERT_FALSE(notices.empty());
    EXPECT_EQ(notices.back().name, gameSolvedText);
    w().setStatus(QStringLiteral("after"));
    // Read again through the recorded pointer after another status has been set, so the older
    // notification must still exist with its own text.
    EXPECT_EQ(notices.back().iface->text(QAccessible::Name), gameSolvedText);
}

TEST_F(AccessibilityTest, PartsHaveNamesAndButtonsTheirKeys)
{
    auto description = [](QWidget *widget) {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
    };
    const std::pair<QWidget *, const char *> keys[] = {
        {w().newPuzzleBtn, "Ctrl+N"}, {w().openBtn, "Ctrl+O"},  {w().saveBtn, "Ctrl+S"},
        {w().printBtn, "Ctrl+P"},     {w().settingsBtn, "Ctrl+,"}, {w().helpBtn, "F1"},
        {w().previousPuzzleBtn, "Page Up"}, {w().nextPuzzleBtn, "Page Down"},
        {w().solveBtn, "Ctrl+E"},     {w().checkBtn, "Ctrl+K"}, {w().recalcbutton, "Ctrl+R"},
        {w().orgBtn, "F5"},           {w().userBtn, "Shift+F5"}, {w().clearBtn, "Ctrl+Delete"},
        {w().optionbox, "Ctrl+Shift+O"}, {w().levelBox, "Ctrl+L"},
    };
    // Looks for the key anywhere in the description, which may say more than the key alone.
    for (const auto &[widget, key] : keys)
        EXPECT_TRUE(description(widget).contains(QLatin1String(key))) << description(widget).toStdString();
    QAccessibleInterface *logo = QAccessible::queryAccessibleInterface(w().logoImage);
    EXPECT_FALSE(logo->text(QAccessible::Name).isEmpty());
    EXPECT_EQ(board()->text(QAccessible::Name), QStringLiteral("board"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&w())->role(), QAccessible::Window);
    EXPECT_EQ(selector()->text(QAccessible::Name), QStringLiteral("mode"));
}

} // namespace
} // namespace sudoku::ui::test
