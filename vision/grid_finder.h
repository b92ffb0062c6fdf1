// Finds the puzzle's grid in a grey picture: the largest quadrilateral whose
// inside shows the lines of a 9 x 9 grid, and its corners.
#pragma once

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <array>
#include <optional>

namespace sudoku::vision {

using TQuad = std::array<cv::Point2f, 4>; // top left, top right, bottom right, bottom left

// the grid's corners in `gray`'s pixels, or nothing; `refineGrown` moves
// the corners of a grid grown from one of its boxes to where its lines show
// clearest (for grids whose bold lines are much thicker than the thin ones,
// as a dark board draws them)
std::optional<TQuad> findGrid(const cv::Mat &gray, bool refineGrown = false);

// how much the inside of `quad` looks like a 9 x 9 grid: about 0 for none,
// up to 1 for clean lines; with `bands` > 1, its lines are looked for in
// that many bands across the grid, each on its own (lines a curved page bends)
double gridLineScore(const cv::Mat &binary, const TQuad &quad, int bands = 1);

// the quad's inside mapped to a square of `side` pixels, with `margin`
// pixels of what lies around it on each side
cv::Mat warpGrid(const cv::Mat &gray, const TQuad &quad, int side, int interpolation = cv::INTER_LINEAR, int margin = 0);

} // namespace sudoku::vision
