#include "game/techniques/chain_graph.h"

namespace sudoku {

void TChainGraph::listStrong()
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

namespace {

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

void addGroups(const TCandidateGrid &grid, TChainGraph &g)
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

} // namespace

const TChainGraph &buildChainGraph(const TCandidateGrid &grid, const THolders &holders, TTechnique which, int onlyDigit,
                                  TCellBits cells)
{
    thread_local TChainGraph g;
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

} // namespace sudoku
