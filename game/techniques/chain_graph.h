// The graph that the chain searches walk: the candidates as nodes (with
// grouped nodes for the alternating inference chains) and their strong
// links, as lists; the weak links as bit sets.
#pragma once

#include "game/techniques/candidate_grid.h"
#include "game/techniques/step.h"

#include <array>
#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

namespace sudoku {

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
struct TChainGraph {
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

    TChainGraph()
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
    void listStrong();
};

// The graph of the candidates of `cells` (only digit `onlyDigit` when not
// 0), with the technique's links: one a thread, changed by the next build.
const TChainGraph &buildChainGraph(const TCandidateGrid &grid, const THolders &holders, TTechnique which, int onlyDigit,
                                  TCellBits cells);

} // namespace sudoku
