#include "game/difficulty.h"

#include "game/bit_sets.h"
#include "game/units.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace sudoku {

namespace {

using TGrid = std::array<TOptionSet, cellCount>; // by cell number - 1
using TCells = std::array<TByte, 9>;

// the cells of house r, and the houses of cell i (row, column, box)
constexpr const TCells &regionCells(int r) { return units.houses[r].cells; }
constexpr const std::array<TByte, 3> &regionsOf(int i) { return units.housesOf[i]; }

constexpr bool isGroup(int region) { return region >= 18; }

// The regions a cell lies in, as a set of region numbers.
using TRegionSet = THouseSet;
constexpr const auto &cellRegions = units.houseSetOf;

constexpr bool single(TOptionSet s) { return singleBit(s); }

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
            for (const int j : regionCells(r))
                if (j != i)
                    grid_[j] &= TOptionSet(~digit);
    }
    bool placeHiddenSingles(bool groups);
    bool placeNakedSingles();
    // the findings of each kind and size on the board as it stands: a step
    // may ask for some twice, for those that leave a hidden single and then
    // for all
    using TFindingCache = std::array<std::optional<std::vector<TFinding>>, 10 * 5>;
    const std::vector<TFinding> &findings(const TRule &rule, TFindingCache &cache);
    void boxLineFindings(bool pointing, std::vector<TFinding> &out) const;
    void subsetFindings(bool naked, int size, std::vector<TFinding> &out);
    void subsetFindingsIn(int r, const std::array<int, 9> &open, int m, bool naked, int size,
                          std::vector<TFinding> &out) const;
    void fishFindings(int size, std::vector<TFinding> &out) const;
    void wingFindings(int size, std::vector<TFinding> &out) const;
    bool leavesHiddenSingle(const TFinding &finding) const;
    struct TTrialResult {
        int cell, digit;
        double weight;
    };
    void singlesTrials(std::vector<TTrialResult> &results) const;
    void subsetTrials(int depth, std::vector<TTrialResult> &results) const;
    bool trialStep(std::vector<TScoreStep> &steps);

    TGrid grid_;
    std::array<bool, cellCount> placed_;
    bool broken_ = false; // a cell without options: not a puzzle with a solution
    double ceiling_ = 0;  // the heaviest trial taken so far
    // a region where the subset rule of one kind and size found nothing, as
    // it was then: it finds nothing again while it stays so
    struct TRegionState {
        std::array<TOptionSet, 9> options{};
        unsigned placed = 1u << 9; // the placed cells; past them: not read yet
        bool operator==(const TRegionState &) const = default;
    };
    std::array<std::array<std::array<TRegionState, regionCount>, 3>, 2> quietRegions_{};
};

