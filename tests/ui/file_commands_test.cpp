// "open", "save" and the puzzle named on the command line, against the real
// window with the file dialogs answered by a path.
#include "window_fixture.h"

#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace sudoku::ui::test {
namespace {

// Each test gets a fixture of its own, so files written by one are not there for the next. A test
// puts its file in the folder, sets the dialog's answer before the click, then reads the window
// and the game.
class FileCommandsTest : public WindowTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        WindowTest::SetUp();
    }
    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }
    // The file is closed when f goes out of scope, so the bytes are on disk before the window
    // reads them. A failed open ends only this helper, not the calling test.
    void writeBytes(const QString &file, const QByteArray &bytes)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Two bytes a cell, digit then given flag, 81 * 2 = 162. The record runs down the columns
    // while cells are numbered along the rows: bytes[4] starts the third pair, column 1 row 3,
    // which is cell 2 * 9 + 1 = 19.
    QByteArray puzzleBytes()
    {
        QByteArray bytes(162, '\0');
        bytes[0] = 5; // a given 5 in cell 1
        bytes[1] = 1;
        bytes[4] = 3; // a player's 3 in cell 19
        return bytes;
    }
    // Removes the folder with its contents when the fixture is destroyed.
    QTemporaryDir dir;
};

TEST_F(FileCommandsTest, OpenSwitchesToPlayAndNamesTheFile)
{
    writeBytes(path("one.sdk"), puzzleBytes());
    dialogs->openAnswer = path("one.sdk");
    // Starts from another solve state, so that ssStart below shows that opening resets it.
    editGame([](TGameState &g) { g.solveState = ssFound; });
    clickButton(w().openBtn);
    EXPECT_EQ(w().game().mode(), mdPlay);
    EXPECT_EQ(w().status(), QStringLiteral("opened : one.sdk"));
    EXPECT_EQ(w().windowTitle(), QStringLiteral("Sudoku-Melvane : one.sdk"));
    EXPECT_EQ(w().game().solveState(), ssStart);
    EXPECT_EQ(w().game().cursor(), 1);
    EXPECT_EQ(w().game().board().cell(1), (TCell{ckOriginal, 5, optionBit(5)}));
    EXPECT_EQ(w().game().board().cell(19).kind, ckPlayer);
    // Cell 2 shares its box with both cell 1 and cell 19, so it loses 5 and 3.
    EXPECT_EQ(w().game().board().cell(2).options, allOptions & ~(optionBit(5) | optionBit(3)));
}

TEST_F(FileCommandsTest, ZeroFileOpensAsAnEmptyBoardWithAllOptions)
{
    writeBytes(path("zeros.sdk"), QByteArray(162, '\0'));
    // A digit on the board beforehand shows that the file replaces the old cells rather than
    // adding to them.
    w().enterDigit(40, 4);
    dialogs->openAnswer = path("zeros.sdk");
    clickButton(w().openBtn);
    for (int n = 1; n <= 81; ++n)
        ASSERT_EQ(w().game().board().cell(n), (TCell{ckOpen, 0, allOptions})) << n;
    EXPECT_EQ(w().game().mode(), mdPlay);
}

TEST_F(FileCommandsTest, UnreadableFileGivesReadErrorAndKeepsTheBoard)
{
    // One byte short of a record; the next file has the right length, but its bytes are 11, which
    // is no digit.
    writeBytes(path("short.sdk"), QByteArray(161, '\0'));
    writeBytes(path("bad.sdk"), QByteArray(162, '\x0b'));
    // a FIFO or a device would hold the window forever if it were opened
    ASSERT_EQ(mkfifo(QFile::encodeName(path("fifo.sdk")).constData(), 0600), 0);
    for (const char *name : {"short.sdk", "bad.sdk", "missing.sdk", "fifo.sdk", "/dev/null"}) {
        w().enterDigit(40, 4);
        editGame([](TGameState &g) { g.board.cell(41).options = optionBit(1); }); // an edit, lost to the recompute
        // Taken after the edits, so the check below sees only what the failed open does to the
        // mode.
        const TByte mode = w().game().mode();
        dialogs->openAnswer = name[0] == '/' ? QString::fromLatin1(name) : path(name);
        clickButton(w().openBtn);
        EXPECT_EQ(w().status(), QStringLiteral("read error")) << name;
        EXPECT_EQ(w().windowTitle(), QStringLiteral("Sudoku-Melvane : "));
        EXPECT_EQ(w().game().board().cell(40).digit, 4);
        EXPECT_NE(w().game().board().cell(41).options, optionBit(1)) << "options are recomputed";
        EXPECT_EQ(w().game().mode(), mode);
    }
}

TEST_F(FileCommandsTest, CancelledOpenRecomputesOptionsOnly)
{
    editGame([](TGameState &g) { g.board.cell(41).options = optionBit(1); });
    w().setStatus(QStringLiteral("before"));
    // An empty answer stands for a cancelled dialog.
    dialogs->openAnswer.clear();
    clickButton(w().openBtn);
    // The board is empty, so recomputing gives cell 41 its full set back.
    EXPECT_EQ(w().game().board().cell(41).options, allOptions);
    EXPECT_TRUE(w().status().isEmpty());
    EXPECT_EQ(w().game().mode(), mdNewGame);
}

