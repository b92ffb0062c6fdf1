#include "game/search/completion.h"

#include "game/search/solver.h"
#include "game/units.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>
#include <vector>

namespace sudoku {

namespace {

// Cells are numbered 0..80 here, units are the houses of game/units.h.

// Cells that are not open have no candidates, so unit scans need no test.
struct TState {
    std::array<TOptionSet, cellCount> candidates{};
    std::array<TOptionSet, regionCount> needed{}; // digits a tight unit still has to place
    TCellBits open;
};

class TSearch {
public:
    TSearch(std::array<bool, regionCount> tight, TCompletion &found, TSearchStop *stop)
        : tight_(tight), found_(found), stop_(stop)
    {
    }

    // how many fillings there are, counted up to `limit`; the first goes
    // to `found`
    // `first` (0..80, or -1) is tried first, its digits in increasing order
    int count(const TState &from, int limit, int first = -1);

private:
    void assign(TState &s, int i, int d);
    // single options and single places; false when a cell or a digit has
    // no place left
    bool propagate(TState &s);

    // A unit is tight when its open cells must take exactly the digits it
    // lacks; only then does "this digit has one place left" hold. Units
    // whose fixed digits conflict or leave a hole are not tight.
    std::array<bool, regionCount> tight_;
    TCompletion &found_;
    TCompletion path_{};
    int count_ = 0;
    int limit_ = 1;
    TSearchStop *stop_;
};

void TSearch::assign(TState &s, int i, int d)
{
    const TOptionSet bit = optionBit(d);
    s.open.reset(i);
    s.candidates[i] = 0;
    path_[i + 1] = TByte(d);
    for (const TByte u : units.housesOf[i])
        s.needed[u] &= TOptionSet(~bit);
    for (const TByte p : units.peers[i])
        s.candidates[p] &= TOptionSet(~bit);
}

bool TSearch::propagate(TState &s)
{
    for (bool progress = true; progress;) {
        progress = false;
        bool dead = false;
        s.open.forEach([&](int i) {
            const TOptionSet c = s.candidates[i];
            if (!s.open.test(i) || dead)
                return;
            if (c == 0) {
                dead = true;
            } else if ((c & (c - 1)) == 0) { // a single digit left: a bit test, no popcount call
                assign(s, i, std::countr_zero(unsigned(c)));
                progress = true;
            }
        });
        if (dead)
            return false;
        for (int u = 0; u < regionCount; ++u) {
            if (!tight_[u] || s.needed[u] == 0)
                continue;
            const auto &cells = units.houses[u].cells;
            TOptionSet once = 0, twice = 0;
            for (const TByte i : cells) {
                twice |= once & s.candidates[i];
                once |= s.candidates[i];
            }
            if (s.needed[u] & ~once)
                return false;
            for (unsigned singles = s.needed[u] & ~twice; singles != 0; singles &= singles - 1) {
                const int d = std::countr_zero(singles);
                for (const TByte i : cells)
                    if (s.candidates[i] & optionBit(d)) {
                        assign(s, i, d);
                        progress = true;
                        break;
                    }
            }
        }
    }
    return true;
}

int TSearch::count(const TState &from, int limit, int first)
{
    count_ = 0;
    limit_ = limit;
    // depth-first, smallest choice first
    auto search = [&](auto &&self, TState s) -> void {
        if (stop_)
            stop_->check();
        if (!propagate(s))
            return;
        int best = -1;
        int bestCount = 10;
        if (first >= 0 && s.open.test(first)) {
            best = first;
            bestCount = 0;
        }
        s.open.forEach([&](int i) {
            const int n = optionCount(s.candidates[i]);
            if (n < bestCount) {
                bestCount = n;
                best = i;
            }
        });
        if (best < 0) {
            if (count_++ == 0)
                found_ = path_;
            return;
        }
        for (unsigned c = s.candidates[best]; c != 0 && count_ < limit_; c &= c - 1) {
            TState next = s;
            assign(next, best, std::countr_zero(c));
            self(self, next);
        }
    };
    search(search, from);
    return count_;
}

// How many open cells take digit d, counted row by row, column by column and
// group by group: a tight unit that lacks d takes it exactly once, one that
// is not tight at most once, a unit that has d not at all. The three counts
// must be able to agree. Conflicting givens make units loose, and then this
// finds contradictions (two 2s in one column want ten 2s where nine rows
// give room for nine) that single options alone would search for long.
bool countsAgree(const TState &s, const std::array<bool, regionCount> &tight, const std::array<int, regionCount> &openCount)
{
    for (int d = 1; d <= 9; ++d) {
        int most = cellCount;
        int least = 0;
        for (int kind = 0; kind < 3; ++kind) {
            int low = 0;
            int high = 0;
            for (int u = 9 * kind; u < 9 * kind + 9; ++u) {
                if (!(s.needed[u] & optionBit(d)) || openCount[u] == 0)
                    continue;
                ++high;
                low += tight[u] ? 1 : 0;
            }
            least = std::max(least, low);
            most = std::min(most, high);
        }
        if (least > most)
            return false;
    }
    return true;
}

// The band state of a board whose fixed digits agree and leave every row,
// column and group exactly the digits its open cells must take, whatever
// the open cells hold; nullopt for any other board.
std::optional<TBandState> tightState(const TBoard &board)
{
    TBandState s = TBandState::allOpen();
    for (int n = 1; n <= cellCount; ++n) {
        const TCell &cell = board.cell(n);
        if (cell.kind != ckOpen && (cell.digit == 0 || !s.fixDigit(n - 1, cell.digit)))
            return std::nullopt; // a hole, or digits that conflict
    }
    return s;
}

// The walk's order (open cells in cell order, digits increasing) with the
// propagated state of each prefix kept, so that no check starts from
// nothing: the state after a cell is the state before it with its digit
// placed and propagated. At each cell, one search that starts with the cell
// and its digits below the witness's rules them out or brings a new witness
// with a smaller one.
class TOrderedWalk {
public:
    explicit TOrderedWalk(TSearchStop *stop) : search_(found_, stop) {}

