#include "game/search/band_search.h"

#include "game/units.h"

#include <bit>

namespace sudoku {

namespace {

// the six ways to give each of the three rows of a band its own group
constexpr std::array<std::array<int, 3>, 6> groupOfRow{
    {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}}};

// Built by the compiler: read-only, so any number of searches may share them.
struct TBandTables {
    // the peers of each cell, band by band
    std::array<std::array<std::uint32_t, 3>, cellCount> peers{};
    // A band row's 9 bits → which of its three minirows (the row's cells in
    // one group) hold a bit (bits 9-11), and the row itself when it has
    // exactly one bit (bits 0-8).
    std::array<std::uint16_t, 512> rowFacts{};
    // By the band's minirows that hold a place (bit row * 3 + group): those
    // that some placement uses, one minirow for each row and each group;
    // 0 when there is no such placement. The same holds for the columns
    // of a stack (bit band * 3 + column).
    std::array<std::uint16_t, 512> pairings{};
    // the cells of those minirows
    std::array<std::uint32_t, 512> allowed{};

    constexpr TBandTables()
    {
        for (int i = 0; i < cellCount; ++i)
            for (const int j : units.peers[std::size_t(i)])
                peers[std::size_t(i)][std::size_t(j / 27)] |= std::uint32_t(1) << (j % 27);
        for (int x = 0; x < 512; ++x) {
            const int minirows = (x & 07 ? 1 : 0) | (x & 070 ? 2 : 0) | (x & 0700 ? 4 : 0);
            rowFacts[std::size_t(x)] = std::uint16_t(minirows << 9 | (std::has_single_bit(unsigned(x)) ? x : 0));
        }
        for (int m = 0; m < 512; ++m)
            for (const auto &g : groupOfRow) {
                bool fits = true;
                for (int r = 0; r < 3; ++r)
                    fits = fits && (m >> (r * 3 + g[std::size_t(r)]) & 1);
                if (fits)
                    for (int r = 0; r < 3; ++r) {
                        pairings[std::size_t(m)] |= std::uint16_t(1u << (r * 3 + g[std::size_t(r)]));
                        allowed[std::size_t(m)] |= std::uint32_t(7) << (9 * r + 3 * g[std::size_t(r)]);
                    }
            }
    }
};

constexpr TBandTables tables;

constexpr std::uint32_t cellBit(int i) { return std::uint32_t(1) << (i % 27); }
constexpr std::uint32_t row(std::uint32_t band, int r) { return band >> (9 * r) & 511; }


} // namespace

TBandState TBandState::allOpen()
{
    TBandState s;
    constexpr std::uint32_t band = (std::uint32_t(1) << 27) - 1;
    s.places_.fill(band);
    s.open_.fill(band);
    s.dirty_ = (1u << 9) - 1;
    return s;
}

bool TBandState::fixDigit(int i, int d)
{
    if (!(places(d, i / 27) & cellBit(i)))
        return false;
    assign(i, d);
    return true;
}

void TBandState::digits(TCompletion &out) const
{
    for (int d = 1; d <= 9; ++d)
        for (int b = 0; b < 3; ++b)
            for (std::uint32_t p = places(d, b); p != 0; p &= p - 1)
                out[std::size_t(b * 27 + std::countr_zero(p) + 1)] = TByte(d);
}

TOptionSet TBandState::candidates(int i) const
{
    TOptionSet c = 0;
    for (int d = 1; d <= 9; ++d)
        if (places(d, i / 27) & cellBit(i))
            c |= optionBit(d);
    return c;
}

void TBandState::restrict(int i, TOptionSet digits)
{
    for (int d = 1; d <= 9; ++d)
        if (!(digits & optionBit(d)) && (places(d, i / 27) & cellBit(i))) {
            places(d, i / 27) &= ~cellBit(i);
            dirty_ |= 1u << (d - 1);
        }
}

void TBandState::assign(int i, int d)
{
    const int band = i / 27;
    const std::uint32_t bit = cellBit(i);
    for (int e = 1; e <= 9; ++e) {
        const std::uint32_t p = places(e, band);
        dirty_ |= std::uint32_t((p & bit) != 0) << (e - 1);
        places(e, band) = p & ~bit;
    }
    const auto &peers = tables.peers[std::size_t(i)];
    for (int b = 0; b < 3; ++b)
        places(d, b) &= ~peers[std::size_t(b)];
    places(d, band) |= bit;
    open_[std::size_t(band)] &= ~bit;
    dirty_ |= 1u << (d - 1);
}

