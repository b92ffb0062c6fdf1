// The hint in play on the real window: the first press names the technique
// and where to look, the second marks the pattern on the board in its
// palette roles (read on pixels, in both themes), the third or the space
// bar applies the step as one step of the history; escape or a click drops
// it. A wrong digit comes first, and the tool's hint says what the window's
// first press says.
#include "window_fixture.h"

#include "../game/hint_positions.h"
#include "game/path.h"
#include "game/puzzle_format.h"
#include "game/puzzle_text.h"
#include "game/units.h"
#include "io/puzzle_file.h"
#include "tests/game/candidate_text.h"
#include "ui/work/hint_session.h"

#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace sudoku::ui::test {
namespace {

using namespace sudoku::test::hints;

struct THintPosition {
    const char *technique; // its key
    const char *source;
    const char *grid; // candidate text (tests/game/candidate_text.h)
    const char *text;
};

// positions on the solving paths of public puzzles where each technique is
// the next step
const THintPosition hintPositions[] = {
#include "tests/game/technique_cases.inc"
};

TBoard hintPosition(std::string_view technique)
{
    for (const THintPosition &p : hintPositions)
        if (p.technique == technique)
            return sudoku::test::candidateBoard(p.grid);
    ADD_FAILURE() << "no position for " << technique;
    return {};
}

// the tool's answer to `hint ARGUMENT`, line by line
QStringList toolHintLines(const QString &argument)
{
    QProcess tool;
    tool.start(QStringLiteral(SUDOKU_CLI), {QStringLiteral("hint"), argument});
    EXPECT_TRUE(tool.waitForFinished(60000));
    EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    return QString::fromUtf8(tool.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

class HintWindowTest : public WindowTest {
protected:
    void TearDown() override
    {
        QSettings settings;
        settings.remove(QStringLiteral("theme"));
        settings.remove(QStringLiteral("hintButton"));
        WindowTest::TearDown();
    }
    void useTheme(const char *theme)
    {
        QSettings().setValue(QStringLiteral("theme"), QString::fromLatin1(theme));
        w().rooms().settings.apply();
    }
    // the board in play mode, with its options shown or not, and no history
    void play(const TBoard &board, bool optionsShown)
    {
        form->game().restore({board});
        clickSelector(40);
        w().optionbox->setChecked(optionsShown);
        ASSERT_EQ(w().game().mode(), mdPlay);
    }
    // Ctrl+H, and the step worked out beside the window shown
    void pressHint()
    {
        QTest::keyClick(form.get(), Qt::Key_H, Qt::ControlModifier);
        w().rooms().hint->finish();
    }
    const TPalette &p() const { return form->rooms().settings.palette(); }
    // pixels of the colour in and around option d's box of cell n
    int optionInk(int n, int d, TColour colour) const
    {
        const TRect rc = TBoardView::cellRect(n);
        const int x = rc.left + optionOffsetX[d] - 3;
        const int y = rc.top + optionOffsetY[d] - 1;
        return countBoardPixels(x, y, x + 15, y + 18, colour);
    }
    // a pixel of a cell's frame, on its left side
    QRgb framePixel(int n) const
    {
        const TRect rc = TBoardView::cellRect(n);
        return boardPixel(rc.left + 1, rc.top + 30);
    }
    // a pixel of a house's outline, on its top side (on the grid line)
    QRgb outlinePixel(int h) const
    {
        const THouse &house = units.houses[h];
        const int i = house.index;
        const int left = house.kind == hkRow ? 0 : house.kind == hkColumn ? i * cellPitch : (i % 3) * 3 * cellPitch;
        const int top = house.kind == hkColumn ? 0 : house.kind == hkRow ? i * cellPitch : (i / 3) * 3 * cellPitch;
        return boardPixel(left + 30, top);
    }
    // a pixel of a covered line's outline, on its top or left side beside
    // a cell whose crossing line is no base house (clear of their outlines)
    QRgb coverOutlinePixel(int h, const TStep &step) const
    {
        const THouse &house = units.houses[h];
        EXPECT_NE(house.kind, hkBox) << "a line is covered";
        const int across = house.kind == hkRow ? 9 : 0; // the crossing lines' first house
        for (int k = 0; k < 9; ++k)
            if (std::ranges::find(step.baseHouses, across + k) == step.baseHouses.end())
                return house.kind == hkRow ? boardPixel(k * cellPitch + cellPitch / 2, house.index * cellPitch)
                                           : boardPixel(house.index * cellPitch, k * cellPitch + cellPitch / 2);
        ADD_FAILURE() << "every crossing line a base house";
        return 0;
    }
    // every pixel of the board in one of the hint's colours
    int hintInk() const
    {
        int count = 0;
        const TPalette &c = p();
        for (const TColour colour : {c.hintHouse, c.hintCover, c.hintCell, c.hintFin, c.hintCandidate, c.hintRemoved,
                                     c.hintPlaced, c.hintLink})
            count += countBoardPixels(0, 0, boardPlace.width, boardPlace.height, colour);
        return count;
    }
    // of the pixels along the middle of a link that runs along a row or a
    // column, the part drawn in the link's colour; -1 for a slanting link
    double linkInk(const TLink &link) const
    {
        const TRect a = TBoardView::cellRect(link.from.cells[0] + 1);
        const TRect b = TBoardView::cellRect(link.to.cells[0] + 1);
        const int x1 = a.left + optionOffsetX[link.from.digit] + 4, y1 = a.top + optionOffsetY[link.from.digit] + 8;
        const int x2 = b.left + optionOffsetX[link.to.digit] + 4, y2 = b.top + optionOffsetY[link.to.digit] + 8;
        if ((x1 != x2 && y1 != y2) || link.from.size > 1 || link.to.size > 1)
            return -1;
        const int length = std::abs(x2 - x1) + std::abs(y2 - y1);
        int inked = 0, all = 0;
        for (int k = length / 4; k < length - length / 4; ++k, ++all) {
            const int x = x1 + (x2 > x1 ? k : x2 < x1 ? -k : 0);
            const int y = y1 + (y2 > y1 ? k : y2 < y1 ? -k : 0);
            inked += boardPixel(x, y) == rgbOf(p().hintLink);
        }
        return double(inked) / all;
    }
};

// Hint after hint on positions where a hidden single, an X-Wing and an
// X-chain come next, in both themes, with the options hidden and shown;
// the X-Wing's base and cover lines are outlined each in their colour.
TEST_F(HintWindowTest, ThreePressesTellMarkAndApply)
{
    for (const char *technique : {"hidden-single", "x-wing", "x-chain"}) {
        for (const char *theme : {"classic", "dark"}) {
            const bool optionsShown = std::string(theme) == "dark";
            SCOPED_TRACE(std::string(technique) + ", " + theme);
            open({});
            useTheme(theme);
            play(hintPosition(technique), optionsShown);
            const TBoard before = w().game().board();
            const THint expected = hintFor(before);
            ASSERT_TRUE(expected.step);
            EXPECT_EQ(techniqueKey(expected.step->technique), technique);
            const TStep &step = *expected.step;
            const QImage beforeImage = w().PaintBox1->image().copy();

            pressHint();
            EXPECT_EQ(w().status().toStdString(), expected.texts[0]);
            EXPECT_EQ(w().busy(), TBusy::hinting);
            EXPECT_EQ(w().rooms().hint->presses(), 1);
            EXPECT_TRUE(w().PaintBox1->image() == beforeImage) << "the first press marks nothing";

            pressHint();
            EXPECT_EQ(w().status().toStdString(), expected.texts[1]);
            for (const TCandidate &c : step.placed)
                EXPECT_GT(optionInk(c.cell + 1, c.digit, p().hintPlaced), 40) << "placed " << int(c.digit);
            for (const TCandidate &c : step.removed)
                EXPECT_GT(optionInk(c.cell + 1, c.digit, p().hintRemoved), 30) << "removed " << int(c.digit);
            for (const TByte h : step.baseHouses)
                EXPECT_EQ(outlinePixel(h), rgbOf(p().hintHouse)) << "house " << int(h);
            // a fish's cover lines in their own colour
            if (step.technique == tqXWing) {
                EXPECT_EQ(step.coverHouses.size(), 2u);
            }
            for (const TByte h : step.coverHouses)
                EXPECT_EQ(coverOutlinePixel(h, step), rgbOf(p().hintCover)) << "covered house " << int(h);
            for (const TByte i : step.cells)
                EXPECT_EQ(framePixel(i + 1), rgbOf(p().hintCell)) << "cell " << int(i);
            for (const TByte i : step.fins)
                EXPECT_EQ(framePixel(i + 1), rgbOf(p().hintFin)) << "fin " << int(i);
            int strong = 0, weak = 0;
            for (const TLink &link : step.links) {
                EXPECT_GT(optionInk(link.from.cells[0] + 1, link.from.digit, p().hintCandidate), 20);
                const double ink = linkInk(link);
                if (ink < 0)
                    continue;
                if (link.strong) {
                    EXPECT_EQ(ink, 1.0) << "a strong link is solid";
                    ++strong;
                } else {
                    EXPECT_GT(ink, 0.3) << "a weak link is dashed";
                    EXPECT_LT(ink, 0.8) << "a weak link is dashed";
                    ++weak;
                }
            }
            if (!step.links.empty()) {
                EXPECT_GT(strong, 0);
                EXPECT_GT(weak, 0);
            }

            // the third press, or the space bar
            if (optionsShown)
                key(Qt::Key_Space);
            else
                pressHint();
            EXPECT_EQ(w().status().toStdString(), expected.texts[2]);
            EXPECT_EQ(w().busy(), TBusy::idle);
            EXPECT_EQ(w().rooms().hint->presses(), 0);
            EXPECT_EQ(hintInk(), 0) << "the marks go";
            const TBoard &after = w().game().board();
            for (const TCandidate &c : step.placed) {
                EXPECT_EQ(after.cell(c.cell + 1).digit, c.digit);
                EXPECT_EQ(after.cell(c.cell + 1).kind, ckPlayer);
            }
            for (const TCandidate &c : step.removed)
                EXPECT_FALSE(after.cell(c.cell + 1).options & optionBit(c.digit));
            EXPECT_EQ(w().game().hintsTaken(), 1);

            // one step back, and the board is as it was exactly
            QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
            EXPECT_EQ(w().game().board(), before);
            QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
            EXPECT_EQ(w().status(), nothingToUndoText);
        }
    }
}

// Escape or a click on the board, after the first press or the second:
// nothing on the board changes, pixel for pixel, nothing is typed, nothing
// is recorded, and the board takes input again.
TEST_F(HintWindowTest, EscapeOrAClickDropsIt)
{
    const struct {
        const char *what;
        std::function<void()> drop;
    } drops[] = {
        {"escape", [this] { key(Qt::Key_Escape); }},
        {"a left click on an option", [this] { pressOnBoard(Qt::LeftButton); }},
        {"a right click on an option", [this] { pressOnBoard(Qt::RightButton); }},
    };
    for (const auto &d : drops) {
        for (const int presses : {1, 2}) {
            for (const bool shown : {false, true}) {
                SCOPED_TRACE(std::string(d.what) + " after press " + std::to_string(presses)
                             + (shown ? ", options shown" : ", options hidden"));
                open({});
                play(hintPosition("x-chain"), shown);
                // the mouse on option 6 of cell 5, which a click would type
                const TRect r = TBoardView::cellRect(5);
                moveOnBoard(r.left, r.bottom + 20); // a move there, in every new window
                moveOnBoard(r.left + optionOffsetX[6] + 4, r.top + optionOffsetY[6] + 7);
                const TBoard before = w().game().board();
                const int cursor = w().game().cursor();
                const QImage beforeImage = w().PaintBox1->image().copy();
                for (int k = 0; k < presses; ++k)
                    pressHint();
                ASSERT_EQ(w().rooms().hint->presses(), presses);
                d.drop();
                EXPECT_EQ(w().busy(), TBusy::idle);
                EXPECT_EQ(w().game().board(), before);
                EXPECT_EQ(w().game().cursor(), cursor);
                EXPECT_EQ(w().game().hintsTaken(), 0);
                EXPECT_EQ(w().status(), nextMoveText);
                EXPECT_TRUE(w().PaintBox1->image() == beforeImage);
                QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
                EXPECT_EQ(w().status(), nothingToUndoText);
                if (shown) {
                    pressOnBoard(Qt::LeftButton);
                    EXPECT_EQ(w().game().board().cell(5).digit, 6) << "the board takes clicks again";
                }
            }
        }
    }
}

// A wrong digit of the player's comes first: its cell is marked at once,
// and the hint takes it out as one step of the history.
TEST_F(HintWindowTest, AWrongDigitComesFirst)
{
    for (const char *theme : {"classic", "dark"}) {
        SCOPED_TRACE(theme);
        open({});
        useTheme(theme);
        TBoard board = *parsePuzzleText(hiddenSingle);
        // the solution has 8 in row 1, column 6; the player wrote 2 there
        board.cell(6) = {ckPlayer, 2, optionBit(2)};
        recalcOptions(board);
        play(board, false);
        const TBoard before = w().game().board();
        pressHint();
        EXPECT_EQ(w().status(), QStringLiteral("the 2 in row 1, column 6 is not right"));
        EXPECT_EQ(framePixel(6), rgbOf(p().hintRemoved));
        pressHint();
        EXPECT_EQ(w().status(), QStringLiteral("the 2 in row 1, column 6 does not agree with the puzzle's solution"));
        EXPECT_EQ(framePixel(6), rgbOf(p().hintRemoved));
        key(Qt::Key_Space);
        EXPECT_EQ(w().status(), QStringLiteral("take out the 2 in row 1, column 6"));
        EXPECT_EQ(w().game().board().cell(6).digit, 0);
        EXPECT_EQ(hintInk(), 0);
        QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(w().game().board(), before);
    }
}

// The tool's `hint` prints first what the window's first press says, on a
// puzzle line and on a puzzle file with a wrong digit of the player's.
TEST_F(HintWindowTest, TheToolsFirstLineIsTheWindowsFirstPress)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    TBoard wrong = *parsePuzzleText(hiddenSingle);
    wrong.cell(6) = {ckPlayer, 2, 0};
    recalcOptions(wrong);
    const QString wrongFile = folder.filePath(QStringLiteral("wrong.sdk"));
    ASSERT_TRUE(io::writePuzzleFile(wrongFile, recordFromBoard(wrong)));
    const struct {
        QString argument;
        TBoard board;
    } cases[] = {
        {QString::fromLatin1(hiddenSingle), *parsePuzzleText(hiddenSingle)},
        {QString::fromLatin1(hard), *parsePuzzleText(hard)},
        {wrongFile, wrong},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.argument.toStdString());
        open({});
        TBoard board = c.board;
        recalcOptions(board);
        play(board, false);
        pressHint();
        const QStringList lines = toolHintLines(c.argument);
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(lines.front(), w().status());
        for (const QString &line : lines) {
            EXPECT_FALSE(line.contains(QStringLiteral("Fields["))) << line.toStdString();
            EXPECT_FALSE(line.contains(QStringLiteral("-->"))) << line.toStdString();
        }
    }
}

// A hint that fills the last cell solves the game, as a typed digit does.
TEST_F(HintWindowTest, TheLastStepSolvesTheGame)
{
    std::string line = solution;
    line[40] = '.';
    play(*parsePuzzleText(line), false);
    pressHint();
    EXPECT_EQ(w().status(), QStringLiteral("hint: a full house in row 5"));
    key(Qt::Key_Space);
    EXPECT_EQ(w().game().board().cell(41).digit, solution[40] - '0');
    EXPECT_EQ(w().status(), gameSolvedText);
    EXPECT_EQ(w().busy(), TBusy::idle);
}

TEST_F(HintWindowTest, NothingToDeduceOnASolvedBoard)
{
    play(*parsePuzzleText(solution), false);
    const TBoard before = w().game().board();
    pressHint();
    EXPECT_EQ(w().status(), QStringLiteral("no hint: nothing more can be deduced"));
    EXPECT_EQ(w().game().board(), before);
    EXPECT_EQ(w().busy(), TBusy::idle);
}

TEST_F(HintWindowTest, OnlyInPlayMode)
{
    loadGivens(hiddenSingle);
    ASSERT_EQ(w().game().mode(), mdNewGame);
    const TBoard before = w().game().board();
    pressHint();
    EXPECT_EQ(w().status(), playOnlyText);
    EXPECT_EQ(w().game().board(), before);
    EXPECT_EQ(w().busy(), TBusy::idle);
}

// The hint button shows only while its help is on, on empty background
// beside the board, and presses the hint as Ctrl+H does.
TEST_F(HintWindowTest, TheButtonShowsWithItsHelp)
{
    play(*parsePuzzleText(hiddenSingle), false);
    EXPECT_TRUE(w().hintBtn->isHidden()) << "every help is off by default";
    EXPECT_TRUE(w().hintBtn->toolTip().endsWith(QStringLiteral("(Ctrl+H)"))) << w().hintBtn->toolTip().toStdString();
    const QImage off = windowImage();
    QSettings().setValue(QStringLiteral("hintButton"), true);
    w().rooms().settings.apply();
    ASSERT_FALSE(w().hintBtn->isHidden());
    const QImage on = windowImage();
    ASSERT_EQ(on.size(), off.size());
    const QRect place(hintBtnPlace.left, hintBtnPlace.top, hintBtnPlace.width, hintBtnPlace.height);
    int changed = 0;
    for (int y = 0; y < on.height(); ++y)
        for (int x = 0; x < on.width(); ++x)
            if (on.pixel(x, y) != off.pixel(x, y)) {
                ++changed;
                EXPECT_TRUE(place.contains(x, y)) << "the button covers only background: " << x << "," << y;
                if (!place.contains(x, y))
                    return;
            }
    EXPECT_GT(changed, 0);
    clickButton(w().hintBtn);
    w().rooms().hint->finish();
    EXPECT_EQ(w().status().toStdString(), hintFor(w().game().board()).texts[0]);
    clickButton(w().hintBtn);
    EXPECT_EQ(w().rooms().hint->presses(), 2);
    key(Qt::Key_Escape);
    QSettings().setValue(QStringLiteral("hintButton"), false);
    w().rooms().settings.apply();
    EXPECT_TRUE(w().hintBtn->isHidden());
}

// The hint's own presses pass the busy rule while a hint is shown, and
// nowhere else where a command would not.
TEST(HintPressVerdict, OnlyTheHintShownTakesItsNextPress)
{
    const struct {
        TBusy busy;
        TVerdict verdict;
    } cases[] = {
        {TBusy::idle, TVerdict::run},          {TBusy::hinting, TVerdict::run},
        {TBusy::analysing, TVerdict::refuse},  {TBusy::explaining, TVerdict::refuse},
        {TBusy::searching, TVerdict::ignore},  {TBusy::makingPuzzle, TVerdict::ignore},
        {TBusy::readingPicture, TVerdict::ignore}, {TBusy::closing, TVerdict::ignore},
    };
    for (const auto &c : cases)
        EXPECT_EQ(verdict(c.busy, mdPlay, TInput::hintPress), c.verdict) << int(c.busy);
}

// Each of the hint's colours apart from the others and from the digits, and
// seen against the board, in both palettes.
TEST(PaletteTest, HintRolesStandApart)
{
    auto distance = [](TColour a, TColour b) {
        auto channel = [](TColour c, int shift) { return double((c >> shift) & 0xFF); };
        return std::hypot(channel(a, 0) - channel(b, 0), channel(a, 8) - channel(b, 8),
                          channel(a, 16) - channel(b, 16));
    };
    for (const TPalette *palette : {&classicPalette, &darkPalette}) {
        const TPalette &c = *palette;
        const TColour roles[] = {c.hintHouse, c.hintCover, c.hintCell,   c.hintFin,
                                 c.hintCandidate, c.hintRemoved, c.hintPlaced, c.hintLink};
        const TColour digits[] = {c.givenDigit, c.playerDigit, c.solveDigit, c.option};
        for (std::size_t i = 0; i < std::size(roles); ++i) {
            SCOPED_TRACE((palette == &darkPalette ? "dark, role " : "classic, role ") + std::to_string(i));
            EXPECT_GE(contrastRatio(roles[i], c.boardBackground), 3.0);
            for (std::size_t j = i + 1; j < std::size(roles); ++j)
                EXPECT_GE(distance(roles[i], roles[j]), 90) << "and role " << j;
            for (const TColour digit : digits)
                EXPECT_GE(distance(roles[i], digit), 90) << "and digit " << std::hex << digit;
        }
    }
}

} // namespace
} // namespace sudoku::ui::test
