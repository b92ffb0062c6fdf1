// The kept game: written within a second of a change and at close, resumed
// at the next start with its display and history, and never in the way
// when it cannot be read or written.
#include "window_fixture.h"

#include "game/puzzle_text.h"
#include "io/game_keeper.h"
#include "io/saved_game_file.h"
#include "tests/io/fsync_spy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include <random>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace sudoku::ui::test {
namespace {

const std::string puzzle = "..........72195348.98342567.59761423.26853791.13924856.61537284.87419635.45286179";

class GameKeepingTest : public WindowTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        savedGamePath = folder.filePath(QStringLiteral("data/saved-game"));
        WindowTest::SetUp();
    }

    // a game worth keeping: a puzzle, a typed digit, an option taken away
    // by hand, the options shown, the cursor moved on
    void play()
    {
        w().game().loadPuzzle(*parsePuzzleText(puzzle));
        w().setMode(mdPlay);
        clickButton(w().optionbox);
        w().setCursor(3);
        type('4');
        w().removeOption(1, 5);
        w().setCursor(40);
    }
    // types into cell n a digit it may hold; that digit
    int typeOptionInto(int n)
    {
        w().setCursor(n);
        int d = 1;
        while (d < 9 && !(w().game().board().cell(n).options & optionBit(d)))
            ++d;
        type(char('0' + d));
        return d;
    }
    void restart(const QStringList &arguments = {})
    {
        w().close();
        open(arguments);
    }
    QByteArray savedBytes() const
    {
        QFile file(savedGamePath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // a save replaces the file: another one, another inode
    ino_t keptFileId() const
    {
        struct stat st {};
        return ::stat(QFile::encodeName(savedGamePath).constData(), &st) == 0 ? st.st_ino : 0;
    }
    void writeSaved(const QByteArray &bytes) const
    {
        QFile file(savedGamePath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir folder;
};

TEST_F(GameKeepingTest, ComesBackAfterACloseWithItsHistory)
{
    play();
    ASSERT_EQ(w().game().board().cell(3).digit, 4);
    ASSERT_EQ(w().game().board().cell(1).options & optionBit(5), 0);
    const TSavedGame before = w().game().saved();
    const QImage board = w().PaintBox1->image();
    restart();
    EXPECT_EQ(w().game().saved(), before);
    EXPECT_EQ(w().game().mode(), mdPlay);
    EXPECT_EQ(w().game().cursor(), 40);
    EXPECT_TRUE(w().optionbox->isChecked());
    EXPECT_EQ(w().PaintBox1->image(), board) << "the same board, pixel for pixel";
    EXPECT_EQ(w().status(), QStringLiteral("welcome at the Sudoku-Melvane : "));

    // the last change before the restart is the first undone, and redone
    const TBoard last = w().game().board();
    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w().game().board().cell(1).options & optionBit(5), optionBit(5));
    EXPECT_EQ(w().game().board().cell(3).digit, 4);
    QTest::keyClick(form.get(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(w().game().board(), last);
}

TEST_F(GameKeepingTest, ChangesAreWrittenTogetherWithinASecond)
{
    play();
    EXPECT_TRUE(w().rooms().kept->scheduled());
    QTest::qWait(1100);
    EXPECT_FALSE(w().rooms().kept->scheduled());
    TSavedGame onDisk;
    ASSERT_EQ(io::readSavedGame(savedGamePath, onDisk), io::rrResumed);
    EXPECT_EQ(onDisk, w().game().saved());
    // a cursor move alone is kept too
    w().setCursor(41);
    EXPECT_TRUE(w().rooms().kept->scheduled());
}

TEST_F(GameKeepingTest, APuzzleFileOnTheCommandLineWinsAndIsKept)
{
    play();
    restart();
    const QString path = folder.filePath(QStringLiteral("given.sdk"));
    TBoard given;
    clearCells(given);
    given.cell(9) = {ckOriginal, 4, optionBit(4)};
    ASSERT_TRUE(io::writePuzzleFile(path, recordFromBoard(given)));
    restart({path});
    EXPECT_EQ(w().game().board().cell(9).digit, 4);
    EXPECT_EQ(w().game().board().cell(1).digit, 0);
    EXPECT_EQ(w().game().mode(), mdNewGame);
    restart();
    EXPECT_EQ(w().game().board().cell(9).digit, 4);
    EXPECT_EQ(w().windowTitle(), QStringLiteral("Sudoku-Melvane : given.sdk"));
}

// A kept game that cannot be read is put aside, under a name of its own
// (an older one is never replaced); the player is told where, once, and the
// window starts as with none and keeps the next game as usual.
TEST_F(GameKeepingTest, DamageIsPutAsideTheWindowSaysWhereAndStartsEmpty)
{
    play();
    restart();
    const QByteArray good = savedBytes();
    ASSERT_FALSE(good.isEmpty());
    std::mt19937 random(5);
    QByteArray noise(4096, '\0');
    for (char &c : noise)
        c = char(random());
    const QFile::Permissions usual = QFile::ReadOwner | QFile::WriteOwner;
    const struct {
        const char *what;
        QByteArray bytes; // a folder in the file's place when empty
        QFile::Permissions permissions;
    } cases[] = {
        {"garbage", QByteArray("\x00\xff garbage\n", 11), usual},
        {"random bytes", noise, usual},
        {"cut short", good.left(good.size() / 2), usual},
        {"an unknown version", QByteArray(good).replace("version 2\n", "version 99\n"), usual},
        {"larger than any saved game", good + QByteArray(20 * 1024 * 1024, '\n'), usual},
        {"a folder in its place", QByteArray(), usual},
        // (root reads it all the same, and finds it damaged)
        {"no permission", QByteArray("not readable"), {}},
    };
    int number = 0;
    for (const auto &c : cases) {
        form.reset();
        if (c.bytes.isEmpty()) {
            QFile::remove(savedGamePath);
            ASSERT_TRUE(QDir().mkpath(savedGamePath + QStringLiteral("/inside")));
        } else {
            writeSaved(c.bytes);
            QFile::setPermissions(savedGamePath, c.permissions);
        }
        open({});
        const QString aside = io::damagedPath(savedGamePath, number++);
        TBoard empty;
        clearCells(empty);
        EXPECT_EQ(w().game().board(), empty) << c.what;
        EXPECT_EQ(w().game().mode(), mdNewGame) << c.what;
        EXPECT_EQ(w().status().toStdString(),
                  "the kept game could not be read; it was put aside as " + QFileInfo(aside).fileName().toStdString());
        if (c.bytes.isEmpty()) {
            EXPECT_TRUE(QFileInfo(aside + QStringLiteral("/inside")).isDir()) << c.what;
        } else {
            QFile::setPermissions(aside, usual);
            QFile file(aside);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.what;
            EXPECT_EQ(file.readAll(), c.bytes) << c.what;
        }
        type('5');
        w().rooms().kept->saveNow();
        TSavedGame kept;
        EXPECT_EQ(io::readSavedGame(savedGamePath, kept), io::rrResumed) << c.what;
        restart();
        EXPECT_EQ(w().status(), QStringLiteral("welcome at the Sudoku-Melvane : ")) << c.what << ": told once";
        EXPECT_EQ(w().game().board().cell(1).digit, 5) << c.what;
    }
    // every one put aside is still there, the oldest under the first name
    QFile first(io::damagedPath(savedGamePath));
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    EXPECT_EQ(first.readAll(), cases[0].bytes);
    EXPECT_TRUE(QFile::exists(io::damagedPath(savedGamePath, number - 1)));
}

// A damaged kept game that cannot be put aside (every name taken) is not
// written over: the window says the game cannot be saved, and keeps nothing.
TEST_F(GameKeepingTest, DamageThatCannotBePutAsideIsNotWrittenOver)
{
    form.reset();
    for (int number = 0; number < 1000; ++number) {
        QFile taken(io::damagedPath(savedGamePath, number));
        ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    }
    writeSaved("damaged\n");
    open({});
    EXPECT_EQ(w().status(), QStringLiteral("the game cannot be saved"));
    type('5');
    EXPECT_FALSE(w().rooms().kept->scheduled());
    form.reset();
    EXPECT_EQ(savedBytes(), QByteArray("damaged\n"));
}

// A puzzle file named on the command line that cannot be read is reported
// as always, and the kept game is taken up as without one; nothing is
// written until the player changes something.
TEST_F(GameKeepingTest, APuzzleFileThatCannotBeReadCostsNothingOfTheKeptGame)
{
    play();
    const TSavedGame before = w().game().saved();
    restart();
    const QString missing = folder.filePath(QStringLiteral("missing.sdk"));
    const QString aFolder = folder.filePath(QStringLiteral("folder.sdk"));
    ASSERT_TRUE(QDir().mkpath(aFolder));
    for (const QString &name : {missing, QStringLiteral("/dev/zero"), aFolder}) {
        const QByteArray bytes = savedBytes();
        const ino_t written = keptFileId();
        restart({name});
        settle();
        auto *box = w().findChild<QMessageBox *>();
        ASSERT_NE(box, nullptr) << name.toStdString();
        EXPECT_TRUE(box->text().contains(name)) << box->text().toStdString();
        box->close();
        EXPECT_EQ(w().game().saved(), before) << name.toStdString();
        EXPECT_FALSE(w().rooms().kept->scheduled()) << name.toStdString();
        form.reset();
        EXPECT_EQ(savedBytes(), bytes) << name.toStdString();
        EXPECT_EQ(keptFileId(), written) << name.toStdString() << ": written again";
        open({});
        EXPECT_EQ(w().game().saved(), before) << name.toStdString();
    }
    // a change after such a start is kept as usual
    restart({missing});
    w().findChild<QMessageBox *>()->close();
    const int typed = typeOptionInto(2);
    ASSERT_EQ(w().game().board().cell(2).digit, typed);
    restart();
    EXPECT_EQ(w().game().board().cell(2).digit, typed);
}

// Writes cut off by a kill leave temporary files of the writer's names; the
// next start removes those, and nothing else.
TEST_F(GameKeepingTest, WritesCutOffByAKillAreClearedAway)
{
    play();
    const QByteArray good = savedBytes();
    form.reset();
    const struct {
        const char *name;
        QByteArray bytes;
        bool removed;
    } cases[] = {
        {"saved-game.Ab3dE9", good.left(good.size() / 2), true},
        {"saved-game.x1Y2z3", QByteArray(), true},
        {"saved-game.q9Zk0P", good, true},
        {"saved-game.backup", QByteArray("the player's own notes\n"), false},
        {"saved-game.Ab3dE", good.left(100), false},
        {"saved-game.Ab3dE9x", good.left(100), false},
        {"saved-game.damaged", good.left(100), false},
        {"other-file.Ab3dE9", good.left(100), false},
    };
    const QString data = QFileInfo(savedGamePath).absolutePath();
    for (const auto &c : cases) {
        QFile file(data + QLatin1Char('/') + QLatin1String(c.name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
    }
    // a link of such a name is not the writer's either
    ASSERT_TRUE(QFile::link(savedGamePath, data + QStringLiteral("/saved-game.Lnk123")));
    open({});
    for (const auto &c : cases)
        EXPECT_NE(QFile::exists(data + QLatin1Char('/') + QLatin1String(c.name)), c.removed) << c.name;
    EXPECT_TRUE(QFileInfo(data + QStringLiteral("/saved-game.Lnk123")).isSymLink());
    EXPECT_EQ(w().game().board().cell(3).digit, 4) << "the kept game itself is taken up";
}

// One window keeps the game of a data folder. A second one works as usual
// but keeps nothing, touches none of the files and says so once.
TEST_F(GameKeepingTest, ASecondWindowDoesNotKeepItsGame)
{
    play();
    w().rooms().kept->saveNow();
    const QByteArray kept = savedBytes();
    const ino_t written = keptFileId();
    // the first window's write in hand looks as if it were cut off
    const QString inHand = QFileInfo(savedGamePath).absolutePath() + QStringLiteral("/saved-game.Qx12Ab");
    {
        QFile file(inHand);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kept.left(64));
    }
    auto second = std::make_unique<TForm1>(QStringList{QStringLiteral("/usr/bin/sudoku-melvane")},
                                           std::make_unique<TFakeDialogs>(), savedGamePath);
    second->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(second.get()));
    EXPECT_EQ(second->status(), QStringLiteral("the game is kept by another window; this one is not kept"));
    EXPECT_TRUE(QFile::exists(inHand));
    EXPECT_EQ(second->game().board().cell(1).digit, 0) << "it starts as without a kept game";
    QTest::keyClick(second.get(), '7');
    EXPECT_EQ(second->game().board().cell(1).digit, 7);
    EXPECT_FALSE(second->rooms().kept->scheduled());
    second->setStatus(QStringLiteral("playing"));
    second->rooms().kept->saveNow();
    EXPECT_EQ(second->status(), QStringLiteral("playing")) << "said once";
    second->close();
    second.reset();
    EXPECT_EQ(savedBytes(), kept);
    EXPECT_EQ(keptFileId(), written);

    // the first window keeps its game as before, and after it the next one
    const int typed = typeOptionInto(5);
    w().rooms().kept->saveNow();
    TSavedGame onDisk;
    ASSERT_EQ(io::readSavedGame(savedGamePath, onDisk), io::rrResumed);
    EXPECT_EQ(onDisk, w().game().saved());
    restart();
    EXPECT_EQ(w().status(), QStringLiteral("welcome at the Sudoku-Melvane : "));
    EXPECT_EQ(w().game().board().cell(5).digit, typed);
    EXPECT_FALSE(QFile::exists(inHand)) << "cleared by the window that keeps the game";
}

// The lock of a window that was killed does not stop the next one.
TEST_F(GameKeepingTest, ALockLeftByAProcessThatDiedIsTakenOver)
{
    play();
    form.reset();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        QLockFile lock(io::lockPath(savedGamePath));
        ::_exit(lock.tryLock(0) ? 0 : 1); // dies holding it
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(QFile::exists(io::lockPath(savedGamePath)));
    open({});
    EXPECT_EQ(w().status(), QStringLiteral("welcome at the Sudoku-Melvane : "));
    EXPECT_EQ(w().game().board().cell(3).digit, 4);
    w().setCursor(41);
    EXPECT_TRUE(w().rooms().kept->scheduled());
}

// A step redone on a history at its limit keeps it there: the game written
// is read back at the next start.
TEST_F(GameKeepingTest, ARedoAtTheHistoryLimitIsReadBack)
{
    form.reset();
    TSavedGame full;
    clearCells(full.state.board);
    full.mode = mdPlay;
    full.cursor = 1;
    TGameState step = full.state;
    step.board.cell(1) = {ckPlayer, 4, optionBit(4)};
    full.undo.assign(historyLimit, step);
    full.redo.assign(3, step);
    ASSERT_TRUE(io::writeSavedGame(savedGamePath, full));
    open({});
    QTest::keyClick(form.get(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(w().game().board().cell(1).digit, 4);
    const TSavedGame redone = w().game().saved();
    EXPECT_EQ(redone.undo.size(), historyLimit);
    EXPECT_EQ(redone.redo.size(), 2u);
    restart();
    EXPECT_FALSE(QFile::exists(io::damagedPath(savedGamePath)));
    EXPECT_EQ(w().status(), QStringLiteral("welcome at the Sudoku-Melvane : "));
    EXPECT_EQ(w().game().saved(), redone);
}

// A data folder that cannot be written costs the keeping, once told, not
// the game.
TEST_F(GameKeepingTest, AnUnwritableFolderIsToldOnce)
{
    form.reset();
    const QString blocker = folder.filePath(QStringLiteral("file"));
    QFile(blocker).open(QIODevice::WriteOnly);
    savedGamePath = blocker + QStringLiteral("/data/saved-game"); // under a plain file
    open({});
    type('5');
    w().rooms().kept->saveNow();
    EXPECT_EQ(w().status(), QStringLiteral("the game cannot be saved"));
    EXPECT_EQ(w().game().board().cell(1).digit, 5);
    w().setStatus(QStringLiteral("playing"));
    w().setCursor(2);
    type('6');
    w().rooms().kept->saveNow();
    EXPECT_EQ(w().game().board().cell(2).digit, 6);
    EXPECT_EQ(w().status(), QStringLiteral("playing"));
}

// A save that fails says why, once; the next one that works says so.
TEST_F(GameKeepingTest, ASaveThatFailsSaysWhyAndWhenItWorksAgain)
{
    type('5');
    sudoku::test::fsyncSpy().full = true;
    w().rooms().kept->saveNow();
    sudoku::test::fsyncSpy().full = false;
    EXPECT_EQ(w().status(), QStringLiteral("the game cannot be saved: no space left on the device"));
    w().setCursor(2);
    type('6');
    w().rooms().kept->saveNow();
    EXPECT_EQ(w().status(), QStringLiteral("the game is saved again"));
    TSavedGame onDisk;
    ASSERT_EQ(io::readSavedGame(savedGamePath, onDisk), io::rrResumed);
    EXPECT_EQ(onDisk.state.board.cell(2).digit, 6);
    w().setStatus(QStringLiteral("playing"));
    type('7');
    w().rooms().kept->saveNow();
    EXPECT_EQ(w().status(), QStringLiteral("playing")) << "said once";
}

} // namespace
} // namespace sudoku::ui::test

namespace sudoku::ui::test {
namespace {

// The time played and the place in a collection come back with the game.
TEST_F(GameKeepingTest, TimeAndCollectionPlaceSurviveARestart)
{
    const QString sdm = folder.filePath(QStringLiteral("three.sdm"));
    {
        QFile file(sdm);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(puzzle + "\n" + std::string(81, '.') + "\n"
                                             + "123456789" + std::string(72, '.') + "\n"));
    }
    dialogs->openAnswer = sdm;
    QTest::keyClick(form.get(), Qt::Key_O, Qt::ControlModifier);
    key(Qt::Key_PageDown);
    ASSERT_EQ(w().windowTitle(), QStringLiteral("Sudoku-Melvane : three.sdm (2/3)"));
    qint64 now = 0;
    w().rooms().clockNow = [&] { return now; };
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    now += 83000;
    w().rooms().clock->tick();
    ASSERT_EQ(w().game().timePlayed(), 83000);
    restart();
    EXPECT_EQ(w().game().timePlayed(), 83000);
    EXPECT_EQ(w().windowTitle(), QStringLiteral("Sudoku-Melvane : three.sdm (2/3)"));
    key(Qt::Key_PageDown);
    EXPECT_EQ(w().windowTitle(), QStringLiteral("Sudoku-Melvane : three.sdm (3/3)"));
}

// The time played up to the close comes back, not only up to the last
// change or the last tick of the clock.
TEST_F(GameKeepingTest, TheClockLosesNoTimeAcrossARestart)
{
    play();
    qint64 now = 0;
    w().rooms().clockNow = [&] { return now; };
    w().rooms().clock->tick();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    w().rooms().kept->saveNow(); // nothing waits to be written
    now += 5000;
    w().rooms().clock->tick();
    ASSERT_EQ(w().game().timePlayed(), 5000);
    now += 900; // part of a second since the last tick
    restart();
    EXPECT_EQ(w().game().timePlayed(), 5900);
    // and again, with a change of the board since the last save
    now = 0;
    w().rooms().clockNow = [&] { return now; };
    w().rooms().clock->tick();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    now += 2500;
    w().rooms().clock->tick();
    typeOptionInto(5);
    now += 400;
    restart();
    EXPECT_EQ(w().game().timePlayed(), 8800);
}

} // namespace
} // namespace sudoku::ui::test