bool TBandState::propagateDigit(int d)
{
    for (int b = 0; b < 3; ++b) {
        const std::uint32_t before = places(d, b);
        std::uint32_t f0 = tables.rowFacts[row(before, 0)], f1 = tables.rowFacts[row(before, 1)],
                      f2 = tables.rowFacts[row(before, 2)];
        const std::uint32_t p = before & tables.allowed[f0 >> 9 | f1 >> 9 << 3 | f2 >> 9 << 6];
        if (p == 0)
            return false;
        if (p != before) {
            places(d, b) = p;
            f0 = tables.rowFacts[row(p, 0)];
            f1 = tables.rowFacts[row(p, 1)];
            f2 = tables.rowFacts[row(p, 2)];
        }
        // a row left with one place: the digit goes there
        std::uint32_t lone = ((f0 & 511) | (f1 & 511) << 9 | (f2 & 511) << 18) & open_[std::size_t(b)];
        for (; lone != 0; lone &= lone - 1) {
            const int bit = std::countr_zero(lone);
            if (!(places(d, b) >> bit & 1))
                return false; // taken away by the placement before it
            assign(b * 27 + bit, d);
        }
    }
    // Columns: each needs the digit; one with a single place takes it there.
    // The three rows of a band folded give the band's columns.
    std::array<std::uint32_t, 3> columns{}, twoRows{};
    for (int b = 0; b < 3; ++b) {
        const std::uint32_t p = places(d, b);
        columns[std::size_t(b)] = row(p, 0) | row(p, 1) | row(p, 2);
        twoRows[std::size_t(b)] = (row(p, 0) & row(p, 1)) | (row(p, 0) & row(p, 2)) | (row(p, 1) & row(p, 2));
    }
    // Stacks: in the three groups of a stack the digit takes one column
    // for each band and one band for each column.
    std::array<std::uint32_t, 3> keep{};
    for (int st = 0; st < 3; ++st) {
        int m = 0;
        for (int b = 0; b < 3; ++b)
            m |= int(columns[std::size_t(b)] >> (3 * st) & 7) << (3 * b);
        const std::uint32_t pairs = tables.pairings[std::size_t(m)];
        if (pairs == 0)
            return false;
        for (int b = 0; b < 3; ++b)
            keep[std::size_t(b)] |= (pairs >> (3 * b) & 7) << (3 * st);
    }
    for (int b = 0; b < 3; ++b)
        if (columns[std::size_t(b)] & ~keep[std::size_t(b)]) {
            const std::uint32_t k = keep[std::size_t(b)];
            places(d, b) &= k | k << 9 | k << 18;
            columns[std::size_t(b)] &= k;
            dirty_ |= 1u << (d - 1); // its rows and groups again
        }
    const auto [c0, c1, c2] = columns;
    const std::uint32_t oneBand = (c0 ^ c1 ^ c2) & ~((c0 & c1) | (c0 & c2) | (c1 & c2));
    for (int b = 0; b < 3; ++b) {
        const std::uint32_t lone = oneBand & columns[std::size_t(b)] & ~twoRows[std::size_t(b)];
        for (std::uint32_t cells = places(d, b) & (lone | lone << 9 | lone << 18) & open_[std::size_t(b)]; cells != 0;
             cells &= cells - 1) {
            const int bit = std::countr_zero(cells);
            if (places(d, b) >> bit & 1)
                assign(b * 27 + bit, d);
        }
    }
    return true;
}

bool TBandState::placeSingleOptions()
{
    for (int b = 0; b < 3; ++b) {
        std::uint32_t once = 0, twice = 0;
        for (int d = 1; d <= 9; ++d) {
            twice |= once & places(d, b);
            once |= places(d, b);
        }
        if (open_[std::size_t(b)] & ~once)
            return false;
        for (std::uint32_t lone = once & ~twice & open_[std::size_t(b)]; lone != 0; lone &= lone - 1) {
            const int i = b * 27 + std::countr_zero(lone);
            if (!isOpen(i))
                continue;
            const int d = std::countr_zero(unsigned(candidates(i)));
            if (d > 9)
                return false; // its digit went to a peer placed just before
            assign(i, d);
        }
    }
    return true;
}

bool TBandState::propagate()
{
    do {
        // each digit once a round: a pass leaves its own digit dirty only
        // when it changed what the pass had read
        for (std::uint32_t todo = dirty_; todo != 0; todo &= todo - 1) {
            const int d = std::countr_zero(todo) + 1;
            dirty_ &= ~(1u << (d - 1));
            if (!propagateDigit(d))
                return false;
        }
        if (!placeSingleOptions())
            return false;
    } while (dirty_ != 0);
    return true;
}

int TBandState::openPeers(int i) const
{
    const auto &peers = tables.peers[std::size_t(i)];
    return bitCount(peers[0] & open_[0]) + bitCount(peers[1] & open_[1]) + bitCount(peers[2] & open_[2]);
}

int TBandState::branchCell() const
{
    // Of the cells with two digits left, the one with the most open peers:
    // its choice settles the most.
    int cell = -1;
    int mostPeers = -1;
    for (int b = 0; b < 3; ++b) {
        std::uint32_t once = 0, twice = 0, thrice = 0;
        for (int d = 1; d <= 9; ++d) {
            const std::uint32_t p = places(d, b);
            thrice |= twice & p;
            twice |= once & p;
            once |= p;
        }
        for (std::uint32_t two = twice & ~thrice & open_[std::size_t(b)]; two != 0; two &= two - 1) {
            const int i = b * 27 + std::countr_zero(two);
            if (const int n = openPeers(i); n > mostPeers) {
                mostPeers = n;
                cell = i;
            }
        }
    }
    if (cell >= 0)
        return cell;
    // else one with the fewest digits, and of those the most open peers
    int best = 0;
    for (int i = 0; i < cellCount; ++i)
        if (isOpen(i)) {
            const int n = optionCount(candidates(i)) * 32 - openPeers(i);
            if (cell < 0 || n < best) {
                best = n;
                cell = i;
            }
        }
    return cell;
}

int TBandSearch::count(const TBandState &from, int limit, int first)
{
    count_ = 0;
    limit_ = limit;
    TBandState s = from;
    search(s, first);
    return count_;
}

void TBandSearch::search(TBandState &s, int first)
{
    if (stop_)
        stop_->check();
    if (!s.propagate())
        return;
    const int cell = first >= 0 && s.isOpen(first) ? first : s.branchCell();
    if (cell < 0) {
        if (count_++ == 0)
            s.digits(found_);
        return;
    }
    for (unsigned c = s.candidates(cell); c != 0 && count_ < limit_; c &= c - 1) {
        if ((c & (c - 1)) == 0) {
            // the last digit: this state is not needed any more
            s.assign(cell, std::countr_zero(c));
            search(s, first);
            return;
        }
        TBandState next = s;
        next.assign(cell, std::countr_zero(c));
        search(next, first);
    }
}

} // namespace sudoku
