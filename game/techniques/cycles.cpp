// X-cycles: nice loops on one digit. Strong links (a house where the digit
// has two places: one of them holds it) and weak links (two cells of a
// house: not both) alternate around a closed loop.
// - Continuous: every node has one strong and one weak link. Going round
//   from either end of a weak link, the rest of the loop says that one of
//   its two ends holds the digit, so every other cell seeing both loses it.
// - Discontinuous, two strong links at one node: with the digit out of the
//   node, the loop comes back and puts it there: the node takes the digit.
// - Discontinuous, two weak links at one node: with the digit in the node,
//   the loop comes back and takes it out: the node loses it.
// The loops are searched breadth first from every node, so the shortest
// loop that does something comes first.
#include "game/techniques/breadth_states.h"
#include "game/techniques/digit_memo.h"
#include "game/techniques/finders.h"

#include <algorithm>
#include <vector>

namespace sudoku {

namespace {

struct TLoopGraph {
    std::vector<TByte> cells; // the nodes: the cells holding the digit
    std::vector<std::vector<int>> strong, weak;
};

TLoopGraph loopGraph(const TCandidateGrid &grid, int d)
{
    TLoopGraph g;
    grid.cellsWith(d).forEach([&](int i) { g.cells.push_back(TByte(i)); });
    const int n = int(g.cells.size());
    g.strong.assign(std::size_t(n), {});
    g.weak.assign(std::size_t(n), {});
    std::array<int, cellCount> node{};
    for (int k = 0; k < n; ++k)
        node[g.cells[k]] = k;
    for (int h = 0; h < houseCount; ++h) {
        const unsigned p = grid.places(h, d);
        if (placeCount(p) != 2)
            continue;
        const int a = node[units.houses[h].cells[lowestBit(p)]];
        const int b = node[units.houses[h].cells[31 - std::countl_zero(p)]];
        // a pair in a box and a line is one link, not two
        if (std::find(g.strong[a].begin(), g.strong[a].end(), b) == g.strong[a].end()) {
            g.strong[a].push_back(b);
            g.strong[b].push_back(a);
        }
    }
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
            if (sees(g.cells[a], g.cells[b])) {
                g.weak[a].push_back(b);
                g.weak[b].push_back(a);
            }
    return g;
}

// A loop as found: its nodes in order, the first one the node the search
// started from, and what kind it is.
enum TLoopKind : TByte { lkContinuous, lkPlaces, lkRemoves };

struct TLoop {
    std::vector<int> nodes; // states 2v (v false) and 2v+1 (v true), the start first and last
    TLoopKind kind = lkContinuous;
};

// What the loop places or removes, into `step`; false when nothing.
bool outcomeOf(const TCandidateGrid &grid, const TLoopGraph &g, int d, const TLoop &loop, TStep &step)
{
    const int start = g.cells[loop.nodes.front() / 2];
    if (loop.kind == lkPlaces) {
        step.placed = {{TByte(start), TByte(d)}};
        return true;
    }
    if (loop.kind == lkRemoves) {
        step.removed = {{TByte(start), TByte(d)}};
        return true;
    }
    TCellBits on, gone;
    for (const int s : loop.nodes)
        on.set(g.cells[s / 2]);
    // the weak links: from a node taken as true to the next, taken as false
    for (std::size_t k = 0; k + 1 < loop.nodes.size(); ++k)
        if (loop.nodes[k] & 1) {
            TCellBits ends;
            ends.set(g.cells[loop.nodes[k] / 2]);
            ends.set(g.cells[loop.nodes[k + 1] / 2]);
            gone = gone | commonPeers(ends);
        }
    gone = (gone & grid.cellsWith(d)).without(on);
    gone.forEach([&](int i) { step.removed.push_back({TByte(i), TByte(d)}); });
    return gone.any();
}

// The shortest loops through each node, shortest first over all nodes:
// breadth first over the states from the node taken as false (back to it
// false: continuous; back to it true: two strong links meet there) and
// from it taken as true (back to it false: two weak links meet there).
bool searchLoops(const TCandidateGrid &grid, const TLoopGraph &g, int d, int &bestLength, TStep &best)
{
    const int n = int(g.cells.size());
    thread_local TBreadthStates bfs;
    bool found = false;
    for (int s = 0; s < n; ++s)
        for (const int startState : {2 * s, 2 * s + 1}) {
            bfs.start(2 * n);
            bfs.reach(startState, 0, 0);
            bool done = false;
            while (bfs.queued() && !done) {
                const int st = bfs.next();
                const int v = st / 2;
                const bool on = st & 1;
                const int here = bfs.distance(st);
                // a loop closed from here has here + 1 links
                if (here + 1 >= bestLength)
                    break;
                for (const int w : on ? g.weak[v] : g.strong[v]) {
                    const int next = 2 * w + (on ? 0 : 1);
                    if (w == s) {
                        // the loop closes: 2s false again, 2s true from false, or 2s false from true
                        if (here + 1 < 3)
                            continue;
                        TLoop loop;
                        loop.kind = startState & 1 ? lkRemoves : next == startState ? lkContinuous : lkPlaces;
                        if ((startState & 1) && next != 2 * s)
                            continue;
                        loop.nodes.push_back(next);
                        for (int x = st; x != startState; x = bfs.parent(x))
                            loop.nodes.push_back(x);
                        loop.nodes.push_back(startState);
                        std::reverse(loop.nodes.begin(), loop.nodes.end());
                        // a nice loop passes each cell once
                        std::vector<int> cells;
                        for (std::size_t k = 0; k + 1 < loop.nodes.size(); ++k)
                            cells.push_back(loop.nodes[k] / 2);
                        std::sort(cells.begin(), cells.end());
                        if (std::adjacent_find(cells.begin(), cells.end()) != cells.end())
                            continue;
                        TStep step;
                        if (!outcomeOf(grid, g, d, loop, step))
                            continue;
                        for (std::size_t k = 0; k + 1 < loop.nodes.size(); ++k) {
                            const TNode from{TByte(d), 1, {g.cells[loop.nodes[k] / 2], 0, 0}};
                            const TNode to{TByte(d), 1, {g.cells[loop.nodes[k + 1] / 2], 0, 0}};
                            // from a false node the link is strong, from a true one weak
                            step.links.push_back({from, to, !(loop.nodes[k] & 1)});
                        }
                        bestLength = here + 1;
                        best = std::move(step);
                        found = done = true;
                        break;
                    }
                    if (!bfs.reached(next))
                        bfs.reach(next, here + 1, st);
                }
            }
        }
    return found;
}

} // namespace

bool findXCycle(const TCandidateGrid &grid, TStep &step)
{
    int bestLength = 1 << 30;
    TStep best;
    int digit = 0;
    for (int d = 1; d <= 9; ++d) {
        const TCellBits places = grid.cellsWith(d);
        if (knownToFindNothing(tqXCycle, places))
            continue;
        // a search cut short by a shorter loop of an earlier digit proves nothing
        const bool unbounded = bestLength == 1 << 30;
        if (searchLoops(grid, loopGraph(grid, d), d, bestLength, best))
            digit = d;
        else if (unbounded)
            rememberFoundNothing(tqXCycle, places);
    }
    if (digit == 0)
        return false;
    step = std::move(best);
    step.technique = tqXCycle;
    step.digits = optionBit(digit);
    step.difficulty = chainLengthBonus(int(step.links.size()));
    for (const TLink &l : step.links)
        step.cells.push_back(l.from.cells[0]);
    return true;
}

} // namespace sudoku
