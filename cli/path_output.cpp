#include "cli/path_output.h"

#include <cmath>

namespace sudoku::cli {

namespace {

nlohmann::ordered_json cellJson(int cell) { return {{"row", rowOf(cell) + 1}, {"column", columnOf(cell) + 1}}; }

nlohmann::ordered_json candidatesJson(const std::vector<TCandidate> &list)
{
    nlohmann::ordered_json a = nlohmann::ordered_json::array();
    for (const TCandidate &c : list) {
        nlohmann::ordered_json o = cellJson(c.cell);
        o["digit"] = c.digit;
        a.push_back(o);
    }
    return a;
}

nlohmann::ordered_json cellsJson(const std::vector<TByte> &cells)
{
    nlohmann::ordered_json a = nlohmann::ordered_json::array();
    for (const int i : cells)
        a.push_back(cellJson(i));
    return a;
}

nlohmann::ordered_json housesJson(const std::vector<TByte> &houses)
{
    nlohmann::ordered_json a = nlohmann::ordered_json::array();
    for (const int h : houses)
        a.push_back(houseName(h));
    return a;
}

nlohmann::ordered_json nodeJson(const TNode &n)
{
    nlohmann::ordered_json cells = nlohmann::ordered_json::array();
    for (int k = 0; k < n.size; ++k)
        cells.push_back(cellJson(n.cells[k]));
    return {{"digit", n.digit}, {"cells", cells}};
}

} // namespace

nlohmann::ordered_json stepJson(const TStep &step)
{
    nlohmann::ordered_json o{{"technique", std::string(techniqueName(step.technique))},
                             {"text", stepText(step)},
                             {"difficulty", std::round(step.difficulty * 10) / 10},
                             {"placed", candidatesJson(step.placed)},
                             {"removed", candidatesJson(step.removed)}};
    if (reliesOnUniqueness(step.technique))
        o["uniqueness"] = true;
    if (step.digits != 0) {
        nlohmann::ordered_json digits = nlohmann::ordered_json::array();
        forEachBit(step.digits, [&](int d) { digits.push_back(d); });
        o["digits"] = digits;
    }
    if (!step.baseHouses.empty())
        o["base"] = housesJson(step.baseHouses);
    if (!step.coverHouses.empty())
        o["cover"] = housesJson(step.coverHouses);
    if (!step.cells.empty())
        o["cells"] = cellsJson(step.cells);
    if (!step.otherCells.empty())
        o["other_cells"] = cellsJson(step.otherCells);
    if (!step.fins.empty())
        o["fins"] = cellsJson(step.fins);
    if (!step.links.empty()) {
        nlohmann::ordered_json links = nlohmann::ordered_json::array();
        for (const TLink &l : step.links)
            links.push_back({{"from", nodeJson(l.from)}, {"to", nodeJson(l.to)}, {"strong", l.strong}});
        o["links"] = links;
    }
    if (!step.groups.empty()) {
        nlohmann::ordered_json groups = nlohmann::ordered_json::array();
        for (const TNode &n : step.groups)
            groups.push_back(nodeJson(n));
        o["groups"] = groups;
    }
    return o;
}

TAnswer pathAnswer(const TBoard &board)
{
    const TPath path = puzzlePath(board);
    TAnswer answer;
    nlohmann::ordered_json steps = nlohmann::ordered_json::array();
    for (const TStep &s : path.steps) {
        answer.text += stepText(s) + "\n";
        steps.push_back(stepJson(s));
    }
    const std::string count = std::to_string(path.steps.size()) + (path.steps.size() == 1 ? " step" : " steps");
    answer.text += path.solved ? "solved in " + count : "no further step after " + count;
    answer.fields = {{"steps", steps}, {"solved", path.solved}};
    return answer;
}

namespace {

std::string hardestKey(const TPath &path)
{
    const TStep *hardest = hardestStep(path);
    return hardest ? std::string(techniqueKey(hardest->technique)) : std::string();
}

} // namespace

std::string hardestTechnique(const TBoard &board) { return hardestKey(puzzlePath(board)); }

std::string hardestTechnique(const TBoard &board, bool unique) { return hardestKey(puzzlePath(board, unique)); }

} // namespace sudoku::cli
