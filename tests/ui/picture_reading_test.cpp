// Puzzles from pictures in the window: open, drop and paste through the
// real reading program, the refusals, giving a reading up, and what the
// window makes of a reading (framed cells, the status line, one undo step)
// through a stand-in program that prints a reading of the test's choice.
#include "window_fixture.h"

#include "game/puzzle_text.h"

#include <QAccessible>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace sudoku::ui::test {
namespace {

const QString pictures = QStringLiteral(SUDOKU_DATA_DIR "/pictures/");
// the givens of image1.jpg, a newspaper photo
const std::string photoLine =
    "...7...8..9...31....68.5.7..2.6...49...2...5...8.4...7...9...3.37......61.5..4...";
const std::string shotLine =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";

class PictureReadingTest : public WindowTest {
protected:
    QString write(const QString &name, const QByteArray &bytes)
    {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    static QByteArray fileBytes(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // the window as it looks with `line`'s givens and every option shown
    QImage screenshot(const std::string &line)
    {
        loadGivens(line);
        if (!w().game().showOptions())
            clickButton(w().optionbox);
        return windowImage();
    }
    // a reading program that prints `json` whatever it is given
    void fakeReader(const QByteArray &json, const QByteArray &before = {})
    {
        const QString script = write(QStringLiteral("reader.sh"),
                                     "#!/bin/sh\n" + before + "cat >/dev/null\necho '" + json + "'\n");
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        w().rooms().pictures->reader().setProgram(script);
    }
    void readAndWait(const QString &path)
    {
        dialogs->openAnswer = path;
        clickButton(w().openBtn);
        w().rooms().pictures->finish();
        settle();
    }
    std::string givens() { return puzzleText(w().game().board(), true); }

    QTemporaryDir folder;
};

TEST_F(PictureReadingTest, OpenDropAndPasteGiveTheGivensInNewGameMode)
{
    // a photo, and the window's own screenshot with its options shown
    // (small option digits are no givens)
    const QString shot = folder.filePath(QStringLiteral("shot.png"));
    ASSERT_TRUE(screenshot(shotLine).save(shot));
    const QImage shotImage(shot);
    struct TCase {
        const char *what;
        std::function<void()> read;
        std::string line;
        QString source;
    };
    const TCase cases[] = {
        {"open a photo", [&] { readAndWait(pictures + QStringLiteral("image1.jpg")); }, photoLine,
         QStringLiteral("image1.jpg")},
        {"drop a screenshot", [&] { dropFile(shot); }, shotLine, QStringLiteral("shot.png")},
        {"paste a screenshot",
         [&] {
             QApplication::clipboard()->setImage(shotImage);
             QTest::keyClick(form.get(), Qt::Key_V, Qt::ControlModifier);
         },
         shotLine, QStringLiteral("the clipboard")},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.what);
        loadGivens(std::string(81, '.'));
        w().setMode(mdPlay);
        const TBoard before = w().game().board();
        c.read();
        w().rooms().pictures->finish();
        settle();
        EXPECT_FALSE(w().busy() == TBusy::readingPicture);
        EXPECT_EQ(givens(), c.line);
        EXPECT_EQ(w().game().mode(), mdNewGame);
        const int count = int(std::count_if(c.line.begin(), c.line.end(), [](char ch) { return ch != '.'; }));
        EXPECT_TRUE(w().status().startsWith(QStringLiteral("%1 givens read from ").arg(count) + c.source))
            << w().status().toStdString();
        // Ctrl+C copies what was read
        QTest::keyClick(form.get(), Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text().toStdString(), c.line);
        // one undo step takes it back
        w().rooms().commands->run(QStringLiteral("undo"));
        EXPECT_EQ(w().game().board(), before);
    }
}

// A spreadsheet puts both the puzzle line and a picture of its cells on the
// clipboard: the line is taken as it stands.
TEST_F(PictureReadingTest, APuzzleLineBesideAPictureIsPastedAsText)
{
    auto *data = new QMimeData;
    data->setText(QString::fromStdString(photoLine));
    data->setImageData(screenshot(shotLine));
    QApplication::clipboard()->setMimeData(data);
    QTest::keyClick(form.get(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_FALSE(w().busy() == TBusy::readingPicture);
    EXPECT_EQ(w().status(), QStringLiteral("pasted"));
    EXPECT_EQ(givens(), photoLine);
}

TEST_F(PictureReadingTest, BadPicturesGetAMessageAndChangeNothing)
{
    const QByteArray photo = fileBytes(pictures + QStringLiteral("image1.jpg"));
    QImage page(160, 120, QImage::Format_Grayscale8);
    page.fill(230);
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        page.save(&buffer, "PNG");
    }
    QByteArray huge = png; // the header of a 30,000 x 30,000 picture
    for (int i : {16, 20})
        huge.replace(i, 4, QByteArray("\0\0\x75\x30", 4));
    struct TCase {
        const char *name;
        QByteArray bytes;
        const char *reason;
    };
    const TCase cases[] = {
        {"empty.png", {}, "the file is empty"},
        {"cut.jpg", photo.left(12000), "the file is cut short"},
        {"text.png", "81 characters would be a puzzle, not a picture\n", "not a picture in a known format"},
        {"huge.png", huge, "the picture is too large"},
        {"blank.png", png, "no grid found"},
    };
    loadGivens(photoLine);
    const TBoard before = w().game().board();
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = write(QString::fromLatin1(c.name), c.bytes);
        for (const bool dropped : {false, true}) {
            if (dropped)
                dropFile(path);
            else
                readAndWait(path);
            w().rooms().pictures->finish();
            settle();
            EXPECT_TRUE(w().status().startsWith(QStringLiteral("cannot read the picture %1: %2")
                                                    .arg(QString::fromLatin1(c.name), QString::fromLatin1(c.reason))))
                << w().status().toStdString();
            EXPECT_EQ(w().game().board(), before);
            EXPECT_EQ(w().busy(), TBusy::idle);
        }
    }
}

// "sudoku-melvane photo.jpg": the picture is read once the window runs
TEST_F(PictureReadingTest, APictureNamedOnTheCommandLine)
{
    const QString missing = folder.filePath(QStringLiteral("missing.jpg"));
    for (const QString &path : {pictures + QStringLiteral("image1.jpg"), missing}) {
        open({path});
        settle();
        w().rooms().pictures->finish();
        settle();
        if (path == missing) {
            EXPECT_TRUE(w().status().startsWith(QStringLiteral("cannot read the picture missing.jpg: ")))
                << w().status().toStdString();
            EXPECT_EQ(givens(), std::string(81, '.'));
        } else {
            EXPECT_EQ(givens(), photoLine);
            EXPECT_EQ(w().game().mode(), mdNewGame);
            EXPECT_EQ(w().status(), QStringLiteral("26 givens read from image1.jpg"));
        }
    }
}

TEST_F(PictureReadingTest, EscapeGivesTheReadingUp)
{
    const TBoard before = w().game().board();
    // a reading that takes its time
    fakeReader(R"({"status":"no grid","reason":"no grid found"})", "sleep 30\n");
    dialogs->openAnswer = pictures + QStringLiteral("image1.jpg");
    clickButton(w().openBtn);
    EXPECT_TRUE(w().busy() == TBusy::readingPicture);
    EXPECT_EQ(w().status(), QStringLiteral("reading the picture...    stop: <escape>"));
    // commands wait for it; escape gives it up at once
    clickButton(w().clearBtn);
    key(Qt::Key_Escape);
    EXPECT_FALSE(w().busy() == TBusy::readingPicture);
    EXPECT_FALSE(w().rooms().pictures->reader().running());
    EXPECT_EQ(w().status(), QStringLiteral("reading the picture given up"));
    EXPECT_EQ(w().game().board(), before);
}

// A reading as the reading program reports it, the cells at the indexes
// `doubtful` read unsurely.
QByteArray readingJson(const char *status, const std::string &line, const std::vector<int> &doubtful,
                       const char *reason = "")
{
    QByteArray confidence;
    for (int n = 0; n < 81; ++n)
        confidence += (n ? "," : "") + QByteArray(std::ranges::count(doubtful, n) ? "0.41" : "1.0");
    return QByteArray(R"({"status":")") + status + R"(","reason":")" + reason + R"(","givens":")"
           + QByteArray::fromStdString(line) + R"(","confidence":[)" + confidence + "]}";
}

