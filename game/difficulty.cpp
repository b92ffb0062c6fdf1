#include "game/difficulty.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sudoku {

namespace {

using TGrid = std::array<TOptionSet, cellCount>; // by cell number - 1
using TCells = std::array<TByte, 9>;

constexpr auto regionCells = [] {
    std::array<TCells, regionCount> t{};
    for (int r = 1; r <= regionCount; ++r)
        for (int p = 1; p <= 9; ++p)
            t[r - 1][p - 1] = TByte(regionCell(r, p) - 1);
    return t;
}();

// rows, then columns, then groups
constexpr std::array<TByte, 3> regionsOf(int i)
{
    return {TByte(i / 9), TByte(9 + i % 9), TByte(18 + groupOf(i + 1) - 1)};
}

constexpr bool isGroup(int region) { return region >= 18; }

// The regions a cell lies in, as a set of region numbers.
using TRegionSet = std::uint32_t;
constexpr TRegionSet allRegions = (TRegionSet(1) << regionCount) - 1;
constexpr auto cellRegions = [] {
    std::array<TRegionSet, cellCount> t{};
    for (int i = 0; i < cellCount; ++i)
        for (const int r : regionsOf(i))
            t[i] |= TRegionSet(1) << r;
    return t;
}();

// The regions that hold a cell whose options differ between the boards.
TRegionSet changedRegions(const TGrid &before, const TGrid &after)
{
    TRegionSet changed = 0;
    for (int i = 0; i < cellCount; ++i)
        if (before[i] != after[i])
            changed |= cellRegions[i];
    return changed;
}

constexpr bool single(TOptionSet s) { return s != 0 && (s & (s - 1)) == 0; }

// What a finding removes: options of cells.
struct TRemoval {
    int cell;
    TOptionSet options;
};
// A finding: its removals, and where a hidden single it leaves counts as
// following from it directly: a digit of `singles` alone in a region of
// `kinds` (bit 0 rows, 1 columns, 2 groups) or in `region`.
struct TFinding {
    std::vector<TRemoval> removals;
    TOptionSet singles = 0;
    int kinds = 0;
    int region = -1;
};
constexpr int kindOf(int region) { return region / 9; }

// The rules and their weights, easiest first. The weights follow the
// ratings players use, so that the score reads on a familiar scale.
struct TRule {
    TStepKind kind;
    int size;
    bool direct;
    double weight;
};
constexpr std::array<TRule, 20> rules{{
    {skHiddenSingleGroup, 1, false, 1.2},
    {skHiddenSingleLine, 1, false, 1.5},
    {skPointing, 0, true, 1.7},
    {skClaiming, 0, true, 1.9},
    {skHiddenSubset, 2, true, 2.0},
    {skNakedSingle, 1, false, 2.3},
    {skHiddenSubset, 3, true, 2.5},
    {skPointing, 0, false, 2.6},
    {skClaiming, 0, false, 2.8},
    {skNakedSubset, 2, false, 3.0},
    {skFish, 2, false, 3.2},
    {skHiddenSubset, 2, false, 3.4},
    {skNakedSubset, 3, false, 3.6},
    {skFish, 3, false, 3.8},
    {skHiddenSubset, 3, false, 4.0},
    {skWing, 2, false, 4.2},
    {skWing, 3, false, 4.4},
    {skNakedSubset, 4, false, 5.0},
    {skFish, 4, false, 5.2},
    {skHiddenSubset, 4, false, 5.4},
}};

// The positions of a 9-bit set, lowest first.
template <class F> void forEachBit(unsigned set, F f)
{
    while (set != 0) {
        f(std::countr_zero(set));
        set &= set - 1;
    }
}

// The combinations of k items out of n, as bit sets, in increasing order.
template <class F> void forEachCombination(int n, int k, F f)
{
    if (k > n)
        return;
    unsigned c = (1u << k) - 1;
    while (c < (1u << n)) {
        f(c);
        const unsigned t = c | (c - 1);
        c = (t + 1) | (((~t & -~t) - 1) >> (std::countr_zero(c) + 1));
    }
}

class TWalk {
public:
    explicit TWalk(const TBoard &board)
    {
        placed_.fill(false);
        grid_.fill(allOptions);
        for (int n = 1; n <= cellCount; ++n) {
            const TCell &c = board.cell(n);
            if (c.kind == ckOriginal && c.digit != 0)
                place(n - 1, optionBit(c.digit));
        }
    }

