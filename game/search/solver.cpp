// The solve command's search. It walks the open cells in cell-number order
// and tries digits in increasing order, exactly as the plain search does;
// what makes it fast is that it never enters a subtree in which the plain
// search could not complete the board. Before a digit is written, a
// propagating search (completion.cpp) checks that the open cells after it can
// still all be filled; when they cannot, the plain search would only have
// come back to this cell with those cells emptied again, so skipping the
// subtree leaves the same board and finds the same solutions in the same
// order. On the usual board (digits that agree, open cells empty or holding
// the last solution) the same walk runs in one pass inside completion.cpp,
// which keeps the propagated state of every prefix.
#include "game/search/solver.h"

#include "game/search/completion.h"

namespace sudoku {

bool canPlace(const TBoard &board, int n, int d)
{
    // the board's own layout, not the peer table: the plain search calls
    // this at every node, and the direct walk is the fastest
    const auto [c, r] = cellColumnRow(n);
    const int g = groupOf(n);
    for (int k = 1; k <= 9; ++k)
        if (board.at(c, k).digit == d)
            return false;
    for (int k = 1; k <= 9; ++k)
        if (board.at(k, r).digit == d)
            return false;
    for (int k = 1; k <= 9; ++k)
        if (board.cell(groupCell(g, k)).digit == d)
            return false;
    return true;
}

namespace {

class TWalk {
public:
    TWalk(TBoard &board, TSearchStop *stop) : board_(board), units_(board), stop_(stop) {}

    // from ssStart or ssFound (backtrackStep answers ssExhausted itself)
    TSolveState step(TSolveState s);

private:
    bool isOpen(int n) const { return board_.cell(n).kind == ckOpen; }
    void write(int n, int d)
    {
        units_.remove(n, board_.cell(n).digit);
        board_.cell(n).digit = TByte(d);
        units_.add(n, d);
        if (stale_[n]) {
            stale_[n] = false;
            --staleCount_;
        }
    }
    bool staleAfter(int n) const;
    // whether the open cells after n can all be filled with d placed at n
    bool completes(int n, int d);
    // whether they can with one of `digits` at n (which is empty); the
    // filling becomes the witness
    bool completesWithOneOf(int n, TOptionSet digits);
    // the digit the plain search writes into open cell n when it tries the
    // digits from d on, or 0 when it goes back
    int placeFrom(int n, int d);
    int placeOneByOne(int n, int d);

