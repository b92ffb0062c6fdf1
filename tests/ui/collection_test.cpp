// A file of several puzzles in the window: the first opens, Page Down and
// Page Up and the two buttons go through the others, the title tells the
// place, and a puzzle from elsewhere ends the collection.
#include "window_fixture.h"

#include "game/puzzle_text.h"

#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace sudoku::ui::test {
namespace {

// puzzle i of three, from 0: two givens, told apart by where they stand
QByteArray puzzle(int i)
{
    // The character index counts from 0, the cells from 1. Puzzle 0 has a 1 in cell 1 and a 9 in
    // cell 81, puzzle 1 a 2 in cell 11 and a 9 in cell 80, puzzle 2 a 3 in cell 21 and a 9 in cell
    // 79. Cell 2 stays open in all three, and the tests below rely on that when they play a digit
    // there.
    QByteArray line(81, '.');
    line[10 * i] = char('1' + i);
    line[80 - i] = '9';
    return line;
}

class CollectionTest : public WindowTest {
protected:
    void SetUp() override
    {
        // A fatal failure here returns before the window is made, and the test body is then
        // skipped.
        ASSERT_TRUE(dir.isValid());
        WindowTest::SetUp();
    }
    QString write(const char *name, const QByteArray &bytes)
    {
        // The file is closed when `f` goes out of scope, so its bytes are on disk before the
        // caller hands the path to the window. Writing the same name again replaces the old
        // content.
        QFile f(dir.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }
    QString writeThree()
    {
        // The reader has to pass over the leading remark and the name after each 81 characters,
        // and still count three puzzles.
        QByteArray lines = "# three puzzles\n";
        for (int i = 0; i < 3; ++i)
            lines += puzzle(i) + " a name\n";
        return write("three.sdm", lines);
    }
    void openFile(const QString &file)
    {
        // The dialog's answer must be set before the click, since the click asks for the file.
        dialogs->openAnswer = file;
        clickButton(w().openBtn);
    }
    // the puzzle of the collection on the board, from 1; 0 for none of them
    int shownPuzzle() const
    {
        // Compares the givens alone, so a digit played in cell 2 does not hide which puzzle is on
        // the board.
        const std::string givens = puzzleText(form->game().board(), true);
        for (int i = 0; i < 3; ++i)
            if (givens == puzzle(i).toStdString())
                return i + 1;
        return 0;
    }
    // True when both show. Its negation would also hold with one button left over, so a test that
    // wants both gone asks for each.
    bool buttonsShown() const { return form->previousPuzzleBtn->isVisible() && form->nextPuzzleBtn->isVisible(); }
    // `rest` may hold a %1, which the caller fills with arg().
    QString title(const char *rest) const { return QStringLiteral("Sudoku-Melvane : ") + QString::fromLatin1(rest); }
    QTemporaryDir dir;
};

TEST_F(CollectionTest, ForwardAndBackWithTheKeysAndTheButtons)
{
    EXPECT_FALSE(w().previousPuzzleBtn->isVisible());
    EXPECT_FALSE(w().nextPuzzleBtn->isVisible());
    const QString file = writeThree();
    openFile(file);
    EXPECT_TRUE(dialogs->lastSettings.filter.startsWith(QStringLiteral("all puzzles and pictures (")));
    EXPECT_TRUE(dialogs->lastSettings.filter.contains(QStringLiteral(";;SUDOKU file (*sdk);;")));
    EXPECT_TRUE(dialogs->lastSettings.filter.contains(QStringLiteral("*.sdm")));
    // Right after opening, the place stands in the title but not in the status line; the steps
    // below put it in both.
    EXPECT_EQ(w().status(), QStringLiteral("opened : three.sdm"));
    EXPECT_EQ(w().windowTitle(), title("three.sdm (1/3)"));
    EXPECT_EQ(w().game().mode(), mdPlay);
    EXPECT_EQ(shownPuzzle(), 1);
    EXPECT_TRUE(buttonsShown());
    ASSERT_TRUE(w().rooms().collection->collection());
    EXPECT_EQ(w().rooms().collection->collection()->path, file);

    // each step: how it is taken, the puzzle then shown
    const struct {
        const char *how;
        std::function<void()> step;
        int shown;
        const char *status;
    } steps[] = {
        {"Page Down", [&] { key(Qt::Key_PageDown); }, 2, "opened : three.sdm (2/3)"},
        {">", [&] { clickButton(w().nextPuzzleBtn); }, 3, "opened : three.sdm (3/3)"},
        {"Page Down past the end", [&] { key(Qt::Key_PageDown); }, 3, "the last puzzle of the file"},
        {"> past the end", [&] { clickButton(w().nextPuzzleBtn); }, 3, "the last puzzle of the file"},
        {"<", [&] { clickButton(w().previousPuzzleBtn); }, 2, "opened : three.sdm (2/3)"},
        {"Page Up", [&] { key(Qt::Key_PageUp); }, 1, "opened : three.sdm (1/3)"},
        {"Page Up before the start", [&] { key(Qt::Key_PageUp); }, 1, "the first puzzle of the file"},
    };
    for (const auto &s : steps) {
        // Leaves play mode before each step, so that finding play mode afterwards shows that the
        // step itself set it. Steps past either end load nothing, and the mode is not checked for
        // them.
        w().setMode(mdNewGame);
        s.step();
        EXPECT_EQ(shownPuzzle(), s.shown) << s.how;
        EXPECT_EQ(w().windowTitle(), title("three.sdm (%1/3)").arg(s.shown)) << s.how;
        EXPECT_EQ(w().status(), QString::fromLatin1(s.status)) << s.how;
        // The collection counts places from 0, the title from 1: puzzle 3 is place 2 and reads
        // (3/3).
        EXPECT_EQ(w().rooms().collection->collection()->place, s.shown - 1) << s.how;
        if (QString::fromLatin1(s.status).startsWith(QStringLiteral("opened"))) {
            EXPECT_EQ(w().game().mode(), mdPlay) << s.how;
        }
    }
}

TEST_F(CollectionTest, EachPuzzleIsOneStepOfUndo)
{
    openFile(writeThree());
    // Played before turning the page, so that undo has something to bring back besides the givens.
    // A freshly loaded first puzzle would have cell 2 open.
    w().enterDigit(2, 4);
    key(Qt::Key_PageDown);
    EXPECT_EQ(shownPuzzle(), 2);
    w().rooms().commands->run(QStringLiteral("undo"));
    EXPECT_EQ(w().game().board().cell(2).digit, 4) << "back to the first puzzle as it was played";
    w().rooms().commands->run(QStringLiteral("redo"));
    EXPECT_EQ(shownPuzzle(), 2);
}

// Undo and redo across the file's puzzles: the title's place follows the
// puzzle shown, and Page Down goes on from the one shown.
TEST_F(CollectionTest, UndoAndRedoKeepThePlaceWithThePuzzle)
{
    const QString file = writeThree();
    // n: Page Down, p: Page Up, u: Ctrl+Z, r: Ctrl+Y, d: a digit played
    const struct {
        // For example "nnuur" goes 1, 2, 3, 2, 1, 2, and in "npu" the undo takes back the Page Up,
        // so puzzle 2 returns. In "dnuu" the second undo removes the played digit and the place
        // stays at 1. No case has more undos than steps before them, so none goes back past the
        // opening of the file.
        const char *steps;
        int shown;
    } cases[] = {
        {"nu", 1},     {"nnuu", 1},   {"nnuur", 2}, {"nnuurr", 3}, {"npu", 2},
        {"ndu", 2},    {"dnu", 1},    {"dnuu", 1},  {"nnu", 2},
    };
    for (const auto &c : cases) {
        // Opening the file again puts every case at puzzle 1, whatever place the case before ended
        // at.
        openFile(file);
        for (const char *step = c.steps; *step != '\0'; ++step) {
            switch (*step) {
            case 'n': key(Qt::Key_PageDown); break;
            case 'p': key(Qt::Key_PageUp); break;
            case 'u': QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier); break;
            case 'r': QTest::keyClick(form.get(), Qt::Key_Y, Qt::ControlModifier); break;
            case 'd': w().enterDigit(2, 4); break;
            }
        }
        EXPECT_EQ(shownPuzzle(), c.shown) << c.steps;
        EXPECT_EQ(w().windowTitle(), title("three.sdm (%1/3)").arg(c.shown)) << c.steps;
        ASSERT_TRUE(w().rooms().collection->collection()) << c.steps;
        EXPECT_EQ(w().rooms().collection->collection()->place, c.shown - 1) << c.steps;
        key(Qt::Key_PageDown);
        // After "nnuurr" puzzle 3 is shown and Page Down has nowhere to go, so the expected number
        // stops at 3.
        const int next = std::min(c.shown + 1, 3);
        EXPECT_EQ(shownPuzzle(), next) << c.steps << ": Page Down after it";
        EXPECT_EQ(w().windowTitle(), title("three.sdm (%1/3)").arg(next)) << c.steps;
    }
}

TEST_F(CollectionTest, RefusedWhileTheAnalysisHasTheBoard)
{
    openFile(writeThree());
    // The mode is set on the game directly, without going through the selector.
    w().game().setMode(mdAnalyse);
    for (const auto &step : {std::function<void()>([&] { key(Qt::Key_PageDown); }),
                             std::function<void()>([&] { clickButton(w().nextPuzzleBtn); })}) {
        // Emptied for each step, so the message of the first cannot pass for that of the second.
        w().setStatus(QString());
        step();
        EXPECT_EQ(w().status(), QStringLiteral("exit analyse mode"));
        EXPECT_EQ(shownPuzzle(), 1);
        EXPECT_EQ(w().rooms().collection->collection()->place, 0);
    }
}

// a puzzle from anywhere else ends the collection: the keys then do what
// they did before, and the buttons go
TEST_F(CollectionTest, APuzzleFromElsewhereEndsIt)
{
    const QString single = write("single.sdk", QByteArray(162, '\0'));
    const struct {
        const char *how;
        std::function<void()> act;
        // What follows the fixed part of the title afterwards: the name of a file opened alone, or
        // nothing. A failed open also ends the collection and leaves no name.
        const char *title;
    } ends[] = {
        {"clear", [&] { clickButton(w().clearBtn); }, ""},
        {"paste", [&] { w().rooms().exchange->loadPuzzleText(QString::fromLatin1(puzzle(2))); }, ""},
        {"open", [&] { openFile(single); }, "single.sdk"},
        {"failed open", [&] { openFile(dir.filePath(QStringLiteral("missing.sdm"))); }, ""},
    };
    const QString three = writeThree();
    for (const auto &e : ends) {
        openFile(three);
        ASSERT_TRUE(w().rooms().collection->collection()) << e.how;
        e.act();
        EXPECT_FALSE(w().rooms().collection->collection()) << e.how;
        EXPECT_FALSE(w().previousPuzzleBtn->isVisible() || w().nextPuzzleBtn->isVisible()) << e.how;
        EXPECT_EQ(w().windowTitle(), title(e.title)) << e.how;
        // Taken after the collection has ended, so the comparison is about Page Down alone.
        const TBoard before = w().game().board();
        key(Qt::Key_PageDown);
        EXPECT_EQ(w().game().board(), before) << e.how;
    }
}

TEST_F(CollectionTest, TextFormatsOpenTheirPuzzle)
{
    // Puzzle 3 has its 3 in the third row and third column and its 9 in the last row, so a reader
    // that lost or shifted a row would not give the same givens.
    QByteArray grid; // the third puzzle drawn as nine rows
    for (int r = 0; r < 9; ++r)
        grid += puzzle(2).mid(9 * r, 9) + "\n";
    // The same puzzle with bars between the boxes: the third row reads "..3|...|...". The rule
    // after rows 3 and 6 is 11 dashes wide, nine cells and two bars.
    QByteArray boxed;
    for (int r = 0; r < 9; ++r) {
        const QByteArray row = puzzle(2).mid(9 * r, 9);
        boxed += row.left(3) + "|" + row.mid(3, 3) + "|" + row.mid(6) + "\n";
        if (r == 2 || r == 5)
            boxed += "-----------\n";
    }
    const struct {
        const char *name;
        QByteArray bytes;
    } files[] = {
        {"text.sdk", "#A a comment\n[Puzzle]\n" + grid},
        {"boxes.ss", boxed},
        {"one.opensudoku", "<?xml version=\"1.0\"?>\n<opensudoku>\n<game data=\"" + puzzle(2)
                               + "\"/>\n</opensudoku>\n"},
    };
    for (const auto &f : files) {
        w().enterDigit(2, 4);
        openFile(write(f.name, f.bytes));
        EXPECT_EQ(w().status(), QStringLiteral("opened : ") + QString::fromLatin1(f.name));
        EXPECT_EQ(w().windowTitle(), title(f.name)) << "one puzzle: no place in the title";
        EXPECT_EQ(shownPuzzle(), 3) << f.name;
        EXPECT_EQ(w().game().mode(), mdPlay);
        EXPECT_FALSE(w().rooms().collection->collection()) << f.name;
        EXPECT_FALSE(w().nextPuzzleBtn->isVisible());
    }
}

TEST_F(CollectionTest, AFileWithoutAPuzzleIsAReadError)
{
    // Words, an empty file, and a row one digit short of nine.
    for (const char *bytes : {"no puzzle here\n", "", "12345678\n"}) {
        // Marks the board, so that a failed read which replaced or emptied it would show.
        w().enterDigit(40, 4);
        const TByte mode = w().game().mode();
        openFile(write("none.txt", bytes));
        EXPECT_EQ(w().status(), QStringLiteral("read error")) << bytes;
        EXPECT_EQ(w().game().board().cell(40).digit, 4);
        EXPECT_EQ(w().game().mode(), mode);
        EXPECT_FALSE(w().rooms().collection->collection());
    }
}

TEST_F(CollectionTest, NamedOnTheCommandLine)
{
    open({writeThree()});
    EXPECT_EQ(w().windowTitle(), title("three.sdm (1/3)"));
    // Opened from the command line, the puzzle leaves the window in new game mode, unlike the open
    // button; the first Page Down then changes to play mode.
    EXPECT_EQ(w().game().mode(), mdNewGame);
    EXPECT_EQ(shownPuzzle(), 1);
    EXPECT_TRUE(buttonsShown());
    key(Qt::Key_PageDown);
    EXPECT_EQ(shownPuzzle(), 2);
    EXPECT_EQ(w().game().mode(), mdPlay);

    open({write("bad.txt", "1234\n")});
    EXPECT_EQ(w().windowTitle(), QStringLiteral("Soduko Melvane"));
    // The message box is looked for only after pending events have run.
    settle();
    auto *box = w().findChild<QMessageBox *>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->text().contains(QStringLiteral("bad.txt\": line 1: not a puzzle ("))) << box->text().toStdString();
    box->close();
}

TEST_F(CollectionTest, TakenUpAgainAtItsPlace)
{
    const QString file = writeThree();
    // Places count from 0 here too, so 2 is the third puzzle; 3 is refused further down because
    // the file has places 0 to 2.
    ASSERT_TRUE(w().rooms().collection->resume(file, 2));
    EXPECT_EQ(w().rooms().collection->collection()->place, 2);
    EXPECT_TRUE(w().windowTitle().endsWith(QStringLiteral(" (3/3)")));
    key(Qt::Key_PageUp);
    EXPECT_EQ(shownPuzzle(), 2);
    EXPECT_FALSE(w().rooms().collection->resume(file, 3)) << "no such place";
    EXPECT_FALSE(w().rooms().collection->resume(dir.filePath(QStringLiteral("gone.sdm")), 0));
}

} // namespace
} // namespace sudoku::ui::test
