#include "io/puzzle_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace sudoku::io {
namespace {

class TPathDialogs : public TFileDialogs {
public:
    QString chooseSaveFile(const TDialogSettings &settings) override
    {
        last = settings;
        return answer;
    }
    QString chooseOpenFile(const TDialogSettings &settings) override
    {
        last = settings;
        return answer;
    }
    QString answer;
    TDialogSettings last;
};

class PuzzleFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        clearCells(board);
    }
    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }
    void writeBytes(const QString &file, const QByteArray &bytes)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray readBytes(const QString &file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    TBoard board;
    TPathDialogs dialogs;
    TPuzzleFiles files{{QStringLiteral("/opt/sudoku/sudoku-melvane")}};
};

TEST_F(PuzzleFileTest, EntriesRunDownTheColumns)
{
    board.cell(1) = {ckOriginal, 5, 0};  // column 1, row 1
    board.cell(19) = {ckPlayer, 3, 0};   // column 1, row 3
    board.cell(2) = {ckOpen, 8, 0};      // column 2, row 1: a digit of the solve command
    const TGameRecord record = recordFromBoard(board);
    EXPECT_EQ(record[0].digit, 5);
    EXPECT_EQ(record[0].original, 1);
    EXPECT_EQ(record[1].digit, 0);
    EXPECT_EQ(record[2].digit, 3);
    EXPECT_EQ(record[2].original, 0);
    EXPECT_EQ(record[9].digit, 8); // bytes 18 and 19
    EXPECT_EQ(record[9].original, 0);
}

TEST_F(PuzzleFileTest, ReadingAnEntrySetsTheKind)
{
    TGameRecord record{};
    record[0] = {0, 1}; // digit 0 with flag 1: an open empty cell
    record[1] = {7, 2}; // any flag but 0: a given
    record[2] = {4, 0};
    boardFromRecord(record, board);
    EXPECT_EQ(board.cell(1).kind, ckOpen);
    EXPECT_EQ(board.cell(1).digit, 0);
    EXPECT_EQ(board.cell(10).kind, ckOriginal);
    EXPECT_EQ(board.cell(10).digit, 7);
    EXPECT_EQ(board.cell(19).kind, ckPlayer);
}

TEST_F(PuzzleFileTest, SaveThenOpenRestoresDigitsAndKinds)
{
    board.cell(1) = {ckOriginal, 5, 0};
    board.cell(50) = {ckPlayer, 9, 0};
    board.cell(81) = {ckOpen, 2, 0};
    dialogs.answer = path("round.sdk");
    ASSERT_EQ(files.savePuzzle(board, dialogs), frDone);
    EXPECT_EQ(files.lastFileName(), QStringLiteral("round.sdk"));
    EXPECT_EQ(readBytes(dialogs.answer).size(), recordSize);

    TBoard read;
    clearCells(read);
    ASSERT_EQ(files.openPuzzle(read, dialogs), frDone);
    EXPECT_EQ(read.cell(1).kind, ckOriginal);
    EXPECT_EQ(read.cell(50).kind, ckPlayer);
    EXPECT_EQ(read.cell(81).kind, ckPlayer) << "solve digits come back as player digits";
    EXPECT_EQ(read.cell(81).digit, 2);
}

TEST_F(PuzzleFileTest, DialogSettings)
{
    dialogs.answer.clear();
    EXPECT_EQ(files.savePuzzle(board, dialogs), frCancelled);
    EXPECT_EQ(dialogs.last.title, QStringLiteral("spel opslaan"));
    EXPECT_EQ(dialogs.last.filter, QStringLiteral("SUDOKU file (*sdk)"));
    EXPECT_EQ(dialogs.last.defaultExtension, QStringLiteral("sdk"));
    EXPECT_EQ(dialogs.last.initialFolder, QStringLiteral("/opt/sudoku/sudoku-melvane"));
    EXPECT_EQ(files.openPuzzle(board, dialogs), frCancelled);
    EXPECT_EQ(dialogs.last.title, QStringLiteral("spel openen"));
    EXPECT_TRUE(dialogs.last.defaultExtension.isEmpty());
}

