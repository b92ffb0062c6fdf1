// Puzzle files on disk: only regular files are read or replaced, and
// nothing waits on a FIFO or a device.
#include "game/puzzle_format.h"
#include "tests/temp_folder_test.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace sudoku::test {
namespace {

namespace fs = std::filesystem;

class PuzzleFormatTest : public TTempFolderTest {
protected:
    std::string write(const std::string &name, const std::string &bytes) const
    {
        std::ofstream(path(name), std::ios::binary) << bytes;
        return path(name);
    }
    std::string fifo(const std::string &name) const
    {
        EXPECT_EQ(::mkfifo(path(name).c_str(), 0600), 0);
        return path(name);
    }
    // A character device like /dev/null, made here so that nothing outside
    // the test folder is at stake; only root may make one, others get a FIFO.
    std::string device(const std::string &name) const
    {
        if (::mknod(path(name).c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0)
            return path(name);
        return fifo(name);
    }
    static std::string record(char firstDigit)
    {
        std::string bytes(recordSize, '\0');
        bytes[0] = firstDigit;
        bytes[1] = 1;
        return bytes;
    }
    static bool isFifoOrDevice(const std::string &p)
    {
        struct stat st {};
        return ::lstat(p.c_str(), &st) == 0 && (S_ISFIFO(st.st_mode) || S_ISCHR(st.st_mode));
    }
};

TEST_F(PuzzleFormatTest, ReadingRefusesWhatIsNoRegularFile)
{
    const std::string good = write("good.sdk", record(5) + "tail");
    fs::create_symlink(good, path("link.sdk"));
    struct TCase {
        std::string path;
        TFileError error;
    } cases[] = {
        {good, feNone},
        {path("link.sdk"), feNone}, // a link to a puzzle is that puzzle
        {write("short.sdk", std::string(161, '\0')), feTooShort},
        {write("digit.sdk", std::string(recordSize, '\x0a')), feNotPuzzle},
        {path("missing.sdk"), feMissing},
        {fifo("fifo.sdk"), feNotRegular},
        {device("null.sdk"), feNotRegular},
        {"/dev/zero", feNotRegular},
        {dir.string(), feNotRegular},
    };
    for (const TCase &c : cases) {
        TGameRecord read{};
        EXPECT_EQ(readPuzzleFile(c.path, read), c.error) << c.path;
        if (c.error == feNone) {
            EXPECT_EQ(read[0].digit, 5) << c.path;
        }
    }
    EXPECT_EQ(fileErrorText(feNotRegular), "not a regular file");
    EXPECT_EQ(fileErrorText(fePermission), "permission denied");
    EXPECT_EQ(fileErrorText(feTooShort), "too short");
}

TEST_F(PuzzleFormatTest, OpenRegularFileGivesADescriptorOnlyForRegularFiles)
{
    TFileStatus error;
    const int fd = openRegularFile(write("lines.txt", "x\n"), error);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(error, feNone);
    ::close(fd);
    EXPECT_EQ(openRegularFile(fifo("lines"), error), -1);
    EXPECT_EQ(error, feNotRegular);
}

TEST_F(PuzzleFormatTest, SavingNeverReplacesAFifoOrADevice)
{
    TGameRecord rec{};
    rec[0] = {7, 1};
    for (const std::string &target : {fifo("fifo.sdk"), device("null.sdk")}) {
        EXPECT_EQ(checkSaveTarget(target), feNotRegular) << target;
        EXPECT_EQ(writePuzzleFile(target, rec), feNotRegular) << target;
        EXPECT_TRUE(isFifoOrDevice(target)) << target << " is left as it was";
    }
    EXPECT_EQ(checkSaveTarget("/dev/null"), feNotRegular);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2)
        << "no temporary file is left behind";
}

TEST_F(PuzzleFormatTest, SavingWritesTheRecordAndKeepsALinkALink)
{
    TGameRecord rec{};
    rec[0] = {7, 1};
    rec[80] = {3, 0};
    const std::string fresh = path("fresh.sdk");
    EXPECT_EQ(checkSaveTarget(fresh), feNone);
    ASSERT_EQ(writePuzzleFile(fresh, rec), feNone);
    TGameRecord back{};
    ASSERT_EQ(readPuzzleFile(fresh, back), feNone);
    EXPECT_EQ(back[0].digit, 7);
    EXPECT_EQ(back[80].digit, 3);
    EXPECT_EQ(fs::file_size(fresh), recordSize);

    const std::string target = write("target.sdk", record(1));
    fs::create_symlink(target, path("link.sdk"));
    ASSERT_EQ(writePuzzleFile(path("link.sdk"), rec), feNone);
    EXPECT_TRUE(fs::is_symlink(path("link.sdk")));
    ASSERT_EQ(readPuzzleFile(target, back), feNone);
    EXPECT_EQ(back[0].digit, 7) << "the file behind the link has the new puzzle";

    EXPECT_EQ(writePuzzleFile(path("gone/x.sdk"), rec), feMissing);
}

// A link whose file is not there yet: the file is made and the link stays.
TEST_F(PuzzleFormatTest, SavingThroughADanglingLinkMakesItsFile)
{
    TGameRecord rec{};
    rec[0] = {7, 1};
    fs::create_directory(path("puzzles"));
    fs::create_symlink("puzzles/new.sdk", path("relative.sdk"));
    fs::create_symlink("relative.sdk", path("chain.sdk"));
    ASSERT_EQ(writePuzzleFile(path("chain.sdk"), rec), feNone);
    EXPECT_TRUE(fs::is_symlink(path("chain.sdk")));
    EXPECT_TRUE(fs::is_symlink(path("relative.sdk")));
    TGameRecord back{};
    ASSERT_EQ(readPuzzleFile(path("puzzles/new.sdk"), back), feNone);
    EXPECT_EQ(back[0].digit, 7);
}

// Files that must not be replaced, and failures in the system's words.
TEST_F(PuzzleFormatTest, RefusedSavesSayWhy)
{
    TGameRecord rec{};
    const std::string readOnly = write("readonly.sdk", record(4));
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::create_symlink(path("b.sdk"), path("a.sdk"));
    fs::create_symlink(path("a.sdk"), path("b.sdk"));
    const struct {
        std::string path;
        TFileError error;
        std::string text;
    } cases[] = {
        // nobody may write it: refused to its owner and to root alike
        {readOnly, feReadOnly, "read-only file"},
        {path("a.sdk"), feSystem, "too many levels of symbolic links"},
    };
    for (const auto &c : cases) {
        const TFileStatus status = writePuzzleFile(c.path, rec);
        EXPECT_EQ(status, c.error) << c.path;
        EXPECT_EQ(fileErrorText(status), c.text) << c.path;
    }
    TGameRecord back{};
    ASSERT_EQ(readPuzzleFile(readOnly, back), feNone);
    EXPECT_EQ(back[0].digit, 4) << "the read-only file is left as it was";
    EXPECT_TRUE(fs::is_symlink(path("a.sdk")));

    EXPECT_EQ(fileErrorText({feSystem, ENOSPC}), "no space left on device");
    EXPECT_EQ(fileErrorText({feSystem, EROFS}), "read-only file system");
    EXPECT_EQ(fileErrorText({feSystem, EIO}), "input/output error");
}

TEST(PuzzleFileName, EndsInSdkInAnyCase)
{
    for (const char *name : {"a.sdk", "A.SDK", "dir/b.Sdk", ".sdk"})
        EXPECT_TRUE(isPuzzleFileName(name)) << name;
    for (const char *name : {"a.sdk.txt", "sdk", "a_sdk", "a.sd", ""})
        EXPECT_FALSE(isPuzzleFileName(name)) << name;
}

// Every loader of a puzzle file gives the same board: digits, kinds and the
// options worked out from the digits, nothing of what the board held before.
TEST_F(PuzzleFormatTest, LoadingGivesTheBoardWithItsOptions)
{
    std::string bytes(recordSize, '\0');
    bytes[0] = 5; // column 1, row 1: a given
    bytes[1] = 1;
    bytes[20] = 3; // column 2, row 2: a player's digit
    TBoard board;
    clearCells(board);
    board.cell(81) = {ckPlayer, 9, 0};
    const TBoard before = board;
    EXPECT_EQ(loadPuzzleFile(write("short.sdk", bytes.substr(1)), board), feTooShort);
    EXPECT_EQ(board, before);
    ASSERT_EQ(loadPuzzleFile(write("p.sdk", bytes), board), feNone);
    EXPECT_EQ(board.cell(1), (TCell{ckOriginal, 5, optionBit(5)}));
    EXPECT_EQ(board.cell(11), (TCell{ckPlayer, 3, optionBit(3)}));
    EXPECT_EQ(board.cell(81), (TCell{ckOpen, 0, allOptions}));
    EXPECT_EQ(board.cell(2).options, TOptionSet(allOptions & ~optionBit(5) & ~optionBit(3)));
    TBoard fromBytes;
    ASSERT_TRUE(boardFromPuzzleBytes(bytes + "tail", fromBytes));
    EXPECT_EQ(fromBytes, board);
    EXPECT_FALSE(boardFromPuzzleBytes(std::string(recordSize, '\x0a'), fromBytes));
}

} // namespace
} // namespace sudoku::test