TEST_F(FileCommandsTest, SaveWritesTheRecordAndNamesTheFile)
{
    // Entered while the game is still in mdNewGame, so the digit is saved as a given, with flag 1.
    w().enterDigit(1, 5);
    dialogs->saveAnswer = path("saved.sdk");
    clickButton(w().saveBtn);
    EXPECT_EQ(w().status(), QStringLiteral("saved : saved.sdk"));
    EXPECT_EQ(w().windowTitle(), QStringLiteral("Sudoku-Melvane : saved.sdk"));
    QFile f(path("saved.sdk"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // Must stop the test on a wrong size, since the bytes are indexed next.
    ASSERT_EQ(bytes.size(), 162);
    EXPECT_EQ(bytes[0], 5);
    EXPECT_EQ(bytes[1], 1);
}

TEST_F(FileCommandsTest, CancelledSaveLeavesTheStatusLineEmpty)
{
    dialogs->saveAnswer.clear();
    clickButton(w().saveBtn);
    EXPECT_TRUE(w().status().isEmpty());
    // Shows that the click did reach the dialog, so the empty status comes from the cancel.
    EXPECT_EQ(dialogs->asked, 1);
}

TEST_F(FileCommandsTest, FailedSaveSaysSoAndKeepsTheTitle)
{
    // The parent folders do not exist, so the file cannot be created.
    dialogs->saveAnswer = path("no/such/folder/x.sdk");
    clickButton(w().saveBtn);
    EXPECT_EQ(w().status(), QStringLiteral("saving failed"));
    EXPECT_EQ(w().windowTitle(), QStringLiteral("Sudoku-Melvane : "));
}

TEST_F(FileCommandsTest, RefusedInAnalyseMode)
{
    w().game().setMode(mdAnalyse);
    for (QWidget *button : {static_cast<QWidget *>(w().openBtn), static_cast<QWidget *>(w().saveBtn)}) {
        clickButton(button);
        EXPECT_EQ(w().status(), QStringLiteral("exit analyse mode"));
    }
    // The refusal comes before a dialog is shown.
    EXPECT_EQ(dialogs->asked, 0);
}

TEST_F(FileCommandsTest, StartUpWithAGoodFile)
{
    writeBytes(path("start.sdk"), puzzleBytes());
    open({path("start.sdk")});
    EXPECT_EQ(w().windowTitle(), QStringLiteral("Sudoku-Melvane : start.sdk"));
    EXPECT_EQ(w().status(), QStringLiteral("welcome at the Sudoku-Melvane : "));
    // Unlike the open button, a file given at start-up leaves the mode at mdNewGame and keeps the
    // welcome text.
    EXPECT_EQ(w().game().mode(), mdNewGame);
    EXPECT_EQ(w().game().cursor(), 1);
    EXPECT_EQ(w().game().board().cell(1), (TCell{ckOriginal, 5, optionBit(5)}));
    EXPECT_EQ(w().game().board().cell(2).options, allOptions & ~(optionBit(5) | optionBit(3)));
}

TEST_F(FileCommandsTest, StartUpWithAnUnreadableFileReportsItWithoutBlocking)
{
    writeBytes(path("short.sdk"), QByteArray(20, '\0'));
    ASSERT_EQ(mkfifo(QFile::encodeName(path("fifo.sdk")).constData(), 0600), 0);
    for (const char *name : {"short.sdk", "missing.sdk", "fifo.sdk", "/dev/null"}) {
        open({name[0] == '/' ? QString::fromLatin1(name) : path(name)});
        EXPECT_EQ(w().windowTitle(), QStringLiteral("Soduko Melvane")) << name;
        EXPECT_EQ(w().status(), QStringLiteral("welcome at the Sudoku-Melvane : "));
        EXPECT_EQ(w().game().mode(), mdNewGame);
        // No cell is selected here, whereas a good file puts the cursor on cell 1.
        EXPECT_EQ(w().game().cursor(), 0);
        for (int n = 1; n <= 81; ++n)
            ASSERT_EQ(w().game().board().cell(n), (TCell{ckOpen, 0, allOptions}));
        settle();
        // Looked up under the current window, as open gives each name a new one. Reaching this
        // line at all shows that the message did not hold up the start.
        auto *box = w().findChild<QMessageBox *>();
        ASSERT_NE(box, nullptr) << name;
        EXPECT_TRUE(box->isVisible());
        EXPECT_TRUE(box->text().contains(QString::fromLatin1(name)));
        // These two exist but are not regular files, so the message must give that reason as well
        // as the name.
        if (QString::fromLatin1(name).startsWith(QStringLiteral("fifo")) || name[0] == '/') {
            EXPECT_TRUE(box->text().contains(QStringLiteral("not a regular file")))
                << box->text().toStdString();
        }
        box->close();
    }
}

} // namespace
} // namespace sudoku::ui::test
