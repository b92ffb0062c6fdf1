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
#include "game/techniques/chain_graph.h"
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

struct TFound {
    int length = 1 << 30;
    std::vector<int> path; // node indices, start first
    std::vector<TCandidate> removed;
};

// What a chain from `s` (false) to `e` (true) removes, into `removed`;
// false when nothing.
bool removedBy(const TCandidateGrid &grid, const THolders &holders, const TChainGraph &g, int s, int e, bool sameDigitOnly,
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
    void start(const TChainGraph &g, int s)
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

    const TChainGraph *g_ = nullptr;
    TBreadthStates bfs_;
    std::array<TCellBits, 10> offSingles_{};
    std::array<std::uint64_t, 10> offGroups_{};
};

// Whether a later node of the same digit shares with single node s a cell
// seeing both that holds the digit: the only ends a chain of one digit
// from s looks at (a graph of single nodes, by cell).
bool mayEndAfter(const THolders &holders, const TChainGraph &g, int s)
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
void search(const TCandidateGrid &grid, const THolders &holders, const TChainGraph &g, bool sameDigitOnly, TFound &best)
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
    const TChainGraph *whole = nullptr;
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
            search(grid, holders, buildChainGraph(grid, holders, which, d, places), true, found);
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
            search(grid, holders, buildChainGraph(grid, holders, which, 0, pairCells[k]), true, found);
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
        whole = &buildChainGraph(grid, holders, which, 0, cells);
        search(grid, holders, *whole, which == tqXYChain, best);
    }
    if (best.path.empty())
        return false;
    const TChainGraph &g = whole ? *whole : buildChainGraph(grid, holders, which, bestDigit, bestCells);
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