    // The first filling from state s (propagated) in which cell k (open in
    // s, or -1 for none) takes one of `digits`; false when there is none.
    // The search that looks for any such filling tries cell k first, its
    // digits in increasing order, when one is expected (the first filling
    // it finds then has the right digit there); otherwise it branches
    // freely, which rules out soonest that there is one.
    bool firstFrom(TBandState s, int k, TOptionSet digits, TCompletion &filling, bool expected)
    {
        if (k >= 0)
            s.restrict(k, digits);
        if (search_.count(s, 1, expected ? k : -1) == 0)
            return false;
        TCompletion witness = found_;
        // from here on the witness fills every open cell; each cell keeps
        // its digit unless a smaller one also leads to a filling
        if (k >= 0 && expected) {
            s.assign(k, witness[std::size_t(k + 1)]);
            if (!s.propagate())
                return false; // cannot happen: the witness fills the board
        }
        for (int i = expected ? k + 1 : std::max(k, 0); i < cellCount; ++i) {
            if (!s.isOpen(i))
                continue;
            const int w = witness[std::size_t(i + 1)];
            if (const TOptionSet below = s.candidates(i) & TOptionSet(optionBit(w) - 1); below != 0) {
                TBandState trial = s;
                trial.restrict(i, below);
                if (search_.count(trial, 1, i) != 0)
                    witness = found_;
            }
            s.assign(i, witness[std::size_t(i + 1)]);
            if (!s.propagate())
                return false;
        }
        filling = witness;
        return true;
    }

private:
    TCompletion found_{};
    TBandSearch search_;
};

} // namespace

std::optional<bool> nextFillingInOrder(const TBoard &board, bool afterPresent, TCompletion &filling,
                                       TSearchStop *stop)
{
    // the open cells: all empty (a first filling) or all filled (the next)
    int empty = 0, filled = 0;
    for (int n = 1; n <= cellCount; ++n)
        if (board.cell(n).kind == ckOpen)
            (board.cell(n).digit == 0 ? empty : filled) += 1;
    if ((afterPresent ? empty : filled) != 0 || empty + filled == 0)
        return std::nullopt;
    std::optional<TBandState> root = tightState(board);
    if (!root)
        return std::nullopt;

    TOrderedWalk walk(stop);
    TBandState s = *root;
    if (!afterPresent) {
        if (!s.propagate())
            return false;
        int first = 0;
        while (first < 80 && !s.isOpen(first))
            ++first;
        // the search starts with the first open cell, its digits in order
        return walk.firstFrom(s, s.isOpen(first) ? first : -1, allOptions, filling, true);
    }
    // a board changed by hand may hold no filling: the walk keeps such
    // digits and goes its own way
    if (!s.propagate())
        return std::nullopt;
    // The next filling after the one on the board: the states before each
    // cell along it, then back from the end, each cell with the digits above
    // its own.
    struct TChoice {
        int cell;
        TBandState before;
    };
    std::vector<TChoice> choices;
    choices.reserve(cellCount);
    for (int i = 0; i < cellCount; ++i) {
        const int d = board.cell(i + 1).digit;
        if (board.cell(i + 1).kind != ckOpen)
            continue;
        if (!s.isOpen(i)) {
            // settled by the cells before it: it has no choice
            if (!s.holds(i, d))
                return std::nullopt; // not a filling: the board was changed by hand
            continue;
        }
        if (!(s.candidates(i) & optionBit(d)))
            return std::nullopt; // not a filling: the board was changed by hand
        choices.push_back({i, s});
        s.assign(i, d);
        if (!s.propagate())
            return std::nullopt;
    }
    for (auto c = choices.rbegin(); c != choices.rend(); ++c) {
        const int d = board.cell(c->cell + 1).digit;
        const TOptionSet above = TOptionSet(allOptions & ~(optionBit(d + 1) - 1));
        // mostly there is none: a puzzle has one solution
        if (walk.firstFrom(c->before, c->cell, above, filling, false))
            return true;
    }
    return false;
}

std::optional<int> countFillings(const TBoard &board, int limit, TSearchStop *stop)
{
    for (int n = 1; n <= cellCount; ++n)
        if (board.cell(n).kind == ckOpen && board.cell(n).digit != 0)
            return std::nullopt;
    std::optional<TBandState> root = tightState(board);
    if (!root)
        return std::nullopt;
    TCompletion found{};
    return TBandSearch(found, stop).count(*root, limit);
}

TUnitDigits::TUnitDigits(const TBoard &board)
{
    for (int n = 1; n <= cellCount; ++n)
        add(n, board.cell(n).digit);
}

void TUnitDigits::add(int n, int d)
{
    if (d == 0)
        return;
    for (const TByte u : units.housesOf[n - 1])
        if (count_[u][d]++ == 0)
            used_[u] |= optionBit(d);
}

void TUnitDigits::remove(int n, int d)
{
    if (d == 0)
        return;
    for (const TByte u : units.housesOf[n - 1])
        if (--count_[u][d] == 0)
            used_[u] &= TOptionSet(~optionBit(d));
}

TOptionSet TUnitDigits::taken(int n) const
{
    const auto &u = units.housesOf[n - 1];
    return used_[u[0]] | used_[u[1]] | used_[u[2]];
}

int countCompletions(const TBoard &board, const TUnitDigits &present, int n, TOptionSet atN,
                     TCompletion &found, int limit, TSearchStop *stop, bool smallestAtN)
{
    TState s;
    std::array<int, regionCount> openCount{};
    auto open = [&](int m, TOptionSet candidates) {
        const int i = m - 1;
        s.open.set(i);
        s.candidates[i] = TOptionSet(candidates & allOptions & ~present.taken(m));
        for (const TByte u : units.housesOf[i])
            ++openCount[u];
    };
    open(n, atN);
    for (int m = n + 1; m <= cellCount; ++m) {
        const TCell &cell = board.cell(m);
        if (cell.kind == ckOpen && cell.digit == 0)
            open(m, allOptions);
    }
    std::array<bool, regionCount> tight{};
    for (int u = 0; u < regionCount; ++u) {
        s.needed[u] = TOptionSet(allOptions & ~present.used(u));
        const int lacking = optionCount(s.needed[u]);
        if (lacking < openCount[u])
            return 0; // more cells than digits left for them
        tight[u] = lacking == openCount[u];
    }
    if (!countsAgree(s, tight, openCount))
        return 0;
    TSearch search(tight, found, stop);
    return search.count(s, limit, smallestAtN ? n - 1 : -1);
}

} // namespace sudoku
