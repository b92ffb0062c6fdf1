// The kept game: written within a second of a change and at close, resumed
// at the next start with its display and history, and never in the way
// when it cannot be read or written.
#include "window_fixture.h"

#include "game/puzzle_text.h"
#include "io/saved_game_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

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
    EXPECT_TRUE(w().saveScheduled());
    QTest::qWait(1100);
    EXPECT_FALSE(w().saveScheduled());
    TSavedGame onDisk;
    ASSERT_EQ(io::readSavedGame(savedGamePath, onDisk), io::rrResumed);
    EXPECT_EQ(onDisk, w().game().saved());
    // a cursor move alone is kept too
    w().setCursor(41);
    EXPECT_TRUE(w().saveScheduled());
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

// A kept game that cannot be read is put aside; the window starts as with
// none, and keeps the next game as usual.
TEST_F(GameKeepingTest, DamageIsPutAsideAndTheWindowStartsEmpty)
{
    play();
    restart();
    const QByteArray good = savedBytes();
    ASSERT_FALSE(good.isEmpty());
    const struct {
        const char *what;
        QByteArray bytes;
        QFile::Permissions permissions;
    } cases[] = {
        {"garbage", QByteArray("\x00\xff garbage\n", 11), QFile::ReadOwner | QFile::WriteOwner},
        {"cut short", good.left(good.size() / 2), QFile::ReadOwner | QFile::WriteOwner},
        {"an unknown version", QByteArray(good).replace("version 1\n", "version 99\n"),
         QFile::ReadOwner | QFile::WriteOwner},
        // (root reads it all the same, and finds it damaged)
        {"no permission", QByteArray("not readable"), {}},
    };
    for (const auto &c : cases) {
        form.reset();
        QFile::remove(io::damagedPath(savedGamePath));
        writeSaved(c.bytes);
        QFile::setPermissions(savedGamePath, c.permissions);
        open({});
        TBoard empty;
        clearCells(empty);
        EXPECT_EQ(w().game().board(), empty) << c.what;
        EXPECT_EQ(w().game().mode(), mdNewGame) << c.what;
        EXPECT_EQ(w().status(), QStringLiteral("welcome at the Sudoku-Melvane : ")) << c.what;
        EXPECT_TRUE(QFile::exists(io::damagedPath(savedGamePath))) << c.what;
        type('5');
        w().saveGameNow();
        EXPECT_EQ(w().status(), QStringLiteral("welcome at the Sudoku-Melvane : ")) << c.what;
        TSavedGame kept;
        EXPECT_EQ(io::readSavedGame(savedGamePath, kept), io::rrResumed) << c.what;
    }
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
    w().saveGameNow();
    EXPECT_EQ(w().status(), QStringLiteral("the game cannot be saved"));
    EXPECT_EQ(w().game().board().cell(1).digit, 5);
    w().setStatus(QStringLiteral("playing"));
    w().setCursor(2);
    type('6');
    w().saveGameNow();
    EXPECT_EQ(w().game().board().cell(2).digit, 6);
    EXPECT_EQ(w().status(), QStringLiteral("playing"));
}

} // namespace
} // namespace sudoku::ui::test
