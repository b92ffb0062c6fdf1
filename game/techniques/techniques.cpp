// The table of techniques (names, difficulties) and the order in which the
// path tries them.
#include "game/techniques/finders.h"

namespace sudoku {

namespace {

// Ties each technique to its names, its base rating and the finder that looks for it. nextStep
// walks the techniques in enum order and hands each to findTechnique, which gives find an empty
// step to fill, then labels and rates the result. The table is indexed by the enum value, so its
// rows must stay in the order of TTechnique; a row out of place would misname and misrate
// techniques without any error.
struct TInfo {
    // A key need not be unique: both hidden single rows share one name and one key and differ only
    // in difficulty.
    std::string_view name, key;
    double difficulty;
};

// Singles, intersections, subsets, basic fish and wings as Sudoku
// Explainer rates them; the others placed among them by HoDoKu's scores.
// Skyscraper and kite come before the finned X-Wing, which would take most
// of them otherwise. X-chains and X-cycles rate alike; the chain, the
// simpler of the two, comes first (HoDoKu rates it below its nice loops).
constexpr std::array<TInfo, tqCount> table{{
    {"full house", "full-house", 1.0},
    {"hidden single", "hidden-single", 1.2},
    {"hidden single", "hidden-single", 1.5},
    {"naked single", "naked-single", 2.3},
    {"pointing", "pointing", 2.6},
    {"claiming", "claiming", 2.8},
    {"naked pair", "naked-pair", 3.0},
    {"X-Wing", "x-wing", 3.2},
    {"skyscraper", "skyscraper", 3.2},
    {"two-string kite", "two-string-kite", 3.3},
    {"finned X-Wing", "finned-x-wing", 3.3},
    {"sashimi X-Wing", "sashimi-x-wing", 3.3},
    {"hidden pair", "hidden-pair", 3.4},
    {"naked triple", "naked-triple", 3.6},
    {"Swordfish", "swordfish", 3.8},
    {"hidden triple", "hidden-triple", 4.0},
    {"finned Swordfish", "finned-swordfish", 4.1},
    {"sashimi Swordfish", "sashimi-swordfish", 4.1},
    {"turbot fish", "turbot-fish", 4.2},
    {"empty rectangle", "empty-rectangle", 4.2},
    {"XY-Wing", "xy-wing", 4.2},
    {"XYZ-Wing", "xyz-wing", 4.4},
    {"W-Wing", "w-wing", 4.4},
    {"unique rectangle type 1", "unique-rectangle-1", 4.5},
    {"unique rectangle type 2", "unique-rectangle-2", 4.6},
    {"unique rectangle type 3", "unique-rectangle-3", 4.6},
    {"unique rectangle type 4", "unique-rectangle-4", 4.6},
    {"naked quad", "naked-quad", 5.0},
    {"Jellyfish", "jellyfish", 5.2},
    {"hidden quad", "hidden-quad", 5.4},
    {"finned Jellyfish", "finned-jellyfish", 5.4},
    {"sashimi Jellyfish", "sashimi-jellyfish", 5.4},
    {"BUG+1", "bug-1", 5.6},
    {"remote pair", "remote-pair", 5.8},
    {"X-chain", "x-chain", 6.5},
    {"X-cycle", "x-cycle", 6.5},
    {"XY-chain", "xy-chain", 6.6},
    {"alternating inference chain", "aic", 7.0},
    {"ALS-XZ", "als-xz", 7.2},
    {"cell forcing chain", "cell-forcing-chain", 8.3},
    {"house forcing chain", "house-forcing-chain", 8.4},
    {"trial", "trial", 9.0},
}};

// Returns true when the finder has filled the step. There is no default case, so a compiler that
// checks enum switches can point out a technique added without a finder.
bool find(const TCandidateGrid &grid, TTechnique t, TStep &step)
{
    switch (t) {
    case tqFullHouse: return findFullHouse(grid, step);
    // The flag picks the houses scanned: true for the boxes, false for rows and columns, which
    // rate higher (1.5 against 1.2).
    case tqHiddenSingleBox: return findHiddenSingle(grid, true, step);
    case tqHiddenSingleLine: return findHiddenSingle(grid, false, step);
    case tqNakedSingle: return findNakedSingle(grid, step);
    case tqPointing: return findLockedCandidates(grid, true, step);
    case tqClaiming: return findLockedCandidates(grid, false, step);
    // The number is the subset's size, which the finder also uses to look up the technique it
    // reports, so only 2 to 4 make sense.
    case tqNakedPair: return findNakedSubset(grid, 2, step);
    case tqNakedTriple: return findNakedSubset(grid, 3, step);
    case tqNakedQuad: return findNakedSubset(grid, 4, step);
    case tqHiddenPair: return findHiddenSubset(grid, 2, step);
    case tqHiddenTriple: return findHiddenSubset(grid, 3, step);
    case tqHiddenQuad: return findHiddenSubset(grid, 4, step);
    case tqXWing: return findFish(grid, 2, fsBasic, step);
    case tqSwordfish: return findFish(grid, 3, fsBasic, step);
    case tqJellyfish: return findFish(grid, 4, fsBasic, step);
    case tqFinnedXWing: return findFish(grid, 2, fsFinned, step);
    case tqFinnedSwordfish: return findFish(grid, 3, fsFinned, step);
    case tqFinnedJellyfish: return findFish(grid, 4, fsFinned, step);
    case tqSashimiXWing: return findFish(grid, 2, fsSashimi, step);
    case tqSashimiSwordfish: return findFish(grid, 3, fsSashimi, step);
    case tqSashimiJellyfish: return findFish(grid, 4, fsSashimi, step);
    case tqSkyscraper:
    case tqTwoStringKite:
    // One finder serves these three shapes, so t is passed on to say which of them is wanted.
    case tqTurbotFish: return findTurbotShape(grid, t, step);
    case tqEmptyRectangle: return findEmptyRectangle(grid, step);
    case tqXYWing: return findXYWing(grid, step);
    case tqXYZWing: return findXYZWing(grid, step);
    case tqWWing: return findWWing(grid, step);
    case tqUniqueRectangle1: return findUniqueRectangle(grid, 1, step);
    case tqUniqueRectangle2: return findUniqueRectangle(grid, 2, step);
    case tqUniqueRectangle3: return findUniqueRectangle(grid, 3, step);
    case tqUniqueRectangle4: return findUniqueRectangle(grid, 4, step);
    case tqBug1: return findBug1(grid, step);
    case tqXCycle: return findXCycle(grid, step);
    case tqRemotePair:
    case tqXChain:
    case tqXYChain:
    case tqAic: return findChain(grid, t, step);
    case tqAlsXZ: return findAlsXZ(grid, step);
    case tqCellForcingChain: return findForcingChain(grid, false, step);
    case tqHouseForcingChain: return findForcingChain(grid, true, step);
    case tqTrial: return findTrial(grid, step);
    case tqCount: break;
    }
    return false;
}

} // namespace

// The lookup is unchecked: t must be below tqCount, which has no row.
std::string_view techniqueName(TTechnique t) { return table[t].name; }
std::string_view techniqueKey(TTechnique t) { return table[t].key; }
double baseDifficulty(TTechnique t) { return table[t].difficulty; }

// nextStep leaves these techniques out when its caller does not vouch for a single solution.
bool reliesOnUniqueness(TTechnique t)
{
    return t == tqUniqueRectangle1 || t == tqUniqueRectangle2 || t == tqUniqueRectangle3
           || t == tqUniqueRectangle4 || t == tqBug1;
}

// Adds 0.1 for each ceiling that nodes exceeds. Ten nodes pass 4, 6 and 8 but not 12, giving 0.3;
// exactly four nodes add nothing.
double chainLengthBonus(int nodes)
{
    // the steps grow by half and by a third in turn: 4, 6, 8, 12, 16, 24 ...
    double bonus = 0;
    int ceiling = 4;
    for (bool half = true; nodes > ceiling; half = !half) {
        bonus += 0.1;
        // Multiplying before dividing keeps the integers exact: 4 * 3 / 2 is 6, then 6 * 4 / 3 is
        // 8.
        ceiling = half ? ceiling * 3 / 2 : ceiling * 4 / 3;
    }
    return bonus;
}

std::optional<TStep> findTechnique(const TCandidateGrid &grid, TTechnique t)
{
    // Finders append to the step's lists, and the type 4 rectangle search reads an empty removed
    // list as nothing found yet, so each attempt needs a fresh step.
    TStep step;
    if (!find(grid, t, step))
        return std::nullopt;
    // Hidden singles keep the label their finder wrote; other steps are labelled with the
    // technique asked for. This must come before the rating, which is looked up by the label.
    step.technique = t == tqHiddenSingleBox || t == tqHiddenSingleLine ? step.technique : t;
    // Added rather than assigned, so whatever difficulty a finder has put in the step counts on
    // top of the base. A naked pair, whose finder sets none, comes out at 3.0.
    step.difficulty += baseDifficulty(step.technique);
    return step;
}

// Starts again from the easiest technique on each call, so a placement or removal that opens up a
// simple step is followed by that step. An empty result means the grid is solved or no permitted
// technique applies.
std::optional<TStep> nextStep(const TCandidateGrid &grid, bool unique)
{
    if (grid.solved())
        return std::nullopt;
    // Enum order decides which step is returned, not the rating: a longer chain may rate above a
    // technique tried after it. Trial, the last entry, is reached only when all the permitted
    // others fail.
    for (int t = 0; t < tqCount; ++t)
        if (unique || !reliesOnUniqueness(TTechnique(t)))
            if (auto step = findTechnique(grid, TTechnique(t)))
                return step;
    return std::nullopt;
}

} // namespace sudoku