    // takes the easiest step; false when the board is solved or the walk
    // cannot go on
    bool step(std::vector<TScoreStep> &steps);
    bool solved() const
    {
        return !broken_ && std::all_of(placed_.begin(), placed_.end(), [](bool p) { return p; });
    }

private:
    void place(int i, TOptionSet digit)
    {
        grid_[i] = digit;
        placed_[i] = true;
        for (const int r : regionsOf(i))
            for (const int j : regionCells[r])
                if (j != i)
                    grid_[j] &= TOptionSet(~digit);
    }
    bool placeHiddenSingles(bool groups);
    bool placeNakedSingles();
    std::vector<TFinding> findings(const TRule &rule) const;
    void boxLineFindings(bool pointing, std::vector<TFinding> &out) const;
    void subsetFindings(bool naked, int size, std::vector<TFinding> &out) const;
    void fishFindings(int size, std::vector<TFinding> &out) const;
    void wingFindings(int size, std::vector<TFinding> &out) const;
    bool leavesHiddenSingle(const TFinding &finding) const;
    bool trialStep(std::vector<TScoreStep> &steps);

    TGrid grid_;
    std::array<bool, cellCount> placed_;
    bool broken_ = false; // a cell without options: not a puzzle with a solution
    double ceiling_ = 0;  // the heaviest trial taken so far
};

// The digits that stand in exactly one cell of the region.
TOptionSet loneDigits(const TGrid &grid, int r)
{
    TOptionSet once = 0, twice = 0;
    for (const int j : regionCells[r]) {
        twice |= TOptionSet(once & grid[j]);
        once |= grid[j];
    }
    return TOptionSet(once & ~twice);
}

bool TWalk::placeHiddenSingles(bool groups)
{
    std::array<TOptionSet, cellCount> found{};
    bool any = false;
    for (int r = 0; r < regionCount; ++r) {
        if (isGroup(r) != groups)
            continue;
        const TOptionSet lone = loneDigits(grid_, r);
        for (const int j : regionCells[r])
            if (!placed_[j] && (grid_[j] & lone)) {
                found[j] |= TOptionSet(grid_[j] & lone);
                any = true;
            }
    }
    for (int i = 0; i < cellCount; ++i)
        if (found[i] != 0) {
            if (!single(found[i]) || !(grid_[i] & found[i])) {
                broken_ = true;
                return false;
            }
            place(i, found[i]);
        }
    return any;
}

bool TWalk::placeNakedSingles()
{
    // the singles of the board as it stands, not those their placing makes
    std::array<bool, cellCount> found{};
    for (int i = 0; i < cellCount; ++i)
        found[i] = !placed_[i] && single(grid_[i]);
    for (int i = 0; i < cellCount; ++i)
        if (found[i]) {
            if (grid_[i] == 0) {
                broken_ = true;
                return false;
            }
            place(i, grid_[i]);
        }
    return std::ranges::find(found, true) != found.end();
}

void TWalk::boxLineFindings(bool pointing, std::vector<TFinding> &out) const
{
    for (int g = 18; g < regionCount; ++g)
        for (int line = 0; line < 18; ++line) {
            TOptionSet inter = 0, boxRest = 0, lineRest = 0;
            const TCells &box = regionCells[g];
            const TCells &cells = regionCells[line];
            auto inLine = [&](int j) { return std::find(cells.begin(), cells.end(), j) != cells.end(); };
            auto inBox = [&](int j) { return std::find(box.begin(), box.end(), j) != box.end(); };
            bool crosses = false;
            for (const int j : box) {
                if (inLine(j)) {
                    crosses = true;
                    inter |= grid_[j];
                } else {
                    boxRest |= grid_[j];
                }
            }
            if (!crosses)
                continue;
            for (const int j : cells)
                if (!inBox(j))
                    lineRest |= grid_[j];
            const TOptionSet digits =
                pointing ? TOptionSet(inter & ~boxRest & lineRest) : TOptionSet(inter & ~lineRest & boxRest);
            forEachBit(digits, [&](int d) {
                TFinding f{.removals = {}, .singles = optionBit(d), .kinds = 1 << kindOf(pointing ? g : line), .region = -1};
                for (const int j : pointing ? cells : box)
                    if (!(pointing ? inBox(j) : inLine(j)) && (grid_[j] & optionBit(d)))
                        f.removals.push_back({j, optionBit(d)});
                out.push_back(std::move(f));
            });
        }
}

void TWalk::subsetFindings(bool naked, int size, std::vector<TFinding> &out) const
{
    for (int r = 0; r < regionCount; ++r) {
        std::array<int, 9> open{};
        int m = 0;
        for (const int j : regionCells[r])
            if (!placed_[j])
                open[m++] = j;
        // a hidden set in a region with few open cells is the naked set of
        // the other cells, and counts as that
        if (naked ? m < 2 * size : m <= 2 * size)
            continue;
        if (naked) {
            forEachCombination(m, size, [&](unsigned chosen) {
                TOptionSet u = 0;
                forEachBit(chosen, [&](int p) { u |= grid_[open[p]]; });
                if (optionCount(u) != size)
                    return;
                TFinding f;
                for (int p = 0; p < m; ++p)
                    if (!(chosen & (1u << p)) && (grid_[open[p]] & u))
                        f.removals.push_back({open[p], TOptionSet(grid_[open[p]] & u)});
                if (!f.removals.empty())
                    out.push_back(std::move(f));
            });
            continue;
        }
        // positions of each open digit among the open cells
        std::array<unsigned, 10> where{};
        std::array<int, 9> digits{};
        int n = 0;
        for (int d = 1; d <= 9; ++d) {
            for (int p = 0; p < m; ++p)
                if (grid_[open[p]] & optionBit(d))
                    where[d] |= 1u << p;
            if (where[d] != 0)
                digits[n++] = d;
        }
        forEachCombination(n, size, [&](unsigned chosen) {
            unsigned cells = 0;
            TOptionSet keep = 0;
            forEachBit(chosen, [&](int q) {
                cells |= where[digits[q]];
                keep |= optionBit(digits[q]);
            });
            if (std::popcount(cells) != size)
                return;
            TFinding f{.removals = {}, .singles = TOptionSet(allOptions & ~keep), .kinds = 0, .region = r};
            forEachBit(cells, [&](int p) {
                if (grid_[open[p]] & ~keep)
                    f.removals.push_back({open[p], TOptionSet(grid_[open[p]] & ~keep)});
            });
            if (!f.removals.empty())
                out.push_back(std::move(f));
        });
    }
}

// A digit whose places in `size` rows lie in `size` columns leaves the
// rest of those columns, and the same with rows and columns swapped.
void TWalk::fishFindings(int size, std::vector<TFinding> &out) const
{
    for (int d = 1; d <= 9; ++d)
        for (int lines = 0; lines <= 9; lines += 9) {
            const int crosses = 9 - lines; // the other kind of line
            std::array<unsigned, 9> where{};
            std::array<int, 9> base{};
            int n = 0;
            for (int l = 0; l < 9; ++l) {
                unsigned w = 0;
                for (int p = 0; p < 9; ++p)
                    if (!placed_[regionCells[lines + l][p]] && (grid_[regionCells[lines + l][p]] & optionBit(d)))
                        w |= 1u << p;
                if (std::popcount(w) >= 2 && std::popcount(w) <= size) {
                    where[n] = w;
                    base[n++] = l;
                }
            }
            forEachCombination(n, size, [&](unsigned chosen) {
                unsigned cover = 0, rows = 0;
                forEachBit(chosen, [&](int q) {
                    cover |= where[q];
                    rows |= 1u << base[q];
                });
                if (std::popcount(cover) != size)
                    return;
                TFinding f;
                forEachBit(cover, [&](int c) {
                    for (int p = 0; p < 9; ++p) {
                        const int j = regionCells[crosses + c][p];
                        if (!(rows & (1u << p)) && !placed_[j] && (grid_[j] & optionBit(d)))
                            f.removals.push_back({j, optionBit(d)});
                    }
                });
                if (!f.removals.empty())
                    out.push_back(std::move(f));
            });
        }
}

bool sees(int a, int b)
{
    const auto ra = regionsOf(a), rb = regionsOf(b);
    return a != b && (ra[0] == rb[0] || ra[1] == rb[1] || ra[2] == rb[2]);
}

// A pivot {x,y} (with size 3: {x,y,z}) sees wings {x,z} and {y,z}: z
// leaves every cell that sees both wings (and the pivot, with size 3).
void TWalk::wingFindings(int size, std::vector<TFinding> &out) const
{
    for (int p = 0; p < cellCount; ++p) {
        if (placed_[p] || optionCount(grid_[p]) != size)
            continue;
        std::array<int, 20> wings{};
        int n = 0;
        for (int a = 0; a < cellCount; ++a)
            if (!placed_[a] && optionCount(grid_[a]) == 2 && sees(p, a)
                && optionCount(TOptionSet(grid_[a] & grid_[p])) == 1 + (size == 3) && n < 20)
                wings[n++] = a;
        for (int i = 0; i < n; ++i)
            for (int k = i + 1; k < n; ++k) {
                const int a = wings[i], b = wings[k];
                const TOptionSet z = TOptionSet(grid_[a] & grid_[b]);
                if (optionCount(z) != 1 || (grid_[a] | grid_[b] | grid_[p]) != (grid_[a] | grid_[b])
                    || optionCount(TOptionSet(grid_[a] | grid_[b])) != 3)
                    continue;
                if (size == 2 && (grid_[p] & z))
                    continue;
                TFinding f;
                for (int j = 0; j < cellCount; ++j)
                    if (j != p && !placed_[j] && (grid_[j] & z) && sees(j, a) && sees(j, b)
                        && (size == 2 || sees(j, p)))
                        f.removals.push_back({j, z});
                if (!f.removals.empty())
                    out.push_back(std::move(f));
            }
    }
}

bool TWalk::leavesHiddenSingle(const TFinding &finding) const
{
    TGrid after = grid_;
    for (const TRemoval &x : finding.removals)
        after[x.cell] &= TOptionSet(~x.options);
    for (int r = 0; r < regionCount; ++r) {
        if (r != finding.region && !(finding.kinds & (1 << kindOf(r))))
            continue;
        const TOptionSet lone = TOptionSet(loneDigits(after, r) & finding.singles);
        for (const int j : regionCells[r])
            if (!placed_[j] && (after[j] & lone))
                return true;
    }
    return false;
}

std::vector<TFinding> TWalk::findings(const TRule &rule) const
{
    std::vector<TFinding> all;
    switch (rule.kind) {
    case skPointing:
    case skClaiming: boxLineFindings(rule.kind == skPointing, all); break;
    case skNakedSubset:
    case skHiddenSubset: subsetFindings(rule.kind == skNakedSubset, rule.size, all); break;
    case skFish: fishFindings(rule.size, all); break;
    case skWing: wingFindings(rule.size, all); break;
    default: break;
    }
    if (rule.direct)
        std::erase_if(all, [&](const TFinding &f) { return !leavesHiddenSingle(f); });
    return all;
}

// A trial at depth 1 follows singles. Each removal it makes carries its
// proof: its size (one for the removal plus the sizes of the removals it
// stands on: those that made a cell single, or those that left a digit one
// place in a region) and the kinds of link in it (a cell with one option
// left, a digit with one place left). Removals before the trial cost
// nothing. A trial weighs what its cheapest contradiction weighs: a player
// follows a short chain of one kind of link easily, a long or mixed one
// hardly.
struct TProof {
    std::uint32_t size = 0; // 0: no proof yet
    TByte links = 0;        // bit 0 cell links, bit 1 digit links
};
constexpr TByte cellLink = 1, digitLink = 2;
constexpr std::uint32_t sizeCap = 1u << 20;

TProof operator+(TProof a, TProof b)
{
    return {std::min(a.size + b.size, sizeCap), TByte(a.links | b.links)};
}

double trialWeight(int depth, TProof proof)
{
    // deeper trials, weighed by their rounds, lie above every trial at depth 1
    if (depth > 1)
        return std::min(10.0 + 0.5 * (depth - 2) + 0.2 * std::log2(double(proof.size)), highestScore - 0.5);
    const bool mixed = proof.links == (cellLink | digitLink);
    return std::min(6.0 + (mixed ? 0.4 : 0.0) + 0.5 * std::log2(double(std::max<std::uint32_t>(proof.size, 1))),
                    9.9);
}

class TTrialRun {
public:
    // `unsettled`: the regions where singles find something on `grid`
    TTrialRun(const TGrid &grid, int cell, int digit, TRegionSet unsettled)
        : grid_(grid), cell_(cell), digit_(digit)
    {
        for (auto &c : proofs_)
            c.fill({});
        // the placement and its strikes, one each
        for (const int r : regionsOf(cell))
            for (const int j : regionCells[r])
                if (j != cell && (grid_[j] & optionBit(digit)))
                    remove(grid_, j, digit, {1, 0});
        forEachBit(grid_[cell] & ~optionBit(digit), [&](int d) { remove(grid_, cell, d, {1, 0}); });
        contradictEmpty(grid_);
        dirty_ = unsettled | changedRegions(grid, grid_);
    }

