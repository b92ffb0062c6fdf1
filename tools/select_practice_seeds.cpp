// Writes game/data/practice_seeds.txt: for every technique that practice
// puzzles are not dug for, up to COUNT puzzles of the public collections
// whose solving path needs it and nothing harder, and still does after
// most random moves (the practice generator moves a seed and checks it
// again, so a seed whose moves rarely keep the technique would be slow).
// usage: select_practice_seeds DATA-DIR [COUNT] > game/data/practice_seeds.txt
// (DATA-DIR: the folder of 17_clue.txt, top1465.txt, famous.txt,
// hardest_1106.txt and hardest_1905_11plus.txt; of the last, every 50th
// puzzle)
#include "game/practice.h"
#include "game/puzzle_text.h"
#include "game/transform.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

using namespace sudoku;

namespace {

struct TSource {
    const char *file;
    int every;          // every n-th puzzle line is looked at
    const char *credit; // where the collection comes from
};
constexpr std::array sources{
    TSource{"17_clue.txt", 1, "all known 17-clue puzzles, http://staffhome.ecm.uwa.edu.au/~00013890/sudokumin.php "
                              "and https://sites.google.com/site/dobrichev/sudoku-puzzle-collections"},
    TSource{"top1465.txt", 1, "http://magictour.free.fr/sudoku.htm"},
    TSource{"famous.txt", 1, "well-known hard puzzles"},
    TSource{"hardest_1106.txt", 1,
            "http://forum.enjoysudoku.com/the-hardest-sudokus-new-thread-t6539.html#p65791 HardestDatabase110626.txt"},
    TSource{"hardest_1905_11plus.txt", 50,
            "the Sudoku forum's list of the hardest known puzzles as of May 2019, rated 11 and above"},
};

// moves tried on each candidate, and how many must keep its technique; of
// the candidates, those kept most often are chosen
constexpr int moves = 8;
constexpr int leastKept = 3;

bool wanted(TTechnique t) { return t != tqTrial && t != tqHiddenSingleBox && !practisedByDigging(t); }

// of `moves` random moves of the board, how many keep its technique
int movesKeeping(const TBoard &board, TTechnique t)
{
    TDraw draw(1);
    int keeping = 0;
    for (int k = 0; k < moves; ++k)
        keeping += practisedTechnique(TTransform::random(draw).apply(board)) == t;
    return keeping;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: select_practice_seeds DATA-DIR [COUNT]\n");
        return 2;
    }
    const std::string folder = argv[1];
    const std::size_t count = argc > 2 ? std::size_t(std::stoi(argv[2])) : 24;
    struct TFound {
        int keeping; // of the moves tried
        std::string puzzle;
        const TSource *source;
    };
    std::map<int, std::vector<TFound>> found;
    std::map<int, std::size_t> allKept; // of the found, how many kept every move
    std::map<std::string, std::string> credits; // of the sources that gave a seed
    for (const TSource &source : sources) {
        std::ifstream in(folder + "/" + source.file);
        std::string line;
        int index = 0;
        while (std::getline(in, line)) {
            TBoard board;
            if (parsePuzzleLine(line, board) != lkPuzzle || index++ % source.every != 0)
                continue;
            const auto t = practisedTechnique(board);
            if (!t || !wanted(*t) || allKept[*t] >= count)
                continue;
            const int keeping = movesKeeping(board, *t);
            if (keeping < leastKept)
                continue;
            found[*t].push_back({keeping, puzzleText(board, true), &source});
            allKept[*t] += keeping == moves;
            std::fprintf(stderr, "%s %s %d\n", source.file, std::string(techniqueKey(*t)).c_str(), keeping);
        }
    }
    std::map<int, std::vector<std::string>> chosen;
    for (auto &[t, candidates] : found) {
        std::ranges::stable_sort(candidates, [](const TFound &a, const TFound &b) { return a.keeping > b.keeping; });
        candidates.resize(std::min(candidates.size(), count));
        for (const TFound &candidate : candidates) {
            chosen[t].push_back(candidate.puzzle);
            credits[candidate.source->file] = candidate.source->credit;
        }
    }
    std::printf("# Seed puzzles of the practice puzzles of the techniques that dug grids\n"
                "# need rarely or only after many tries: one puzzle a line (81 characters row\n"
                "# by row, '.' empty), a space, and the key of the technique its solving path\n"
                "# needs, with nothing harder. Written by tools/select_practice_seeds; the\n"
                "# generator moves every seed at random and checks it again before it gives\n"
                "# it out.\n");
    for (const auto &[file, credit] : credits)
        std::printf("# From %s: %s\n", file.c_str(), credit.c_str());
    for (int t = 0; t < tqCount; ++t)
        if (wanted(TTechnique(t)))
            for (const std::string &puzzle : chosen[t])
                std::printf("%s %s\n", puzzle.c_str(), std::string(techniqueKey(TTechnique(t))).c_str());
}
