#include "game/puzzle_collection.h"
#include "game/puzzle_text.h"
#include "tests/temp_folder_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace sudoku {
namespace {

const std::string first = "4...3.......6..8..........1....5..9..8....6...7.2........1.27..5.3....4.9........";
const std::string second = "534..8912672195348198342567859..1423426853791713924856961537284287419635345286179";

// the puzzle as nine rows, with box separators or without
std::string grid(const std::string &puzzle, bool boxes)
{
    std::string text;
    for (int r = 0; r < 9; ++r) {
        const std::string row = puzzle.substr(std::size_t(r) * 9, 9);
        text += boxes ? row.substr(0, 3) + "|" + row.substr(3, 3) + "|" + row.substr(6, 3) + "\n" : row + "\n";
        if (boxes && (r == 2 || r == 5))
            text += "---+---+---\n";
    }
    return text;
}

// what a reading comes to, one word per entry: the puzzle's line and its
// givens, or the line and the reason
std::vector<std::string> summary(const std::vector<TCollectionEntry> &entries)
{
    std::vector<std::string> lines;
    for (const TCollectionEntry &e : entries)
        lines.push_back(std::to_string(e.line) + " " + (e.board ? puzzleText(*e.board, true) : e.error));
    return lines;
}

struct TCase {
    const char *name;
    std::string text;
    std::vector<std::string> expected;
};

TEST(PuzzleCollection, EachFormatGivesItsPuzzlesOrTheLineAndReason)
{
    std::string withStars = second;
    std::replace(withStars.begin(), withStars.end(), '.', '*');
    std::string withUnderscores = first;
    std::replace(withUnderscores.begin(), withUnderscores.end(), '.', '_');
    std::string withZeros = first;
    std::replace(withZeros.begin(), withZeros.end(), '.', '0');
    const std::string one = "1 " + first;
    const TCase cases[] = {
        {"lines with names, comments and empty lines", "# two\n" + first + " first\n\n" + second + "\tsecond",
         {"2 " + first, "4 " + second}},
        {"'0', '_' and '*' for empty cells", std::string(first).replace(1, 1, "0") + "\n" + withUnderscores + "\n" + withStars,
         {one, "2 " + first, "3 " + second}},
        {"a line of 80 characters", first.substr(0, 80) + "\n" + second,
         {"1 not a puzzle (a line of 80 characters, not 81)", "2 " + second}},
        {"a line that is no puzzle", "hello\n" + first, {"1 not a puzzle (81 characters of '1'-'9', '0' and '.')", "2 " + first}},
        {"a simple grid", grid(first, false), {one}},
        {"grids with box separators, as .ss files", grid(first, true) + "\n" + grid(second, true),
         {one, "13 " + second}},
        {"a text .sdk with comments and a section",
         "#A someone\n#D a hard one\n[Puzzle]\n" + grid(first, false) + "[State]\n" + grid(second, false),
         {"4 " + first}},
        {"a grid drawn all round",
         "+-------+-------+-------+\n| 4 . . | . 3 . | . . . |\n| . . . | 6 . . | 8 . . |\n| . . . | . . . | . . 1 |\n"
         "+-------+-------+-------+\n| . . . | . 5 . | . 9 . |\n| . 8 . | . . . | 6 . . |\n| . 7 . | 2 . . | . . . |\n"
         "+-------+-------+-------+\n| . . . | 1 . 2 | 7 . . |\n| 5 . 3 | . . . | . 4 . |\n| 9 . . | . . . | . . . |\n"
         "+-------+-------+-------+\n",
         {"2 " + first}},
        {"a grid of 8 rows", grid(first, false).substr(0, 80) + "\n" + second,
         {"1 not a puzzle (a grid of 8 rows, not 9)", "10 " + second}},
        {"a grid cut short by the end", grid(first, true).substr(0, 60), {"1 not a puzzle (a grid of 4 rows, not 9)"}},
        {"a grid row of 8 cells", "4...3....\n.......6\n",
         {"1 not a puzzle (a grid of 1 rows, not 9)", "2 not a puzzle (a line of 8 characters, not 81)"}},
        {"the phone apps' XML",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<opensudoku>\n  <name>Hard</name>\n"
         "  <game data=\"" + withZeros + "\" />\n"
         "  <game data='" + second + "'/>\n</opensudoku>\n",
         {"4 " + first, "5 " + second}},
        {"the apps' newer XML with cell lists",
         "<opensudoku version=\"2\"><folder name=\"x\"><game created=\"1\" data=\"version: 1&#10;" +
             [&] {
                 std::string cells;
                 for (const char ch : first)
                     cells += ch == '.' ? std::string("0|0|1|") : std::string(1, ch) + "|0|0|";
                 return cells;
             }() + "\"/></folder></opensudoku>",
         {"1 " + first}},
        {"XML with no puzzle", "<?xml version=\"1.0\"?>\n<opensudoku>\n</opensudoku>\n",
         {"0 not a puzzle (no game in the XML)"}},
        {"XML with a game that is cut", "<opensudoku>\n<game data=\"123\"/>\n<game created=\"1\"/>",
         {"2 not a puzzle (game data that are not 81 cells)", "3 not a puzzle (a game without its data)"}},
        {"a line of more than 1024 characters", std::string(2000, '1') + "\n" + first,
         {"1 not a puzzle (a line of more than 1024 characters)", "2 " + first}},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(summary(readCollectionText(c.text)), c.expected) << c.name;
}

using PuzzleCollectionFileTest = test::TTempFolderTest;

TEST_F(PuzzleCollectionFileTest, ARecordFileIsReadAsOneAndTextOtherwise)
{
    TBoard board = *parsePuzzleText(first);
    const std::string record = bytesFromRecord(recordFromBoard(board));
    const std::string notBinary = first + "\n" + second.substr(0, 79) + "\n"; // 162 bytes of text
    ASSERT_EQ(notBinary.size(), recordSize);
    const struct {
        const char *name;
        std::string bytes;
        TFileError status;
        std::vector<std::string> expected;
    } cases[] = {
        {"record.sdk", record, feNone, {"0 " + first}},
        {"longer.sdk", record + "more", feNone, {"0 " + first}},
        {"cut.sdk", record.substr(0, 161), feTooShort, {}},
        {"text.sdk", grid(second, true), feNone, {"1 " + second}},
        {"notbinary.sdk", notBinary, feNone, {"1 " + first, "2 not a puzzle (a line of 79 characters, not 81)"}},
        {"empty.txt", "", feNone, {"0 not a puzzle (the file holds none)"}},
    };
    for (const auto &c : cases) {
        std::ofstream(path(c.name), std::ios::binary) << c.bytes;
        std::vector<TCollectionEntry> entries;
        EXPECT_EQ(loadPuzzleCollection(path(c.name), entries).error, c.status) << c.name;
        EXPECT_EQ(summary(entries), c.expected) << c.name;
    }
    std::vector<TCollectionEntry> entries;
    EXPECT_EQ(loadPuzzleCollection(path("missing.txt"), entries).error, feMissing);
    std::ofstream(path("huge.txt")) << std::string(largestCollection + 1, '#');
    EXPECT_EQ(loadPuzzleCollection(path("huge.txt"), entries).error, feTooLarge);
}

} // namespace
} // namespace sudoku
