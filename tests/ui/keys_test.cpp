// A key for every command: each key of the command table runs its command,
// and none runs while the analysis waits unless it only shows something;
// the keys show in the tooltips, the screen reader's descriptions, the keys
// list (Ctrl+?) and the handbook.
#include "window_fixture.h"

#include "ui/window/keys_window.h"
#include "ui/window/settings.h"

#include <QAccessible>
#include <QAbstractItemView>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <map>

namespace sudoku::ui::test {
namespace {

// a puzzle with one solution, found by a few deductions
const std::string keysTestPuzzle =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";

class KeysTest : public WindowTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        WindowTest::SetUp();
        w().rooms().askPrintRequest = [](TPrintRequest &) { return false; };
        w().rooms().commands->started = [this](const QString &name) { ran << name; };
        loadGivens(keysTestPuzzle);
    }

    // every key of the table as the keyboard sends it, with its command
    std::vector<std::pair<QKeyCombination, QString>> tableKeys() const
    {
        std::vector<std::pair<QKeyCombination, QString>> keys;
        for (const TKeyRow &row : form->rooms().commands->keyRows())
            for (const QKeySequence &key : row.sequences) {
                EXPECT_EQ(key.count(), 1) << row.keys.toStdString();
                keys.emplace_back(key[0], row.command);
            }
        return keys;
    }

    // the key pressed; a wait it starts (the analysis) or a hint it shows
    // is left with escape, work it starts beside the window is finished,
    // and a window or list it opens is closed again
    void press(QKeyCombination key)
    {
        atEveryWait([&] { QTest::keyClick(form.get(), key.key(), key.keyboardModifiers()); },
                    [this](int, const QString &) { QTest::keyClick(form.get(), Qt::Key_Escape); });
        w().rooms().hint->finish();
        if (w().busy() == TBusy::hinting)
            QTest::keyClick(form.get(), Qt::Key_Escape);
        w().rooms().solve->finish();
        w().rooms().puzzleMaker->stop();
        w().rooms().puzzleMaker->finish();
        closeOpened();
    }
    void closeOpened()
    {
        for (QWidget *opened : {static_cast<QWidget *>(form->findChild<TSettingsDialog *>()),
                                static_cast<QWidget *>(form->findChild<TKeysWindow *>())})
            if (opened)
                opened->close();
        w().levelBox->hidePopup();
        settle();
    }
    // a file of three puzzles opened: Page Up and Page Down have a place to go
    void openCollection()
    {
        QFile file(dir.filePath(QStringLiteral("three.sdm")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        for (int i = 0; i < 3; ++i)
            file.write(QByteArray(81, '.').replace(10 * i, 1, QByteArray(1, char('1' + i))) + "\n");
        file.close();
        dialogs->openAnswer = file.fileName();
        clickButton(w().openBtn);
        dialogs->openAnswer.clear();
        ASSERT_TRUE(w().rooms().collection->collection().has_value());
    }

    QTemporaryDir dir;
    QStringList ran;
};

TEST_F(KeysTest, EveryKeyRunsItsCommand)
{
    const auto keys = tableKeys();
    ASSERT_FALSE(keys.empty());
    for (const auto &[key, name] : keys) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString() + " " + name.toStdString());
        w().setMode(mdPlay);
        if (!w().rooms().commands->action(name)->isEnabled())
            openCollection();
        ran.clear();
        press(key);
        EXPECT_EQ(ran, QStringList{name});
    }
    // Ctrl+? as most keyboards give it, with the Shift that makes the sign
    ran.clear();
    press(QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Question));
    EXPECT_EQ(ran, QStringList{QStringLiteral("keys")});
}

// While a deduction waits only what shows, and changes nothing of the game,
// runs; every other command is refused and says why.
TEST_F(KeysTest, OnlyTheShowingKeysRunWhileTheAnalysisWaits)
{
    const auto keys = tableKeys();
    const TBoard before = w().game().board();
    std::map<QString, QSet<QString>> answers; // command: the status lines its keys left
    bool waited = false;
    atEveryWait([this] { clickSelector(70); },
                [&](int, const QString &) {
                    if (waited)
                        return;
                    waited = true;
                    ran.clear(); // the analysis itself
                    for (const auto &[key, name] : keys) {
                        // a mode key leaves the wait or steps it on
                        if (std::find(modeNames.begin(), modeNames.end(), name) != modeNames.end())
                            continue;
                        w().setStatus(QString());
                        QTest::keyClick(form.get(), key.key(), key.keyboardModifiers());
                        answers[name] << w().status();
                        closeOpened();
                    }
                    QTest::keyClick(form.get(), Qt::Key_Escape);
                });
    ASSERT_TRUE(waited);
    const QSet<QString> showing = {QStringLiteral("settings"), QStringLiteral("copy"), QStringLiteral("show options"),
                                   QStringLiteral("level"), QStringLiteral("keys")};
    EXPECT_EQ(QSet<QString>(ran.begin(), ran.end()), showing);
    for (const auto &[name, statuses] : answers) {
        SCOPED_TRACE(name.toStdString());
        if (name == QStringLiteral("copy"))
            EXPECT_EQ(statuses, QSet<QString>{copiedText});
        else if (showing.contains(name) || name == QStringLiteral("previous puzzle") ||
                 name == QStringLiteral("next puzzle"))
            // Page Up and Page Down are no commands without a file of several puzzles
            EXPECT_EQ(statuses, QSet<QString>{QString()});
        else if (name == QStringLiteral("solve") || name == QStringLiteral("hint"))
            EXPECT_EQ(statuses, QSet<QString>{playOnlyText});
        else
            EXPECT_EQ(statuses, QSet<QString>{busyText});
    }
    EXPECT_TRUE(answers.count(QStringLiteral("clear")));
    for (int n = 1; n <= cellCount; ++n)
        EXPECT_EQ(w().game().board().cell(n).digit, before.cell(n).digit) << n;
}

