// Paste, copy and drop through the offscreen platform's real clipboard.
#include "window_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <sys/stat.h>

namespace sudoku::ui::test {
namespace {

// The 81 cells row by row, with a dot for an open one. Rows 1 and 4 are both open in columns 4 and
// 5, and 6 and 7 fit there either way round, so this puzzle has two solutions and still has to
// load.
const QString line =
    QStringLiteral("534..8912672195348198342567859..1423426853791713924856961537284287419635345286179");

class PuzzleExchangeTest : public WindowTest {
protected:
    // Goes through the clipboard and the Ctrl+V key press, so the shortcut is exercised along with
    // the reading of the text.
    void paste(const QString &text)
    {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(form.get(), Qt::Key_V, Qt::ControlModifier);
    }
    void drop(const QString &path) { dropFile(path); }
    // Holds only after `line` has been loaded from a source that puts no file name in the title; a
    // named file needs its own title check.
    void expectLoaded()
    {
        EXPECT_EQ(w().game().mode(), mdPlay);
        // Cells count from 1, so this is the first character of `line`. A given's options hold
        // just its own digit's bit.
        EXPECT_EQ(w().game().board().cell(1), (TCell{ckOriginal, 5, optionBit(5)}));
        EXPECT_EQ(w().game().board().cell(4).kind, ckOpen);
        // Row 1 already has 5 3 4 8 9 1 2, which leaves 6 and 7; column 4 and the box rule out
        // neither.
        EXPECT_EQ(w().game().board().cell(4).options, optionBit(6) | optionBit(7));
        EXPECT_EQ(w().game().solveState(), ssStart);
        EXPECT_EQ(w().windowTitle(), QStringLiteral("Sudoku-Melvane : "));
    }
};

TEST_F(PuzzleExchangeTest, PasteALineLoadsItForPlay)
{
    // ssFound differs from the ssStart that expectLoaded() wants, so the load itself has to reset
    // the solve state.
    editGame([](TGameState &g) { g.solveState = ssFound; });
    paste(line);
    expectLoaded();
    EXPECT_EQ(w().status(), QStringLiteral("pasted"));
}

TEST_F(PuzzleExchangeTest, PasteAGridDrawing)
{
    QString grid;
    for (int r = 0; r < 9; ++r) {
        const QString row = line.mid(9 * r, 9);
        // The first row becomes "| 5 3 4 | . . 8 | 9 1 2 |", so the reader has to skip bars and
        // spaces but keep dots as cells.
        grid += QStringLiteral("| %1 %2 %3 | %4 %5 %6 | %7 %8 %9 |\n")
                    .arg(row[0]).arg(row[1]).arg(row[2]).arg(row[3]).arg(row[4]).arg(row[5])
                    .arg(row[6]).arg(row[7]).arg(row[8]);
        // True for r = 2, 5 and 8: a rule follows each band of three rows, the last one included,
        // and none stands on top.
        if (r % 3 == 2)
            grid += QStringLiteral("-------------------------\n");
    }
    paste(grid);
    expectLoaded();
}

TEST_F(PuzzleExchangeTest, AnythingElseLeavesTheBoard)
{
    // With a digit already entered, a board that was wiped by a refused paste would differ from
    // `before`.
    w().enterDigit(40, 3);
    const TBoard before = w().game().board();
    // The middle two are near misses of 80 and 82 cells: they must be refused whole, not padded or
    // cut to 81.
    for (const QString &text : {QStringLiteral("hello"), line.left(80), line + QStringLiteral("1"), QString()}) {
        paste(text);
        EXPECT_EQ(w().status(), QStringLiteral("no puzzle on the clipboard"));
        EXPECT_EQ(w().game().board(), before);
        EXPECT_EQ(w().game().mode(), mdNewGame);
    }
}

TEST_F(PuzzleExchangeTest, RefusedInAnalyseMode)
{
    w().game().setMode(mdAnalyse);
    paste(line);
    EXPECT_EQ(w().status(), QStringLiteral("exit analyse mode"));
    EXPECT_EQ(w().game().board().cell(1).digit, 0);
}

TEST_F(PuzzleExchangeTest, CopyGivesTheGivensAsOneLine)
{
    paste(line);
    w().setCursor(4);
    QTest::keyClick(form.get(), '6'); // a player's digit is not copied
    QTest::keyClick(form.get(), Qt::Key_C, Qt::ControlModifier);
    // Were the player's 6 copied, it would stand in place of the dot at index 3.
    EXPECT_EQ(QApplication::clipboard()->text(), line);
    EXPECT_EQ(w().status(), QStringLiteral("copied"));
}

TEST_F(PuzzleExchangeTest, PlainVAndCDoNothing)
{
    QApplication::clipboard()->setText(line);
    // A marker text: a handler that reacted to the bare key with a message would overwrite it.
    w().setStatus(QStringLiteral("kept"));
    QTest::keyClick(form.get(), Qt::Key_V);
    QTest::keyClick(form.get(), Qt::Key_C);
    EXPECT_EQ(w().status(), QStringLiteral("kept"));
    EXPECT_EQ(w().game().board().cell(1).digit, 0);
}

TEST_F(PuzzleExchangeTest, DroppedFiles)
{
    QTemporaryDir dir;
    // The file is closed when f goes out of scope, so its bytes are written out before drop() gets
    // the path.
    auto write = [&](const char *name, const QByteArray &bytes) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    };
    QByteArray nineLines;
    for (int r = 0; r < 9; ++r)
        nineLines += line.mid(9 * r, 9).toLatin1() + "\n";
    // Plain text in a file is handled like a paste: the status says "pasted" and the title stays
    // without a file name.
    drop(write("puzzle.txt", nineLines));
    expectLoaded();
    EXPECT_EQ(w().status(), QStringLiteral("pasted"));

