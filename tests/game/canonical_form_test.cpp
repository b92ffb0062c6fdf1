// The canonical form: every way of writing a puzzle gives the same one, it
// is a way of writing that puzzle, and it is the least of them all, checked
// against every one of the 2 * 1296 * 1296 orders of rows and columns.
#include "game/canonical_form.h"
#include "game/puzzle_text.h"
#include "game/random_draw.h"
#include "game/search/solver.h"
#include "recording_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace sudoku::test {
namespace {

using TOrder = std::array<int, 9>;

// the 1296 orders of nine lines that keep bands together
std::vector<TOrder> lineOrders()
{
    std::vector<TOrder> orders;
    std::array<int, 3> bands{0, 1, 2};
    do {
        for (int a = 0; a < 6; ++a)
            for (int b = 0; b < 6; ++b)
                for (int c = 0; c < 6; ++c) {
                    TOrder order{};
                    const int inside[3] = {a, b, c};
                    for (int k = 0; k < 3; ++k) {
                        std::array<int, 3> lines{0, 1, 2};
                        for (int n = 0; n < inside[k]; ++n)
                            std::ranges::next_permutation(lines);
                        for (int i = 0; i < 3; ++i)
                            order[std::size_t(3 * k + i)] = 3 * bands[std::size_t(k)] + lines[std::size_t(i)];
                    }
                    orders.push_back(order);
                }
    } while (std::ranges::next_permutation(bands).found);
    return orders;
}

// The least way of writing the puzzle, found by trying every order of rows
// and columns, both ways round: first by the pattern of filled cells, then
// by the digits relabelled as they first appear.
std::string leastByEveryOrder(const std::string &puzzle)
{
    const std::vector<TOrder> orders = lineOrders();
    // each order of columns as a table: a row's filled cells (nine bits, the
    // first column highest) to the same row reordered
    std::vector<std::array<std::uint16_t, 512>> moved(orders.size());
    for (std::size_t o = 0; o < orders.size(); ++o)
        for (unsigned bits = 0; bits < 512; ++bits)
            for (int k = 0; k < 9; ++k)
                if (bits >> (8 - orders[o][std::size_t(k)]) & 1u)
                    moved[o][bits] |= std::uint16_t(1u << (8 - k));
    const auto digit = [&](bool transposed, int r, int c) {
        const char ch = transposed ? puzzle[std::size_t(c * 9 + r)] : puzzle[std::size_t(r * 9 + c)];
        return ch == '.' ? 0 : ch - '0';
    };
    struct TWay {
        bool transposed;
        std::size_t rows, columns;
    };
    std::array<std::uint16_t, 9> least;
    least.fill(0xffff);
    std::vector<TWay> ties;
    for (const bool transposed : {false, true})
        for (std::size_t ro = 0; ro < orders.size(); ++ro) {
            std::array<std::uint16_t, 9> filled{};
            for (int r = 0; r < 9; ++r)
                for (int c = 0; c < 9; ++c)
                    if (digit(transposed, orders[ro][std::size_t(r)], c) != 0)
                        filled[std::size_t(r)] |= std::uint16_t(1u << (8 - c));
            for (std::size_t co = 0; co < orders.size(); ++co) {
                std::array<std::uint16_t, 9> pattern{};
                for (int r = 0; r < 9; ++r)
                    pattern[std::size_t(r)] = moved[co][filled[std::size_t(r)]];
                if (pattern > least)
                    continue;
                if (pattern < least) {
                    least = pattern;
                    ties.clear();
                }
                ties.push_back({transposed, ro, co});
            }
        }
    std::string best;
    for (const TWay &way : ties) {
        std::string text(81, '.');
        std::array<char, 10> labels{};
        char next = '1';
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < 9; ++c)
                if (const int d = digit(way.transposed, orders[way.rows][std::size_t(r)],
                                        orders[way.columns][std::size_t(c)]);
                    d != 0) {
                    if (labels[std::size_t(d)] == 0)
                        labels[std::size_t(d)] = next++;
                    text[std::size_t(r * 9 + c)] = labels[std::size_t(d)];
                }
        if (best.empty() || text < best)
            best = text;
    }
    return best;
}

TEST(CanonicalForm, IsTheLeastOfEveryWayOfWritingThePuzzle)
{
    const char *puzzles[] = {
        // 17 givens, many empty rows: many orders of columns tie
        ".................1.....2.3......3.2...1.4......5....6..3......4.7..8...962...7...",
        // a hard one with 24 givens
        "4...3.......6..8..........1....5..9..8....6...7.2........1.27..5.3....4.9........",
        // symmetric: three givens on the diagonal, the ties run into thousands
        "1.......................................2.......................................3",
        // digits that repeat in one row: not a sudoku, still a board to order
        "11.......2.2......................................................3........3.....",
    };
    for (const char *puzzle : puzzles)
        EXPECT_EQ(puzzleText(canonicalForm(boardOf(puzzle)).board), leastByEveryOrder(puzzle)) << puzzle;
}

// Pattern first: a published minimal form that puts a smaller digit before
// a filled cell moves; a board already least stays; relabelled digits alone
// do not change it.
TEST(CanonicalForm, KnownForms)
{
    const struct {
        const char *puzzle, *canonical;
    } cases[] = {
        {".................1.....2.3......3.2...1.4......5....6..3......4.7..8...962...7...",
         ".................1.....2.3......3.2...4....5...1.6.....3......6.7..8...952...7..."},
        {".................1.....2.3......425...6.......17....8.....7...64...6....9..8...1.",
         ".................1.....2.3......425...6.......17....8.....7...64...6....9..8...1."},
        {".................9.....8.7......685...4.......93....2.....3...46...4....1..2...9.",
         ".................1.....2.3......425...6.......17....8.....7...64...6....9..8...1."},
        {"9................................................................................",
         "................................................................................1"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(puzzleText(canonicalForm(boardOf(c.puzzle)).board), c.canonical) << c.puzzle;
}

// Every random way of writing a puzzle has the same form, and the move
// that gives it keeps a sudoku a sudoku: it takes the puzzle's solution to
// the form's solution.
TEST(CanonicalForm, SameForEveryWayOfWritingAndAMoveOfThePuzzle)
{
    std::vector<std::string> puzzles = readPuzzles("seventeen.txt", 6);
    for (const std::string &p : readPuzzles("top.txt", 6))
        puzzles.push_back(p);
    for (const std::string &p : readPuzzles("hardest.txt", 6))
        puzzles.push_back(p);
    ASSERT_EQ(puzzles.size(), 18u);
    TDraw draw(37);
    for (const std::string &text : puzzles) {
        const TBoard puzzle = boardOf(text);
        const TCanonicalForm form = canonicalForm(puzzle);
        TBoard solution = puzzle, movedSolution = form.board;
        ASSERT_EQ(backtrackStep(solution, ssStart), ssFound) << text;
        ASSERT_EQ(backtrackStep(movedSolution, ssStart), ssFound) << text;
        EXPECT_EQ(form.transform.apply(solution), movedSolution) << text;
        for (int k = 0; k < 8; ++k) {
            const TBoard moved = TTransform::random(draw).apply(puzzle);
            EXPECT_EQ(canonicalForm(moved).board, form.board) << text;
        }
    }
}

} // namespace
} // namespace sudoku::test
