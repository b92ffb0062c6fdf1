// Reads the shared puzzle collections: one puzzle a line, 81 characters,
// '#' lines are comments.
#pragma once

#include <cstdio>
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

struct TCollection {
    std::string name;
    std::vector<std::string> puzzles;
};

// The collections a timing tool is told to read, as `[DATA-DIR]
// [MOST-PUZZLES-PER-COLLECTION] [COLLECTION.txt...]` (0 puzzles: all of
// them; no collection named: `names`). Empty, with the reason on standard
// error, when one of them holds no puzzle.
inline std::vector<TCollection> collectionsFromArguments(int argc, char **argv, std::vector<std::string> names)
{
    const std::string dir = argc > 1 ? argv[1] : "../shared/data";
    const std::size_t most = argc > 2 && std::stoul(argv[2]) > 0 ? std::stoul(argv[2]) : SIZE_MAX;
    if (argc > 3)
        names.assign(argv + 3, argv + argc);
    std::vector<TCollection> collections;
    for (const std::string &name : names) {
        collections.push_back({name, readCollection(dir + "/" + name, most)});
        if (collections.back().puzzles.empty()) {
            std::fprintf(stderr, "no puzzles in %s/%s\n", dir.c_str(), name.c_str());
            return {};
        }
    }
    return collections;
}

struct TStats {
    double median = 0, max = 0, total = 0;
    std::size_t count = 0;
};

TStats statsOf(std::vector<double> values);

} // namespace sudoku::bench
