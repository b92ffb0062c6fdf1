#include "vision/grid_lattice.h"

#include "vision/cell_reader.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace sudoku::vision {

namespace {

// how far from its expected place a line is first looked for, and how far
// from where the neighbouring band saw it, in cells: a curved page bends a
// line by up to half a cell over the grid, but little from band to band
constexpr double searchReach = 0.42;
constexpr double followReach = 0.3;
// the part of a band a line must cover to count as found there
constexpr double leastCover = 0.35;

// positions[k][b]: line k (0..9) across band b (0..8), in pixels along the
// axis that crosses the lines; `mask` holds the lines running along the bands
using TLinePositions = std::array<std::array<float, 9>, 10>;

struct TSeen {
    bool found = false;
    float position = 0;
    float cover = 0; // how much of the band the line covers
};

// the strongest line in band b within `reach` pixels of `around`
TSeen lineInBand(const cv::Mat &mask, int margin, int b, float around, int reach)
{
    TSeen seen;
    seen.position = around;
    const int from = int(std::lround(around)) - reach;
    const cv::Rect band(from, margin + b * cellSide, 2 * reach + 1, cellSide);
    const cv::Rect inside = band & cv::Rect(0, 0, mask.cols, mask.rows);
    if (inside.empty())
        return seen;
    cv::Mat sums;
    cv::reduce(mask(inside), sums, 0, cv::REDUCE_SUM, CV_32F);
    // of two lines in reach (the grid's and the page's edge, or the next
    // page's grid), the nearer one wins unless the other is much stronger
    cv::Point best;
    double most = 0, bestWeighed = 0;
    for (int x = 0; x < sums.cols; ++x) {
        const double v = sums.at<float>(0, x);
        const double weighed = v * (1 - 0.5 * std::abs(inside.x + x - around) / (reach + 1));
        if (weighed > bestWeighed) {
            bestWeighed = weighed;
            most = v;
            best.x = x;
        }
    }
    if (most < leastCover * 255 * cellSide)
        return seen;
    // the middle of the run of columns near the strongest
    double weight = 0, sum = 0;
    for (int x = std::max(0, best.x - 3); x <= std::min(sums.cols - 1, best.x + 3); ++x) {
        const float v = sums.at<float>(0, x);
        if (v >= 0.5 * most) {
            weight += v;
            sum += v * x;
        }
    }
    seen.found = true;
    seen.position = float(inside.x + sum / weight);
    seen.cover = float(bestWeighed / (255.0 * cellSide));
    return seen;
}

// Each line followed from the band where it shows best near its expected
// place, band by band to both ends, each band looked at near where its
// neighbours saw the line (and where their slope leads): the line is
// followed as far as the page bends it.
TLinePositions findLines(const cv::Mat &mask, int margin)
{
    TLinePositions positions{};
    const int reach = int(searchReach * cellSide), follow = int(followReach * cellSide);
    for (int k = 0; k <= 9; ++k) {
        const float expected = float(margin + k * cellSide);
        positions[k].fill(expected);
        int anchor = -1;
        TSeen strongest;
        for (int b = 0; b < 9; ++b) {
            const TSeen seen = lineInBand(mask, margin, b, expected, reach);
            if (seen.found && seen.cover > strongest.cover) {
                strongest = seen;
                anchor = b;
            }
        }
        if (anchor < 0)
            continue;
        positions[k][anchor] = strongest.position;
        for (const int step : {-1, 1}) {
            float last = strongest.position, slope = 0;
            bool sloped = false;
            for (int b = anchor + step; b >= 0 && b < 9; b += step) {
                const float predicted = last + (sloped ? slope : 0);
                const TSeen seen = lineInBand(mask, margin, b, predicted, follow);
                positions[k][b] = seen.position;
                if (seen.found) {
                    slope = seen.position - last;
                    sloped = true;
                    last = seen.position;
                } else {
                    last = predicted;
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