// Once a puzzle came from a file, its folder is where the save dialog opens.
TEST_F(PuzzleFileTest, SaveDialogOpensInThePuzzlesFolder)
{
    ASSERT_TRUE(QDir().mkpath(path("puzzles")));
    writeBytes(path("puzzles/start.sdk"), QByteArray(162, '\0'));
    TPuzzleFiles started({QStringLiteral("/opt/sudoku/sudoku-melvane"), path("puzzles/start.sdk")});
    ASSERT_TRUE(started.loadCommandLinePuzzle(board));
    dialogs.answer.clear();
    started.savePuzzle(board, dialogs);
    EXPECT_EQ(dialogs.last.initialFolder, path("puzzles"));

    dialogs.answer = path("opened.sdk");
    writeBytes(dialogs.answer, QByteArray(162, '\0'));
    ASSERT_EQ(files.openPuzzle(board, dialogs), frDone);
    dialogs.answer.clear();
    files.savePuzzle(board, dialogs);
    EXPECT_EQ(dialogs.last.initialFolder, dir.path());
}

// The open dialog never starts in the program's folder: before any file in
// the documents folder, then where the last puzzle was opened or saved.
TEST_F(PuzzleFileTest, OpenDialogStartsWhereThePuzzlesAre)
{
    dialogs.answer.clear();
    files.openPuzzle(board, dialogs);
    EXPECT_EQ(dialogs.last.initialFolder, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));

    ASSERT_TRUE(QDir().mkpath(path("saved")));
    dialogs.answer = path("saved/round.sdk");
    ASSERT_EQ(files.savePuzzle(board, dialogs), frDone);
    dialogs.answer.clear();
    files.openPuzzle(board, dialogs);
    EXPECT_EQ(dialogs.last.initialFolder, path("saved"));

    ASSERT_TRUE(QDir().mkpath(path("opened")));
    writeBytes(path("opened/start.sdk"), QByteArray(162, '\0'));
    TPuzzleFiles started({QStringLiteral("/opt/sudoku/sudoku-melvane"), path("opened/start.sdk")});
    ASSERT_TRUE(started.loadCommandLinePuzzle(board));
    started.openPuzzle(board, dialogs);
    EXPECT_EQ(dialogs.last.initialFolder, path("opened"));

    // a picture chosen: the next open starts beside it
    QString picture;
    dialogs.answer = path("saved/photo.jpg");
    ASSERT_EQ(started.openPuzzle(board, dialogs, nullptr, &picture), frPicture);
    dialogs.answer.clear();
    started.openPuzzle(board, dialogs, nullptr, &picture);
    EXPECT_EQ(dialogs.last.initialFolder, path("saved"));
}

// The open dialog's first filter shows all it can open; the puzzle file's
// own filter follows it.
TEST_F(PuzzleFileTest, OpenDialogFiltersAllFirst)
{
    dialogs.answer.clear();
    QString picture;
    files.openPuzzle(board, dialogs, nullptr, &picture);
    const QStringList filters = dialogs.last.filter.split(QStringLiteral(";;"));
    ASSERT_EQ(filters.size(), 4);
    EXPECT_TRUE(filters[0].startsWith(QStringLiteral("all puzzles and pictures (*.sdk "))) << filters[0].toStdString();
    for (const char *pattern : {"*.sdm", "*.opensudoku", "*.png", "*.jpg", "*.webp"})
        EXPECT_TRUE(filters[0].contains(QLatin1String(pattern))) << pattern;
    EXPECT_EQ(filters[1], QStringLiteral("SUDOKU file (*sdk)"));
    EXPECT_TRUE(filters[2].startsWith(QStringLiteral("puzzle collections")));
    EXPECT_TRUE(filters[3].startsWith(QStringLiteral("pictures of a puzzle")));
    files.openPuzzle(board, dialogs);
    EXPECT_TRUE(dialogs.last.filter.startsWith(QStringLiteral("all puzzles (*.sdk "))) << dialogs.last.filter.toStdString();
}

// The window saves under the tool's rules: a file nobody may write is
// refused and kept, and a link that points nowhere yet stays a link.
TEST_F(PuzzleFileTest, SaveRefusesAReadOnlyFileAndWritesThroughALink)
{
    const QString readOnly = path("readonly.sdk");
    writeBytes(readOnly, QByteArray(162, '\0'));
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    board.cell(1) = {ckOriginal, 3, 0};
    dialogs.answer = readOnly;
    EXPECT_EQ(files.savePuzzle(board, dialogs), frFailed);
    EXPECT_EQ(readBytes(readOnly), QByteArray(162, '\0'));

    ASSERT_TRUE(QFile::link(QStringLiteral("made.sdk"), path("link.sdk")));
    dialogs.answer = path("link.sdk");
    ASSERT_EQ(files.savePuzzle(board, dialogs), frDone);
    EXPECT_TRUE(QFileInfo(path("link.sdk")).isSymLink());
    EXPECT_EQ(readBytes(path("made.sdk")).size(), recordSize);
}

