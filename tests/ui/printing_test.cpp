// Puzzles on paper: the PDF that --pdf writes, read back with poppler's
// tools (the digits as text in their cells, pages, fonts, no pictures), its
// refusals, and "print" in the window.
#include "window_fixture.h"

#include "game/search/solver.h"
#include "game/puzzle_text.h"
#include "game/version.h"
#include "ui/paper/printing.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace sudoku::ui::test {
namespace {

// The exit code starts at -1, which is also what run() reports for a crash, so neither can pass
// for the 0 or 2 that the tests expect.
struct TRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs a program to its end, without a display; on a desktop in `language`
// (LANGUAGE) when one is given.
TRun run(const QString &program, const QStringList &arguments, const QString &language = {})
{
    // The child gets a copy of the test's environment, so PATH still finds poppler's tools; only
    // the variables changed below differ.
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without a language the child keeps whatever LANGUAGE the test itself was started with.
    if (!language.isEmpty())
        environment.insert(QStringLiteral("LANGUAGE"), language);
    // With both display variables gone the child cannot open a window on the desktop.
    // QT_QPA_PLATFORM goes too, so that a platform chosen for the tests does not decide how the
    // program runs.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    // The environment has to be set before start(); a process already running would not see it.
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    // False both when the program cannot be started and when it takes longer than 60 seconds. The
    // check names the program, since the callers see only the result.
    EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString();
    // QProcess gives a meaningful exit code only after a normal exit, so a crash becomes -1.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

TRun runProgram(const QStringList &arguments, const QString &language = {})
{
    return run(QStringLiteral(SUDOKU_PROGRAM), arguments, language);
}

// Runs the command line tool and returns its output lines. Empty parts are skipped, so the newline
// at the end adds no extra entry and the callers can compare the size with the number of puzzles.
QStringList cliLines(const QStringList &arguments)
{
    const TRun result = run(QStringLiteral(SUDOKU_CLI), arguments);
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    return result.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

struct TWord {
    QRectF box; // points, from the page's top-left corner
    QString text;
};

// The words of each page with their boxes, as pdftotext -bbox gives them.
std::vector<std::vector<TWord>> pdfWords(const QString &pdf)
{
    // The "-" sends the result to standard output, so no extra file appears in the test's folder.
    const TRun result = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    // Captures the four edges and then the text. The text is everything up to the next tag, so
    // characters that the output writes as entities stay in that form. Being static, the pattern
    // is built once for all calls.
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    std::vector<std::vector<TWord>> pages;
    // The piece before the first "<page " is the document's head, which mid(1) drops. Each piece
    // after it is one page.
    for (const QString &page : result.out.split(QStringLiteral("<page ")).mid(1)) {
        // Added before any word is looked for, so a page without words still counts and the size
        // of the result is the page count.
        pages.emplace_back();
        for (auto it = word.globalMatch(page); it.hasNext();) {
            const auto m = it.next();
            pages.back().push_back({QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                           QPointF(m.captured(3).toDouble(), m.captured(4).toDouble())),
                                    m.captured(5)});
        }
    }
    return pages;
}

// The grid places on a page of the program's paper, in page points.
std::vector<QRectF> pagePlaces(int perPage)
{
    // gridPlaces() measures from the corner of the printable area, while pdftotext measures from
    // the corner of the page. Moving each place by the area's top left corner, which is the
    // margin, brings both into the same coordinates; otherwise digits would be looked up in the
    // wrong cells.
    const QRectF area = paperPageLayout().paintRect(QPageLayout::Point);
    std::vector<QRectF> places = gridPlaces(area.size(), perPage);
    for (QRectF &place : places)
        place.translate(area.topLeft());
    return places;
}

// The grid at the place read back as a puzzle line: each one-digit word
// goes to the cell its centre lies in ('.' for an empty cell, '?' when a
// cell got two digits).
std::string gridLine(const std::vector<TWord> &words, const QRectF &place)
{
    std::string line(81, '.');
    // One size serves for columns and rows because the places are square, which PaperLayoutTest
    // checks.
    const qreal cell = place.width() / 9;
    for (const TWord &w : words) {
        const QPointF centre = w.box.center();
        // Titles, the program's name and the digits of other grids on the page lie outside this
        // place and are passed over.
        if (!place.contains(centre))
            continue;
        // EXPECT and not ASSERT, because GoogleTest's ASSERT macros need a function that returns
        // nothing.
        EXPECT_TRUE(w.text.size() == 1 && w.text[0] >= QLatin1Char('1') && w.text[0] <= QLatin1Char('9'))
            << "inside a grid: " << w.text.toStdString();
        // With a grid starting at 50 and cells 50 wide, a centre at x = 175 gives (175 - 50) / 50
        // = 2.5, so column 2, counted from 0.
        const int column = int((centre.x() - place.left()) / cell);
        const int row = int((centre.y() - place.top()) / cell);
        // the digit stands inside its cell, not across a line
        EXPECT_TRUE(QRectF(place.left() + column * cell, place.top() + row * cell, cell, cell).contains(w.box));
        // Cells run row by row from 0: row 1, column 2 is character 11 of the line.
        char &slot = line[std::size_t(row * 9 + column)];
        // Once a cell holds a digit or a '?', another digit makes it '?'. No puzzle line contains
        // that, so a doubled digit always fails the comparison, even when both digits are the
        // same.
        slot = slot == '.' ? char(w.text[0].toLatin1()) : '?';
    }
    return line;
}

// GoogleTest builds a new fixture for each test, so every test starts with its own empty folder,
// and QTemporaryDir removes it afterwards.
class PdfTest : public ::testing::Test {
protected:
    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }
    // Hidden files are listed too, so a temporary file left behind under a dotted name would show.
    // Folders are not listed.
    QStringList filesInDir() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }
    QTemporaryDir dir;
};

