#include "plain_search.h"

namespace sudoku::test {

std::optional<TSolveState> plainBacktrackStep(TBoard &board, TSolveState s, long long budget)
{
    if (s == ssExhausted)
        return ssExhausted;
    int n = 0;
    int d = 0;
    enum class TStep { forward, next, back, tryDigits } step;
    if (s == ssFound) {
        n = 82;
        step = TStep::back;
    } else {
        n = 1;
        d = 1;
        step = TStep::forward;
    }
    auto open = [&](int m) { return board.cell(m).kind == ckOpen; };
    for (;;) {
        switch (step) {
        case TStep::forward:
            step = open(n) ? TStep::tryDigits : TStep::next;
            break;
        case TStep::tryDigits:
            for (;;) {
                if (--budget < 0)
                    return std::nullopt;
                if (canPlace(board, n, d))
                    break;
                if (d == 9)
                    break;
                ++d;
            }
            if (canPlace(board, n, d)) {
                board.cell(n).digit = TByte(d);
                step = TStep::next;
            } else {
                step = TStep::back;
            }
            break;
        case TStep::next:
            if (n == 81)
                return ssFound;
            ++n;
            d = 1;
            step = TStep::forward;
            break;
        case TStep::back:
            if (n == 1)
                return ssExhausted;
            --n;
            if (!open(n))
                break; // repeat
            d = board.cell(n).digit;
            board.cell(n).digit = 0;
            if (d == 9)
                break; // repeat
            ++d;
            step = TStep::tryDigits;
            break;
        }
    }
}

} // namespace sudoku::test