TEST_F(PictureReadingTest, DoubtfulCellsAreFramedUntilTheirDigitChanges)
{
    // cells 1 (a 5, index 0) and 5 (a 7, index 4) read unsurely
    fakeReader(readingJson("read", shotLine, {0, 4}));
    readAndWait(pictures + QStringLiteral("image1.jpg"));
    EXPECT_EQ(givens(), shotLine);
    EXPECT_EQ(w().status(), QStringLiteral("30 givens read from image1.jpg, 2 to check"));
    TCellSet expected;
    expected[1] = expected[5] = true;
    EXPECT_EQ(w().boardView().doubtful(), expected);
    const auto framed = [&](int n) {
        const TRect rc = TBoardView::cellRect(n);
        return countBoardPixels(rc.left, rc.top, rc.right, rc.bottom, w().rooms().settings.palette().doubtfulCell);
    };
    EXPECT_GT(framed(5), 0);
    EXPECT_EQ(framed(2), 0);
    // and a screen reader hears it
    const auto description = [&](int n) {
        return QAccessible::queryAccessibleInterface(w().PaintBox1)->child(n - 1)->text(QAccessible::Description);
    };
    EXPECT_EQ(description(5), QStringLiteral("read unsurely, to check"));
    EXPECT_EQ(description(2), QString());
    // the player checks cell 5: deletes its digit and types the one it
    // should hold (4 is the one its row, column and group leave)
    w().setCursor(5);
    key(Qt::Key_Delete);
    type('4');
    expected[5] = false;
    EXPECT_EQ(w().boardView().doubtful(), expected);
    EXPECT_EQ(framed(5), 0);
    EXPECT_EQ(description(5), QString());
    EXPECT_GT(framed(1) + (w().game().cursor() == 1), 0);
    // a new puzzle ends them all
    loadGivens(photoLine);
    EXPECT_TRUE(w().boardView().doubtful().none());
}

