// The grid's lines where they really are: a photo's page is curved and its
// corners are found only roughly, so after straightening the lines still
// wander by part of a cell. Each cell is mapped on its own from the
// crossings of the lines found around it.
#pragma once

#include <opencv2/core.hpp>

namespace sudoku::vision {

// `straight`: a grid straightened to 9 cells of cellSide with `margin`
// pixels around it; returns the grid of 9 x 9 regular cells, gridSide wide
cv::Mat regularGrid(const cv::Mat &straight, int margin);

} // namespace sudoku::vision
