// The keeper's writer: snapshots handed over faster than they are written
// end with the newest on disk, and a second keeper of the folder keeps
// nothing.
#include "io/game_keeper.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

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

} // namespace
} // namespace sudoku::io