// The digits that stand in exactly one cell of the region.
TOptionSet loneDigits(const TGrid &grid, int r)
{
    TOptionSet once = 0, twice = 0;
    for (const int j : regionCells(r)) {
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
        for (const int j : regionCells(r))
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

// Where a group crosses a line: the three cells they share, the other six
// of the group and the other six of the line, each in its region's order.
struct TCrossing {
    TByte group, line;
    std::array<TByte, 3> shared;
    std::array<TByte, 6> groupRest, lineRest;
};
constexpr auto crossings = [] {
    std::array<TCrossing, 54> t{};
    int n = 0;
    for (int g = 18; g < regionCount; ++g)
        for (int line = 0; line < 18; ++line) {
            const auto in = [](int r, int j) { return (cellRegions[j] >> r) & 1; };
            if (std::ranges::none_of(regionCells(g), [&](int j) { return in(line, j); }))
                continue;
            TCrossing c{TByte(g), TByte(line), {}, {}, {}};
            int shared = 0, groupRest = 0, lineRest = 0;
            for (const int j : regionCells(g))
                if (in(line, j))
                    c.shared[shared++] = TByte(j);
                else
                    c.groupRest[groupRest++] = TByte(j);
            for (const int j : regionCells(line))
                if (!in(g, j))
                    c.lineRest[lineRest++] = TByte(j);
            t[n++] = c;
        }
    return t;
}();

void TWalk::boxLineFindings(bool pointing, std::vector<TFinding> &out) const
{
    const auto options = [&](const auto &cells) {
        TOptionSet u = 0;
        for (const int j : cells)
            u |= grid_[j];
        return u;
    };
    for (const TCrossing &c : crossings) {
        const TOptionSet shared = options(c.shared), groupRest = options(c.groupRest),
                         lineRest = options(c.lineRest);
        // pointing: a digit of the group only where it crosses the line
        // leaves the rest of the line; claiming the other way round
        const TOptionSet digits = pointing ? TOptionSet(shared & ~groupRest & lineRest)
                                           : TOptionSet(shared & ~lineRest & groupRest);
        forEachBit(digits, [&](int d) {
            TFinding f{.removals = {}, .singles = optionBit(d), .kinds = 1 << kindOf(pointing ? c.group : c.line),
                       .region = -1};
            for (const int j : pointing ? c.lineRest : c.groupRest)
                if (grid_[j] & optionBit(d))
                    f.removals.push_back({j, optionBit(d)});
            out.push_back(std::move(f));
        });
    }
}

void TWalk::subsetFindings(bool naked, int size, std::vector<TFinding> &out)
{
    for (int r = 0; r < regionCount; ++r) {
        TRegionState now{.options = {}, .placed = 0};
        std::array<int, 9> open{};
        int m = 0;
        for (int p = 0; p < 9; ++p) {
            const int j = regionCells(r)[p];
            now.options[p] = grid_[j];
            if (placed_[j])
                now.placed |= 1u << p;
            else
                open[m++] = j;
        }
        TRegionState &quiet = quietRegions_[naked][size - 2][r];
        if (quiet == now)
            continue;
        const std::size_t before = out.size();
        subsetFindingsIn(r, open, m, naked, size, out);
        if (out.size() == before)
            quiet = now;
    }
}

void TWalk::subsetFindingsIn(int r, const std::array<int, 9> &open, int m, bool naked, int size,
                             std::vector<TFinding> &out) const
{
    // a hidden set in a region with few open cells is the naked set of the
    // other cells, and counts as that
    if (naked ? m < 2 * size : m <= 2 * size)
        return;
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
        return;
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
        if (placeCount(cells) != size)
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
                    if (!placed_[regionCells(lines + l)[p]] && (grid_[regionCells(lines + l)[p]] & optionBit(d)))
                        w |= 1u << p;
                if (placeCount(w) >= 2 && placeCount(w) <= size) {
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
                if (placeCount(cover) != size)
                    return;
                TFinding f;
                forEachBit(cover, [&](int c) {
                    for (int p = 0; p < 9; ++p) {
                        const int j = regionCells(crosses + c)[p];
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
        for (const int j : regionCells(r))
            if (!placed_[j] && (after[j] & lone))
                return true;
    }
    return false;
}

const std::vector<TFinding> &TWalk::findings(const TRule &rule, TFindingCache &cache)
{
    std::optional<std::vector<TFinding>> &known = cache[rule.kind * 5 + rule.size];
    if (known)
        return *known;
    std::vector<TFinding> &all = known.emplace();
    switch (rule.kind) {
    case skPointing:
    case skClaiming: boxLineFindings(rule.kind == skPointing, all); break;
    case skNakedSubset:
    case skHiddenSubset: subsetFindings(rule.kind == skNakedSubset, rule.size, all); break;
    case skFish: fishFindings(rule.size, all); break;
    case skWing: wingFindings(rule.size, all); break;
    default: break;
    }
    return all;
}

// A trial places an option and follows singles from there, round by round:
// in a round every region is read from the same board, its naked singles
// strike their digit from it and a digit with one place in it takes that
// cell. A trial weighs the rounds it takes to meet a contradiction: a
// player sees a short chain at once and follows a long one hardly. Where no
// trial of singles meets one, deeper trials follow the subset reduction of
// their size instead; they lie above every trial of singles.
constexpr double singlesTrialTop = 9.9;

double singlesTrialWeight(int rounds)
{
    return std::min(6.0 + 0.4 * (rounds - 1), singlesTrialTop);
}

constexpr int roundsCap = 1 << 20;

double subsetTrialWeight(int depth, int rounds)
{
    return std::min(10.0 + 0.5 * (depth - 2) + 0.2 * std::log2(double(rounds)), highestScore - 0.5);
}

// Trials of singles run side by side, one in each lane of a vector of
// option sets, so that one pass over the regions serves a batch of trials.
// Eight lanes fill 16 bytes, one register on amd64 and arm64 (elsewhere the
// compiler splits the vector); wider ones would be compared lane by lane
// on amd64 without AVX.
constexpr int lanes = 8;
typedef TOptionSet TLaneSets __attribute__((vector_size(lanes * sizeof(TOptionSet))));

// all bits of the lanes that hold no option, none of the others
TLaneSets emptyLanes(TLaneSets v)
{
    return (TLaneSets)(v == 0);
}

// the lanes that hold anything, as bits
unsigned laneMask(TLaneSets v)
{
    unsigned mask = 0;
    for (int t = 0; t < lanes; ++t)
        if (v[t] != 0)
            mask |= 1u << t;
    return mask;
}

struct TTrialBatch {
    std::array<TLaneSets, cellCount> grid;
    std::array<TByte, lanes> cell{}, digit{};
    unsigned open = 0; // the lanes whose trials still run
};

// One round of singles in every lane, every region read from the same
// board: its naked singles strike their digit from it and a digit with one
// place in it takes that cell. `clash` gets the lanes that met a
// contradiction (a digit twice or nowhere in a region, a cell taken by two
// digits or left empty), `changed` those whose board changed.
void singlesRound(TTrialBatch &batch, unsigned &clash, unsigned &changed)
{
    const std::array<TLaneSets, cellCount> &grid = batch.grid;
    std::array<TLaneSets, cellCount> next = grid;
    // the lanes where a cell holds at most one option
    std::array<TLaneSets, cellCount> single;
    for (int i = 0; i < cellCount; ++i)
        single[i] = emptyLanes(grid[i] & (grid[i] - 1));
    TLaneSets bad{};
    for (const THouse &house : units.houses) {
        const TCells &cells = house.cells;
        TLaneSets once{}, twice{}, singles{}, doubled{};
        for (const int j : cells) {
            twice |= once & grid[j];
            once |= grid[j];
            doubled |= singles & grid[j] & single[j];
            singles |= grid[j] & single[j];
        }
        bad |= doubled | (once ^ allOptions);
        const TLaneSets lone = once & ~twice;
        for (const int j : cells) {
            const TLaneSets loneHere = grid[j] & lone;
            bad |= loneHere & (loneHere - 1);
            next[j] &= (single[j] | ~singles) & (loneHere | emptyLanes(loneHere));
        }
    }
    TLaneSets moved{};
    for (int i = 0; i < cellCount; ++i) {
        bad |= emptyLanes(next[i]);
        moved |= next[i] ^ grid[i];
    }
    batch.grid = next;
    clash = laneMask(bad);
    changed = laneMask(moved);
}

// The subset reduction of one size in one region, read from `grid`,
// written to `next`: every choice of `size` cells, so that the order of the
// cells in the region does not matter. Cells holding `size` options between
// them take those from the others; `size` cells outside which only the
// other options stand keep only theirs.
void subsetReduction(const TGrid &grid, const TCells &cells, int size, TGrid &next)
{
    std::array<TOptionSet, 9> options;
    for (int p = 0; p < 9; ++p)
        options[p] = grid[cells[p]];
    forEachCombination(9, size, [&](unsigned chosen) {
        TOptionSet inside = 0, outside = 0;
        for (int p = 0; p < 9; ++p)
            (chosen & (1u << p) ? inside : outside) |= options[p];
        const bool naked = optionCount(inside) == size;
        const bool hidden = optionCount(outside) == 9 - size;
        if (naked || hidden)
            for (int p = 0; p < 9; ++p) {
                if (naked && !(chosen & (1u << p)))
                    next[cells[p]] &= TOptionSet(~inside);
                if (hidden && (chosen & (1u << p)))
                    next[cells[p]] &= TOptionSet(~outside);
            }
    });
}

// The regions where the subset reduction of a size finds something on the
// board.
TRegionSet unsettledRegions(const TGrid &grid, int size)
{
    TRegionSet unsettled = 0;
    for (int r = 0; r < regionCount; ++r) {
        TGrid next = grid;
        subsetReduction(grid, regionCells(r), size, next);
        if (next != grid)
            unsettled |= TRegionSet(1) << r;
    }
    return unsettled;
}

// A deeper trial: the option placed, then the subset reduction of the
// trial's depth, round by round, every region read from the same board.
// A round reads the regions that found something on the board before the
// trial and those with a cell that changed since: the others find nothing
// new.
class TSubsetTrial {
public:
    TSubsetTrial(const TGrid &grid, int cell, int digit, TRegionSet unsettled) : grid_(grid), dirty_(unsettled)
    {
        for (const int r : regionsOf(cell))
            for (const int j : regionCells(r))
                if (grid_[j] & optionBit(digit)) {
                    grid_[j] &= TOptionSet(~optionBit(digit));
                    dirty_ |= cellRegions[j];
                }
        if (grid_[cell] != optionBit(digit)) {
            grid_[cell] = optionBit(digit);
            dirty_ |= cellRegions[cell];
        }
    }

    // the weight of the contradiction reached, 0 while there is none
    double weight() const { return weight_; }

    // false when the round changes nothing
    bool round(int depth)
    {
        TGrid next = grid_;
        forEachBit(dirty_, [&](int r) { subsetReduction(grid_, regionCells(r), depth, next); });
        ++rounds_;
        dirty_ = 0;
        bool empty = false;
        for (int i = 0; i < cellCount; ++i)
            if (next[i] != grid_[i]) {
                dirty_ |= cellRegions[i];
                empty = empty || next[i] == 0;
            }
        grid_ = next;
        if (empty)
            weight_ = subsetTrialWeight(depth, rounds_);
        return dirty_ != 0;
    }

private:
    TGrid grid_;
    TRegionSet dirty_;
    double weight_ = 0;
    int rounds_ = 1;
};

// Every open option is followed by singles, all of them side by side, one
// round at a time, as long as a further round can still give a trial that
// counts: up to the first round that meets a contradiction, and on while
// the trials found are no heavier than the heaviest step so far.
void TWalk::singlesTrials(std::vector<TTrialResult> &results) const
{
    std::vector<TTrialBatch> batches;
    int n = 0;
    for (int i = 0; i < cellCount; ++i)
        if (!placed_[i])
            forEachBit(grid_[i], [&](int d) {
                const int lane = n++ % lanes;
                if (lane == 0) {
                    TTrialBatch &b = batches.emplace_back();
                    for (int j = 0; j < cellCount; ++j)
                        b.grid[j] = TLaneSets{} + grid_[j];
                }
                TTrialBatch &b = batches.back();
                for (const int r : regionsOf(i))
                    for (const int j : regionCells(r))
                        b.grid[j][lane] &= TOptionSet(~optionBit(d));
                b.grid[i][lane] = optionBit(d);
                b.cell[lane] = TByte(i);
                b.digit[lane] = TByte(d);
                b.open |= 1u << lane;
            });
    for (int round = 1; !batches.empty(); ++round) {
        for (TTrialBatch &b : batches) {
            unsigned clash = 0, changed = 0;
            singlesRound(b, clash, changed);
            forEachBit(b.open & clash, [&](int t) {
                results.push_back({b.cell[t], b.digit[t], singlesTrialWeight(round)});
            });
            // a trial that meets a contradiction or settles is done
            b.open &= changed & ~clash;
        }
        if (!results.empty() && singlesTrialWeight(round + 1) > ceiling_)
            break;
        std::erase_if(batches, [](const TTrialBatch &b) { return b.open == 0; });
    }
}

// Deeper trials, one after the other: once one is found, those no heavier
// than it or than the heaviest step so far can count; the bound cuts the
// others short.
void TWalk::subsetTrials(int depth, std::vector<TTrialResult> &results) const
{
    const TRegionSet unsettled = unsettledRegions(grid_, depth);
    double lightest = 0, bound = 0;
    for (int i = 0; i < cellCount; ++i) {
        if (placed_[i])
            continue;
        forEachBit(grid_[i], [&](int d) {
            TSubsetTrial trial(grid_, i, d, unsettled);
            // the next round's contradiction would weigh subsetTrialWeight(
            // depth, rounds): stop once that can no longer count
            for (int rounds = 2; trial.weight() == 0; ++rounds) {
                if (bound != 0 && subsetTrialWeight(depth, rounds) > bound)
                    break;
                if (!trial.round(depth))
                    break;
            }
            if (trial.weight() != 0 && (bound == 0 || trial.weight() <= bound)) {
                results.push_back({i, d, trial.weight()});
                lightest = lightest == 0 ? trial.weight() : std::min(lightest, trial.weight());
                bound = std::max(ceiling_, lightest);
            }
        });
    }
}

// Every open option is followed; the options whose trials meet the
// lightest contradiction go, at the lowest depth that finds any.
bool TWalk::trialStep(std::vector<TScoreStep> &steps)
{
    std::vector<TTrialResult> results;
    int depth = 1;
    singlesTrials(results);
    while (results.empty() && depth < 4)
        subsetTrials(++depth, results);
    if (results.empty())
        return false;
    // trials no heavier than the heaviest step so far leave the score as it
    // is, whatever order they come in: they all go in one step; else the
    // lightest trials go
    const bool free = std::ranges::any_of(results, [&](const TTrialResult &r) { return r.weight <= ceiling_; });
    double weight = free ? 0 : std::ranges::min_element(results, {}, &TTrialResult::weight)->weight;
    if (free)
        for (const TTrialResult &r : results)
            if (r.weight <= ceiling_)
                weight = std::max(weight, r.weight);
    for (const TTrialResult &r : results)
        if (r.weight <= weight)
            grid_[r.cell] &= TOptionSet(~optionBit(r.digit));
    ceiling_ = std::max(ceiling_, weight);
    steps.push_back({.kind = skTrial, .depth = depth, .weight = weight});
    return true;
}

bool TWalk::step(std::vector<TScoreStep> &steps)
{
    if (broken_ || solved())
        return false;
    if (std::any_of(grid_.begin(), grid_.end(), [](TOptionSet s) { return s == 0; })) {
        broken_ = true;
        return false;
    }
    TFindingCache cache;
    for (const TRule &rule : rules) {
        bool found = false;
        switch (rule.kind) {
        case skHiddenSingleGroup:
        case skHiddenSingleLine: found = placeHiddenSingles(rule.kind == skHiddenSingleGroup); break;
        case skNakedSingle: found = placeNakedSingles(); break;
        default:
            for (const TFinding &f : findings(rule, cache)) {
                if (rule.direct && !leavesHiddenSingle(f))
                    continue;
                for (const TRemoval &x : f.removals) {
                    grid_[x.cell] &= TOptionSet(~x.options);
                    found = true;
                }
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
    if (trialDepth == 1)
        return {3.2, singlesTrialTop};
    return {subsetTrialWeight(trialDepth, 1), subsetTrialWeight(trialDepth, roundsCap)};
}

} // namespace sudoku
