// The keeper's writer: snapshots handed over faster than they are written
// end with the newest on disk, and a second keeper of the folder keeps
// nothing; a failed save says why, and the lock goes with its window
// whatever became of the folder.
#include "io/game_keeper.h"
#include "tests/io/fsync_spy.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace sudoku::io {
namespace {

TEST(GameKeeper, TheNewestSnapshotIsTheOneKept)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("data/saved-game"));
    TGameKeeper keeper(path);
    ASSERT_EQ(keeper.start(), kpKeeping);
    TSavedGame game;
    clearCells(game.state.board);
    // long enough that its writes fall behind
    game.undo.assign(historyLimit, game.state);
    for (int cursor = 1; cursor <= cellCount; ++cursor) {
        keeper.keep([&](TSavedGame &snapshot) {
            snapshot = game;
            snapshot.cursor = TByte(cursor);
        });
    }
    keeper.wait();
    EXPECT_TRUE(keeper.lastWriteWorked());
    TSavedGame onDisk;
    ASSERT_EQ(readSavedGame(path, onDisk), rrResumed);
    game.cursor = cellCount;
    EXPECT_EQ(onDisk, game);

    TGameKeeper other(path);
    EXPECT_EQ(other.start(), kpElsewhere);
    EXPECT_FALSE(other.keeping());
    TSavedGame none;
    EXPECT_EQ(other.resume(none, nullptr), rrNone);
}

TSavedGame emptyGame()
{
    TSavedGame game;
    clearCells(game.state.board);
    return game;
}

// one snapshot written; the problem it met
TSaveProblem keepOnce(TGameKeeper &keeper, const TSavedGame &game)
{
    keeper.keep([&](TSavedGame &snapshot) { snapshot = game; });
    keeper.wait();
    return keeper.lastProblem();
}

TEST(GameKeeper, AFullDiskIsToldAndSavingWorksAgain)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("saved-game"));
    TGameKeeper keeper(path);
    ASSERT_EQ(keeper.start(), kpKeeping);
    TSavedGame game = emptyGame();
    test::fsyncSpy().full = true;
    EXPECT_EQ(keepOnce(keeper, game), spNoSpace);
    EXPECT_FALSE(keeper.lastWriteWorked());
    test::fsyncSpy().full = false;
    game.cursor = 7;
    const int folders = test::fsyncSpy().folders;
    EXPECT_EQ(keepOnce(keeper, game), spNone);
    EXPECT_GT(test::fsyncSpy().folders, folders) << "the folder is synced after the rename";
    TSavedGame onDisk;
    ASSERT_EQ(readSavedGame(path, onDisk), rrResumed);
    EXPECT_EQ(onDisk, game);
}

// Runs `part` in a process of its own, as a user the folder's modes bind
// (root is not); its exit status.
int inProcess(const std::function<int()> &part)
{
    const pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(100);
        ::_exit(part());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 101;
}

// A window closed after its data folder became read-only cannot remove its
// lock file; the next window keeps the game all the same, and says why it
// cannot save.
TEST(GameKeeper, TheLockGoesWithItsWindowInAReadOnlyFolder)
{
    QTemporaryDir top;
    ASSERT_EQ(::chmod(QFile::encodeName(top.path()).constData(), 0777), 0);
    const QString data = top.filePath(QStringLiteral("data"));
    const QString path = data + QStringLiteral("/saved-game");
    const QByteArray dataName = QFile::encodeName(data);
    const int first = inProcess([&] {
        TGameKeeper keeper(path);
        if (keeper.start() != kpKeeping)
            return 1;
        if (keepOnce(keeper, emptyGame()) != spNone)
            return 2;
        return ::chmod(dataName.constData(), 0555) == 0 ? 0 : 3;
    });
    ASSERT_EQ(first, 0);
    EXPECT_TRUE(QFile::exists(lockPath(path))) << "the lock file stays in the read-only folder";
    const int next = inProcess([&] {
        TGameKeeper keeper(path);
        if (keeper.start() != kpKeeping)
            return 1;
        TSavedGame game;
        if (readSavedGame(path, game) != rrResumed)
            return 2;
        return keepOnce(keeper, game) == spReadOnly ? 0 : 3;
    });
    EXPECT_EQ(next, 0) << "1: kept by another window, 2: not resumed, 3: not told why";
    ::chmod(dataName.constData(), 0755);
}

} // namespace
} // namespace sudoku::io
