// Checks a solving path against the puzzle's solution: no removal takes the
// solution's digit, no placement differs from it, the path ends solved.
// Shared by the soundness tests, the fuzz target and the path benchmark.
#pragma once

#include "game/path.h"

#include <string>

namespace sudoku::test {

// "" when the step agrees with the solution, else what is wrong
inline std::string stepFault(const TStep &step, const TCandidateGrid &solution)
{
    for (const TCandidate &c : step.placed)
        if (solution.digit(c.cell) != c.digit)
            return std::string(techniqueName(step.technique)) + " places " + std::to_string(c.digit) + " in "
                   + cellName(c.cell);
    for (const TCandidate &c : step.removed)
        if (solution.digit(c.cell) == c.digit)
            return std::string(techniqueName(step.technique)) + " removes " + std::to_string(c.digit) + " from "
                   + cellName(c.cell);
    if (step.placed.empty() && step.removed.empty())
        return std::string(techniqueName(step.technique)) + " does nothing";
    return "";
}

inline std::string pathFault(const TPath &path, const TCandidateGrid &solution)
{
    for (const TStep &s : path.steps)
        if (std::string fault = stepFault(s, solution); !fault.empty())
            return fault;
    return path.solved ? "" : "the path does not end solved";
}

} // namespace sudoku::test
