// Reads the shared puzzle collections: one puzzle a line, 81 characters,
// '#' lines are comments.
#pragma once

#include <fstream>
#include <string>
#include <vector>

namespace sudoku::bench {

inline std::vector<std::string> readCollection(const std::string &path, std::size_t most = SIZE_MAX)
{
    std::vector<std::string> puzzles;
    std::ifstream in(path);
    for (std::string line; puzzles.size() < most && std::getline(in, line);)
        if (line.size() >= 81 && line[0] != '#')
            puzzles.push_back(line.substr(0, 81));
    return puzzles;
}

struct TStats {
    double median = 0, max = 0, total = 0;
    std::size_t count = 0;
};

TStats statsOf(std::vector<double> values);

} // namespace sudoku::bench