    // Cell 1 holds a 5 from the drop above; clearing it makes the later check depend on the record
    // alone.
    clickButton(w().clearBtn);
    // 162 bytes are two for each of the 81 cells. The first pair, 5 and 1, must come back as the
    // given 5 in cell 1.
    QByteArray record(162, '\0');
    record[0] = 5;
    record[1] = 1;
    drop(write("record.sdk", record));
    EXPECT_EQ(w().status(), QStringLiteral("opened : record.sdk"));
    EXPECT_EQ(w().windowTitle(), QStringLiteral("Sudoku-Melvane : record.sdk"));
    EXPECT_EQ(w().game().board().cell(1), (TCell{ckOriginal, 5, optionBit(5)}));

    // a file of several puzzles opens at its first
    drop(write("two.sdm", line.toLatin1() + "\n" + QByteArray(81, '.') + "\n"));
    EXPECT_EQ(w().status(), QStringLiteral("opened : two.sdm"));
    // The second puzzle is 81 dots, an empty grid, yet it counts towards the total of 2.
    EXPECT_EQ(w().windowTitle(), QStringLiteral("Sudoku-Melvane : two.sdm (1/2)"));
    EXPECT_EQ(w().game().board().cell(1), (TCell{ckOriginal, 5, optionBit(5)}));
    EXPECT_TRUE(w().nextPuzzleBtn->isVisible());

    const TBoard before = w().game().board();
    drop(write("noise.bin", QByteArray(5000, '\x07')));
    EXPECT_EQ(w().status(), QStringLiteral("no puzzle on the clipboard"));
    EXPECT_EQ(w().game().board(), before);

    // neither a FIFO nor a device is opened: either would hold the window
    const QString fifo = dir.filePath(QStringLiteral("fifo.sdk"));
    // An assertion that stops the test, since without the FIFO the loop would only be trying
    // another missing file.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString &path : {fifo, QStringLiteral("/dev/zero"), dir.filePath(QStringLiteral("missing.txt"))}) {
        // Blanked on each round, so that every path has to produce its own "read error".
        w().setStatus(QString());
        drop(path);
        EXPECT_EQ(w().status(), QStringLiteral("read error")) << path.toStdString();
        EXPECT_EQ(w().game().board(), before);
    }
}

} // namespace
} // namespace sudoku::ui::test
