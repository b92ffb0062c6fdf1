#include "vision/solver_check.h"

#include "game/search/solver.h"

#include <algorithm>
#include <cmath>

namespace sudoku::vision {

namespace {

// the doubtful cells retried, the readings each may take besides its
// likeliest, and how unlikely a reading may be to be tried at all
constexpr int mostDoubtfulCells = 10;
constexpr int mostAlternatives = 2;
constexpr float leastLikelihood = 1e-4f;
constexpr int mostPairTries = 400;
// a search that takes longer than this is given up as "several solutions"
constexpr std::uint64_t searchBudget = 2'000'000;

struct TChange {
    int cell;
    int digit;
    double cost; // how much less likely the reading gets
};

bool repeats(const std::array<std::uint8_t, 81> &givens, std::vector<int> *cells = nullptr)
{
    bool found = false;
    for (int a = 0; a < 81; ++a)
        for (int b = a + 1; b < 81; ++b) {
            if (givens[a] == 0 || givens[a] != givens[b])
                continue;
            const int ra = a / 9, ca = a % 9, rb = b / 9, cb = b % 9;
            if (ra == rb || ca == cb || (ra / 3 == rb / 3 && ca / 3 == cb / 3)) {
                found = true;
                if (cells) {
                    cells->push_back(a);
                    cells->push_back(b);
                }
            }
        }
    return found;
}

} // namespace

int solutionCount(const std::array<std::uint8_t, 81> &givens, const std::atomic<bool> *cancel)
{
    if (repeats(givens))
        return 0;
    TBoard board;
    for (int n = 1; n <= 81; ++n)
        if (givens[n - 1] != 0) {
            board.cell(n).kind = ckOriginal;
            board.cell(n).digit = givens[n - 1];
        }
    TSearchStop stop(cancel, searchBudget);
    try {
        return countSolutionsToTwo(board, &stop);
    } catch (const TSearchCancelled &) {
        return 2;
    }
}

TCheckedReading checkWithSolver(const std::array<TCellChoices, 81> &cells, const std::atomic<bool> *cancel)
{
    TCheckedReading result;
    for (int n = 0; n < 81; ++n)
        result.givens[n] = std::uint8_t(cells[n].empty() ? 0 : cells[n].front().first);
    auto cancelled = [&] { return cancel && cancel->load(std::memory_order_relaxed); };
    auto unique = [&](const std::array<std::uint8_t, 81> &givens) {
        return solutionCount(givens, cancel) == 1;
    };
    if (unique(result.givens)) {
        result.consistent = true;
        return result;
    }
    // the cells of repeated digits first, then the least sure
    std::vector<int> doubtful;
    repeats(result.givens, &doubtful);
    std::vector<int> bySureness;
    for (int n = 0; n < 81; ++n)
        if (cells[n].size() > 1)
            bySureness.push_back(n);
    std::sort(bySureness.begin(), bySureness.end(),
              [&](int a, int b) { return cells[a].front().second < cells[b].front().second; });
    doubtful.insert(doubtful.end(), bySureness.begin(), bySureness.end());
    std::vector<int> kept;
    for (int n : doubtful)
        if (cells[n].size() > 1 && std::find(kept.begin(), kept.end(), n) == kept.end()
            && int(kept.size()) < mostDoubtfulCells)
            kept.push_back(n);

    std::vector<TChange> changes;
    for (int n : kept)
        for (int k = 1; k <= mostAlternatives && k < int(cells[n].size()); ++k)
            if (cells[n][k].second >= leastLikelihood)
                changes.push_back({n, cells[n][k].first,
                                   std::log(cells[n].front().second) - std::log(cells[n][k].second)});
    std::sort(changes.begin(), changes.end(), [](const TChange &a, const TChange &b) { return a.cost < b.cost; });

    for (const TChange &change : changes) {
        if (cancelled())
            break;
        auto givens = result.givens;
        givens[change.cell] = std::uint8_t(change.digit);
        if (unique(givens)) {
            result.givens = givens;
            result.consistent = true;
            result.changed = 1;
            return result;
        }
    }
    // two cells at once, the likeliest pairs first
    struct TPair {
        std::size_t a, b;
        double cost;
    };
    std::vector<TPair> pairs;
    for (std::size_t a = 0; a < changes.size(); ++a)
        for (std::size_t b = a + 1; b < changes.size(); ++b)
            if (changes[a].cell != changes[b].cell)
                pairs.push_back({a, b, changes[a].cost + changes[b].cost});
    std::sort(pairs.begin(), pairs.end(), [](const TPair &x, const TPair &y) { return x.cost < y.cost; });
    if (pairs.size() > mostPairTries)
        pairs.resize(mostPairTries);
    for (const TPair &pair : pairs) {
        if (cancelled())
            break;
        auto givens = result.givens;
        givens[changes[pair.a].cell] = std::uint8_t(changes[pair.a].digit);
        givens[changes[pair.b].cell] = std::uint8_t(changes[pair.b].digit);
        if (unique(givens)) {
            result.givens = givens;
            result.consistent = true;
            result.changed = 2;
            return result;
        }
    }
    result.cancelled = cancelled();
    return result;
}

} // namespace sudoku::vision