TEST_F(PdfTest, OnePuzzleIsOnePageWithTheGivensAsTextInTheirCells)
{
    const std::string givens = "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......";
    // The puzzle file is written by the command line tool, so the window program has to read a
    // file it did not write itself.
    ASSERT_EQ(run(QStringLiteral(SUDOKU_CLI), {QStringLiteral("import"), QString::fromStdString(givens),
                                                path("puzzle.sdk")})
                  .exitCode,
              0);
    const TRun result = runProgram({QStringLiteral("--pdf"), path("puzzle.pdf"), path("puzzle.sdk")});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();

    const auto pages = pdfWords(path("puzzle.pdf"));
    ASSERT_EQ(pages.size(), 1u);
    // Comparing the whole line checks the empty cells too: a digit printed where no given stands
    // would replace a '.'.
    EXPECT_EQ(gridLine(pages[0], pagePlaces(1)[0]), givens);
    const QString info = run(QStringLiteral("pdfinfo"), {path("puzzle.pdf")}).out;
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral(R"(Page size:.*\((A4|letter)\))"))))
        << info.toStdString();
    // titled with its name and level, and the program's name below
    QStringList texts;
    // pdftotext splits at spaces, so the title "puzzle · medium" arrives as three words. Joining
    // them with spaces lets it be found whole.
    for (const TWord &w : pages[0])
        texts << w.text;
    EXPECT_TRUE(texts.join(QLatin1Char(' ')).contains(QStringLiteral("puzzle \u00b7 medium")));
    EXPECT_TRUE(texts.join(QLatin1Char(' ')).contains(QStringLiteral("Sudoku Melvane")));
}

