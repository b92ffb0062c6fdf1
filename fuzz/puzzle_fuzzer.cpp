// libFuzzer target: reading a puzzle file and parsing a puzzle line, then
// the analysis on what was read. Whatever the bytes, nothing may crash,
// leak or misbehave, and the board must keep its invariants.
#include "fuzz/checking_view.h"
#include "game/analysis/analysis.h"
#include "game/puzzle_collection.h"
#include "game/puzzle_text.h"
#include "game/puzzle_format.h"

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace sudoku;

namespace {

void checkBoard(const TBoard &board)
{
    for (int n = 1; n <= 81; ++n) {
        const TCell &cell = board.cell(n);
        if (cell.kind > ckPlayer || cell.digit > 9 || (cell.options & ~allOptions))
            std::abort();
        if (cell.kind != ckOpen && cell.digit == 0)
            std::abort();
    }
}

void analyse(TBoard board)
{
    fuzz::TCheckingView view;
    TAnalysis analysis(board, view);
    analysis.runAnalysis();
    checkBoard(board);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);

    TGameRecord record;
    if (recordFromBytes(bytes, record)) {
        TBoard board;
        clearCells(board);
        boardFromRecord(record, board);
        recalcOptions(board);
        checkBoard(board);
        // writing it back gives the same digits and flags (0 or 1)
        const TGameRecord again = recordFromBoard(board);
        for (int e = 0; e < 81; ++e)
            if (again[e].digit != record[e].digit || again[e].original > 1)
                std::abort();
        if (size % 7 == 0) // the analysis on some of them: it is the slow part
            analyse(board);
    }

    const std::string text(reinterpret_cast<const char *>(data), size);
    for (const bool drawing : {false, true}) {
        const auto board = parsePuzzleText(text, drawing);
        if (!board)
            continue;
        checkBoard(*board);
        // the givens printed and read again are the same board
        const auto again = parsePuzzleText(puzzleText(*board, true));
        if (!again || !(*again == *board))
            std::abort();
        if (!drawing)
            analyse(*board);
    }
    // a whole collection: every entry a puzzle or a reason, in line order
    long lastLine = 0;
    for (const TCollectionEntry &entry : readCollectionText(text)) {
        if (entry.board.has_value() == !entry.error.empty() || entry.line < lastLine)
            std::abort();
        if (entry.board)
            checkBoard(*entry.board);
        lastLine = entry.line;
    }
    return 0;
}
