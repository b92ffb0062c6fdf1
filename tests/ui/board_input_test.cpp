// Board input by mouse and keyboard, driven by synthetic events against the
// real window.
#include "window_fixture.h"

#include <QTest>

namespace sudoku::ui::test {
namespace {

TEST(CellAtPixel, LiveAreasAndDeadBands)
{
    const struct {
        int x, y, cell;
    } cases[] = {{5, 5, 1},     {60, 60, 1},   {4, 30, 0},    {61, 30, 0},   {30, 64, 0},
                 {70, 10, 2},   {580, 580, 81}, {584, 584, 0}, {-3, 30, 0},   {600, 100, 0},
                 {70, 70, 11}, {69, 69, 0},  {65, 30, 0},    {130, 200, 0}, {135, 205, 30}};
    for (const auto &c : cases)
        EXPECT_EQ(TBoardView::cellAtPixel(c.x, c.y), c.cell) << c.x << "," << c.y;
}

class BoardInputTest : public WindowTest {
protected:
    void showOptions() { w().optionbox->setChecked(true); }
    // the middle of the hover box of option d in cell n
    QPoint optionPoint(int n, int d) const
    {
        const TRect rc = TBoardView::cellRect(n);
        return {rc.left + optionOffsetX[d] + 5, rc.top + optionOffsetY[d] + 8};
    }
    void hover(int n, int d)
    {
        const QPoint p = optionPoint(n, d);
        moveOnBoard(p.x(), p.y());
    }
    void clickOption(int n, int d, Qt::MouseButton button = Qt::LeftButton)
    {
        hover(n, d);
        pressOnBoard(button);
    }
    void clickBeside(int n)
    {
        const TRect rc = TBoardView::cellRect(n);
        moveOnBoard(rc.left + 5, rc.top + 30); // left of every hover box
        pressOnBoard();
    }
};

TEST_F(BoardInputTest, HoverBoxOfOptionOneInCellOne)
{
    showOptions();
    for (auto [x, y, option] : {std::tuple{11, 8, 1}, {19, 22, 1}, {15, 15, 1}, {10, 15, 0}, {20, 15, 0},
                                {15, 7, 0}, {15, 23, 0}}) {
        moveOnBoard(x, y);
        EXPECT_EQ(w().boardView().hoverCell(), 1) << x << "," << y;
        EXPECT_EQ(w().boardView().hoverOption(), option) << x << "," << y;
    }
}

TEST_F(BoardInputTest, HoverFrameIsDrawnAndErased)
{
    showOptions();
    moveOnBoard(15, 15);
    // frameOption(1, 1): outline from (8, 7) to (19, 22)
    EXPECT_EQ(boardPixel(8, 7), rgbOf(clRed));
    EXPECT_EQ(boardPixel(19, 22), rgbOf(clRed));
    moveOnBoard(10, 15);
    EXPECT_EQ(boardPixel(8, 7), rgbOf(clWhite));
    EXPECT_EQ(w().boardView().hoverOption(), 0);
}

TEST_F(BoardInputTest, NoHoverOptionWhileOptionsAreHiddenOrNotOptions)
{
    hover(1, 1);
    EXPECT_EQ(w().boardView().hoverCell(), 1);
    EXPECT_EQ(w().boardView().hoverOption(), 0);
    showOptions();
    w().enterDigit(3, 1); // 1 is no longer an option of cell 1
    hover(1, 1);
    EXPECT_EQ(w().boardView().hoverOption(), 0);
    hover(3, 1); // a given: no hover option
    EXPECT_EQ(w().boardView().hoverOption(), 0);
}

TEST_F(BoardInputTest, ClickOnAnOptionEntersItAndMovesOn)
{
    showOptions();
    clickOption(10, 4);
    EXPECT_EQ(w().game().board().cell(10), (TCell{ckOriginal, 4, optionBit(4)}));
    EXPECT_EQ(w().game().cursor(), 11);
    EXPECT_FALSE(w().game().board().cell(11).options & optionBit(4));
    EXPECT_EQ(w().status(), QStringLiteral("welcome at the Sudoku-Melvane : ")) << "new game keeps the status";

    clickSelector(40); // play
    clickOption(81, 2, Qt::MiddleButton);
    EXPECT_EQ(w().game().board().cell(81).kind, ckPlayer);
    EXPECT_EQ(w().game().cursor(), 1) << "after cell 81 comes cell 1";
    EXPECT_EQ(w().status(), QStringLiteral("next move..."));
}

TEST_F(BoardInputTest, ClickBesideTheOptionsMovesTheCursor)
{
    showOptions();
    clickBeside(50);
    EXPECT_EQ(w().game().cursor(), 50);
    EXPECT_EQ(w().game().board().cell(50).digit, 0);
    // the dead band between two cells changes nothing
    moveOnBoard(65, 30);
    pressOnBoard();
    EXPECT_EQ(w().game().cursor(), 50);
    // with the options hidden any click in a cell moves the cursor
    w().optionbox->setChecked(false);
    hover(7, 5);
    pressOnBoard();
    EXPECT_EQ(w().game().cursor(), 7);
    EXPECT_EQ(w().game().board().cell(7).digit, 0);
}

TEST_F(BoardInputTest, RightClickInPlayRemovesAnOptionButNeverTheLast)
{
    showOptions();
    clickSelector(40);
    clickOption(20, 6, Qt::RightButton);
    EXPECT_EQ(w().game().board().cell(20).options, allOptions & ~optionBit(6));
    EXPECT_EQ(w().game().cursor(), 20);
    editGame([](TGameState &g) { g.board.cell(30).options = optionBit(8); });
    w().boardView().drawCell(30);
    clickOption(30, 8, Qt::RightButton);
    EXPECT_EQ(w().game().board().cell(30).options, optionBit(8));
    EXPECT_EQ(w().game().cursor(), 30);
}

TEST_F(BoardInputTest, SolveDigitCanBeReplacedByClickingAnOption)
{
    showOptions();
    clickSelector(40);
    editGame([](TGameState &g) { g.board.cell(12) = {ckOpen, 3, optionBit(3) | optionBit(7)}; });
    w().boardView().drawCell(12);
    hover(12, 7);
    EXPECT_EQ(w().boardView().hoverOption(), 7);
    EXPECT_EQ(boardPixel(TBoardView::cellRect(12).left + optionOffsetX[7] - 2,
                         TBoardView::cellRect(12).top + optionOffsetY[7]),
              rgbOf(clRed));
    pressOnBoard();
    EXPECT_EQ(w().game().board().cell(12), (TCell{ckPlayer, 7, optionBit(7)}));
}

TEST_F(BoardInputTest, CursorKeysWrapAround)
{
    const struct {
        int from;
        Qt::Key key;
        int to;
    } cases[] = {{1, Qt::Key_Up, 73},    {80, Qt::Key_Down, 8},  {1, Qt::Key_Left, 81},
                 {81, Qt::Key_Right, 1}, {4, Qt::Key_Up, 76},    {76, Qt::Key_Down, 4},
                 {10, Qt::Key_Left, 9},  {10, Qt::Key_Backspace, 9}, {9, Qt::Key_Space, 10},
                 {0, Qt::Key_Left, 81},  {0, Qt::Key_Right, 1},  {0, Qt::Key_Space, 1},
                 {0, Qt::Key_Up, 72},    {0, Qt::Key_Down, 9},   {40, Qt::Key_Escape, 40}};
    for (const auto &c : cases) {
        w().setCursor(c.from);
        key(c.key);
        EXPECT_EQ(w().game().cursor(), c.to) << "from " << c.from << " key " << c.key;
    }
}

TEST_F(BoardInputTest, TypedDigits)
{
    w().setCursor(1);
    type('0');
    type('a');
    EXPECT_EQ(w().game().board().cell(1).digit, 0);
    type('5');
    EXPECT_EQ(w().game().board().cell(1), (TCell{ckOriginal, 5, optionBit(5)}));
    EXPECT_EQ(w().game().cursor(), 2);
    w().setCursor(1);
    type('6'); // on a given: nothing
    EXPECT_EQ(w().game().board().cell(1).digit, 5);
    w().setCursor(2);
    type('5'); // not an option in new game mode: nothing
    EXPECT_EQ(w().game().board().cell(2).digit, 0);
    EXPECT_EQ(w().game().cursor(), 2);
}

TEST_F(BoardInputTest, TypingANonOptionInPlayAddsItWhenOptionsAreShown)
{
    clickSelector(40);
    w().enterDigit(1, 5);
    w().setCursor(2);
    type('5');
    EXPECT_FALSE(w().game().board().cell(2).options & optionBit(5)) << "options hidden: nothing";
    showOptions();
    type('5');
    EXPECT_TRUE(w().game().board().cell(2).options & optionBit(5));
    EXPECT_EQ(w().game().cursor(), 2);
    const TRect rc = TBoardView::cellRect(2);
    EXPECT_GT(countBoardPixels(rc.left + 24, rc.top + 22, rc.left + 35, rc.top + 39, clGray), 0);
    type('5'); // now an option: entered
    EXPECT_EQ(w().game().board().cell(2), (TCell{ckPlayer, 5, optionBit(5)}));
    EXPECT_EQ(w().game().cursor(), 3);
}

TEST_F(BoardInputTest, DeleteKey)
{
    w().enterDigit(1, 5);
    clickSelector(40);
    key(Qt::Key_Delete); // a given in play mode stays
    EXPECT_EQ(w().game().board().cell(1).digit, 5);
    EXPECT_EQ(w().status(), QStringLiteral("next move..."));
    w().setCursor(2);
    type('7');
    w().setCursor(2);
    editGame([](TGameState &g) { g.board.cell(40).options = 0; }); // an edit that the delete undoes
    key(Qt::Key_Delete);
    EXPECT_EQ(w().game().board().cell(2), (TCell{ckOpen, 0, allOptions & ~optionBit(5)}));
    EXPECT_EQ(w().game().board().cell(40).options, allOptions);
    clickSelector(10); // new game: any digit goes
    key(Qt::Key_Delete);
    EXPECT_EQ(w().game().board().cell(1).digit, 0);
    EXPECT_EQ(w().game().board().cell(1).kind, ckOpen);
}

TEST_F(BoardInputTest, LastDigitInPlayShowsGameSolved)
{
    loadGivens("534678912672195348198342567859761423426853791713924856961537284287419635345286170");
    clickSelector(40);
    w().setCursor(81);
    type('9');
    EXPECT_EQ(w().status(), QStringLiteral("game solved"));

    loadGivens("534678912672195348198342567859761423426853791713924856961537284287419635345286170");
    clickSelector(10);
    w().setCursor(81);
    type('9');
    EXPECT_EQ(w().status(), QStringLiteral("new game"));
}

TEST_F(BoardInputTest, NothingHappensOnTheBoardInAnalyseMode)
{
    showOptions();
    hover(1, 1); // left under the mouse from before
    w().game().setMode(mdAnalyse);
    w().setCursor(0);
    hover(2, 1);
    EXPECT_EQ(w().boardView().hoverCell(), 1); // not tracked
    EXPECT_EQ(w().boardView().hoverOption(), 1);
    pressOnBoard();
    type('1');
    key(Qt::Key_Right);
    EXPECT_EQ(w().game().board().cell(1).digit, 0);
    EXPECT_EQ(w().game().cursor(), 0);
}

} // namespace
} // namespace sudoku::ui::test
