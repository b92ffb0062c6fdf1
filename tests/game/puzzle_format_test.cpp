// Puzzle files on disk: only regular files are read or replaced, and
// nothing waits on a FIFO or a device.
#include "game/puzzle_format.h"

#include <gtest/gtest.h>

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

class PuzzleFormatTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "puzzle_format.XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string path(const std::string &name) const { return (dir / name).string(); }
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

    fs::path dir;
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
    TFileError error = feNone;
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

} // namespace
} // namespace sudoku::test