TEST_F(PictureReadingTest, WhatTheReadingProgramReports)
{
    std::string repeated = shotLine;
    repeated[2] = '5'; // two 5s in row 1
    struct TCase {
        const char *what;
        QByteArray output;
        QByteArray before; // lines of the program's script before it prints
        std::string line;  // the givens then; empty: nothing changed
        QString status;
    };
    const TCase cases[] = {
        {"no solution: shown for the player to mend", readingJson("inconsistent", repeated, {2},
                                                                  "the digits read have no solution"),
         {}, repeated,
         QStringLiteral("31 givens read from image1.jpg, 1 to check: the digits read have no solution")},
        {"a crash", {}, "kill -9 $$\n", {}, QStringLiteral("cannot read the picture image1.jpg: the picture reader stopped before it was done")},
        {"no answer", "garbage", {}, {}, QStringLiteral("cannot read the picture image1.jpg: the picture reader gave no answer")},
        {"givens that are no digits", readingJson("read", std::string(81, 'x'), {}), {}, {},
         QStringLiteral("cannot read the picture image1.jpg: the picture reader gave no answer")},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.what);
        loadGivens(photoLine);
        fakeReader(c.output, c.before);
        readAndWait(pictures + QStringLiteral("image1.jpg"));
        EXPECT_EQ(givens(), c.line.empty() ? photoLine : c.line);
        EXPECT_EQ(w().status(), c.status);
    }
    // no reading program at all
    w().rooms().pictures->reader().setProgram(folder.filePath(QStringLiteral("missing")));
    readAndWait(pictures + QStringLiteral("image1.jpg"));
    EXPECT_TRUE(w().status().startsWith(QStringLiteral("cannot read the picture image1.jpg: cannot start the picture reader")));
    EXPECT_EQ(givens(), photoLine);
}

// A picture pasted as a file's bytes gets the reason that file gets when
// opened, whatever the reason; what is no regular file is refused at once.
TEST_F(PictureReadingTest, APastedPictureGetsTheReasonOfItsFile)
{
    QImage page(160, 120, QImage::Format_Grayscale8);
    page.fill(230);
    QByteArray huge; // a 30,000 x 30,000 picture, by its header
    {
        QBuffer buffer(&huge);
        buffer.open(QIODevice::WriteOnly);
        page.save(&buffer, "PNG");
    }
    huge.replace(16, 8, QByteArray("\0\0\x75\x30\0\0\x75\x30", 8));
    const struct {
        const char *name, *type;
        QByteArray bytes;
        const char *reason; // the start of it
    } cases[] = {
        {"huge.png", "image/png", huge, "the picture is too large (30000 x 30000 pixels"},
        {"cut.jpg", "image/jpeg", fileBytes(pictures + QStringLiteral("image1.jpg")).left(3000), ""},
        {"empty.png", "image/png", {}, "the file is empty"},
        {"text.bmp", "image/bmp", "not a picture\n", "not a picture in a known format"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromLatin1(c.name);
        readAndWait(write(name, c.bytes));
        const QString opened = w().status();
        ASSERT_TRUE(opened.startsWith(pictureRefusedText.arg(name, QString::fromLatin1(c.reason))))
            << opened.toStdString();
        auto *data = new QMimeData;
        data->setData(QString::fromLatin1(c.type), c.bytes);
        QApplication::clipboard()->setMimeData(data);
        QTest::keyClick(form.get(), Qt::Key_V, Qt::ControlModifier);
        w().rooms().pictures->finish();
        settle();
        const QString reason = opened.mid(pictureRefusedText.arg(name, QString()).size());
        EXPECT_EQ(w().status(), pictureRefusedText.arg(clipboardPictureText, reason));
    }

    // a FIFO no program writes to, and an endless device under a picture's name
    const QString fifo = folder.filePath(QStringLiteral("fifo.png"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString zero = folder.filePath(QStringLiteral("zero.png"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
    for (const QString &path : {fifo, zero}) {
        SCOPED_TRACE(path.toStdString());
        QElapsedTimer clock;
        clock.start();
        readAndWait(path);
        EXPECT_EQ(w().status(), pictureRefusedText.arg(QFileInfo(path).fileName(), QStringLiteral("not a regular file")));
        EXPECT_LT(clock.elapsed(), 10'000) << "refused at once";
    }
}

} // namespace
} // namespace sudoku::ui::test