TEST_F(PuzzleFileTest, SavedFileIsAlways162BytesAlsoOverALongerFile)
{
    dialogs.answer = path("long.sdk");
    writeBytes(dialogs.answer, QByteArray(500, '\x01'));
    ASSERT_EQ(files.savePuzzle(board, dialogs), frDone);
    EXPECT_EQ(readBytes(dialogs.answer), QByteArray(162, '\0'));
}

TEST_F(PuzzleFileTest, FilesThatOpenAndFilesThatDoNot)
{
    QByteArray valid(162, '\0');
    valid[0] = 5;
    valid[1] = 1;
    const struct {
        const char *name;
        QByteArray bytes;
        TFileResult result;
    } cases[] = {
        {"zeros.sdk", QByteArray(162, '\0'), frDone},
        {"longer.sdk", valid + QByteArray(38, '\x07'), frDone},
        {"short.sdk", QByteArray(161, '\0'), frFailed},
        {"empty.sdk", QByteArray(), frFailed},
        {"digit10.sdk", QByteArray(160, '\0') + QByteArray("\x0a\x00", 2), frFailed},
        {"text.sdk", QByteArray(162, 'x'), frFailed},
    };
    for (const auto &c : cases) {
        writeBytes(path(c.name), c.bytes);
        TBoard before;
        clearCells(before);
        before.cell(40) = {ckPlayer, 4, 0};
        TBoard b = before;
        dialogs.answer = path(c.name);
        EXPECT_EQ(files.openPuzzle(b, dialogs), c.result) << c.name;
        if (c.result == frFailed) {
            EXPECT_EQ(b, before) << c.name << ": the board stays as it was";
        }
        EXPECT_EQ(files.lastFileName(), QString::fromLatin1(c.name));
    }
    dialogs.answer = path("missing.sdk");
    EXPECT_EQ(files.openPuzzle(board, dialogs), frFailed);
}

TEST_F(PuzzleFileTest, ReadOnlyFileOpens)
{
    const QString file = path("readonly.sdk");
    writeBytes(file, QByteArray(162, '\0'));
    QFile::setPermissions(file, QFileDevice::ReadOwner);
    dialogs.answer = file;
    EXPECT_EQ(files.openPuzzle(board, dialogs), frDone);
}

// Root writes into read-only folders, so root tries the save as nobody.
TEST_F(PuzzleFileTest, FailedSaveLeavesTheOldFileByteForByte)
{
    const QString folder = path("locked");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString file = folder + QStringLiteral("/kept.sdk");
    QByteArray old(162, '\0');
    old[0] = 9;
    old[1] = 1;
    writeBytes(file, old);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    board.cell(1) = {ckOriginal, 3, 0};
    dialogs.answer = file;
    if (geteuid() == 0) {
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                              | QFileDevice::ExeOwner | QFileDevice::ExeOther);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const bool dropped = setgid(65534) == 0 && setuid(65534) == 0;
            _exit(dropped && files.savePuzzle(board, dialogs) == frFailed ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the save failed as nobody";
    } else {
        EXPECT_EQ(files.savePuzzle(board, dialogs), frFailed);
    }
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(readBytes(file), old);
}

// A write that fails half way, as on a full disk: the file size limit stops
// the write after 100 bytes, for root as for anyone.
TEST_F(PuzzleFileTest, WriteFailingHalfWayLeavesTheOldFileByteForByte)
{
    const QString file = path("kept.sdk");
    QByteArray old(162, '\0');
    old[0] = 9;
    old[1] = 1;
    writeBytes(file, old);
    board.cell(1) = {ckOriginal, 3, 0};
    dialogs.answer = file;

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    limited.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const TFileResult result = files.savePuzzle(board, dialogs);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(result, frFailed);
    EXPECT_EQ(readBytes(file), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("kept.sdk")})
        << "no temporary file is left behind";
}

