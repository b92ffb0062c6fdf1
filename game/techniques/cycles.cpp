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
#include <array>
#include <vector>

namespace sudoku {

namespace {

// The nodes are the cells holding the digit, known by their cell numbers,
// so that the search takes a node's weak links (the cells it sees among
// them) as a bit set, in the order of the cells.
struct TLoopGraph {
    TCellBits places;
    // a cell's strong links, by house, each once: a pair in a box and a line is one link, not two
    std::array<std::array<TByte, 3>, cellCount> strong;
    std::array<TByte, cellCount> strongCount;
};

const TLoopGraph &loopGraph(const TCandidateGrid &grid, int d)
{
    thread_local TLoopGraph g;
    g.places = grid.cellsWith(d);
    g.places.forEach([&](int i) { g.strongCount[i] = 0; });
    for (int h = 0; h < houseCount; ++h) {
        const unsigned p = grid.places(h, d);
        if (placeCount(p) != 2)
            continue;
        const TByte a = units.houses[h].cells[lowestBit(p)];
        const TByte b = units.houses[h].cells[lowestBit(p & (p - 1))];
        const auto begin = g.strong[a].begin(), end = begin + g.strongCount[a];
        if (std::find(begin, end, b) == end) {
            g.strong[a][g.strongCount[a]++] = b;
            g.strong[b][g.strongCount[b]++] = a;
        }
    }
    return g;
}

// A loop as found: its nodes in order, the first one the node the search
// started from, and what kind it is.
enum TLoopKind : TByte { lkContinuous, lkPlaces, lkRemoves };

struct TLoop {
    std::vector<int> nodes; // states 2i (cell i false) and 2i+1 (true), the start first and last
    TLoopKind kind = lkContinuous;
};

// What the loop places or removes, into `step`; false when nothing.
bool outcomeOf(const TCandidateGrid &grid, int d, const TLoop &loop, TStep &step)
{
    const int start = loop.nodes.front() / 2;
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
        on.set(s / 2);
    // the weak links: from a node taken as true to the next, taken as false
    for (std::size_t k = 0; k + 1 < loop.nodes.size(); ++k)
        if (loop.nodes[k] & 1) {
            TCellBits ends;
            ends.set(loop.nodes[k] / 2);
            ends.set(loop.nodes[k + 1] / 2);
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
    thread_local TBreadthStates bfs;
    thread_local TLoop loop;
    bool found = false;
    g.places.forEach([&](int s) {
        for (const int startState : {2 * s, 2 * s + 1}) {
            bfs.start(2 * cellCount);
            bfs.reach(startState, 0, 0);
            TCellBits offReached; // the cells whose false state is reached
            if (!(startState & 1))
                offReached.set(s);
            bool done = false;
            // the loop closed by the link from state st back to the start
            // (states next) of here + 1 links; true when it does something
            const auto close = [&](int st, int here, int next) {
                if (here + 1 < 3)
                    return false;
                loop.kind = startState & 1 ? lkRemoves : next == startState ? lkContinuous : lkPlaces;
                if ((startState & 1) && next != 2 * s)
                    return false;
                loop.nodes.clear();
                loop.nodes.push_back(next);
                for (int x = st; x != startState; x = bfs.parent(x))
                    loop.nodes.push_back(x);
                loop.nodes.push_back(startState);
                std::reverse(loop.nodes.begin(), loop.nodes.end());
                // a nice loop passes each cell once
                TCellBits passed;
                for (std::size_t k = 0; k + 1 < loop.nodes.size(); ++k) {
                    if (passed.test(loop.nodes[k] / 2))
                        return false;
                    passed.set(loop.nodes[k] / 2);
                }
                TStep step;
                if (!outcomeOf(grid, d, loop, step))
                    return false;
                for (std::size_t k = 0; k + 1 < loop.nodes.size(); ++k) {
                    const TNode from{TByte(d), 1, {TByte(loop.nodes[k] / 2), 0, 0}};
                    const TNode to{TByte(d), 1, {TByte(loop.nodes[k + 1] / 2), 0, 0}};
                    // from a false node the link is strong, from a true one weak
                    step.links.push_back({from, to, !(loop.nodes[k] & 1)});
                }
                bestLength = here + 1;
                best = std::move(step);
                return true;
            };
            while (bfs.queued() && !done) {
                const int st = bfs.next();
                const int v = st / 2;
                const int here = bfs.distance(st);
                // a loop closed from here has here + 1 links
                if (here + 1 >= bestLength)
                    break;
                // the states reached from here close loops no shorter than
                // the best: only the loops closed from here are looked at
                const bool deeper = here + 2 < bestLength;
                if (st & 1) {
                    // the weak links, in the order of the cells
                    TCellBits sCell;
                    sCell.set(s);
                    const TCellBits seen = TCellBits::peersOf(v) & g.places;
                    const TCellBits next = deeper ? seen.without(offReached) | (seen & sCell) : seen & sCell;
                    next.forEach([&](int w) {
                        if (done)
                            return;
                        if (w == s) {
                            done = close(st, here, 2 * w);
                        } else {
                            offReached.set(w);
                            bfs.reach(2 * w, here + 1, st);
                        }
                    });
                } else {
                    for (int k = 0; k < g.strongCount[v] && !done; ++k) {
                        const int w = g.strong[v][k];
                        if (w == s)
                            done = close(st, here, 2 * w + 1);
                        else if (deeper && !bfs.reached(2 * w + 1))
                            bfs.reach(2 * w + 1, here + 1, st);
                    }
                }
            }
            found = found || done;
        }
    });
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
