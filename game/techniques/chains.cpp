// Chains of alternating inference: from a candidate assumed false, strong
// links (one of two is true) and weak links (not both true) alternate to a
// candidate that must then be true; so one of the two ends is true, and a
// candidate that sees both ends, or a second digit of a cell both ends lie
// in, is false. The chains are searched breadth first from every start, so
// the shortest one that removes something comes first.
// X-chain: one digit, strong links in houses. XY-chain: cells with two
// candidates, strong links inside the cells. Remote pair: an XY-chain of
// cells with the same two candidates. AIC: any links, with grouped nodes
// (two or three cells of a box and a line holding the digit).
#include "game/techniques/breadth_states.h"
#include "game/techniques/digit_memo.h"
#include "game/techniques/finders.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

namespace sudoku {

namespace {

// The members of a set of up to 64, lowest first.
template <class F> void forEachBit64(std::uint64_t set, F f)
{
    for (; set != 0; set &= set - 1)
        f(std::countr_zero(set));
}

using THolders = std::array<TCellBits, 10>; // each digit's cells

// One graph a thread, built again for each search: its lists keep their
// room from one build to the next, so a walk's many searches allocate little.
// Only the strong links are listed. A weak link joins two nodes of one digit
// whose cells all see each other, or two digits of one cell; the search
// takes them from bit sets (the cells each node sees) in the order a list
// would hold them: the digit's single nodes by cell, its groups, then the
// cell's other digits.
struct TGraph {
    std::vector<TNode> nodes; // the single nodes by cell and digit, then the groups by digit
    std::vector<TCellBits> cells, seen; // a node's cells, the cells seeing all of them
    std::array<std::array<int, 10>, cellCount> single; // the node of (cell, digit), or -1
    std::array<TCellBits, 10> singles{};               // the cells of each digit's single nodes
    // each digit's groups: nodes groupBase[d] .. groupBase[d] + groupCount[d] - 1
    std::array<int, 10> groupBase{}, groupCount{};
    int firstGroup = 0;
    bool cellLinks = false; // weak links between the digits of a cell
    // group k of digit d as bit k: the groups that lie in a house, the
    // groups whose cells a single node's cell sees (by cell), and the groups
    // linked weakly to a group (by group node - firstGroup)
    std::array<std::array<std::uint64_t, 10>, houseCount> houseGroups{};
    std::array<std::array<std::uint64_t, cellCount>, 10> groupsSeen{};
    std::vector<std::uint64_t> groupLinks;
    // node a's strong links: strongTo[strongAt[a]] .. strongTo[strongAt[a + 1] - 1]
    std::vector<int> strongAt, strongTo;
    std::vector<std::pair<int, int>> pending; // strong links in the order found
    std::vector<int> inside;

    TGraph()
    {
        for (auto &row : single)
            row.fill(-1);
    }

    void clear()
    {
        for (std::size_t v = 0; v < std::size_t(firstGroup); ++v)
            single[nodes[v].cells[0]][nodes[v].digit] = -1;
        nodes.clear();
        cells.clear();
        seen.clear();
        singles.fill(TCellBits());
        groupCount.fill(0);
        pending.clear();
        firstGroup = 0;
        cellLinks = false;
    }

    void addSingle(int i, int d)
    {
        single[i][d] = int(nodes.size());
        nodes.push_back({TByte(d), 1, {TByte(i), 0, 0}});
        TCellBits c;
        c.set(i);
        cells.push_back(c);
        seen.push_back(TCellBits::peersOf(i));
        singles[d].set(i);
    }

    void addGroup(const TNode &n, TCellBits c)
    {
        nodes.push_back(n);
        cells.push_back(c);
        seen.push_back(commonPeers(c));
    }

    bool hasStrong(int v) const { return strongAt[v] != strongAt[v + 1]; }