TEST_F(PuzzleFileTest, OpenAndSaveLeaveAFifoAlone)
{
    const QString fifo = path("fifo.sdk");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const TBoard before = board;
    for (const QString &name : {fifo, QStringLiteral("/dev/zero")}) {
        dialogs.answer = name;
        EXPECT_EQ(files.openPuzzle(board, dialogs), frFailed) << name.toStdString();
        EXPECT_EQ(board, before);
    }
    board.cell(1) = {ckOriginal, 3, 0};
    dialogs.answer = fifo;
    EXPECT_EQ(files.savePuzzle(board, dialogs), frFailed);
    struct stat st {};
    ASSERT_EQ(lstat(QFile::encodeName(fifo).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "the FIFO is not replaced by a file";
}

TEST_F(PuzzleFileTest, SaveIntoAMissingFolderFails)
{
    dialogs.answer = path("gone/puzzle.sdk");
    EXPECT_EQ(files.savePuzzle(board, dialogs), frFailed);
    EXPECT_EQ(files.lastFileName(), QStringLiteral("puzzle.sdk"));
}

TEST_F(PuzzleFileTest, CommandLineLoad)
{
    QByteArray bytes(162, '\0');
    bytes[18] = 6; // column 2, row 1
    bytes[19] = 1;
    writeBytes(path("start.sdk"), bytes);

    TPuzzleFiles none({QStringLiteral("prog")});
    EXPECT_FALSE(none.loadCommandLinePuzzle(board));
    TPuzzleFiles emptyName({QStringLiteral("prog"), QString()});
    EXPECT_FALSE(emptyName.loadCommandLinePuzzle(board));

    TPuzzleFiles good({QStringLiteral("prog"), path("start.sdk")});
    EXPECT_TRUE(good.loadCommandLinePuzzle(board));
    EXPECT_EQ(board.cell(2), (TCell{ckOriginal, 6, allOptions}));
    EXPECT_EQ(good.lastFileName(), QStringLiteral("start.sdk"));

    writeBytes(path("short.sdk"), QByteArray(100, '\0'));
    ASSERT_EQ(mkfifo(QFile::encodeName(path("fifo.sdk")).constData(), 0600), 0);
    for (const char *bad : {"short.sdk", "missing.sdk", "fifo.sdk", "/dev/null"}) {
        TPuzzleFiles files({QStringLiteral("prog"), bad[0] == '/' ? QString::fromLatin1(bad) : path(bad)});
        const TBoard before = board;
        EXPECT_THROW(files.loadCommandLinePuzzle(board), TPuzzleFileError) << bad;
        EXPECT_EQ(board, before);
        EXPECT_TRUE(files.lastFileName().isEmpty());
    }
}

// Any file but a puzzle file is read as a text collection: open and the
// command line take its first puzzle and hand over all of them.
TEST_F(PuzzleFileTest, TextCollections)
{
    const QByteArray first = "5" + QByteArray(80, '.');
    writeBytes(path("two.txt"), first + "\n# a comment\n" + QByteArray(80, '.') + "7\n");
    writeBytes(path("record.sdk"), QByteArray(162, '\0'));
    writeBytes(path("bad.txt"), "# nothing but\n12345678\n");
    const struct {
        const char *name;
        std::size_t puzzles; // 0: refused
        const char *reason;
    } cases[] = {
        {"two.txt", 2, ""},
        {"record.sdk", 1, ""},
        {"bad.txt", 0, "line 2: not a puzzle (a line of 8 characters, not 81)"},
        {"missing.txt", 0, "no such file"},
    };
    for (const auto &c : cases) {
        std::vector<TBoard> opened, started;
        TBoard board1 = board, board2 = board;
        dialogs.answer = path(c.name);
        EXPECT_EQ(files.openPuzzle(board1, dialogs, &opened), c.puzzles ? frDone : frFailed) << c.name;
        TPuzzleFiles commandLine({QStringLiteral("prog"), path(c.name)});
        if (c.puzzles == 0) {
            EXPECT_EQ(board1, board) << c.name;
            try {
                commandLine.loadCommandLinePuzzle(board2, &started);
                ADD_FAILURE() << c.name << " was read";
            } catch (const TPuzzleFileError &error) {
                EXPECT_TRUE(std::string(error.what()).ends_with(std::string(c.reason) + ".")) << error.what();
            }
            continue;
        }
        EXPECT_TRUE(commandLine.loadCommandLinePuzzle(board2, &started)) << c.name;
        ASSERT_EQ(opened.size(), c.puzzles) << c.name;
        EXPECT_EQ(started.size(), c.puzzles) << c.name;
        EXPECT_EQ(board1, opened.front()) << c.name;
        EXPECT_EQ(commandLine.lastFilePath(), path(c.name));
    }
    dialogs.answer = path("two.txt");
    ASSERT_EQ(files.openPuzzle(board, dialogs), frDone);
    EXPECT_EQ(board.cell(1).digit, 5);
    EXPECT_TRUE(dialogs.last.filter.contains(QStringLiteral(";;SUDOKU file (*sdk);;")));
}

} // namespace
} // namespace sudoku::io
