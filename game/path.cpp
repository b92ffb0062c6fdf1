#include "game/path.h"

#include "game/search/solver.h"
#include "game/techniques/finders.h"

#include <algorithm>
#include <map>

namespace sudoku {

void applyStep(TCandidateGrid &grid, const TStep &step)
{
    for (const TCandidate &c : step.placed)
        grid.place(c.cell, c.digit);
    for (const TCandidate &c : step.removed)
        grid.remove(c.cell, c.digit);
}

TPath solvingPath(TCandidateGrid grid, bool unique)
{
    TPath path;
    path.unique = unique;
    // each step removes or places at least one candidate: the path ends
    for (auto step = nextStep(grid, unique); step; step = nextStep(grid, unique)) {
        applyStep(grid, *step);
        path.steps.push_back(std::move(*step));
    }
    path.solved = grid.solved();
    return path;
}

TPath puzzlePath(const TBoard &board)
{
    const TCandidateGrid grid = TCandidateGrid::fromDigits(board);
    return solvingPath(grid, countSolutions(grid, 2) == 1);
}

const TStep *hardestStep(const TPath &path)
{
    const TStep *hardest = nullptr;
    for (const TStep &s : path.steps)
        if (!hardest || s.difficulty > hardest->difficulty)
            hardest = &s;
    return hardest;
}

std::string cellName(int cell)
{
    return "row " + std::to_string(rowOf(cell) + 1) + ", column " + std::to_string(columnOf(cell) + 1);
}

std::string houseName(int house)
{
    static constexpr const char *kinds[] = {"row ", "column ", "box "};
    return kinds[units.houses[house].kind] + std::to_string(units.houses[house].index + 1);
}

namespace {

std::string joined(const std::vector<std::string> &parts, const char *last = " and ")
{
    std::string s;
    for (std::size_t k = 0; k < parts.size(); ++k)
        s += (k == 0 ? "" : k + 1 == parts.size() ? last : ", ") + parts[k];
    return s;
}

template <class C> std::string cellList(const C &cells, const char *last = " and ")
{
    std::vector<std::string> names;
    for (const int i : cells)
        names.push_back(cellName(i));
    return joined(names, last);
}

std::string digitList(TOptionSet digits, const char *last = " and ")
{
    std::vector<std::string> names;
    forEachBit(digits, [&](int d) { names.push_back(std::to_string(d)); });
    return joined(names, last);
}

// "rows 2 and 6", "column 5", "box 4 and row 3"
std::string houseList(const std::vector<TByte> &houses)
{
    if (houses.empty())
        return "";
    const bool sameKind = std::all_of(houses.begin(), houses.end(), [&](TByte h) {
        return units.houses[h].kind == units.houses[houses[0]].kind;
    });
    std::vector<std::string> names;
    if (sameKind && houses.size() > 1) {
        static constexpr const char *kinds[] = {"rows ", "columns ", "boxes "};
        for (const TByte h : houses)
            names.push_back(std::to_string(units.houses[h].index + 1));
        return kinds[units.houses[houses[0]].kind] + joined(names);
    }
    for (const TByte h : houses)
        names.push_back(houseName(h));
    return joined(names);
}

// "4 from row 1, column 3 and row 5, column 3; 7 from row 2, column 2"
std::string removedList(const std::vector<TCandidate> &removed)
{
    std::map<int, std::vector<int>> byDigit;
    for (const TCandidate &c : removed)
        byDigit[c.digit].push_back(c.cell);
    std::string s;
    for (const auto &[d, cells] : byDigit)
        s += (s.empty() ? "" : "; ") + std::to_string(d) + " from " + cellList(cells);
    return s;
}

// "4 is removed from row 1, column 3; 7 from row 2, column 2"
std::string removedSentence(const std::vector<TCandidate> &removed)
{
    std::string list = removedList(removed);
    const auto from = list.find(" from ");
    return from == std::string::npos ? list : list.insert(from, " is removed");
}

std::string nodeName(const TNode &n)
{
    std::vector<int> cells(n.cells.begin(), n.cells.begin() + n.size);
    return std::to_string(n.digit) + " in " + cellList(cells, " or ");
}

// "4 in row 1, column 2 = 4 in row 1, column 5 - 4 in row 3, column 5": "=" a
// strong link (one of the two holds), "-" a weak one (not both)
std::string chainText(const TStep &step)
{
    std::string s;
    for (std::size_t k = 0; k < step.links.size(); ++k) {
        if (k == 0)
            s = nodeName(step.links[k].from);
        s += std::string(step.links[k].strong ? " = " : " - ") + nodeName(step.links[k].to);
    }
    return s;
}

std::string outcome(const TStep &step)
{
    if (!step.placed.empty())
        return std::to_string(step.placed[0].digit) + " goes in " + cellName(step.placed[0].cell);
    return removedSentence(step.removed);
}

std::string singleDigit(const TStep &step) { return std::to_string(lowestBit(step.digits)); }

std::string explanation(const TStep &step)
{
    const std::vector<TByte> &c = step.cells;
    const std::string removes = removedList(step.removed);
    const std::string removed = removedSentence(step.removed);
    switch (step.technique) {
    case tqFullHouse:
        return cellName(step.placed[0].cell) + " is the last empty cell of " + houseName(step.baseHouses[0])
               + ", so it takes " + std::to_string(step.placed[0].digit);
    case tqHiddenSingleBox:
    case tqHiddenSingleLine:
        return std::to_string(step.placed[0].digit) + " can only go in " + cellName(step.placed[0].cell)
               + " within " + houseName(step.baseHouses[0]);
    case tqNakedSingle:
        return cellName(step.placed[0].cell) + " can only hold " + std::to_string(step.placed[0].digit);
    case tqPointing:
    case tqClaiming:
        return "in " + houseName(step.baseHouses[0]) + ", " + singleDigit(step) + " can only go in "
               + houseName(step.coverHouses[0]) + ", so the rest of " + houseName(step.coverHouses[0])
               + " loses it: " + removes;
    case tqNakedPair:
    case tqNakedTriple:
    case tqNakedQuad:
        return cellList(c) + " hold only " + digitList(step.digits) + " between them, so the rest of "
               + houseName(step.baseHouses[0]) + " loses them: " + removes;
    case tqHiddenPair:
    case tqHiddenTriple:
    case tqHiddenQuad:
        return "in " + houseName(step.baseHouses[0]) + ", " + digitList(step.digits) + " can only go in "
               + cellList(c) + ", so these cells lose their other candidates: " + removes;
    case tqXWing:
    case tqSwordfish:
    case tqJellyfish:
        return "in " + houseList(step.baseHouses) + ", " + singleDigit(step) + " can only go in "
               + houseList(step.coverHouses) + ", so the rest of those lines loses it: " + removes;
    case tqFinnedXWing:
    case tqFinnedSwordfish:
    case tqFinnedJellyfish:
    case tqSashimiXWing:
    case tqSashimiSwordfish:
    case tqSashimiJellyfish:
        return "in " + houseList(step.baseHouses) + ", " + singleDigit(step) + " can only go in "
               + houseList(step.coverHouses) + " or in the fin " + cellList(step.fins)
               + ", so the cells of those lines that see the fin lose it: " + removes;
    case tqSkyscraper:
    case tqTwoStringKite:
    case tqTurbotFish:
        return "in " + houseName(step.baseHouses[0]) + " and in " + houseName(step.baseHouses[1]) + ", "
               + singleDigit(step) + " has two places each; " + cellName(c[1]) + " and " + cellName(c[2])
               + " see each other, so one of " + cellName(c[0]) + " and " + cellName(c[3]) + " holds "
               + singleDigit(step) + ", and " + removed;
    case tqEmptyRectangle:
        return "in " + houseName(step.baseHouses[0]) + ", " + singleDigit(step) + " lies only on "
               + houseList(step.coverHouses) + "; with " + singleDigit(step) + " in " + cellName(c[c.size() - 2])
               + " or " + cellName(c.back()) + ", " + removed;
    case tqXYWing:
    case tqXYZWing:
        return "the pivot " + cellName(c[0]) + " sees " + cellName(c[1]) + " and " + cellName(c[2])
               + "; whatever the pivot holds, one of these two holds " + singleDigit(step)
               + ", so " + removed;
    case tqWWing:
        return cellName(c[0]) + " and " + cellName(c[1]) + " both hold only " + digitList(step.digits)
               + ", joined by " + chainText(step) + "; one of them holds the other digit, so " + removed;
    case tqUniqueRectangle1:
    case tqUniqueRectangle2:
    case tqUniqueRectangle3:
    case tqUniqueRectangle4:
        return cellList(c) + " must not end up holding only " + digitList(step.digits)
               + ": the two could then swap, and the puzzle has one solution; so " + removed;
    case tqBug1:
        return "without " + std::to_string(step.placed[0].digit) + " in " + cellName(step.placed[0].cell)
               + ", every empty cell would hold two candidates and the puzzle would have two solutions; it has one, so "
               + outcome(step);
    case tqRemotePair:
    case tqXChain:
    case tqXYChain:
    case tqAic:
        return chainText(step) + " (= one of the two holds, - not both); one of the chain's ends is true, so "
               + removed;
    case tqXCycle:
        if (!step.placed.empty())
            return chainText(step) + " (= one of the two holds, - not both); without " + singleDigit(step) + " in "
                   + cellName(c[0]) + " the loop comes back and puts it there, so " + outcome(step);
        if (step.removed.size() == 1 && step.removed[0].cell == c[0])
            return chainText(step) + " (= one of the two holds, - not both); with " + singleDigit(step) + " in "
                   + cellName(c[0]) + " the loop comes back and takes it out, so " + removed;
        return chainText(step) + " (= one of the two holds, - not both) closes a loop; along each weak link one of its "
                                 "two cells holds " + singleDigit(step) + ", so " + removed;
    case tqAlsXZ:
        return "in " + houseName(step.baseHouses[0]) + ", " + cellList(c) + " hold one digit more than cells, as do "
               + cellList(step.otherCells) + " in " + houseName(step.baseHouses[1]) + "; they share "
               + digitList(step.digits) + ", and one shared digit cannot be true in both, so one of the two sets is locked and "
               + removed;
    case tqCellForcingChain:
        return "whichever candidate " + cellName(c[0]) + " takes, the singles that follow agree: " + outcome(step);
    case tqHouseForcingChain:
        return "wherever " + singleDigit(step) + " goes in " + houseName(step.baseHouses[0])
               + ", the singles that follow agree: " + outcome(step);
    case tqTrial:
        if (!step.placed.empty())
            return "the puzzle has several solutions; one of them puts " + std::to_string(step.placed[0].digit)
                   + " in " + cellName(step.placed[0].cell);
        return "putting " + std::to_string(step.removed[0].digit) + " in " + cellName(step.removed[0].cell)
               + " leads to a contradiction, so it is removed there";
    case tqCount: break;
    }
    return "";
}

std::string article(std::string_view name)
{
    const char f = name.empty() ? 'a' : name[0];
    return std::string_view("aeioAEIOX").find(f) != std::string_view::npos ? "an " : "a ";
}

// where to look: the step's houses, else its first cell
std::string whereText(const TStep &step)
{
    if (!step.baseHouses.empty())
        return " in " + houseList(step.baseHouses);
    if (!step.cells.empty())
        return " at " + cellName(step.cells[0]);
    if (!step.links.empty())
        return " on " + std::to_string(step.links[0].from.digit);
    return "";
}

} // namespace

std::string stepText(const TStep &step)
{
    std::string name(techniqueName(step.technique));
    // patterns of one digit are named with it: "X-Wing on 4"
    static constexpr TTechnique oneDigit[] = {tqXWing, tqSwordfish, tqJellyfish, tqFinnedXWing, tqFinnedSwordfish,
                                              tqFinnedJellyfish, tqSashimiXWing, tqSashimiSwordfish,
                                              tqSashimiJellyfish, tqSkyscraper, tqTwoStringKite, tqTurbotFish,
                                              tqEmptyRectangle, tqXCycle, tqXChain};
    if (std::find(std::begin(oneDigit), std::end(oneDigit), step.technique) != std::end(oneDigit))
        name += " on " + singleDigit(step);
    return name + ": " + explanation(step);
}

std::string appliedText(const TStep &step)
{
    std::string s;
    for (const TCandidate &c : step.placed)
        s += (s.empty() ? "put " : "; put ") + std::to_string(c.digit) + " in " + cellName(c.cell);
    if (!step.removed.empty())
        s += (s.empty() ? "remove " : "; remove ") + removedList(step.removed);
    return s;
}

THint hintFor(const TBoard &board)
{
    THint hint;
    const auto solution = onlySolution(board);
    if (solution)
        for (int i = 0; i < cellCount; ++i) {
            const TCell &cell = board.cell(i + 1);
            if (cell.kind == ckPlayer && cell.digit != 0 && cell.digit != solution->cell(i + 1).digit) {
                const std::string what = "the " + std::to_string(cell.digit) + " in " + cellName(i);
                TStep step;
                step.technique = tqTrial;
                step.cells = {TByte(i)};
                hint.wrongCell = i;
                hint.texts = {what + " is not right", what + " does not agree with the puzzle's solution",
                              "take out " + what};
                hint.step = step;
                return hint;
            }
        }
    TCandidateGrid grid = TCandidateGrid::fromBoard(board);
    // options the player struck wrongly would mislead every technique
    if (solution)
        for (int i = 0; i < cellCount; ++i)
            if (grid.digit(i) == 0 && !grid.has(i, solution->cell(i + 1).digit))
                grid = TCandidateGrid::fromDigits(board);
    hint.step = nextStep(grid, solution.has_value());
    if (!hint.step) {
        hint.texts = {"no hint: nothing more can be deduced", "", ""};
        return hint;
    }
    const std::string name(techniqueName(hint.step->technique));
    hint.texts = {"hint: " + article(name) + name + whereText(*hint.step), stepText(*hint.step),
                  appliedText(*hint.step)};
    return hint;
}

} // namespace sudoku
