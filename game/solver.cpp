// The solve command's search. It walks the open cells in cell-number order
// and tries digits in increasing order, exactly as the plain search does;
// what makes it fast is that it never enters a subtree in which the plain
// search could not complete the board. Before a digit is written, a
// propagating search (completion.cpp) checks that the open cells after it can
// still all be filled; when they cannot, the plain search would only have
// come back to this cell with those cells emptied again, so skipping the
// subtree leaves the same board and finds the same solutions in the same
// order.
#include "game/solver.h"

#include "game/completion.h"

namespace sudoku {

bool canPlace(const TBoard &board, int n, int d)
{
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
    explicit TWalk(TBoard &board) : board_(board), units_(board) {}

    TSolveState step(TSolveState s);

private:
    bool isOpen(int n) const { return board_.cell(n).kind == ckOpen; }
    void write(int n, int d)
    {
        units_.remove(n, board_.cell(n).digit);
        board_.cell(n).digit = TByte(d);
        units_.add(n, d);
    }
    // whether the open cells after n can all be filled with d placed at n
    bool completes(int n, int d);

    TBoard &board_;
    TUnitDigits units_;
    TCompletion witness_{};
    bool witnessValid_ = false;
    // open cells up to staleLimit_ may still hold digits from before the
    // search; while the walk has not reached past them the completion check
    // does not apply, since the plain search sees those digits
    int staleLimit_ = 0;
    int reached_ = 0;
};

bool TWalk::completes(int n, int d)
{
    if (reached_ < staleLimit_)
        return true;
    if (witnessValid_ && witness_[n] == d)
        return true;
    units_.add(n, d);
    TCompletion found{};
    const bool ok = findCompletion(board_, units_, n, found);
    units_.remove(n, d);
    if (ok) {
        witness_ = found;
        witness_[n] = TByte(d);
        witnessValid_ = true;
    }
    return ok;
}

TSolveState TWalk::step(TSolveState s)
{
    if (s == ssExhausted)
        return ssExhausted;
    int n = 1;
    int d = 1;
    if (s == ssStart) {
        for (int m = 1; m <= 81; ++m)
            if (isOpen(m) && board_.cell(m).digit != 0)
                staleLimit_ = m;
    } else {
        n = 82;
        goto back;
    }

forward:
    reached_ = std::max(reached_, n);
    if (isOpen(n)) {
    tryDigits:
        while (!(units_.allows(n, d) && completes(n, d))) {
            if (d == 9)
                goto back;
            ++d;
        }
        write(n, d);
    }
    // next:
    if (n == 81)
        return ssFound;
    ++n;
    d = 1;
    goto forward;

back:
    // a witness completes the cells after the current one; going back
    // changes a digit before them
    witnessValid_ = false;
    for (;;) {
        if (n == 1)
            return ssExhausted;
        --n;
        if (!isOpen(n))
            continue;
        d = board_.cell(n).digit;
        write(n, 0);
        if (d == 9)
            continue;
        ++d;
        goto tryDigits;
    }
}

} // namespace

TSolveState backtrackStep(TBoard &board, TSolveState s)
{
    TWalk walk(board);
    return walk.step(s);
}

} // namespace sudoku
