#include "game/techniques/candidate_grid.h"

namespace sudoku {

TCandidateGrid TCandidateGrid::fromDigits(const TBoard &board)
{
    TCandidateGrid g;
    g.candidates_.fill(allOptions);
    // every cell open with every candidate, without counting them
    g.cellsWith_.fill(TCellBits(~std::uint64_t(0), (std::uint64_t(1) << (cellCount - 64)) - 1));
    g.cellsWith_[0] = {};
    for (int i = 0; i < cellCount; ++i)
        if (const int d = board.cell(i + 1).digit; d != 0)
            g.place(i, d);
    return g;
}

TCandidateGrid TCandidateGrid::fromBoard(const TBoard &board)
{
    TCandidateGrid g;
    for (int i = 0; i < cellCount; ++i) {
        const TCell &c = board.cell(i + 1);
        g.digits_[i] = c.digit;
        g.candidates_[i] = c.digit != 0 ? 0 : TOptionSet(c.options & allOptions);
    }
    // a digit that a house holds is no candidate of its other cells, whatever the options say
    for (int i = 0; i < cellCount; ++i)
        for (const TByte j : units.peers[i])
            g.candidates_[i] &= TOptionSet(~optionBit(g.digits_[j]));
    g.recount();
    return g;
}

void TCandidateGrid::recount()
{
    cellsWith_ = {};
    openIn_ = {};
    empty_ = 0;
    for (int i = 0; i < cellCount; ++i) {
        forEachBit(candidates_[i], [&](int d) { cellsWith_[std::size_t(d)].set(i); });
        if (digits_[i] == 0) {
            ++empty_;
            for (const TByte h : units.housesOf[i])
                ++openIn_[h];
        }
    }
}

void TCandidateGrid::place(int i, int d)
{
    if (digits_[i] == 0) {
        --empty_;
        for (const TByte h : units.housesOf[i])
            --openIn_[h];
    }
    digits_[i] = TByte(d);
    forEachBit(candidates_[i], [&](int e) { cellsWith_[std::size_t(e)].reset(i); });
    candidates_[i] = 0;
    // only the peers that hold d change
    const TOptionSet keep = TOptionSet(~optionBit(d));
    const TCellBits losing = cellsWith_[std::size_t(d)] & TCellBits::peersOf(i);
    losing.forEach([&](int j) { candidates_[j] &= keep; });
    cellsWith_[std::size_t(d)] = cellsWith_[std::size_t(d)].without(losing);
}

void TCandidateGrid::writeTo(TBoard &board) const
{
    for (int i = 0; i < cellCount; ++i) {
        TCell &c = board.cell(i + 1);
        c.digit = digits_[i];
        c.options = digits_[i] != 0 ? optionBit(digits_[i]) : candidates_[i];
    }
}

bool propagateSingles(TCandidateGrid &grid)
{
    for (bool progress = true; progress;) {
        progress = false;
        for (int i = 0; i < cellCount; ++i) {
            if (grid.digit(i) != 0)
                continue;
            const TOptionSet c = grid.candidates(i);
            if (c == 0)
                return false;
            if (singleBit(c)) {
                grid.place(i, lowestBit(c));
                progress = true;
            }
        }
        for (int h = 0; h < houseCount; ++h) {
            const auto &cells = units.houses[h].cells;
            TOptionSet once = 0, twice = 0, placed = 0;
            for (const TByte i : cells) {
                if (const int d = grid.digit(i); d != 0) {
                    if (placed & optionBit(d))
                        return false;
                    placed |= optionBit(d);
                }
                twice |= TOptionSet(once & grid.candidates(i));
                once |= grid.candidates(i);
            }
            if ((once | placed) != allOptions)
                return false;
            const TOptionSet lone = TOptionSet(once & ~twice & ~placed);
            if (lone == 0)
                continue;
            for (const TByte i : cells)
                if (const TOptionSet m = TOptionSet(grid.candidates(i) & lone); m != 0) {
                    if (!singleBit(m))
                        return false; // two digits that both need this cell
                    grid.place(i, lowestBit(m));
                    progress = true;
                }
        }
    }
    return true;
}

namespace {

int countFrom(TCandidateGrid grid, int limit, TCandidateGrid *first)
{
    if (!propagateSingles(grid))
        return 0;
    int best = -1, fewest = 10;
    for (int i = 0; i < cellCount; ++i)
        if (grid.digit(i) == 0 && optionCount(grid.candidates(i)) < fewest) {
            best = i;
            fewest = optionCount(grid.candidates(i));
        }
    if (best < 0) {
        if (first)
            *first = grid;
        return 1;
    }
    int found = 0;
    for (TOptionSet c = grid.candidates(best); c != 0 && found < limit; c &= TOptionSet(c - 1)) {
        TCandidateGrid next = grid;
        next.place(best, lowestBit(c));
        found += countFrom(next, limit - found, found == 0 ? first : nullptr);
    }
    return found;
}

} // namespace

int countSolutions(const TCandidateGrid &grid, int limit, TCandidateGrid *first)
{
    return limit <= 0 ? 0 : countFrom(grid, limit, first);
}

} // namespace sudoku
