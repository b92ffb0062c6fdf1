#include "game/difficulty.h"

#include "game/canonical_form.h"
#include "game/path.h"
#include "game/techniques/finders.h"

#include <algorithm>
#include <array>

namespace sudoku {

namespace {

// The rater's own ratings where the library's order table places a
// technique by other scores; zero where the two agree.
double raterRating(TTechnique t)
{
    switch (t) {
    // a shortest forcing X-chain, or an X-cycle for the fish with fins
    case tqSkyscraper:
    case tqTwoStringKite:
    case tqTurbotFish:
    case tqEmptyRectangle:
    case tqFinnedXWing:
    case tqSashimiXWing:
    case tqXChain: return 6.6;
    case tqFinnedSwordfish:
    case tqSashimiSwordfish: return 6.7;
    case tqFinnedJellyfish:
    case tqSashimiJellyfish: return 6.8;
    // forcing chains over cells with two candidates
    case tqRemotePair: return 6.6;
    case tqWWing:
    case tqXYChain:
    case tqAic: return 7.0;
    case tqAlsXZ: return 7.5;
    // singles followed from each choice: the rater's dynamic chains
    case tqCellForcingChain:
    case tqHouseForcingChain: return 8.5;
    default: return 0;
    }
}

constexpr double heavyScore = 8.5;

double directRating(TTechnique t)
{
    switch (t) {
    case tqPointing: return 1.7;
    case tqClaiming: return 1.9;
    case tqHiddenPair: return 2.0;
    case tqHiddenTriple: return 2.5;
    default: return 0;
    }
}

// A digit removed leaves one place in a house: after a pointing or
// claiming in a house of the kind it starts from, after a hidden set in
// its own house.
bool leavesHiddenSingle(TCandidateGrid grid, const TStep &step)
{
    applyStep(grid, step);
    const auto counts = [&](int h) {
        switch (step.technique) {
        case tqPointing:
        case tqClaiming: return units.houses[h].kind == units.houses[step.baseHouses[0]].kind;
        default: return std::ranges::find(step.baseHouses, h) != step.baseHouses.end();
        }
    };
    return std::ranges::any_of(step.removed, [&](const TCandidate &c) {
        return std::ranges::any_of(units.housesOf[c.cell], [&](int h) {
            return counts(h) && placeCount(grid.places(h, c.digit)) == 1;
        });
    });
}

// The first instance of a technique that leaves a hidden single: instances
// that do not are set aside one after the other.
// `none`: the technique finds no instance at all on the grid.
std::optional<TStep> directStep(const TCandidateGrid &grid, TTechnique t, bool &none)
{
    TCandidateGrid rest = grid;
    none = false;
    for (int tries = 0; tries < cellCount; ++tries) {
        auto step = findTechnique(rest, t);
        none = !step && tries == 0;
        if (!step)
            break;
        if (leavesHiddenSingle(grid, *step))
            return step;
        applyStep(rest, *step);
    }
    return std::nullopt;
}

// The rater's order below the plain pointing: singles, the direct steps
// around the naked single, then the library's order.
struct TScoreTry {
    TTechnique technique;
    bool direct;
};
constexpr TScoreTry firstTries[] = {
    {tqFullHouse, false},   {tqHiddenSingleBox, false}, {tqHiddenSingleLine, false},
    {tqPointing, true},     {tqClaiming, true},         {tqHiddenPair, true},
    {tqNakedSingle, false}, {tqHiddenTriple, true},
};

// The library's techniques in the rater's order: by the rating of their
// simplest instance, the library's order among equals.
const auto raterOrder = [] {
    std::array<TTechnique, tqCount> order{};
    for (int t = 0; t < tqCount; ++t)
        order[t] = TTechnique(t);
    const auto rating = [](TTechnique t) { return raterRating(t) != 0 ? raterRating(t) : baseDifficulty(t); };
    std::ranges::stable_sort(order, [&](TTechnique a, TTechnique b) { return rating(a) < rating(b); });
    return order;
}();

} // namespace

double stepScore(const TStep &step, bool direct)
{
    const double lengthSteps = step.difficulty - baseDifficulty(step.technique);
    if (direct && directRating(step.technique) != 0)
        return directRating(step.technique);
    if (const double rater = raterRating(step.technique); rater != 0)
        return rater + lengthSteps;
    return step.difficulty;
}

TScoreWalk scoreWalk(const TBoard &board)
{
    return scoreWalk(board, countSolutions(TCandidateGrid::fromDigits(board), 2) == 1);
}

TScoreWalk scoreWalk(const TBoard &board, bool unique)
{
    // finders take the first instance in the board's order: on the canonical
    // form every way of writing the puzzle walks alike
    TCandidateGrid grid = TCandidateGrid::fromDigits(canonicalForm(board).board);
    TScoreWalk walk;
    while (!grid.solved()) {
        std::optional<TStep> step;
        bool direct = false;
        // the first tries that found no instance at all: on the same grid
        // they find none again below
        std::array<bool, tqCount> none{};
        for (const TScoreTry &t : firstTries) {
            bool nothing = false;
            step = t.direct ? directStep(grid, t.technique, nothing) : findTechnique(grid, t.technique);
            if (step) {
                direct = t.direct;
                break;
            }
            none[t.technique] = !t.direct || nothing;
        }
        for (int k = 0; !step && k < tqCount; ++k)
            if ((unique || !reliesOnUniqueness(raterOrder[k])) && !none[raterOrder[k]])
                step = findTechnique(grid, raterOrder[k]);
        if (!step)
            break;
        const double score = stepScore(*step, direct);
        walk.hardest = std::max(walk.hardest, score);
        walk.heavySteps += score >= heavyScore ? 1 : 0;
        applyStep(grid, *step);
    }
    walk.solved = grid.solved();
    return walk;
}

} // namespace sudoku