    // the pending links as lists a node, each in the order found
    void listStrong()
    {
        const std::size_t n = nodes.size();
        strongAt.assign(n + 1, 0);
        for (const auto &[a, b] : pending) {
            ++strongAt[a + 1];
            ++strongAt[b + 1];
        }
        for (std::size_t v = 0; v < n; ++v)
            strongAt[v + 1] += strongAt[v];
        strongTo.resize(2 * pending.size());
        inside.assign(strongAt.begin(), strongAt.end() - 1); // the next free place a node
        for (const auto &[a, b] : pending) {
            strongTo[std::size_t(inside[a]++)] = b;
            strongTo[std::size_t(inside[b]++)] = a;
        }
    }
};

// The cells where each box meets each line through it (linesThroughBox's
// order), in the line's order.
constexpr auto boxLineCells = [] {
    std::array<std::array<std::array<TByte, 3>, 6>, 9> cells{};
    for (int box = 0; box < 9; ++box)
        for (int k = 0; k < 6; ++k) {
            int size = 0;
            for (const TByte i : units.houses[linesThroughBox(box)[k]].cells)
                if (boxOf(i) == box)
                    cells[box][k][size++] = i;
        }
    return cells;
}();

void addGroups(const TCandidateGrid &grid, TGraph &g)
{
    g.firstGroup = int(g.nodes.size());
    for (auto &h : g.houseGroups)
        h.fill(0);
    for (int d = 1; d <= 9; ++d) {
        g.groupBase[d] = int(g.nodes.size());
        for (int box = 0; box < 9; ++box)
            for (int k = 0; k < 6; ++k) {
                TNode n{TByte(d), 0, {}};
                TCellBits c;
                for (const TByte i : boxLineCells[box][k])
                    if (grid.has(i, d)) {
                        n.cells[n.size++] = i;
                        c.set(i);
                    }
                if (n.size < 2)
                    continue;
                const std::uint64_t bit = std::uint64_t(1) << g.groupCount[d]++;
                g.houseGroups[linesThroughBox(box)[k]][d] |= bit;
                g.houseGroups[18 + box][d] |= bit;
                g.addGroup(n, c);
            }
    }
    // a cell sees all of a group's cells when it is among the cells seeing all of them
    g.groupLinks.assign(g.nodes.size() - std::size_t(g.firstGroup), 0);
    for (int d = 1; d <= 9; ++d) {
        g.singles[d].forEach([&](int i) { g.groupsSeen[d][i] = 0; });
        for (int k = 0; k < g.groupCount[d]; ++k) {
            const int a = g.groupBase[d] + k;
            (g.seen[a] & g.singles[d]).forEach([&](int i) { g.groupsSeen[d][i] |= std::uint64_t(1) << k; });
            for (int m = 0; m < g.groupCount[d]; ++m)
                if (g.cells[g.groupBase[d] + m].without(g.seen[a]) == TCellBits())
                    g.groupLinks[a - g.firstGroup] |= std::uint64_t(1) << m;
        }
    }
}

// Each house's cells.
constexpr auto houseCells = [] {
    std::array<TCellBits, houseCount> cells{};
    for (int h = 0; h < houseCount; ++h)
        for (const TByte i : units.houses[h].cells)
            cells[h].set(i);
    return cells;
}();

// The graph of the candidates of `cells` (only digit `onlyDigit` when not
// 0), with the technique's links.
const TGraph &buildGraph(const TCandidateGrid &grid, const THolders &holders, TTechnique which, int onlyDigit,
                         TCellBits cells)
{
    thread_local TGraph g;
    g.clear();
    const bool xy = which == tqXYChain || which == tqRemotePair;
    cells.forEach([&](int i) {
        if (onlyDigit != 0)
            g.addSingle(i, onlyDigit);
        else
            forEachBit(grid.candidates(i), [&](int d) { g.addSingle(i, d); });
    });
    g.firstGroup = int(g.nodes.size());
    if (which == tqAic) {
        addGroups(grid, g);
        g.cellLinks = true;
    }
    // strong links: a house whose places of the digit are the two nodes', or a cell with two candidates
    if (!xy)
        for (int h = 0; h < houseCount; ++h)
            for (int d = onlyDigit == 0 ? 1 : onlyDigit; d <= (onlyDigit == 0 ? 9 : onlyDigit); ++d) {
                const TCellBits all = holders[d] & houseCells[h];
                const int count = all.count();
                if (count < 2 || (which != tqAic && count != 2))
                    continue;
                if (count == 2) {
                    // a group of both cells shares a cell with each
                    TCellBits second = all;
                    second.reset(all.first());
                    g.pending.emplace_back(g.single[all.first()][d], g.single[second.first()][d]);
                    continue;
                }
                // the nodes inside the places, in order: the cells' own (the
                // single nodes come first, by cell), then the groups, which
                // lie in the house whenever their cells do
                auto &inside = g.inside;
                inside.clear();
                all.forEach([&](int i) { inside.push_back(g.single[i][d]); });
                forEachBit64(g.houseGroups[h][d], [&](int k) { inside.push_back(g.groupBase[d] + k); });
                for (std::size_t x = 0; x < inside.size(); ++x)
                    for (std::size_t y = x + 1; y < inside.size(); ++y) {
                        const int a = inside[x], b = inside[y];
                        if (!(g.cells[a] & g.cells[b]).any() && (g.cells[a] | g.cells[b]) == all)
                            g.pending.emplace_back(a, b);
                    }
            }
    if (which != tqXChain)
        cells.forEach([&](int i) {
            if (optionCount(grid.candidates(i)) == 2) {
                const int a = g.single[i][lowestBit(grid.candidates(i))];
                const int b = g.single[i][31 - std::countl_zero(unsigned(grid.candidates(i)))];
                g.pending.emplace_back(a, b);
            }
        });
    g.listStrong();
    return g;
}

struct TFound {
    int length = 1 << 30;
    std::vector<int> path; // node indices, start first
    std::vector<TCandidate> removed;
};

// What a chain from `s` (false) to `e` (true) removes, into `removed`;
// false when nothing.
bool removedBy(const TCandidateGrid &grid, const THolders &holders, const TGraph &g, int s, int e, bool sameDigitOnly,
               std::vector<TCandidate> &removed)
{
    const TNode &ns = g.nodes[s], &ne = g.nodes[e];
    if (ns.digit == ne.digit) {
        const TCellBits gone = (g.seen[s] & g.seen[e] & holders[ns.digit]).without(g.cells[s] | g.cells[e]);
        if (!gone.any())
            return false;
        removed.clear();
        gone.forEach([&](int i) { removed.push_back({TByte(i), ns.digit}); });
        return true;
    }
    if (sameDigitOnly || ns.size != 1 || ne.size != 1)
        return false;
    const int cs = ns.cells[0], ce = ne.cells[0];
    removed.clear();
    if (cs == ce) {
        forEachBit(grid.candidates(cs) & ~(optionBit(ns.digit) | optionBit(ne.digit)),
                   [&](int d) { removed.push_back({TByte(cs), TByte(d)}); });
    } else if (sees(cs, ce)) {
        if (grid.has(cs, ne.digit))
            removed.push_back({TByte(cs), ne.digit});
        if (grid.has(ce, ns.digit))
            removed.push_back({TByte(ce), ns.digit});
    }
    return !removed.empty();
}

// The states of a search, state 2v: v false, 2v+1: v true. The nodes whose
// false state is reached are also kept as bit sets, so that a node's weak
// links are taken a set at a time.
class TChainStates {
public:
    void start(const TGraph &g, int s)
    {
        g_ = &g;
        bfs_.start(2 * int(g.nodes.size()));
        offSingles_.fill(TCellBits());
        offGroups_.fill(0);
        reach(2 * s, 0, 0);
    }
    bool queued() const { return bfs_.queued(); }
    int next() { return bfs_.next(); }
    int distance(int st) const { return bfs_.distance(st); }
    int parent(int st) const { return bfs_.parent(st); }
    // The true states one strong link on from false state `st`, in the
    // order of its list: the first not yet reached that `isEnd` takes, or
    // -1. The others are queued, or when `queue` is false only marked.
    template <class F> int strongLinks(int st, bool queue, F isEnd)
    {
        const int v = st / 2, here = bfs_.distance(st) + 1;
        for (int k = g_->strongAt[v]; k < g_->strongAt[v + 1]; ++k) {
            const int w = g_->strongTo[k];
            if (bfs_.reached(2 * w + 1))
                continue;
            if (isEnd(w))
                return w;
            if (queue)
                bfs_.reach(2 * w + 1, here, st);
            else
                bfs_.mark(2 * w + 1);
        }
        return -1;
    }
    // the false states one weak link on from true state `st`, in the order
    // of the node's lists, queued
    void weakLinks(const TCandidateGrid &grid, int st)
    {
        const int v = st / 2, here = bfs_.distance(st) + 1;
        const int d = g_->nodes[v].digit;
        (g_->seen[v] & g_->singles[d]).without(offSingles_[d]).forEach([&](int i) {
            reach(2 * g_->single[i][d], here, st);
        });
        if (g_->groupCount[d] != 0) {
            const std::uint64_t groups = v < g_->firstGroup ? g_->groupsSeen[d][g_->nodes[v].cells[0]]
                                                           : g_->groupLinks[v - g_->firstGroup];
            forEachBit64(groups & ~offGroups_[d], [&](int k) { reach(2 * (g_->groupBase[d] + k), here, st); });
        }
        if (g_->cellLinks && v < g_->firstGroup) {
            const int i = g_->nodes[v].cells[0];
            forEachBit(grid.candidates(i) & ~optionBit(d), [&](int e) {
                if (!offSingles_[e].test(i))
                    reach(2 * g_->single[i][e], here, st);
            });
        }
    }

private:
    void reach(int st, int distance, int parent)
    {
        bfs_.reach(st, distance, parent);
        if (st & 1)
            return;
        const int v = st / 2;
        const TNode &n = g_->nodes[v];
        if (v < g_->firstGroup)
            offSingles_[n.digit].set(n.cells[0]);
        else
            offGroups_[n.digit] |= std::uint64_t(1) << (v - g_->groupBase[n.digit]);
    }