    int cell() const { return cell_; }
    int digit() const { return digit_; }
    // the weight of the cheapest contradiction reached, 0 while there is none
    double weight() const { return weight_; }

    // one round, every region read from the same board; false when it
    // changes nothing
    bool round(int depth)
    {
        if (depth > 1)
            return subsetRound(depth);
        // a region none of whose cells changed in the last round finds
        // nothing new: what it reads (its options and the proofs of their
        // removals) is as it was
        TGrid next = grid_;
        forEachBit(dirty_, [&](int r) { singlesInRegion(r, next); });
        if (weight_ != 0)
            return true;
        dirty_ = changedRegions(grid_, next);
        grid_ = next;
        contradictEmpty(grid_);
        return dirty_ != 0;
    }

private:
    // the order of trialWeight at depth 1, without the logarithm
    static double heft(TProof p) { return double(p.size) * (p.links == (cellLink | digitLink) ? 1.7411 : 1.0); }
    static bool better(TProof a, TProof b) { return heft(a) < heft(b); }
    void remove(TGrid &grid, int i, int d, TProof proof)
    {
        grid[i] &= TOptionSet(~optionBit(d));
        TProof &p = proofs_[i][d];
        if (p.size == 0 || better(proof, p))
            p = proof;
    }
    TProof removed(int i, TOptionSet digits) const
    {
        TProof sum;
        forEachBit(digits, [&](int d) { sum = sum + proofs_[i][d]; });
        return sum;
    }
    // what it took to leave cell i with its one option; it stays as it is
    // once the cell is single
    TProof singleProof(int i)
    {
        if (singleKnown_[i].size == 0)
            singleKnown_[i] = removed(i, TOptionSet(allOptions & ~grid_[i]));
        return singleKnown_[i];
    }
    // what it took to leave digit d where it stands in region r
    TProof placesProof(int r, int d) const
    {
        TProof sum;
        for (const int k : regionCells[r])
            if (!(grid_[k] & optionBit(d)))
                sum = sum + proofs_[k][d];
        return sum;
    }
    void contradict(TProof proof, TByte link)
    {
        proof.size = std::max<std::uint32_t>(proof.size, 1);
        proof.links |= link;
        const double w = trialWeight(1, proof);
        if (weight_ == 0 || w < weight_)
            weight_ = w;
    }
    void contradictEmpty(const TGrid &grid)
    {
        for (int i = 0; i < cellCount; ++i)
            if (grid[i] == 0)
                contradict(removed(i, allOptions), cellLink);
    }
    void singlesInRegion(int r, TGrid &next)
    {
        const TCells &cells = regionCells[r];
        TOptionSet once = 0, twice = 0;
        std::array<int, 10> singleAt{};
        std::array<TProof, 10> strike{}; // of the single digits
        TOptionSet singles = 0;
        for (const int j : cells) {
            twice |= TOptionSet(once & grid_[j]);
            once |= grid_[j];
            if (single(grid_[j])) {
                const int d = std::countr_zero(unsigned(grid_[j]));
                const TProof proof = singleProof(j);
                if (singleAt[d] != 0)
                    contradict(proof + singleProof(singleAt[d] - 1), cellLink);
                singleAt[d] = j + 1;
                strike[d] = TProof{1, cellLink} + proof;
                singles |= grid_[j];
            }
        }
        forEachBit(TOptionSet(allOptions & ~once), [&](int d) { contradict(placesProof(r, d), digitLink); });
        const TOptionSet lone = TOptionSet(once & ~twice);
        for (const int j : cells) {
            // naked singles strike their digit from the region
            if (!single(grid_[j]))
                forEachBit(TOptionSet(grid_[j] & singles), [&](int d) { remove(next, j, d, strike[d]); });
            // a digit alone in this cell takes the cell
            const TOptionSet l = grid_[j] & lone;
            if (l == 0 || single(grid_[j]))
                continue;
            if (!single(l)) {
                TProof sum;
                forEachBit(l, [&](int d) { sum = sum + placesProof(r, d); });
                contradict(sum, digitLink);
                continue;
            }
            const TProof proof = TProof{1, digitLink} + placesProof(r, std::countr_zero(unsigned(l)));
            forEachBit(TOptionSet(grid_[j] & ~l), [&](int d) { remove(next, j, d, proof); });
        }
    }
    // deeper trials: the subset reduction of that size, weighed by rounds
    bool subsetRound(int depth)
    {
        TGrid next = grid_;
        // every choice of `depth` cells read from the same region, so the
        // order of the cells in it does not matter
        for (const TCells &cells : regionCells)
            forEachCombination(9, depth, [&](unsigned chosen) {
                TOptionSet inside = 0, outside = 0;
                for (int p = 0; p < 9; ++p)
                    (chosen & (1u << p) ? inside : outside) |= grid_[cells[p]];
                const bool naked = optionCount(inside) == depth;
                const bool hidden = optionCount(outside) == 9 - depth;
                if (naked || hidden)
                    for (int p = 0; p < 9; ++p) {
                        if (naked && !(chosen & (1u << p)))
                            next[cells[p]] &= TOptionSet(~inside);
                        if (hidden && (chosen & (1u << p)))
                            next[cells[p]] &= TOptionSet(~outside);
                    }
            });
        ++rounds_;
        const bool changed = next != grid_;
        grid_ = next;
        if (std::ranges::find(grid_, 0) != grid_.end())
            weight_ = trialWeight(depth, {rounds_, 0});
        return changed;
    }

