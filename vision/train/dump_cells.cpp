// Writes the classifier's features of every marked cell in pictures of
// puzzles whose givens are known, for vision/train/train_digits.py.
//   vision_dump_cells OUT.txt PICTURE...
// Each PICTURE has a .dat file beside it: two lines (where it comes from,
// its size), then the 9 x 9 givens, 0 for an empty cell. Every marked cell
// gives a line "LABEL FEATURES..." with LABEL 0 for a mark in an empty cell.
#include "vision/cell_reader.h"
#include "vision/dataset_file.h"
#include "vision/grid_finder.h"
#include "vision/picture_decoding.h"

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

using namespace sudoku::vision;


int main(int argc, char **argv)
{
    if (argc < 3) {
        std::cerr << "usage: vision_dump_cells OUT.txt PICTURE...\n";
        return 2;
    }
    std::ofstream out(argv[1]);
    int pictures = 0, noGrid = 0, missed = 0, extra = 0, cells = 0;
    for (int i = 2; i < argc; ++i) {
        const std::filesystem::path picture = argv[i];
        const auto read = readGivensFile(givensFileOf(picture.string()));
        if (!read) {
            std::cerr << picture.string() << ": no givens beside it\n";
            continue;
        }
        const auto &givens = *read;
        const TDecoded decoded = decodePictureFile(picture.string(), 100'000'000);
        if (decoded.gray.empty()) {
            std::cerr << picture.string() << ": " << decoded.problem << '\n';
            continue;
        }
        ++pictures;
        const auto quad = findGrid(decoded.gray);
        if (!quad) {
            std::cerr << picture.string() << ": no grid found\n";
            ++noGrid;
            continue;
        }
        // the turn of the grid whose marks stand where the givens are
        const cv::Mat straight = straightenedGrid(decoded.gray, *quad);
        std::array<TCellMark, 81> marks;
        int bestAgreement = -1;
        cv::Mat upright;
        for (int quarters = 0; quarters < 4; ++quarters) {
            cv::Mat turned = turnedGrid(straight, quarters);
            auto turnedMarks = readCells(turned);
            int agreement = 0;
            for (int n = 0; n < 81; ++n)
                agreement += turnedMarks[n].present == (givens[n] != 0);
            if (agreement > bestAgreement) {
                bestAgreement = agreement;
                marks = std::move(turnedMarks);
                upright = turned;
            }
        }
        // VISION_SHOW=DIR: the straightened grids with their marks framed, to look at
        if (const char *show = std::getenv("VISION_SHOW")) {
            cv::Mat grid;
            cv::cvtColor(upright, grid, cv::COLOR_GRAY2BGR);
            for (int n = 0; n < 81; ++n)
                if (marks[n].present)
                    cv::rectangle(grid, marks[n].box, givens[n] ? cv::Scalar(0, 200, 0) : cv::Scalar(0, 0, 255));
                else if (givens[n])
                    cv::putText(grid, std::to_string(int(givens[n])), {(n % 9) * cellSide + 4, (n / 9) * cellSide + 14},
                                cv::FONT_HERSHEY_PLAIN, 1, cv::Scalar(255, 0, 0));
            cv::imwrite((std::filesystem::path(show) / picture.filename()).replace_extension(".png").string(), grid);
        }
        int pictureMissed = 0;
        for (int n = 0; n < 81; ++n) {
            if (!marks[n].present) {
                pictureMissed += givens[n] != 0;
                continue;
            }
            extra += givens[n] == 0;
            ++cells;
            out << int(givens[n]);
            for (float f : marks[n].features)
                out << ' ' << f;
            out << '\n';
        }
        if (pictureMissed)
            std::cerr << picture.string() << ": " << pictureMissed << " givens without a mark\n";
        missed += pictureMissed;
    }
    std::cerr << pictures << " pictures, " << noGrid << " without a grid, " << cells << " marks, " << missed
              << " givens without a mark, " << extra << " marks in empty cells\n";
    return 0;
}