// A sheet with solutions is used, so the fonts of both kinds of page are looked at.
TEST_F(PdfTest, FontsAreEmbeddedAndThereAreNoPictures)
{
    ASSERT_EQ(runProgram({QStringLiteral("--pdf"), path("sheet.pdf"), QStringLiteral("--count"), QStringLiteral("2"),
                          QStringLiteral("--seed"), QStringLiteral("1"), QStringLiteral("--solutions")})
                  .exitCode,
              0);
    // a header, a rule, then one line per font; "emb" is a column of the header
    const QStringList fonts =
        run(QStringLiteral("pdffonts"), {path("sheet.pdf")}).out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The header and the rule make two lines; without this check a file with no fonts would pass
    // the loop below untested.
    ASSERT_GT(fonts.size(), 2);
    // The search finds the space before "emb", so adding 1 gives the column's first character.
    // When the heading is missing, indexOf() returns -1 and the sum is 0, which the next check
    // catches.
    const qsizetype embedded = fonts[0].indexOf(QStringLiteral(" emb ")) + 1;
    ASSERT_GT(embedded, 0);
    for (const QString &font : fonts.mid(2))
        EXPECT_EQ(font.mid(embedded, 3), QStringLiteral("yes")) << font.toStdString();
    const QStringList images =
        run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path("sheet.pdf")}).out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // pdfimages prints a header and a rule even when it has nothing to list, so exactly two lines
    // mean no pictures.
    EXPECT_EQ(images.size(), 2) << images.join(QLatin1Char('\n')).toStdString();
}

// 8 medium puzzles 4 to a page with seed 11: the tool's puzzles 1-4 and 5-8,
// then their solutions as the tool's search finds them.
TEST_F(PdfTest, SheetHoldsTheToolsPuzzlesForTheSeedThenTheirSolutions)
{
    // Level, count and seed are the same for the tool and for the sheet below. The comparison
    // rests on both drawing the same puzzles in the same order from one seed.
    const QStringList puzzles = cliLines({QStringLiteral("generate"), QStringLiteral("--level"), QStringLiteral("medium"),
                                          QStringLiteral("--count"), QStringLiteral("8"), QStringLiteral("--seed"),
                                          QStringLiteral("11")});
    ASSERT_EQ(puzzles.size(), 8);
    const TRun result = runProgram({QStringLiteral("--pdf"), path("sheet.pdf"), QStringLiteral("--level"),
                                    QStringLiteral("medium"), QStringLiteral("--count"), QStringLiteral("8"),
                                    QStringLiteral("--per-page"), QStringLiteral("4"), QStringLiteral("--seed"),
                                    QStringLiteral("11"), QStringLiteral("--solutions")});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();

    const auto pages = pdfWords(path("sheet.pdf"));
    // 8 puzzles at 4 to a page fill 2 pages, and their solutions another 2.
    ASSERT_EQ(pages.size(), 4u);
    const std::vector<QRectF> places = pagePlaces(4);
    for (int i = 0; i < 8; ++i) {
        const std::string puzzle = puzzles[i].toStdString();
        // Puzzle i stands on page i / 4 at place i % 4: i = 5 is the second place of the second
        // page, and its solution, two pages on, the second place of the fourth.
        EXPECT_EQ(gridLine(pages[std::size_t(i / 4)], places[std::size_t(i % 4)]), puzzle) << "puzzle " << i + 1;
        const QStringList solution = cliLines({QStringLiteral("solve"), puzzles[i]});
        // One line means one solution; the index below needs it.
        ASSERT_EQ(solution.size(), 1);
        EXPECT_EQ(gridLine(pages[std::size_t(2 + i / 4)], places[std::size_t(i % 4)]), solution[0].toStdString())
            << "solution " << i + 1;
    }
}

TEST_F(PdfTest, PageCountsFollowTheLayout)
{
    // Puzzles and solutions each round up to whole pages. 5 puzzles at 4 to a page take 2 pages
    // and their solutions 2 more, so 4; running on without a new page, the 10 grids would need
    // only 3.
    const struct {
        int count, perPage;
        bool solutions;
        int pages;
    } cases[] = {{1, 1, false, 1}, {3, 2, false, 2}, {6, 6, true, 2}, {7, 6, false, 2}, {5, 4, true, 4}};
    for (const auto &c : cases) {
        // Each round writes to the same name, so the page count is right only when the earlier
        // file is replaced.
        QStringList arguments{QStringLiteral("--pdf"), path("pages.pdf"), QStringLiteral("--level"), QStringLiteral("easy"),
                              QStringLiteral("--count"), QString::number(c.count), QStringLiteral("--per-page"),
                              QString::number(c.perPage), QStringLiteral("--seed"), QStringLiteral("5")};
        if (c.solutions)
            arguments << QStringLiteral("--solutions");
        ASSERT_EQ(runProgram(arguments).exitCode, 0);
        EXPECT_EQ(pdfWords(path("pages.pdf")).size(), std::size_t(c.pages))
            << c.count << " puzzles, " << c.perPage << " a page";
    }
}

