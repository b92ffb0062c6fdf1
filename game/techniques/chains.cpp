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
#include <vector>

namespace sudoku {

namespace {

// One graph a thread, built again for each search: its lists keep their
// room from one build to the next, so a walk's many searches allocate little.
struct TGraph {
    std::vector<TNode> nodes;
    std::vector<TCellBits> cells, seen; // a node's cells, the cells seeing all of them
    std::vector<std::vector<int>> strong, weak;
    std::array<std::array<int, 10>, cellCount> single{}; // the node of (cell, digit), or -1
    std::array<std::vector<int>, 10> byDigit;           // each digit's nodes, in order
    std::vector<int> inside;

    void clear()
    {
        nodes.clear();
        cells.clear();
        seen.clear();
        for (auto &row : single)
            row.fill(-1);
    }

    void linkLists(std::size_t count)
    {
        for (auto *lists : {&strong, &weak}) {
            if (lists->size() < count)
                lists->resize(count);
            for (std::size_t k = 0; k < count; ++k)
                (*lists)[k].clear();
        }
        for (auto &same : byDigit)
            same.clear();
    }

    int add(const TNode &n)
    {
        TCellBits c;
        for (int k = 0; k < n.size; ++k)
            c.set(n.cells[k]);
        nodes.push_back(n);
        cells.push_back(c);
        seen.push_back(commonPeers(c));
        return int(nodes.size()) - 1;
    }
};

const TGraph &buildGraph(const TCandidateGrid &grid, TTechnique which, int onlyDigit, TOptionSet onlyPair)
{
    thread_local TGraph g;
    g.clear();
    const bool xy = which == tqXYChain || which == tqRemotePair;
    for (int i = 0; i < cellCount; ++i) {
        const TOptionSet c = grid.candidates(i);
        if (xy && (optionCount(c) != 2 || (onlyPair != 0 && c != onlyPair)))
            continue;
        forEachBit(c, [&](int d) {
            if (onlyDigit == 0 || d == onlyDigit)
                g.single[i][d] = g.add({TByte(d), 1, {TByte(i), 0, 0}});
        });
    }
    const int firstGroup = int(g.nodes.size());
    if (which == tqAic)
        for (int d = 1; d <= 9; ++d)
            for (int box = 18; box < houseCount; ++box) {
                for (const int line : linesThroughBox(box - 18)) {
                    TNode n{TByte(d), 0, {}};
                    for (const TByte i : units.houses[line].cells)
                        if (boxOf(i) == box - 18 && grid.has(i, d))
                            n.cells[n.size++] = i;
                    if (n.size >= 2)
                        g.add(n);
                }
            }
    const int count = int(g.nodes.size());
    g.linkLists(std::size_t(count));
    auto &byDigit = g.byDigit;
    for (int a = 0; a < count; ++a)
        byDigit[g.nodes[a].digit].push_back(a);
    // strong links: a house whose places of the digit are the two nodes', or a cell with two candidates
    if (!xy)
        for (int h = 0; h < houseCount; ++h)
            for (int d = 1; d <= 9; ++d) {
                const unsigned p = grid.places(h, d);
                if (placeCount(p) < 2 || (which != tqAic && placeCount(p) != 2))
                    continue;
                TCellBits all;
                forEachBit(p, [&](int k) { all.set(units.houses[h].cells[k]); });
                // the nodes inside the places, in order: the cells' own (the
                // single nodes come first, by cell), then the groups
                auto &inside = g.inside;
                inside.clear();
                all.forEach([&](int i) {
                    if (g.single[i][d] >= 0)
                        inside.push_back(g.single[i][d]);
                });
                const auto &same = byDigit[std::size_t(d)];
                for (auto n = std::ranges::upper_bound(same, firstGroup - 1); n != same.end(); ++n)
                    if (g.cells[*n].without(all) == TCellBits())
                        inside.push_back(*n);
                for (const int a : inside)
                    for (const int b : inside)
                        if (a < b && !(g.cells[a] & g.cells[b]).any() && (g.cells[a] | g.cells[b]) == all) {
                            g.strong[a].push_back(b);
                            g.strong[b].push_back(a);
                        }
            }
    if (which != tqXChain)
        for (int i = 0; i < cellCount; ++i)
            if (optionCount(grid.candidates(i)) == 2) {
                const int a = g.single[i][lowestBit(grid.candidates(i))];
                const int b = g.single[i][31 - std::countl_zero(unsigned(grid.candidates(i)))];
                if (a >= 0 && b >= 0) {
                    g.strong[a].push_back(b);
                    g.strong[b].push_back(a);
                }
            }
    // weak links: the same digit in cells that all see each other; two digits of one cell
    for (const auto &same : byDigit)
        for (std::size_t x = 0; x < same.size(); ++x)
            for (std::size_t y = x + 1; y < same.size(); ++y) {
                const int a = same[x], b = same[y];
                if (g.cells[b].without(g.seen[a]) == TCellBits()) {
                    g.weak[a].push_back(b);
                    g.weak[b].push_back(a);
                }
            }
    // (one digit's graph has no two nodes in a cell)
    if (!xy && onlyDigit == 0)
        for (int i = 0; i < cellCount; ++i)
            forEachBit(grid.candidates(i), [&](int d) {
                forEachBit(TOptionSet(grid.candidates(i) >> (d + 1) << (d + 1)), [&](int e) {
                    if (const int a = g.single[i][d], b = g.single[i][e]; a >= 0 && b >= 0) {
                        g.weak[a].push_back(b);
                        g.weak[b].push_back(a);
                    }
                });
            });
    return g;
}

struct TFound {
    int length = 1 << 30;
    std::vector<int> path; // node indices, start first
    std::vector<TCandidate> removed;
};

using THolders = std::array<TCellBits, 10>; // each digit's cells

// What a chain from `s` (false) to `e` (true) removes.
std::vector<TCandidate> removedBy(const TCandidateGrid &grid, const THolders &holders, const TGraph &g, int s, int e,
                                  bool sameDigitOnly)
{
    std::vector<TCandidate> removed;
    const TNode &ns = g.nodes[s], &ne = g.nodes[e];
    if (ns.digit == ne.digit) {
        const TCellBits gone = (g.seen[s] & g.seen[e] & holders[ns.digit]).without(g.cells[s] | g.cells[e]);
        gone.forEach([&](int i) { removed.push_back({TByte(i), ns.digit}); });
        return removed;
    }
    if (sameDigitOnly || ns.size != 1 || ne.size != 1)
        return removed;
    const int cs = ns.cells[0], ce = ne.cells[0];
    if (cs == ce) {
        forEachBit(grid.candidates(cs) & ~(optionBit(ns.digit) | optionBit(ne.digit)),
                   [&](int d) { removed.push_back({TByte(cs), TByte(d)}); });
    } else if (sees(cs, ce)) {
        if (grid.has(cs, ne.digit))
            removed.push_back({TByte(cs), ne.digit});
        if (grid.has(ce, ns.digit))
            removed.push_back({TByte(ce), ns.digit});
    }
    return removed;
}

void search(const TCandidateGrid &grid, const TGraph &g, bool sameDigitOnly, TFound &best)
{
    const int n = int(g.nodes.size());
    THolders holders;
    for (int d = 1; d <= 9; ++d)
        holders[std::size_t(d)] = grid.cellsWith(d);
    // state 2v: v false, 2v+1: v true
    thread_local TBreadthStates bfs;
    for (int s = 0; s < n; ++s) {
        if (g.strong[s].empty())
            continue;
        bfs.start(2 * n);
        bfs.reach(2 * s, 0, 0);
        while (bfs.queued()) {
            const int st = bfs.next();
            const int v = st / 2;
            const bool on = st & 1;
            const int here = bfs.distance(st);
            if (here + 1 >= best.length)
                break;
            if (on && v != s) {
                auto removed = removedBy(grid, holders, g, s, v, sameDigitOnly);
                if (!removed.empty() && here + 1 < best.length) {
                    best.length = here + 1;
                    best.removed = std::move(removed);
                    best.path.clear();
                    for (int x = st; x != 2 * s; x = bfs.parent(x))
                        best.path.push_back(x / 2);
                    best.path.push_back(s);
                    std::reverse(best.path.begin(), best.path.end());
                    break;
                }
            }
            for (const int w : on ? g.weak[v] : g.strong[v])
                if (const int next = 2 * w + (on ? 0 : 1); !bfs.reached(next))
                    bfs.reach(next, here + 1, st);
        }
    }
}

} // namespace

bool findChain(const TCandidateGrid &grid, TTechnique which, TStep &step)
{
    TFound best;
    // the graph of the best chain, built again at the end: one digit's, one pair's or the whole
    int bestDigit = 0;
    TOptionSet bestPair = 0;
    const TGraph *whole = nullptr;
    if (which == tqXChain) {
        for (int d = 1; d <= 9; ++d) {
            const TCellBits places = grid.cellsWith(d);
            if (knownToFindNothing(which, places))
                continue;
            // only a chain shorter than the best so far counts; a search cut
            // short by it proves nothing of the digit
            const bool unbounded = best.path.empty();
            TFound found{.length = best.length};
            search(grid, buildGraph(grid, which, d, 0), true, found);
            if (!found.path.empty()) {
                best = std::move(found);
                bestDigit = d;
            } else if (unbounded) {
                rememberFoundNothing(which, places);
            }
        }
    } else if (which == tqRemotePair) {
        for (int i = 0; i < cellCount; ++i) {
            const TOptionSet pair = grid.candidates(i);
            if (optionCount(pair) != 2)
                continue;
            bool seenBefore = false;
            for (int j = 0; j < i; ++j)
                seenBefore = seenBefore || grid.candidates(j) == pair;
            if (seenBefore)
                continue;
            TFound found{.length = best.length};
            search(grid, buildGraph(grid, which, 0, pair), true, found);
            if (!found.path.empty()) {
                best = std::move(found);
                bestPair = pair;
            }
        }
    } else {
        whole = &buildGraph(grid, which, 0, 0);
        search(grid, *whole, which == tqXYChain, best);
    }
    if (best.path.empty())
        return false;
    const TGraph &g = whole ? *whole : buildGraph(grid, which, bestDigit, bestPair);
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
