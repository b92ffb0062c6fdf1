#include "vision/grid_lattice.h"

#include "vision/cell_reader.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace sudoku::vision {

namespace {

// how far from its expected place a line is looked for, in cells
constexpr double searchReach = 0.42;
// the part of a band a line must cover to count as found there
constexpr double leastCover = 0.35;

// positions[k][b]: line k (0..9) across band b (0..8), in pixels along the
// axis that crosses the lines; `mask` holds the lines running along the bands
using TLinePositions = std::array<std::array<float, 9>, 10>;

// vertical lines when `vertical`, else horizontal ones (found in the
// transposed masks)
TLinePositions findLines(const cv::Mat &mask, int margin)
{
    TLinePositions positions{};
    const int reach = int(searchReach * cellSide);
    for (int k = 0; k <= 9; ++k) {
        std::array<bool, 9> found{};
        const int expected = margin + k * cellSide;
        for (int b = 0; b < 9; ++b) {
            positions[k][b] = float(expected);
            const cv::Rect band(std::max(0, expected - reach), margin + b * cellSide, 2 * reach + 1, cellSide);
            const cv::Rect inside = band & cv::Rect(0, 0, mask.cols, mask.rows);
            if (inside.empty())
                continue;
            cv::Mat sums;
            cv::reduce(mask(inside), sums, 0, cv::REDUCE_SUM, CV_32F);
            cv::Point best;
            double most = 0;
            cv::minMaxLoc(sums, nullptr, &most, nullptr, &best);
            if (most < leastCover * 255 * cellSide)
                continue;
            // the middle of the run of columns near the strongest
            double weight = 0, sum = 0;
            for (int x = std::max(0, best.x - 3); x <= std::min(sums.cols - 1, best.x + 3); ++x) {
                const float v = sums.at<float>(0, x);
                if (v >= 0.5 * most) {
                    weight += v;
                    sum += v * x;
                }
            }
            positions[k][b] = float(inside.x + sum / weight);
            found[b] = true;
        }
        // a band where the line was not seen takes the nearest band's offset
        const int seen = int(std::count(found.begin(), found.end(), true));
        if (seen == 0)
            continue;
        for (int b = 0; b < 9; ++b) {
            if (found[b])
                continue;
            for (int d = 1; d < 9; ++d) {
                if (b - d >= 0 && found[b - d]) {
                    positions[k][b] = positions[k][b - d];
                    break;
                }
                if (b + d < 9 && found[b + d]) {
                    positions[k][b] = positions[k][b + d];
                    break;
                }
            }
        }
        // a lone outlier among its neighbours takes their middle
        std::array<float, 9> smooth = positions[k];
        for (int b = 1; b < 8; ++b) {
            std::array<float, 3> three{positions[k][b - 1], positions[k][b], positions[k][b + 1]};
            std::sort(three.begin(), three.end());
            smooth[b] = three[1];
        }
        positions[k] = smooth;
    }
    return positions;
}

// where line k crosses the edge between bands e-1 and e (0..9)
float atEdge(const TLinePositions &lines, int k, int e)
{
    if (e == 0)
        return lines[k][0];
    if (e == 9)
        return lines[k][8];
    return (lines[k][e - 1] + lines[k][e]) / 2;
}

} // namespace

cv::Mat regularGrid(const cv::Mat &straight, int margin)
{
    cv::Mat binary;
    cv::adaptiveThreshold(straight, binary, 255, cv::ADAPTIVE_THRESH_MEAN_C, cv::THRESH_BINARY_INV, cellSide + 1, 8);
    const int length = cellSide * 3 / 4;
    cv::Mat horizontal, vertical;
    cv::morphologyEx(binary, vertical, cv::MORPH_OPEN, cv::getStructuringElement(cv::MORPH_RECT, {1, length}));
    cv::morphologyEx(binary, horizontal, cv::MORPH_OPEN, cv::getStructuringElement(cv::MORPH_RECT, {length, 1}));
    const TLinePositions columns = findLines(vertical, margin);
    const TLinePositions rows = findLines(horizontal.t(), margin);

    cv::Mat grid(gridSide, gridSide, CV_8U);
    const float s = float(cellSide);
    const cv::Point2f to[4] = {{0, 0}, {s, 0}, {s, s}, {0, s}};
    auto crossing = [&](int k, int e) { return cv::Point2f(atEdge(columns, k, e), atEdge(rows, e, k)); };
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) {
            const cv::Point2f from[4] = {crossing(c, r), crossing(c + 1, r), crossing(c + 1, r + 1), crossing(c, r + 1)};
            const cv::Mat transform = cv::getPerspectiveTransform(from, to);
            cv::Mat tile = grid(cv::Rect(c * cellSide, r * cellSide, cellSide, cellSide));
            cv::warpPerspective(straight, tile, transform, tile.size(), cv::INTER_LINEAR, cv::BORDER_REPLICATE);
        }
    return grid;
}

} // namespace sudoku::vision