TEST_F(PdfTest, BadRequestsAreRefusedWithOneLineAndNoFile)
{
    // An existing file with known content, to show that a refused request does not empty or
    // replace its target.
    QFile old(path("old.pdf"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    // Used further down as a target that is a folder and not a file.
    QDir(dir.path()).mkdir(QStringLiteral("folder"));
    const struct {
        QStringList arguments;
        const char *message;
    } cases[] = {
        {{QStringLiteral("--level"), QStringLiteral("impossible")}, "cannot generate 'impossible' puzzles"},
        {{QStringLiteral("--count"), QStringLiteral("0")}, "--count needs a whole number from 1 to 1000"},
        {{QStringLiteral("--count"), QStringLiteral("1001")}, "--count needs a whole number from 1 to 1000"},
        {{QStringLiteral("--count"), QStringLiteral("two")}, "--count needs"},
        {{QStringLiteral("--per-page"), QStringLiteral("3")}, "--per-page takes 1, 2, 4 or 6"},
        {{QStringLiteral("--seed"), QStringLiteral("-4")}, "--seed needs"},
        {{QStringLiteral("--colour")}, "unknown option '--colour'"},
        {{path("missing.sdk")}, "cannot read"},
        {{QStringLiteral("12345")}, "neither a puzzle file nor"},
        {{QStringLiteral("--solutions"), QStringLiteral("4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......")}, "not both"},
    };
    for (const auto &c : cases) {
        // Each request is tried with a target that does not exist yet and with one that does: the
        // first must not appear, the second must not change.
        for (const QString &target : {path("new.pdf"), path("old.pdf")}) {
            const TRun result = runProgram(QStringList{QStringLiteral("--pdf"), target} + c.arguments);
            EXPECT_EQ(result.exitCode, 2) << c.message;
            // Exactly one newline means one line of message, with neither the usage text nor
            // warnings from Qt beside it.
            EXPECT_TRUE(result.err.startsWith(QStringLiteral("sudoku-melvane: ")) && result.err.count(QLatin1Char('\n')) == 1)
                << result.err.toStdString();
            EXPECT_TRUE(result.err.contains(QString::fromLatin1(c.message))) << result.err.toStdString();
        }
        EXPECT_EQ(filesInDir(), QStringList{QStringLiteral("old.pdf")}) << c.message;
    }
    // The exit code and the list of files would not show a file written over in place; only its
    // content does.
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old"));

    // outputs that cannot be written
    for (const QString &target : {path("no/such/folder.pdf"), path("folder"), QStringLiteral("/dev/null"), QString()}) {
        // The seed makes this a complete request for a sheet, so the target is the only thing left
        // to refuse. The targets are a path through missing folders, a folder, a device and an
        // empty name.
        const TRun result = runProgram({QStringLiteral("--pdf"), target, QStringLiteral("--seed"), QStringLiteral("1")});
        EXPECT_EQ(result.exitCode, 2) << target.toStdString();
        EXPECT_EQ(result.err.count(QLatin1Char('\n')), 1) << result.err.toStdString();
    }
    EXPECT_EQ(filesInDir(), QStringList{QStringLiteral("old.pdf")});
}

// The words themselves: what the parser refuses, in the program's own
// words, naming the word as it was given.
TEST_F(PdfTest, TheWordsRefusedNameTheWord)
{
    const QString line = QStringLiteral("4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......");
    // Where a message ends in a newline it is the whole output; the last one gives only the
    // beginning. That case also shows that a value may follow an equals sign: --level=beyond is
    // taken as a level and refused only because a puzzle stands beside it.
    const struct {
        QStringList arguments;
        const char *message;
    } cases[] = {
        {{QStringLiteral("--count")}, "sudoku-melvane: --count needs a value\n"},
        {{QStringLiteral("--seed"), QStringLiteral("1"), QStringLiteral("--seed"), QStringLiteral("2")},
         "sudoku-melvane: --seed given twice\n"},
        {{QStringLiteral("-x")}, "sudoku-melvane: unknown option '-x' (see --help)\n"},
        {{QStringLiteral("--colour=red")}, "sudoku-melvane: unknown option '--colour=red' (see --help)\n"},
        {{line, QStringLiteral("second")}, "sudoku-melvane: one puzzle at a time ('second')\n"},
        {{QStringLiteral("--level=beyond"), line}, "sudoku-melvane: a puzzle or a sheet of new ones"},
    };
    for (const auto &c : cases) {
        const TRun result = runProgram(QStringList{QStringLiteral("--pdf"), path("new.pdf")} + c.arguments);
        EXPECT_EQ(result.exitCode, 2) << c.message;
        EXPECT_TRUE(result.err.startsWith(QString::fromLatin1(c.message))) << result.err.toStdString();
    }
    // --pdf is the last word here, so there is nothing to take as its file name. The other cases
    // put a target after it.
    const TRun noTarget = runProgram({QStringLiteral("--pdf")});
    EXPECT_EQ(noTarget.err, QStringLiteral("sudoku-melvane: --pdf needs a value\n"));
    EXPECT_EQ(filesInDir(), QStringList());
}

// The refusals and the help in the desktop's language, as the window's
// texts are; the words the program takes stay as they are.
TEST_F(PdfTest, RefusalsAndHelpSpeakTheDesktopsLanguage)
{
    // The option names and the level names in brackets stay English inside the German sentences,
    // since those are the words a user has to type.
    const struct {
        QStringList arguments;
        QString message;
    } cases[] = {
        {{QStringLiteral("--per-page"), QStringLiteral("3")}, QStringLiteral("--per-page nimmt 1, 2, 4 oder 6")},
        {{QStringLiteral("--seed")}, QStringLiteral("--seed braucht einen Wert")},
        {{QStringLiteral("--level"), QStringLiteral("x")},
         QString::fromUtf8("Rätsel der Stufe „x“ können nicht erzeugt werden (easy, medium, hard, fiendish oder beyond)")},
        {{path("missing.sdk")}, QString::fromUtf8("„%1“ ist nicht lesbar: keine solche Datei").arg(path("missing.sdk"))},
    };
    for (const auto &c : cases) {
        // LANGUAGE is set for the child alone; the test's own process keeps its language.
        const TRun result = runProgram(QStringList{QStringLiteral("--pdf"), path("new.pdf")} + c.arguments,
                                       QStringLiteral("de"));
        EXPECT_EQ(result.exitCode, 2);
        // Compared whole, with prefix and final newline, so a message that is only partly
        // translated fails.
        EXPECT_EQ(result.err, QStringLiteral("sudoku-melvane: ") + c.message + QLatin1Char('\n'));
    }
    EXPECT_EQ(filesInDir(), QStringList());
    const TRun help = runProgram({QStringLiteral("--help")}, QStringLiteral("de"));
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith(QString::fromUtf8("Aufruf: sudoku-melvane [RÄTSELDATEI]\n"))) << help.out.toStdString();
    EXPECT_TRUE(help.out.contains(QStringLiteral("--pdf AUSGABE.pdf [--level L]")));
    EXPECT_TRUE(help.out.endsWith(QStringLiteral("  sudoku-melvane --help | --version\n")));
    // the program's own English, line for line
    const TRun english = runProgram({QStringLiteral("--help")}, QStringLiteral("C"));
    // pdfUsage is the program's own constant, so a change to the PDF options needs no change here,
    // while the lines around it are fixed in the test.
    EXPECT_EQ(english.out, QStringLiteral("usage: sudoku-melvane [PUZZLE-FILE]\n"
                                          "      opens the window, with the puzzle file or collection when one is named\n") +
                               QString::fromLatin1(pdfUsage) + QStringLiteral("  sudoku-melvane --help | --version\n"));
}

// run() takes the display variables away, so exit code 0 here shows that both options are answered
// without a display.
TEST(WindowProgramTest, HelpAndVersionAnswerWithoutAWindow)
{
    const TRun version = runProgram({QStringLiteral("--version")});
    EXPECT_EQ(version.exitCode, 0);
    // programVersion is passed with its length, so the conversion does not look for a null at its
    // end.
    EXPECT_EQ(version.out, QStringLiteral("sudoku-melvane %1\n").arg(QString::fromLatin1(programVersion.data(), programVersion.size())));
    const TRun help = runProgram({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith(QStringLiteral("usage: sudoku-melvane")));
    EXPECT_TRUE(help.out.contains(QStringLiteral("--pdf OUT.pdf")));
    // Help that was asked for belongs on standard output, and standard error has to stay empty.
    EXPECT_TRUE(help.err.isEmpty()) << help.err.toStdString();
}

TEST(PaperLayoutTest, GridsFillTheirShareOfThePageWithoutOverlapping)
{
    const QSizeF area = paperPageLayout().paintRect(QPageLayout::Point).size();
    for (const int perPage : {1, 2, 4, 6}) {
        const std::vector<QRectF> places = gridPlaces(area, perPage);
        ASSERT_EQ(places.size(), std::size_t(perPage));
        // The expected arrangement: 1 and 2 grids stand in one column, 4 in two columns of 2 rows,
        // 6 in two columns of 3 rows.
        const int columns = perPage <= 2 ? 1 : 2;
        const int rows = perPage / columns;
        for (std::size_t i = 0; i < places.size(); ++i) {
            const QRectF &p = places[i];
            // gridLine() relies on this, as it takes the height of a row from the width of the
            // place.
            EXPECT_EQ(p.width(), p.height());
            EXPECT_TRUE(QRectF(QPointF(), area).contains(p)) << perPage;
            // as large as the page allows: a grid takes most of its share in one direction
            EXPECT_GT(p.width(), std::min(area.width() / columns, area.height() / rows) * 0.8) << perPage;
            // Looking only at earlier places tests each pair once. QRectF does not count
            // rectangles that merely share an edge as intersecting.
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_FALSE(p.intersects(places[j])) << perPage;
        }
    }
}

using PrintWindowTest = WindowTest;

TEST_F(PrintWindowTest, CtrlPPrintsTheBoardsGivensOrWithThePlayersDigitsAndOptions)
{
    loadGivens("4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......");
    clickSelector(40); // play
    // Cell 2 is empty in this puzzle, so the digit typed there in play mode is the player's and
    // not a given.
    w().setCursor(2);
    type('1');
    ASSERT_EQ(w().game().board().cell(2).kind, ckPlayer);

    // Without the player's work first, then with it. The second round still finds the 1 in cell 2,
    // so the first print left it on the window's board.
    for (const bool withWork : {false, true}) {
        std::vector<TPaperJob> shown;
        // Stands in for the print dialog: it fills in the request and returns true to go on, where
        // false means cancelled. Both hooks refer to this round's own variables, so they are set
        // again in each round before the key is pressed.
        w().rooms().askPrintRequest = [&](TPrintRequest &request) {
            request.sheet = false;
            request.playerDigits = request.options = withWork;
            return true;
        };
        w().rooms().printPreview = [&](const TPaperJob &job) { shown.push_back(job); };
        QTest::keyClick(&w(), Qt::Key_P, Qt::ControlModifier);
        // The job has to be there as soon as the key press returns, since nothing waits for it
        // here; exactly one, so the key does not print twice.
        ASSERT_EQ(shown.size(), 1u);
        const TPaperJob &job = shown[0];
        ASSERT_EQ(job.puzzles.size(), 1u);
        EXPECT_TRUE(job.solutions.empty());
        const TPaperPuzzle &paper = job.puzzles[0];
        EXPECT_EQ(paper.showOptions, withWork);
        EXPECT_EQ(paper.board.cell(1).digit, 4);
        // Leaving out the player's digits means an open cell with digit 0 on paper, not a digit
        // shown in another way.
        EXPECT_EQ(paper.board.cell(2).digit, withWork ? 1 : 0);
        EXPECT_EQ(paper.board.cell(2).kind, withWork ? ckPlayer : ckOpen);
        EXPECT_TRUE(paper.title.startsWith(QStringLiteral("Puzzle"))) << paper.title.toStdString();
    }
}

TEST_F(PrintWindowTest, SheetOfNewPuzzlesAtTheChosenLevelWithSolutions)
{
    w().levelBox->setCurrentText(QStringLiteral("easy"));
    std::optional<TPaperJob> shown;
    // Starts at a level other than the one chosen in the window, so lvEasy below can only have
    // come from the request.
    TLevel offered = lvBeyond;
    w().rooms().askPrintRequest = [&](TPrintRequest &request) {
        // Read before anything is changed: this is the level the window proposes from its level
        // box.
        offered = request.level;
        request.sheet = true;
        request.count = 5;
        request.perPage = 2;
        request.solutions = true;
        return true;
    };
    w().rooms().printPreview = [&](const TPaperJob &job) { shown = job; };
    clickButton(w().printBtn);
    EXPECT_EQ(offered, lvEasy);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->perPage, 2);
    // 5 puzzles at 2 to a page take 3 pages, and the solutions 3 more.
    EXPECT_EQ(pageCount(*shown), 6);
    ASSERT_EQ(shown->puzzles.size(), 5u);
    ASSERT_EQ(shown->solutions.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        const TBoard &puzzle = shown->puzzles[i].board;
        // The level is worked out again from the board itself, so a puzzle that is only labelled
        // easy does not pass.
        EXPECT_EQ(ratePuzzle(puzzle).level, lvEasy);
        EXPECT_EQ(shown->puzzles[i].title, QStringLiteral("Puzzle %1 \u00b7 easy").arg(i + 1));
        // The search fills in the board it is given, so it works on a copy and the puzzle stays as
        // it was printed.
        TBoard solved = puzzle;
        // ssStart begins a new search for each puzzle instead of going on from an earlier one.
        ASSERT_EQ(backtrackStep(solved, ssStart), ssFound);
        EXPECT_EQ(puzzleText(shown->solutions[i].board), puzzleText(solved));
    }
}

TEST_F(PrintWindowTest, RefusedWhileAnalysingAndNothingWhenCancelled)
{
    int asked = 0;
    int shown = 0;
    // The comma counts the call and then returns false, which cancels the print, so the preview
    // below must not be reached.
    w().rooms().askPrintRequest = [&](TPrintRequest &) { return ++asked, false; };
    w().rooms().printPreview = [&](const TPaperJob &) { ++shown; };
    clickButton(w().printBtn);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(shown, 0);

    loadGivens("4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......");
    // The click at height 70 starts the analysis, and the second function runs while it waits,
    // which is the only time the window is busy.
    atEveryWait([&] { clickSelector(70); },
                [&](int wait, const QString &) {
                    // The key is tried at the first wait only; Escape is sent at each wait so that
                    // the analysis comes to an end.
                    if (wait == 1) {
                        QTest::keyClick(&w(), Qt::Key_P, Qt::ControlModifier);
                        EXPECT_EQ(w().status(), busyText);
                    }
                    key(Qt::Key_Escape);
                });
    // Still the one call from the cancelled print above, so Ctrl+P during the analysis did not get
    // as far as the dialog.
    EXPECT_EQ(asked, 1);
}

} // namespace
} // namespace sudoku::ui::test