    TGrid grid_;
    std::array<std::array<TProof, 10>, cellCount> proofs_;
    std::array<TProof, cellCount> singleKnown_{};
    TRegionSet dirty_ = allRegions; // the regions the next round reads
    int cell_, digit_;
    double weight_ = 0;
    std::uint32_t rounds_ = 1;
};

// Whether singles alone, followed from the board for at most `rounds`
// rounds, empty a cell: the quick question before the proofs are weighed.
// One round of singles in a region, read from `grid`, written to `next`:
// true when it meets a contradiction.
bool singlesClash(const TGrid &grid, const TCells &cells, TGrid &next)
{
    TOptionSet once = 0, twice = 0, singles = 0;
    for (const int j : cells) {
        const TOptionSet o = grid[j];
        twice |= TOptionSet(once & o);
        once |= o;
        if (single(o)) {
            if (singles & o)
                return true;
            singles |= o;
        }
    }
    if (once != allOptions)
        return true;
    const TOptionSet lone = TOptionSet(once & ~twice);
    for (const int j : cells) {
        const TOptionSet o = grid[j];
        if (!single(o))
            next[j] &= TOptionSet(~singles);
        if (const TOptionSet l = TOptionSet(o & lone); l != 0) {
            if (!single(l))
                return true;
            next[j] &= l;
        }
    }
    return false;
}

// The regions where a round of singles on the board finds something. A
// trial's first round reads these and those of the cells it changed: the
// others find nothing there either.
TRegionSet unsettledRegions(const TGrid &grid)
{
    TRegionSet unsettled = 0;
    for (int r = 0; r < regionCount; ++r) {
        TGrid next = grid;
        if (singlesClash(grid, regionCells[r], next) || next != grid)
            unsettled |= TRegionSet(1) << r;
    }
    return unsettled;
}

// Whether singles alone, followed from the board for at most `rounds`
// rounds, empty a cell: the quick question before the proofs are weighed.
// The first round reads the regions of `dirty`, each further one the
// regions of the cells the last round changed.
bool singlesContradict(TGrid grid, int rounds, TRegionSet dirty)
{
    for (int n = 0; n < rounds; ++n) {
        TGrid next = grid;
        for (TRegionSet left = dirty; left != 0; left &= left - 1)
            if (singlesClash(grid, regionCells[std::countr_zero(left)], next))
                return true;
        for (const TOptionSet o : next)
            if (o == 0)
                return true;
        dirty = changedRegions(grid, next);
        if (dirty == 0)
            return false;
        grid = next;
    }
    return false;
}

// Every open option is followed; the options whose trials meet the
// lightest contradiction go, at the lowest depth that finds any.
bool TWalk::trialStep(std::vector<TScoreStep> &steps)
{
    struct TResult {
        int cell, digit;
        double weight;
    };
    std::vector<TResult> results;
    // The trials of one depth that can count: once one is found, those no
    // heavier than it or than the heaviest step so far; the bound cuts the
    // others short.
    const TRegionSet unsettled = unsettledRegions(grid_);
    auto scan = [&](int depth) {
        double lightest = 0, bound = 0;
        // the rounds a contradiction may take to stay within the bound
        double roundsBound = -1;
        int rounds = 1;
        for (int k = 0; k < 2 * cellCount; ++k) {
            // cells with two options first: their trials tend to be light
            const int i = k % cellCount;
            if (placed_[i] || (optionCount(grid_[i]) == 2) != (k < cellCount))
                continue;
            forEachBit(grid_[i], [&](int d) {
                if (depth == 1) {
                    TGrid trial = grid_;
                    for (const int r : regionsOf(i))
                        for (const int j : regionCells[r])
                            trial[j] &= TOptionSet(~optionBit(d));
                    trial[i] = optionBit(d);
                    if (bound != roundsBound) {
                        // a round more for the placement that starts the run
                        rounds = 1;
                        while (bound != 0 && rounds < cellCount * 9
                               && trialWeight(1, {std::uint32_t(rounds + 1), 0}) <= bound)
                            ++rounds;
                        roundsBound = bound;
                    }
                    if (!singlesContradict(trial, bound == 0 ? cellCount * 9 : rounds,
                                           unsettled | changedRegions(grid_, trial)))
                        return;
                }
                TTrialRun run(grid_, i, d, unsettled);
                // a contradiction after n rounds has a proof of n removals
                // at least: stop when it can no longer count
                for (int n = 2; run.weight() == 0; ++n) {
                    if (bound != 0 && trialWeight(depth, {std::uint32_t(n), 0}) > bound)
                        break;
                    if (!run.round(depth))
                        break;
                }
                if (run.weight() != 0 && (bound == 0 || run.weight() <= bound)) {
                    results.push_back({i, d, run.weight()});
                    lightest = lightest == 0 ? run.weight() : std::min(lightest, run.weight());
                    bound = std::max(ceiling_, lightest);
                }
            });
        }
    };
    for (int depth = 1; depth <= 4; ++depth) {
        // trials no heavier than the heaviest step so far leave the score
        // as it is, whatever order they come in: they all go in one step;
        // else the lightest trials go
        scan(depth);
        if (results.empty())
            continue;
        const bool free = std::ranges::any_of(results, [&](const TResult &r) { return r.weight <= ceiling_; });
        double weight = free ? 0 : std::ranges::min_element(results, {}, &TResult::weight)->weight;
        if (free)
            for (const TResult &r : results)
                if (r.weight <= ceiling_)
                    weight = std::max(weight, r.weight);
        for (const TResult &r : results)
            if (r.weight <= weight)
                grid_[r.cell] &= TOptionSet(~optionBit(r.digit));
        ceiling_ = std::max(ceiling_, weight);
        steps.push_back({.kind = skTrial, .depth = depth, .weight = weight});
        return true;
    }
    return false;
}

bool TWalk::step(std::vector<TScoreStep> &steps)
{
    if (broken_ || solved())
        return false;
    if (std::any_of(grid_.begin(), grid_.end(), [](TOptionSet s) { return s == 0; })) {
        broken_ = true;
        return false;
    }
    for (const TRule &rule : rules) {
        bool found = false;
        switch (rule.kind) {
        case skHiddenSingleGroup:
        case skHiddenSingleLine: found = placeHiddenSingles(rule.kind == skHiddenSingleGroup); break;
        case skNakedSingle: found = placeNakedSingles(); break;
        default:
            for (const TFinding &f : findings(rule))
                for (const TRemoval &x : f.removals) {
                    grid_[x.cell] &= TOptionSet(~x.options);
                    found = true;
                }
        }
        if (broken_)
            return false;
        if (found) {
            steps.push_back({.kind = rule.kind,
                             .size = rule.size,
                             .direct = rule.direct,
                             .weight = rule.weight});
            return true;
        }
    }
    return trialStep(steps);
}

} // namespace