    TBoard &board_;
    TUnitDigits units_;
    TSearchStop *stop_;
    TCompletion witness_{};
    bool witnessValid_ = false;
    // Open cells that still hold a digit from before the search. The plain
    // search counts such a digit until it overwrites or empties the cell, so
    // while one stands after the current cell the completion check does not
    // apply. Boards the program makes never have them: every way back to a
    // new search empties the open cells.
    std::array<bool, 82> stale_{};
    int staleCount_ = 0;
};

bool TWalk::staleAfter(int n) const
{
    if (staleCount_ == 0)
        return false;
    for (int m = n + 1; m <= cellCount; ++m)
        if (stale_[m])
            return true;
    return false;
}

bool TWalk::completes(int n, int d)
{
    if (staleAfter(n))
        return true;
    if (witnessValid_ && witness_[n] == d)
        return true;
    const int old = board_.cell(n).digit; // a stale digit the write replaces
    units_.remove(n, old);
    TCompletion found{};
    const bool ok = findCompletion(board_, units_, n, optionBit(d), found, stop_);
    units_.add(n, old);
    if (ok) {
        witness_ = found;
        witnessValid_ = true;
    }
    return ok;
}

bool TWalk::completesWithOneOf(int n, TOptionSet digits)
{
    TCompletion found{};
    if (!findCompletion(board_, units_, n, digits, found, stop_))
        return false;
    witness_ = found;
    witnessValid_ = true;
    return true;
}

// The digits are tried in one search that starts with this cell, smallest
// digit first: the filling it finds has the digit the plain search would
// keep, and the digits below a witness's need one search together. (A cell
// that holds a digit, or old digits after it, change what the plain search
// allows as it goes: those are tried one by one.)
int TWalk::placeFrom(int n, int d)
{
    if (board_.cell(n).digit != 0 || staleAfter(n))
        return placeOneByOne(n, d);
    TOptionSet from = 0;
    for (int e = d; e <= 9; ++e)
        if (units_.allows(n, e))
            from |= optionBit(e);
    if (from == 0)
        return 0;
    if (witnessValid_ && (from & optionBit(witness_[n]))) {
        // a smaller digit that fits brings a new witness
        if (const TOptionSet below = from & TOptionSet(optionBit(witness_[n]) - 1); below != 0)
            completesWithOneOf(n, below);
        return witness_[n];
    }
    // the cell stays empty when none fits, as after the plain search's tries
    return completesWithOneOf(n, from) ? witness_[n] : 0;
}

int TWalk::placeOneByOne(int n, int d)
{
    for (; d <= 9; ++d) {
        if (!units_.allows(n, d))
            continue;
        if (completes(n, d))
            return d;
        // the plain search writes d, fails further on and comes back here
        // with the cell emptied: the same as emptying it now
        write(n, 0);
    }
    return 0;
}

TSolveState TWalk::step(TSolveState s)
{
    // ssFound resumes by going back from the end of the board
    int n = 82;
    int d = 1;
    bool forward = false;
    if (s == ssStart) {
        n = 1;
        forward = true;
        for (int m = 1; m <= cellCount; ++m)
            if (isOpen(m) && board_.cell(m).digit != 0) {
                stale_[m] = true;
                ++staleCount_;
            }
    }
    for (;;) {
        if (forward) {
            // the walk alone runs long only on boards with old digits in open cells
            if (stop_)
                stop_->check();
            if (isOpen(n)) {
                const int placed = placeFrom(n, d);
                if (placed == 0) {
                    forward = false;
                    continue;
                }
                write(n, placed);
            }
            if (n == cellCount)
                return ssFound;
            ++n;
            d = 1;
            continue;
        }
        // back: a witness completes the cells after the current one, and
        // going back changes a digit before them
        witnessValid_ = false;
        if (n == 1)
            return ssExhausted;
        --n;
        if (!isOpen(n))
            continue;
        const int last = board_.cell(n).digit;
        write(n, 0);
        if (last == 9)
            continue;
        d = last + 1;
        forward = true;
    }
}

} // namespace

TSolveState backtrackStep(TBoard &board, TSolveState s, TSearchStop *stop)
{
    if (s == ssExhausted)
        return ssExhausted;
    // the usual board (open cells empty at the start, or holding the last
    // solution): the next filling in one go
    TCompletion filling{};
    if (const auto next = nextFillingInOrder(board, s == ssFound, filling, stop)) {
        for (int n = 1; n <= cellCount; ++n)
            if (board.cell(n).kind == ckOpen)
                board.cell(n).digit = *next ? filling[std::size_t(n)] : 0;
        return *next ? ssFound : ssExhausted;
    }
    TWalk walk(board, stop);
    return walk.step(s);
}

int countSolutionsToTwo(TBoard board, TSearchStop *stop)
{
    // Without old digits in the open cells, the solutions are the ways to
    // fill them, whatever the order: one count up to two, where the walk
    // would take one step to find the first and another to look past it.
    int first = 0;
    bool stale = false;
    for (int n = cellCount; n >= 1; --n)
        if (board.cell(n).kind == ckOpen) {
            first = n;
            stale = stale || board.cell(n).digit != 0;
        }
    if (first != 0 && !stale) {
        if (const auto count = countFillings(board, 2, stop))
            return *count;
        // digits that conflict or leave a hole: the general check
        TCompletion found{};
        return countCompletions(board, TUnitDigits(board), first, allOptions, found, 2, stop);
    }
    // old digits: the walk counts as the solve command does
    if (backtrackStep(board, ssStart, stop) != ssFound)
        return 0;
    return backtrackStep(board, ssFound, stop) == ssFound ? 2 : 1;
}

bool givensClash(const TBoard &board)
{
    TBoard search = givensOf(board);
    for (int n = 1; n <= cellCount; ++n) {
        const int d = search.cell(n).digit;
        search.cell(n).digit = 0;
        const bool clash = d != 0 && !canPlace(search, n, d);
        search.cell(n).digit = TByte(d);
        if (clash)
            return true;
    }
    return false;
}

std::optional<TBoard> onlySolution(const TBoard &board, TSearchStop *stop)
{
    TBoard search = givensOf(board);
    if (backtrackStep(search, ssStart, stop) != ssFound)
        return std::nullopt;
    const TBoard solution = search;
    if (backtrackStep(search, ssFound, stop) == ssFound)
        return std::nullopt;
    return solution;
}

} // namespace sudoku
