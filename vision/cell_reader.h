// Splits a straightened grid into its 81 cells and finds the mark in each:
// the digit's outline, cut free of the grid lines, as features for the
// classifier. A cell with no mark of a digit's size is empty.
#pragma once

#include "vision/grid_finder.h"

#include <opencv2/core.hpp>

#include <array>
#include <vector>

namespace sudoku::vision {

// the straightened grid's cells are this many pixels wide
inline constexpr int cellSide = 48;
inline constexpr int gridSide = 9 * cellSide;

// the classifier's input: a digit scaled into a square of this side
inline constexpr int digitSide = 28;
inline constexpr int featureCount = 324 + 3;

struct TCellMark {
    bool present = false;      // a mark of a digit's size near the middle
    cv::Rect box;              // in the straightened grid
    std::vector<float> features; // featureCount values when present
    // the features of the mark's box grown by a pixel or two: a faint digit
    // reads differently as its box moves by a pixel, so its readings are
    // taken together
    std::vector<std::vector<float>> shifted;
};

// the marks of the 81 cells, row by row, in a gridSide x gridSide grey grid
std::array<TCellMark, 81> readCells(const cv::Mat &grid);
// `grid` turned clockwise by `quarters` quarter turns
cv::Mat turnedGrid(const cv::Mat &grid, int quarters);
// the grid at `quad` in a grey picture, straightened to gridSide pixels
cv::Mat straightenedGrid(const cv::Mat &gray, const TQuad &quad);
// readCells for the grid at `quad` in a grey picture
std::array<TCellMark, 81> readGridCells(const cv::Mat &gray, const TQuad &quad);

} // namespace sudoku::vision
