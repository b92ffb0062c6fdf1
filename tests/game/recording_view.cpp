/*
 * Keeps what the rules draw and say as plain text, so a test can compare it without a screen. Each
 * mark becomes a short line in a pending list, and a wait files that list with the current status
 * and starts a new one. The hook then runs inside the wait, where a test can act before the rules
 * go on. The free functions turn short text into boards and option sets.
 */
#include "recording_view.h"

#include "game/puzzle_text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace sudoku::test {

void TRecordingView::mark(const TMark &m)
{
    const std::string n = std::to_string(m.cell);
    const std::string d = std::to_string(m.digit);
    switch (m.role) {
    case mrFoundOption:
        marks.push_back("frame " + n + " " + d + " green");
        break;
    case mrRemovedOption:
        marks.push_back("cross " + n + " " + d);
        break;
    case mrEmptiedCell:
        marks.push_back("cellframe " + n + " red");
        break;
    case mrTrialDigit:
        marks.push_back("bigdigit " + n + " " + d);
        break;
    }
}

void TRecordingView::drawCell(int) { ++drawnCells; }

void TRecordingView::drawAllCells() { drawnCells += 81; }

void TRecordingView::waitForStep()
{
    stepFlags.waitingFlag = 1;
    waits.push_back({status, marks});
    marks.clear();
    // With a limit of 2, the third wait throws: it is already recorded, but its hook doesn't run.
    if (int(waits.size()) > waitLimit)
        throw std::runtime_error("too many waits");
    if (atWait)
        atWait(int(waits.size()) - 1);
    stepFlags.waitingFlag = 0;
}

TOptionSet optionsOf(std::initializer_list<int> digits)
{
    TOptionSet s = 0;
    for (int d : digits)
        s |= optionBit(d);
    return s;
}

std::vector<std::string> readPuzzles(const std::string &file, std::size_t most)
{
    std::vector<std::string> puzzles;
    std::ifstream in(std::string(SUDOKU_DATA_DIR) + "/" + file);
    // The count is tested before the read, so a `most` of 0 reads nothing. A file that can't be
    // opened fails the first getline.
    for (std::string line; puzzles.size() < most && std::getline(in, line);)
        if (line.size() >= 81 && line[0] != '#')
            puzzles.push_back(line.substr(0, 81));
    return puzzles;
}

TBoard boardOf(const std::string &line)
{
    const auto board = parsePuzzleText(line);
    if (!board)
        throw std::invalid_argument("bad puzzle line");
    return *board;
}

TBoard optionsBoard(const std::string &fields)
{
    TBoard board;
    clearCells(board);
    std::istringstream in(fields);
    std::string field;
    for (int n = 1; n <= 81; ++n) {
        if (!(in >> field))
            throw std::invalid_argument("fewer than 81 fields");
        // A field of "-" leaves the set at 0; text after the 81st field is not read.
        TOptionSet o = 0;
        if (field != "-")
            for (char ch : field)
                o |= optionBit(ch - '0');
        board.cell(n).options = o;
    }
    return board;
}

} // namespace sudoku::test
