#include "game/board.h"

#include "game/units.h"

namespace sudoku {

void recalcOptions(TBoard &board)
{
    std::array<TOptionSet, 10> columns, rows, groups;
    columns.fill(allOptions);
    rows.fill(allOptions);
    groups.fill(allOptions);
    for (int n = 1; n <= cellCount; ++n) {
        const int d = board.cell(n).digit;
        if (d == 0)
            continue;
        const auto [c, r] = cellColumnRow(n);
        const TOptionSet keep = TOptionSet(~optionBit(d));
        columns[c] &= keep;
        rows[r] &= keep;
        groups[groupOf(n)] &= keep;
    }
    for (int n = 1; n <= cellCount; ++n) {
        TCell &cell = board.cell(n);
        const auto [c, r] = cellColumnRow(n);
        cell.options = cell.digit != 0 ? optionBit(cell.digit)
                                       : TOptionSet(columns[c] & rows[r] & groups[groupOf(n)]);
    }
}

void strikePeers(TBoard &board, int n, TOptionSet s)
{
    const TOptionSet keep = TOptionSet(allOptions & ~s);
    board.cell(n).options &= keep;
    for (const TByte j : units.peers[n - 1])
        board.cell(j + 1).options &= keep;
}

bool isSolved(const TBoard &board)
{
    // only rows are tested, and only options: an empty set never conflicts
    for (int r = 1; r <= 9; ++r) {
        TOptionSet seen = 0;
        for (int c = 1; c <= 9; ++c) {
            const TOptionSet o = board.at(c, r).options;
            if (o & seen)
                return false;
            seen |= o;
        }
    }
    return true;
}

bool boardFull(const TBoard &board)
{
    int filled = 0;
    for (int n = 1; n <= cellCount; ++n)
        filled += board.cell(n).digit != 0;
    return filled == cellCount;
}

void clearCells(TBoard &board)
{
    for (int n = 1; n <= cellCount; ++n)
        board.cell(n) = TCell{ckOpen, 0, allOptions};
}

TCellSet changedCells(const TBoard &a, const TBoard &b)
{
    TCellSet changed;
    for (int n = 1; n <= cellCount; ++n)
        changed[n] = !(a.cell(n) == b.cell(n));
    return changed;
}

TCellSet repeatedCells(const TBoard &board)
{
    TCellSet repeated;
    for (int r = 1; r <= regionCount; ++r) {
        // the digits seen once, and those seen more often
        TOptionSet once = 0, again = 0;
        for (int p = 1; p <= 9; ++p)
            if (const int d = board.cell(regionCell(r, p)).digit; d != 0) {
                again |= once & optionBit(d);
                once |= optionBit(d);
            }
        if (again != 0)
            for (int p = 1; p <= 9; ++p)
                if (const int n = regionCell(r, p); again & optionBit(board.cell(n).digit))
                    repeated[n] = true;
    }
    return repeated;
}

bool boardSolved(const TBoard &board) { return boardFull(board) && repeatedCells(board).none(); }

namespace {

// f(peer) for every peer of n and n itself
template <class F> void forRegionsOf(int n, F &&f)
{
    f(n);
    for (const TByte j : units.peers[n - 1])
        f(j + 1);
}

} // namespace

TOptionSet possibleDigits(const TBoard &board, int n)
{
    TOptionSet held = 0;
    forRegionsOf(n, [&](int peer) {
        if (peer != n)
            held |= optionBit(board.cell(peer).digit);
    });
    return TOptionSet(allOptions & ~held);
}

TCellSet wrongDigits(const TBoard &board, const TBoard &solution)
{
    TCellSet wrong;
    for (int n = 1; n <= cellCount; ++n) {
        const TCell &cell = board.cell(n);
        wrong[n] = cell.kind == ckPlayer && cell.digit != solution.cell(n).digit;
    }
    return wrong;
}

void giveBackDigit(TBoard &board, int n, int d)
{
    board.cell(n).options = possibleDigits(board, n);
    forRegionsOf(n, [&](int peer) {
        if (TCell &p = board.cell(peer); p.digit == 0 && (possibleDigits(board, peer) & optionBit(d)))
            p.options |= optionBit(d);
    });
}

TBoard givensOf(const TBoard &board)
{
    TBoard givens;
    clearCells(givens);
    for (int n = 1; n <= cellCount; ++n)
        if (board.cell(n).kind == ckOriginal && board.cell(n).digit != 0)
            givens.cell(n) = {ckOriginal, board.cell(n).digit, 0};
    recalcOptions(givens);
    return givens;
}

} // namespace sudoku