    const TGraph *g_ = nullptr;
    TBreadthStates bfs_;
    std::array<TCellBits, 10> offSingles_{};
    std::array<std::uint64_t, 10> offGroups_{};
};

// Whether a later node of the same digit shares with single node s a cell
// seeing both that holds the digit: the only ends a chain of one digit
// from s looks at (a graph of single nodes, by cell).
bool mayEndAfter(const THolders &holders, const TGraph &g, int s)
{
    const int i = g.nodes[s].cells[0], d = g.nodes[s].digit;
    const TCellBits near = g.seen[s] & holders[d];
    bool may = false;
    g.singles[d].forEach([&](int c) { may = may || (c > i && (near & TCellBits::peersOf(c)).any()); });
    return may;
}

// A chain read backwards is a chain as long, from its end (false) to its
// start (true), that removes the same candidates. So a chain from start s
// ending at a node v < s that removes anything was met in the search from
// v, whose bound was no tighter: the best length would already be at most
// its length, and the search would have stopped before it. Only ends after
// the start are looked at.
void search(const TCandidateGrid &grid, const THolders &holders, const TGraph &g, bool sameDigitOnly, TFound &best)
{
    const int n = int(g.nodes.size());
    thread_local std::vector<TCandidate> removed;
    thread_local TChainStates states;
    for (int s = 0; s < n; ++s) {
        if (!g.hasStrong(s) || (sameDigitOnly && !mayEndAfter(holders, g, s)))
            continue;
        states.start(g, s);
        while (states.queued()) {
            const int st = states.next();
            const int here = states.distance(st);
            // a false node's true neighbours end chains of here + 2 nodes, a
            // true node's next true nodes chains of here + 3: none shorter
            // than the best is left when those are no shorter
            if (here + 2 >= best.length)
                break;
            if (st & 1) {
                if (here + 3 < best.length)
                    states.weakLinks(grid, st);
                continue;
            }
            // The chains end at true states, whose distances are odd, each
            // distance's states queued while the even one before it is taken:
            // the first one reached that removes anything is the first one
            // taken, and ends the search. States whose own next true nodes
            // could not end a chain shorter than the best are only marked.
            const int end = states.strongLinks(st, here + 4 < best.length, [&](int w) {
                return w > s && removedBy(grid, holders, g, s, w, sameDigitOnly, removed);
            });
            if (end >= 0) {
                best.length = here + 2;
                best.removed = removed;
                best.path.assign(1, end);
                for (int x = st; x != 2 * s; x = states.parent(x))
                    best.path.push_back(x / 2);
                best.path.push_back(s);
                std::reverse(best.path.begin(), best.path.end());
                break;
            }
        }
    }
}

} // namespace

bool findChain(const TCandidateGrid &grid, TTechnique which, TStep &step)
{
    TFound best;
    // the graph of the best chain, built again at the end: one digit's, one pair's or the whole
    int bestDigit = 0;
    TCellBits bestCells; // the best graph's cells
    const TGraph *whole = nullptr;
    THolders holders;
    if (which == tqXChain) {
        for (int d = 1; d <= 9; ++d) {
            const TCellBits places = grid.cellsWith(d);
            if (knownToFindNothing(which, places))
                continue;
            holders[d] = places;
            // only a chain shorter than the best so far counts; a search cut
            // short by it proves nothing of the digit
            const bool unbounded = best.path.empty();
            TFound found{.length = best.length};
            search(grid, holders, buildGraph(grid, holders, which, d, places), true, found);
            if (!found.path.empty()) {
                best = std::move(found);
                bestDigit = d;
                bestCells = places;
            } else if (unbounded) {
                rememberFoundNothing(which, places);
            }
        }
    } else {
        for (int i = 0; i < cellCount; ++i)
            forEachBit(grid.candidates(i), [&](int d) { holders[d].set(i); });
    }
    if (which == tqRemotePair) {
        // the pairs in the order of their first cells, and the cells of each
        std::array<TOptionSet, 36> pairs{};
        std::array<TCellBits, 36> pairCells{};
        int pairCount = 0;
        for (int i = 0; i < cellCount; ++i) {
            const TOptionSet pair = grid.candidates(i);
            if (optionCount(pair) != 2)
                continue;
            int k = 0;
            while (k < pairCount && pairs[k] != pair)
                ++k;
            if (k == pairCount)
                pairs[pairCount++] = pair;
            pairCells[k].set(i);
        }
        for (int k = 0; k < pairCount; ++k) {
            // a chain that removes anything ends on the digit it starts with,
            // in another cell: it has a weak link, two of the pair's cells
            // that see each other
            bool linked = false;
            pairCells[k].forEach([&](int i) { linked = linked || (TCellBits::peersOf(i) & pairCells[k]).any(); });
            if (!linked)
                continue;
            TFound found{.length = best.length};
            search(grid, holders, buildGraph(grid, holders, which, 0, pairCells[k]), true, found);
            if (!found.path.empty()) {
                best = std::move(found);
                bestCells = pairCells[k];
            }
        }
    } else if (which != tqXChain) {
        // every cell with a candidate, or with two for the XY-chain
        TCellBits cells;
        for (int i = 0; i < cellCount; ++i)
            if (which == tqXYChain ? optionCount(grid.candidates(i)) == 2 : grid.candidates(i) != 0)
                cells.set(i);
        whole = &buildGraph(grid, holders, which, 0, cells);
        search(grid, holders, *whole, which == tqXYChain, best);
    }
    if (best.path.empty())
        return false;
    const TGraph &g = whole ? *whole : buildGraph(grid, holders, which, bestDigit, bestCells);
    step.technique = which;
    step.difficulty = chainLengthBonus(int(best.path.size()));
    step.removed = std::move(best.removed);
    for (std::size_t k = 0; k + 1 < best.path.size(); ++k)
        step.links.push_back({g.nodes[best.path[k]], g.nodes[best.path[k + 1]], k % 2 == 0});
    for (const int v : best.path) {
        if (g.nodes[v].size > 1 && std::find(step.groups.begin(), step.groups.end(), g.nodes[v]) == step.groups.end())
            step.groups.push_back(g.nodes[v]);
        step.digits |= optionBit(g.nodes[v].digit);
    }
    return true;
}

} // namespace sudoku