std::vector<TScoreStep> scoreSteps(const TBoard &board, bool &solved)
{
    std::vector<TScoreStep> steps;
    TWalk walk(board);
    while (walk.step(steps)) {
    }
    solved = walk.solved();
    return steps;
}

double scoreOf(const std::vector<TScoreStep> &steps, bool solved)
{
    if (!solved)
        return highestScore;
    double hardest = lowestScore;
    for (const TScoreStep &s : steps)
        hardest = std::max(hardest, s.weight);
    if (hardest < 3.0)
        return hardest;
    // among hard puzzles, more steps near the hardest one mean more work
    const auto near = std::ranges::count_if(steps, [&](const TScoreStep &s) { return s.weight >= hardest - 0.3; });
    return hardest + std::min(0.5, 0.05 * double(near - 1));
}

TScoreSpan scoreSpan(int trialDepth)
{
    if (trialDepth < 0)
        return {rules.front().weight, 2.3};
    if (trialDepth == 0)
        return {1.7, rules.back().weight};
    // the walk's fish and wings can stand in for the shortest trials
    const TProof longest{sizeCap, cellLink | digitLink};
    if (trialDepth == 1)
        return {3.2, trialWeight(1, longest)};
    return {trialWeight(trialDepth, {1, 0}), trialWeight(trialDepth, longest)};
}

} // namespace sudoku
