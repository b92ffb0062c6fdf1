/*
 * Solves a candidate grid one logical step at a time and turns such steps into phrases a player
 * can read. A path is built by asking nextStep for a step, applying it to the grid and asking
 * again until none is found. The phrase builders are layered: cells, houses and digits are joined
 * into lists, the lists fill one sentence shape for each technique, and thin wrappers render the
 * result as English text. hintFor draws on both halves, but first rules out puzzles without a
 * solution and digits that contradict it. Cells and houses are counted from 0 here, while TBoard
 * numbers its cells from 1.
 */
#include "game/path.h"

#include "game/search/solver.h"
#include "game/techniques/finders.h"

#include <algorithm>
#include <map>
#include <optional>

namespace sudoku {

// Changes only the grid, so the same step can still be worded afterwards. Placements go in before
// removals, the order in which appliedPhrase tells them.
void applyStep(TCandidateGrid &grid, const TStep &step)
{
    for (const TCandidate &c : step.placed)
        grid.place(c.cell, c.digit);
    for (const TCandidate &c : step.removed)
        grid.remove(c.cell, c.digit);
}

// The grid is taken by value because the steps are played out on it; the caller's grid stays as it
// was.
TPath solvingPath(TCandidateGrid grid, bool unique)
{
    TPath path;
    path.unique = unique;
    // each step removes or places at least one candidate: the path ends
    for (auto step = nextStep(grid, unique); step; step = nextStep(grid, unique)) {
        // The step must reach the grid before it is moved into the path, as the move leaves its
        // lists unusable. The next search also depends on the changed grid, or it would meet the
        // same position again.
        applyStep(grid, *step);
        path.steps.push_back(std::move(*step));
    }
    // The loop also ends when no technique applies any more, so a path may hold steps and still be
    // unsolved.
    path.solved = grid.solved();
    return path;
}

TPath puzzlePath(const TBoard &board)
{
    const TCandidateGrid grid = TCandidateGrid::fromDigits(board);
    // Counting as far as two is enough to tell a single solution from several. With none or
    // several, the path is searched with unique false.
    return solvingPath(grid, countSolutions(grid, 2) == 1);
}

// For callers that already know whether the solution is unique: this overload skips the solution
// count.
TPath puzzlePath(const TBoard &board, bool unique)
{
    return solvingPath(TCandidateGrid::fromDigits(board), unique);
}

// Returns a pointer into path.steps, valid only while the path lives and its steps are not
// changed, and null for a path without steps.
const TStep *hardestStep(const TPath &path)
{
    const TStep *hardest = nullptr;
    // The comparison is strict, so among equally difficult steps the earliest one is kept.
    for (const TStep &s : path.steps)
        if (!hardest || s.difficulty > hardest->difficulty)
            hardest = &s;
    return hardest;
}

namespace {

TPhrase number(int n) { return word(std::to_string(n)); }

TPhrase cellPhrase(int cell)
{
    // Rows and columns are counted from 0 inside and from 1 in the text, so cell 0 reads "row 1,
    // column 1".
    return phrase(TR_SHAPE("Sudoku", "row %1, column %2"), number(rowOf(cell) + 1), number(columnOf(cell) + 1));
}

TPhrase housePhrase(int house)
{
    // Indexed by the house's kind, so the order row, column, box has to match the values of that
    // kind. The plural table in houseList depends on the same order.
    static constexpr const char *kinds[] = {TR_SHAPE("Sudoku", "row %1"), TR_SHAPE("Sudoku", "column %1"),
                                            TR_SHAPE("Sudoku", "box %1")};
    return phrase(kinds[units.houses[house].kind], number(units.houses[house].index + 1));
}

constexpr const char *andShape = TR_SHAPE("Sudoku", "%1 and %2");
constexpr const char *orShape = TR_SHAPE("Sudoku", "%1 or %2");

// "a, b and c"
TPhrase joined(std::vector<TPhrase> parts, const char *last = andShape)
{
    // The loop below starts from parts[0], so an empty list has to leave here.
    if (parts.empty())
        return word("");
    // Folds from the left, each round wrapping the phrase so far. With a, b and c, the first round
    // gives "a, b" and the second, being the last, uses the final shape and gives "a, b and c".
    // Two parts go straight to the final shape, and one part comes back as it is.
    TPhrase s = std::move(parts[0]);
    for (std::size_t k = 1; k < parts.size(); ++k)
        s = phrase(k + 1 == parts.size() ? last : TR_SHAPE("Sudoku", "%1, %2"), std::move(s), std::move(parts[k]));
    return s;
}

// A template so that it takes both the byte lists of a step and the int lists built in this code.
template <class C> TPhrase cellList(const C &cells, const char *last = andShape)
{
    std::vector<TPhrase> names;
    for (const int i : cells)
        names.push_back(cellPhrase(i));
    return joined(std::move(names), last);
}

TPhrase digitList(TOptionSet digits)
{
    std::vector<TPhrase> names;
    forEachBit(digits, [&](int d) { names.push_back(number(d)); });
    return joined(std::move(names));
}

// "rows 2 and 6", "column 5", "box 4 and row 3"
TPhrase houseList(const std::vector<TByte> &houses)
{
    if (houses.empty())
        return word("");
    // The plural form needs one shared kind; a mixture has to name the kind of each house.
    const bool sameKind = std::all_of(houses.begin(), houses.end(), [&](TByte h) {
        return units.houses[h].kind == units.houses[houses[0]].kind;
    });
    std::vector<TPhrase> names;
    // A single house is of one kind with itself, so the size test is what keeps "rows 2" from
    // appearing; it falls through to housePhrase and reads "row 2".
    if (sameKind && houses.size() > 1) {
        static constexpr const char *kinds[] = {TR_SHAPE("Sudoku", "rows %1"), TR_SHAPE("Sudoku", "columns %1"),
                                                TR_SHAPE("Sudoku", "boxes %1")};
        for (const TByte h : houses)
            names.push_back(number(units.houses[h].index + 1));
        return phrase(kinds[units.houses[houses[0]].kind], joined(std::move(names)));
    }
    for (const TByte h : houses)
        names.push_back(housePhrase(h));
    return joined(std::move(names));
}

// "a; b"
TPhrase listed(std::optional<TPhrase> list, TPhrase item)
{
    // An empty optional marks the start of a list, so the first item gets no separator before it.
    return list ? word("%1; %2", {std::move(*list), std::move(item)}) : item;
}

// "4 from row 1, column 3 and row 5, column 3; 7 from row 2, column 2", or
// with `sentence` "4 is removed from row 1, column 3; 7 from row 2, column 2"
TPhrase removedList(const std::vector<TCandidate> &removed, bool sentence = false)
{
    // The map groups the cells by digit and puts the digits in rising order, whatever order the
    // step lists them in. Within a digit, the cells keep the step's order.
    std::map<int, std::vector<int>> byDigit;
    for (const TCandidate &c : removed)
        byDigit[c.digit].push_back(c.cell);
    std::optional<TPhrase> s;
    // The list is still empty only in the first round, so the full verb is said once and later
    // digits use the short form.
    for (const auto &[d, cells] : byDigit)
        s = listed(s, phrase(sentence && !s ? TR_SHAPE("Sudoku", "%1 is removed from %2")
                                            : TR_SHAPE("Sudoku", "%1 from %2"),
                             number(d), cellList(cells)));
    return s ? *s : word("");
}

TPhrase nodeName(const TNode &n)
{
    // Only the first n.size entries of the node's cells are in use; the rest must not be named.
    // The cells are joined with "or" because a node of several cells says that the digit is in one
    // of them.
    std::vector<int> cells(n.cells.begin(), n.cells.begin() + n.size);
    return phrase(TR_SHAPE("Sudoku", "%1 in %2"), number(n.digit), cellList(cells, orShape));
}

// "4 in row 1, column 2 = 4 in row 1, column 5 - 4 in row 3, column 5": "=" a
// strong link (one of the two holds), "-" a weak one (not both)
TPhrase chainText(const TStep &step)
{
    // Each link adds only its far end, since its near end is taken to be the far end of the link
    // before. Two links A=B and B-C give "A = B - C". Without links the text stays empty.
    TPhrase s = word("");
    for (std::size_t k = 0; k < step.links.size(); ++k) {
        if (k == 0)
            s = nodeName(step.links[k].from);
        s = word(step.links[k].strong ? "%1 = %2" : "%1 - %2", {std::move(s), nodeName(step.links[k].to)});
    }
    return s;
}

// A placement takes precedence, and only the first one is told; removals are worded only when
// nothing is placed. appliedPhrase is the one that lists them all.
TPhrase outcome(const TStep &step)
{
    if (!step.placed.empty())
        return phrase(TR_SHAPE("Sudoku", "%1 goes in %2"), number(step.placed[0].digit),
                      cellPhrase(step.placed[0].cell));
    return removedList(step.removed, true);
}

// Meant for steps about one digit: if step.digits holds more, only the lowest is named.
TPhrase singleDigit(const TStep &step) { return number(lowestBit(step.digits)); }

// Each case relies on how the finder of that technique fills the step: which lists are not empty,
// and what each position in cells means. The indexes are not checked here, so a finder that
// changes its order must be changed together with its case.
TPhrase explanation(const TStep &step)
{
    const std::vector<TByte> &c = step.cells;
    // The same removals in two wordings: removes follows a colon as a bare list, "4 from ...",
    // while removed is a clause of its own after "so" or "and", "4 is removed from ...".
    const TPhrase removes = removedList(step.removed);
    const TPhrase removed = removedList(step.removed, true);
    switch (step.technique) {
    case tqFullHouse:
        return phrase(TR_SHAPE("Sudoku", "%1 is the last empty cell of %2, so it takes %3"),
                      cellPhrase(step.placed[0].cell), housePhrase(step.baseHouses[0]), number(step.placed[0].digit));
    case tqHiddenSingleBox:
    case tqHiddenSingleLine:
        return phrase(TR_SHAPE("Sudoku", "%1 can only go in %2 within %3"), number(step.placed[0].digit),
                      cellPhrase(step.placed[0].cell), housePhrase(step.baseHouses[0]));
    case tqNakedSingle:
        return phrase(TR_SHAPE("Sudoku", "%1 can only hold %2"), cellPhrase(step.placed[0].cell),
                      number(step.placed[0].digit));
    case tqPointing:
    case tqClaiming:
        // The base house is where the digit is confined, and the cover house is the one that loses
        // it elsewhere. This holds for both directions, box to line and line to box, so one
        // sentence serves both.
        return phrase(TR_SHAPE("Sudoku", "in %1, %2 can only go in %3, so the rest of %3 loses it: %4"),
                      housePhrase(step.baseHouses[0]), singleDigit(step), housePhrase(step.coverHouses[0]), removes);
    case tqNakedPair:
    case tqNakedTriple:
    case tqNakedQuad:
        return phrase(TR_SHAPE("Sudoku", "%1 hold only %2 between them, so the rest of %3 loses them: %4"),
                      cellList(c), digitList(step.digits), housePhrase(step.baseHouses[0]), removes);
    case tqHiddenPair:
    case tqHiddenTriple:
    case tqHiddenQuad:
        return phrase(TR_SHAPE("Sudoku", "in %1, %2 can only go in %3, so these cells lose their other candidates: %4"),
                      housePhrase(step.baseHouses[0]), digitList(step.digits), cellList(c), removes);
    case tqXWing:
    case tqSwordfish:
    case tqJellyfish:
        return phrase(TR_SHAPE("Sudoku", "in %1, %2 can only go in %3, so the rest of those lines loses it: %4"),
                      houseList(step.baseHouses), singleDigit(step), houseList(step.coverHouses), removes);
    case tqFinnedXWing:
    case tqFinnedSwordfish:
    case tqFinnedJellyfish:
    case tqSashimiXWing:
    case tqSashimiSwordfish:
    case tqSashimiJellyfish:
        return phrase(TR_SHAPE("Sudoku", "in %1, %2 can only go in %3 or in the fin %4, so the cells of those lines "
                                         "that see the fin lose it: %5"),
                      houseList(step.baseHouses), singleDigit(step), houseList(step.coverHouses),
                      cellList(step.fins), removes);
    case tqSkyscraper:
    case tqTwoStringKite:
    case tqTurbotFish:
        // The four cells are in chain order: c[0] and c[1] are the two places in the first house,
        // c[2] and c[3] those in the second. The middle two see each other and cannot both hold
        // the digit, so at least one of the outer two does.
        return phrase(TR_SHAPE("Sudoku", "in %1 and in %2, %3 has two places each; %4 and %5 see each other, so "
                                         "one of %6 and %7 holds %3, and %8"),
                      housePhrase(step.baseHouses[0]), housePhrase(step.baseHouses[1]), singleDigit(step),
                      cellPhrase(c[1]), cellPhrase(c[2]), cellPhrase(c[0]), cellPhrase(c[3]), removed);
    case tqEmptyRectangle:
        // The two cells named as alternatives are the last two of the list, so they are counted
        // from its end, however many cells come before them.
        return phrase(TR_SHAPE("Sudoku", "in %1, %2 lies only on %3; with %2 in %4 or %5, %6"),
                      housePhrase(step.baseHouses[0]), singleDigit(step), houseList(step.coverHouses),
                      cellPhrase(c[c.size() - 2]), cellPhrase(c.back()), removed);
    case tqXYWing:
    case tqXYZWing:
        // The pivot has to come first in cells, followed by its two wings; step.digits holds the
        // digit that the wings share.
        return phrase(TR_SHAPE("Sudoku", "the pivot %1 sees %2 and %3; whatever the pivot holds, one of these two "
                                         "holds %4, so %5"),
                      cellPhrase(c[0]), cellPhrase(c[1]), cellPhrase(c[2]), singleDigit(step), removed);
    case tqWWing:
        return phrase(TR_SHAPE("Sudoku", "%1 and %2 both hold only %3, joined by %4; one of them holds the other "
                                         "digit, so %5"),
                      cellPhrase(c[0]), cellPhrase(c[1]), digitList(step.digits), chainText(step), removed);
    case tqUniqueRectangle1:
    case tqUniqueRectangle2:
    case tqUniqueRectangle3:
    case tqUniqueRectangle4:
        // This argument holds only for a puzzle with one solution, which is why the search is told
        // whether the solution is unique.
        return phrase(TR_SHAPE("Sudoku", "%1 must not end up holding only %2: the two could then swap, and the "
                                         "puzzle has one solution; so %3"),
                      cellList(c), digitList(step.digits), removed);
    case tqBug1:
        return phrase(TR_SHAPE("Sudoku", "without %1 in %2, every empty cell would hold two candidates and the "
                                         "puzzle would have two solutions; it has one, so %3"),
                      number(step.placed[0].digit), cellPhrase(step.placed[0].cell), outcome(step));
    case tqRemotePair:
    case tqXChain:
    case tqXYChain:
    case tqAic:
        return phrase(TR_SHAPE("Sudoku", "%1 (= one of the two holds, - not both); one of the chain's ends is "
                                         "true, so %2"),
                      chainText(step), removed);
    case tqXCycle:
        // A cycle ends in one of three ways, tested in this order: a digit is placed in c[0], the
        // digit is struck from c[0] alone, or the loop closes evenly and digits go along its weak
        // links. The second test needs both conditions, since an even loop may also remove just
        // one candidate, but in another cell.
        if (!step.placed.empty())
            return phrase(TR_SHAPE("Sudoku", "%1 (= one of the two holds, - not both); without %2 in %3 the loop "
                                             "comes back and puts it there, so %4"),
                          chainText(step), singleDigit(step), cellPhrase(c[0]), outcome(step));
        if (step.removed.size() == 1 && step.removed[0].cell == c[0])
            return phrase(TR_SHAPE("Sudoku", "%1 (= one of the two holds, - not both); with %2 in %3 the loop "
                                             "comes back and takes it out, so %4"),
                          chainText(step), singleDigit(step), cellPhrase(c[0]), removed);
        return phrase(TR_SHAPE("Sudoku", "%1 (= one of the two holds, - not both) closes a loop; along each weak "
                                         "link one of its two cells holds %2, so %3"),
                      chainText(step), singleDigit(step), removed);
    case tqAlsXZ:
        // Two sets are described side by side: cells with baseHouses[0] and otherCells with
        // baseHouses[1], so both houses have to be filled in that order.
        return phrase(TR_SHAPE("Sudoku", "in %1, %2 hold one digit more than cells, as do %3 in %4; they share "
                                         "%5, and one shared digit cannot be true in both, so one of the two sets "
                                         "is locked and %6"),
                      housePhrase(step.baseHouses[0]), cellList(c), cellList(step.otherCells),
                      housePhrase(step.baseHouses[1]), digitList(step.digits), removed);
    case tqCellForcingChain:
        return phrase(TR_SHAPE("Sudoku", "whichever candidate %1 takes, the singles that follow agree: %2"),
                      cellPhrase(c[0]), outcome(step));
    case tqHouseForcingChain:
        return phrase(TR_SHAPE("Sudoku", "wherever %1 goes in %2, the singles that follow agree: %3"),
                      singleDigit(step), housePhrase(step.baseHouses[0]), outcome(step));
    case tqTrial:
        // A trial that places a digit tells of one solution among several; otherwise the trial
        // failed and its first removal is the digit tried. One of the two lists must therefore
        // hold an entry.
        if (!step.placed.empty())
            return phrase(TR_SHAPE("Sudoku", "the puzzle has several solutions; one of them puts %1 in %2"),
                          number(step.placed[0].digit), cellPhrase(step.placed[0].cell));
        return phrase(TR_SHAPE("Sudoku", "putting %1 in %2 leads to a contradiction, so it is removed there"),
                      number(step.removed[0].digit), cellPhrase(step.removed[0].cell));
    case tqCount: break;
    }
    return word("");
}

} // namespace

std::string cellName(int cell) { return englishText(cellPhrase(cell)); }

std::string houseName(int house) { return englishText(housePhrase(house)); }

TPhrase techniquePhrase(TTechnique t) { return TPhrase{std::string(techniqueName(t)), {}, true}; }

TPhrase stepPhrase(const TStep &step)
{
    TPhrase name = techniquePhrase(step.technique);
    // patterns of one digit are named with it: "X-Wing on 4"
    static constexpr TTechnique oneDigit[] = {tqXWing, tqSwordfish, tqJellyfish, tqFinnedXWing, tqFinnedSwordfish,
                                              tqFinnedJellyfish, tqSashimiXWing, tqSashimiSwordfish,
                                              tqSashimiJellyfish, tqSkyscraper, tqTwoStringKite, tqTurbotFish,
                                              tqEmptyRectangle, tqXCycle, tqXChain};
    // These techniques take their digit from step.digits, so their finders must set it. Others,
    // such as naked pairs, involve several digits and keep the plain name.
    if (std::find(std::begin(oneDigit), std::end(oneDigit), step.technique) != std::end(oneDigit))
        name = phrase(TR_SHAPE("Sudoku", "%1 on %2"), std::move(name), singleDigit(step));
    return phrase(TR_SHAPE("Sudoku", "%1: %2"), std::move(name), explanation(step));
}

// Tells what to do without the reason, as in "put 4 in row 1, column 2; remove 7 from row 3,
// column 5". A step that changes nothing gives an empty phrase.
TPhrase appliedPhrase(const TStep &step)
{
    std::optional<TPhrase> s;
    for (const TCandidate &c : step.placed)
        s = listed(s, phrase(TR_SHAPE("Sudoku", "put %1 in %2"), number(c.digit), cellPhrase(c.cell)));
    if (!step.removed.empty())
        s = listed(s, phrase(TR_SHAPE("Sudoku", "remove %1"), removedList(step.removed)));
    return s ? *s : word("");
}

// "hint: a hidden single in row 3": the article by the English name; where
// to look: the step's houses, else its first cell, else its chain's digit
TPhrase hintPhrase(const TStep &step)
{
    const std::string_view name = techniqueName(step.technique);
    // The article follows the sound, not the spelling: X counts as a vowel, as in "an X-Wing",
    // while U is left out for "a unique ...".
    const bool an = !name.empty() && std::string_view("aeioAEIOX").find(name[0]) != std::string_view::npos;
    if (!step.baseHouses.empty())
        return phrase(an ? TR_SHAPE("Sudoku", "hint: an %1 in %2") : TR_SHAPE("Sudoku", "hint: a %1 in %2"),
                      techniquePhrase(step.technique), houseList(step.baseHouses));
    if (!step.cells.empty())
        return phrase(an ? TR_SHAPE("Sudoku", "hint: an %1 at %2") : TR_SHAPE("Sudoku", "hint: a %1 at %2"),
                      techniquePhrase(step.technique), cellPhrase(step.cells[0]));
    if (!step.links.empty())
        return phrase(an ? TR_SHAPE("Sudoku", "hint: an %1 on %2") : TR_SHAPE("Sudoku", "hint: a %1 on %2"),
                      techniquePhrase(step.technique), number(step.links[0].from.digit));
    return phrase(an ? TR_SHAPE("Sudoku", "hint: an %1") : TR_SHAPE("Sudoku", "hint: a %1"),
                  techniquePhrase(step.technique));
}

std::string stepText(const TStep &step) { return englishText(stepPhrase(step)); }

std::string appliedText(const TStep &step) { return englishText(appliedPhrase(step)); }

namespace {

// The English texts are derived from the phrases at the very end, so each return of hintFor passes
// through here and the two cannot drift apart.
THint withTexts(THint hint)
{
    for (std::size_t k = 0; k < hint.texts.size(); ++k)
        hint.texts[k] = englishText(hint.phrases[k]);
    return hint;
}

} // namespace

THint hintFor(const TBoard &board)
{
    THint hint;
    // Clashing givens are caught first, and the search for a solution is then skipped.
    const bool clash = givensClash(board);
    // An empty solution can mean none or several. The count of the givens below tells them apart:
    // none ends the hint, while several still allow steps that do not rest on uniqueness.
    const auto solution = clash ? std::nullopt : onlySolution(board);
    // givens without a solution hold no step worth taking: any deduction
    // from them leads nowhere, or removes a digit from a cell left empty
    if (clash || (!solution && countSolutionsToTwo(givensOf(board)) == 0)) {
        hint.phrases = {phrase(TR_SHAPE("Sudoku", "no hint: the puzzle has no solution")), word(""), word("")};
        return withTexts(std::move(hint));
    }
    // A wrong digit is reported before any technique is tried, since deductions built on it would
    // be wrong too. Only digits entered by the player are compared, and the first wrong cell in
    // board order ends the search.
    if (solution)
        for (int i = 0; i < cellCount; ++i) {
            const TCell &cell = board.cell(i + 1);
            if (cell.kind == ckPlayer && cell.digit != 0 && cell.digit != solution->cell(i + 1).digit) {
                // This step only marks the cell: placed and removed stay empty. The phrases are
                // therefore written out here, because explanation reads one of those lists for
                // tqTrial and must not be given this step.
                TStep step;
                step.technique = tqTrial;
                step.cells = {TByte(i)};
                hint.wrongCell = i;
                hint.phrases = {
                    phrase(TR_SHAPE("Sudoku", "the %1 in %2 is not right"), number(cell.digit), cellPhrase(i)),
                    phrase(TR_SHAPE("Sudoku", "the %1 in %2 does not agree with the puzzle's solution"),
                           number(cell.digit), cellPhrase(i)),
                    phrase(TR_SHAPE("Sudoku", "take out the %1 in %2"), number(cell.digit), cellPhrase(i))};
                hint.step = step;
                return withTexts(std::move(hint));
            }
        }
    // Starts from the options on the board, so that the hint fits what the player sees. If the
    // true digit is missing from even one empty cell, the whole grid is rebuilt from the digits,
    // which also drops the options struck correctly.
    TCandidateGrid grid = TCandidateGrid::fromBoard(board);
    // options the player struck wrongly would mislead every technique
    if (solution)
        for (int i = 0; i < cellCount; ++i)
            if (grid.digit(i) == 0 && !grid.has(i, solution->cell(i + 1).digit))
                grid = TCandidateGrid::fromDigits(board);
    // Arguments from a single solution, such as the unique rectangles, are valid only if there is
    // one, so the flag follows whether a solution was found.
    hint.step = nextStep(grid, solution.has_value());
    // The three phrases go from vague to exact: where to look, why the step holds, what to do.
    // With no step, the first carries the message and the others stay blank.
    if (!hint.step)
        hint.phrases = {phrase(TR_SHAPE("Sudoku", "no hint: nothing more can be deduced")), word(""), word("")};
    else
        hint.phrases = {hintPhrase(*hint.step), stepPhrase(*hint.step), appliedPhrase(*hint.step)};
    return withTexts(std::move(hint));
}

} // namespace sudoku