// Each control says its key in its tooltip and to a screen reader, in the
// same words; the tooltips that had a key keep their wording.
TEST_F(KeysTest, TooltipsAndDescriptionsNameTheKeys)
{
    const std::pair<QWidget *, const char *> tips[] = {
        {w().newPuzzleBtn, "new puzzle (Ctrl+N)"},
        {w().openBtn, "open a puzzle file (Ctrl+O)"},
        {w().saveBtn, "save the puzzle (Ctrl+S)"},
        {w().printBtn, "print (Ctrl+P)"},
        {w().settingsBtn, "settings (Ctrl+,)"},
        {w().helpBtn, "help (F1)"},
        {w().previousPuzzleBtn, "the file's previous puzzle (Page Up)"},
        {w().nextPuzzleBtn, "the file's next puzzle (Page Down)"},
        {w().checkBtn, "check the puzzle, and your digits in play mode (Ctrl+K)"},
        {w().solveBtn, "the next solution, Escape stops the search (Ctrl+E)"},
        {w().recalcbutton, "work out every cell's options again (Ctrl+R)"},
        {w().orgBtn, "keep only the given digits (F5)"},
        {w().userBtn, "keep the given digits and yours (Shift+F5)"},
        {w().clearBtn, "empty the board (Ctrl+Delete)"},
        {w().optionbox, "show the options of the empty cells (Ctrl+Shift+O)"},
        {w().levelBox, "the level of a new puzzle (Ctrl+L)"},
    };
    for (const auto &[widget, tip] : tips) {
        EXPECT_EQ(widget->toolTip(), QLatin1String(tip));
        EXPECT_EQ(QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description),
                  QLatin1String(tip));
    }
}

// Ctrl+? lists every command's keys from the table, then the board's own;
// escape closes the list, and a second Ctrl+? raises the one open.
TEST_F(KeysTest, TheKeysListShowsEveryKey)
{
    QTest::keyClick(form.get(), Qt::Key_Question, Qt::ControlModifier);
    auto *list = form->findChild<TKeysWindow *>();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible());
    EXPECT_TRUE(list->isWindow());
    EXPECT_EQ(list->windowTitle(), keysWindowTitle);
    std::vector<TKeyRow> expected = w().rooms().commands->keyRows();
    for (const TKeyRow &row : boardKeyRows())
        expected.push_back(row);
    ASSERT_EQ(list->rowCount(), int(expected.size()));
    for (int i = 0; i < list->rowCount(); ++i) {
        EXPECT_EQ(list->item(i, 0)->text(), expected[i].keys);
        EXPECT_EQ(list->item(i, 1)->text(), expected[i].what);
    }
    const auto shows = [&](const char *keys, const char *what) {
        for (int i = 0; i < list->rowCount(); ++i)
            if (list->item(i, 0)->text() == QLatin1String(keys))
                return list->item(i, 1)->text() == QLatin1String(what);
        return false;
    };
    EXPECT_TRUE(shows("Ctrl+Y, Ctrl+Shift+Z", "redo"));
    EXPECT_TRUE(shows("Ctrl+Delete", "empty the board"));
    EXPECT_TRUE(shows("Ctrl+?", "this list of keys"));
    EXPECT_TRUE(shows("1 to 9", "enter a digit"));
    QTest::keyClick(form.get(), Qt::Key_Question, Qt::ControlModifier);
    EXPECT_EQ(form->findChildren<TKeysWindow *>().size(), 1);
    QTest::keyClick(list, Qt::Key_Escape);
    settle();
    EXPECT_EQ(form->findChild<TKeysWindow *>(), nullptr);
}

// The handbook's keys section names every command's first key, so it keeps
// up with the table.
TEST_F(KeysTest, TheHandbookNamesEveryKey)
{
    QFile handbook(QStringLiteral(":/sudoku-melvane/handbook.html"));
    ASSERT_TRUE(handbook.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(handbook.readAll());
    const qsizetype start = html.indexOf(QStringLiteral("id=\"keys\""));
    ASSERT_GE(start, 0);
    const QString section = html.mid(start, html.indexOf(QStringLiteral("<h2"), start) - start);
    for (const TKeyRow &row : w().rooms().commands->keyRows()) {
        const QString first = row.keys.section(QStringLiteral(", "), 0, 0).toHtmlEscaped();
        EXPECT_TRUE(section.contains(QStringLiteral("<td>") + first) || section.contains(QStringLiteral(", ") + first))
            << first.toStdString() << " " << row.what.toStdString();
    }
}

} // namespace
} // namespace sudoku::ui::test
