#include "vision/grid_finder.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace sudoku::vision {

namespace {

// the grid is looked for at this size: enough for its lines, quick to scan
constexpr int searchSide = 800;
// candidates smaller than this part of the picture are passed over
constexpr double leastAreaPart = 0.02;
// the score a grid's inside needs, and the most candidates scored
constexpr double leastLineScore = 0.2;
constexpr int mostCandidates = 8;
constexpr int scoreCell = 20;
// the grid's lines are looked for across the whole grid, then, when no
// candidate shows them, in each third of it
constexpr int curvedBands = 3;
// a candidate inside the largest grid-like one is weighed against it down to
// this part of its area: a grid in a frame, not a box of the grid
constexpr double nestedAreaPart = 0.55;
// a grid grown from one of its boxes must have its middle this far inside
// the picture (a part of the picture's size from the edge)
constexpr double grownMiddleInside = 0.1;
// the first step by which a grown grid's corners move, as a part of its side
constexpr float refineStep = 0.02f;
// how many of the grids grown from a box are refined
constexpr std::size_t refinedGrids = 3;

double quadArea(const TQuad &q)
{
    std::vector<cv::Point2f> points(q.begin(), q.end());
    return cv::contourArea(points);
}

// the points farthest towards the four corners
TQuad extremeCorners(const std::vector<cv::Point> &points)
{
    TQuad quad;
    auto pick = [&](auto key) {
        return cv::Point2f(*std::max_element(points.begin(), points.end(),
                                             [&](const cv::Point &a, const cv::Point &b) { return key(a) < key(b); }));
    };
    quad[0] = pick([](const cv::Point &p) { return -p.x - p.y; });
    quad[1] = pick([](const cv::Point &p) { return p.x - p.y; });
    quad[2] = pick([](const cv::Point &p) { return p.x + p.y; });
    quad[3] = pick([](const cv::Point &p) { return -p.x + p.y; });
    return quad;
}

// Each corner moved to the outline's point farthest out in its direction
// from the middle: a simplified outline cuts the corners of a curved page.
TQuad snappedCorners(const TQuad &quad, const std::vector<cv::Point> &hull)
{
    const cv::Point2f middle = (quad[0] + quad[1] + quad[2] + quad[3]) * 0.25f;
    const double reach = 0.15 * std::hypot(quad[2].x - quad[0].x, quad[2].y - quad[0].y);
    TQuad snapped = quad;
    for (cv::Point2f &corner : snapped) {
        const cv::Point2f direction = corner - middle;
        double best = direction.dot(direction);
        for (const cv::Point &p : hull) {
            const cv::Point2f point(p);
            const double along = (point - middle).dot(direction);
            if (along > best && std::hypot(point.x - corner.x, point.y - corner.y) < reach) {
                best = along;
                corner = point;
            }
        }
    }
    return snapped;
}

// a quad whose sides are of alike lengths and whose corners are not too sharp
bool plausible(const TQuad &q)
{
    double shortest = 1e30, longest = 0;
    for (int i = 0; i < 4; ++i) {
        const cv::Point2f a = q[i], b = q[(i + 1) % 4], c = q[(i + 2) % 4];
        const double side = std::hypot(b.x - a.x, b.y - a.y);
        shortest = std::min(shortest, side);
        longest = std::max(longest, side);
        const cv::Point2f u = a - b, v = c - b;
        const double cross = double(u.x) * v.y - double(u.y) * v.x;
        const double cosine = (double(u.x) * v.x + double(u.y) * v.y) / (std::hypot(u.x, u.y) * std::hypot(v.x, v.y) + 1e-9);
        if (cross > 0 || std::abs(cosine) > 0.5) // clockwise on screen, 60 to 120 degrees
            return false;
    }
    return shortest > 0.4 * longest;
}

double profileScore(const cv::Mat &profile)
{
    // the lines at their expected places, against the median of the profile
    std::vector<float> values(profile.begin<float>(), profile.end<float>());
    std::vector<float> sorted = values;
    std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
    const float median = sorted[sorted.size() / 2];
    double sum = 0;
    for (int k = 1; k <= 8; ++k) {
        float best = 0;
        for (int d = -4; d <= 4; ++d)
            best = std::max(best, values[std::clamp(k * scoreCell + d, 0, int(values.size()) - 1)]);
        sum += best - median;
    }
    return sum / 8;
}

} // namespace

cv::Mat warpGrid(const cv::Mat &gray, const TQuad &quad, int side, int interpolation, int margin)
{
    const float a = float(margin), b = float(margin + side);
    const cv::Point2f to[4] = {{a, a}, {b, a}, {b, b}, {a, b}};
    const cv::Mat transform = cv::getPerspectiveTransform(quad.data(), to);
    cv::Mat warped;
    cv::warpPerspective(gray, warped, transform, cv::Size(side + 2 * margin, side + 2 * margin), interpolation,
                        cv::BORDER_REPLICATE);
    return warped;
}

double gridLineScore(const cv::Mat &binary, const TQuad &quad, int bands)
{
    const cv::Mat warped = warpGrid(binary, quad, 9 * scoreCell, cv::INTER_LINEAR);
    // with bands > 1 each band of the grid on its own: a curved page bends
    // the lines too much for one profile across the whole grid to show them
    double across = 0, down = 0;
    const int band = warped.rows / bands;
    for (int b = 0; b < bands; ++b) {
        cv::Mat columns, rows;
        cv::reduce(warped.rowRange(b * band, (b + 1) * band), columns, 0, cv::REDUCE_AVG, CV_32F);
        cv::reduce(warped.colRange(b * band, (b + 1) * band), rows, 1, cv::REDUCE_AVG, CV_32F);
        across += profileScore(columns.reshape(1, 1)) / bands;
        down += profileScore(rows.reshape(1, 1)) / bands;
    }
    return std::min(across, down) / 255.0;
}

namespace {

struct TCandidate {
    TQuad quad;
    double area;
};

// the quadrilateral an outline makes, when it is a plausible grid's
std::optional<TCandidate> candidateOf(const std::vector<cv::Point> &contour, double leastArea)
{
    const cv::Rect box = cv::boundingRect(contour);
    if (double(box.width) * box.height < leastArea)
        return std::nullopt;
    std::vector<cv::Point> hull;
    cv::convexHull(contour, hull);
    const double hullArea = cv::contourArea(hull);
    if (hullArea < leastArea)
        return std::nullopt;
    std::vector<cv::Point> approx;
    cv::approxPolyDP(hull, approx, 0.02 * cv::arcLength(hull, true), true);
    const TQuad quad = snappedCorners(approx.size() == 4 ? extremeCorners(approx) : extremeCorners(hull), hull);
    const double area = quadArea(quad);
    if (area < leastArea || !plausible(quad) || hullArea > 1.25 * area)
        return std::nullopt;
    return TCandidate{quad, area};
}

// The grid of which `box` would be the 3 x 3 box at (row, column), by the
// box's own perspective: when the grid's outline runs off the picture or
// into the text around it, a bold box inside is the largest outline found.
TQuad grownFromBox(const TQuad &box, int row, int column)
{
    const cv::Point2f unit[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const cv::Mat transform = cv::getPerspectiveTransform(unit, box.data());
    const float left = float(-column), top = float(-row);
    const std::vector<cv::Point2f> corners = {{left, top}, {left + 3, top}, {left + 3, top + 3}, {left, top + 3}};
    std::vector<cv::Point2f> grown;
    cv::perspectiveTransform(corners, grown, transform);
    return {grown[0], grown[1], grown[2], grown[3]};
}

// A grid grown from a box is only as exact as the box's outline, which runs
// inside the bold lines: each corner moves, by halving steps, to where the
// grid's lines show clearest.
TQuad refinedGrid(const cv::Mat &binary, TQuad quad, double &score, int bands)
{
    const float side = float(std::hypot(quad[2].x - quad[0].x, quad[2].y - quad[0].y) / std::sqrt(2.0));
    for (float step = side * refineStep; step >= 0.5f; step /= 2)
        for (bool moved = true; moved;) {
            moved = false;
            for (cv::Point2f &corner : quad)
                for (const cv::Point2f shift : {cv::Point2f(step, 0), cv::Point2f(-step, 0), cv::Point2f(0, step),
                                                cv::Point2f(0, -step)}) {
                    corner += shift;
                    const double tried = gridLineScore(binary, quad, bands);
                    if (tried > score + 1e-6) {
                        score = tried;
                        moved = true;
                    } else {
                        corner -= shift;
                    }
                }
        }
    return quad;
}

// the chosen quad, or the grid it is a box of when that shows a grid's
// lines more clearly; with `refine`, the likeliest few of those are refined
// first, as the box's outline makes them inexact
TQuad wholeGrid(const cv::Mat &binary, const TQuad &chosen, double chosenScore, int bands, bool refine)
{
    const cv::Rect2f inside(float(grownMiddleInside * binary.cols), float(grownMiddleInside * binary.rows),
                            float((1 - 2 * grownMiddleInside) * binary.cols),
                            float((1 - 2 * grownMiddleInside) * binary.rows));
    std::vector<std::pair<double, TQuad>> grids;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const TQuad grown = grownFromBox(chosen, row, column);
            if (plausible(grown) && inside.contains((grown[0] + grown[1] + grown[2] + grown[3]) * 0.25f))
                grids.emplace_back(gridLineScore(binary, grown, bands), grown);
        }
    std::stable_sort(grids.begin(), grids.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    TQuad best = chosen;
    double bestScore = chosenScore;
    for (std::size_t i = 0; i < std::min<std::size_t>(grids.size(), refine ? refinedGrids : 1); ++i) {
        if (grids[i].first <= chosenScore)
            break;
        double score = grids[i].first;
        const TQuad refined = refine ? refinedGrid(binary, grids[i].second, score, bands) : grids[i].second;
        if (score > bestScore) {
            best = refined;
            bestScore = score;
        }
    }
    return best;
}

// the largest candidate that looks like a grid inside, or one not much
// smaller within it whose lines stand clearer where a grid's lines would
std::optional<TQuad> chosenGrid(const cv::Mat &binary, const std::vector<TCandidate> &candidates, int bands,
                                bool refine)
{
    const TCandidate *chosen = nullptr;
    double chosenScore = 0, largest = 0;
    for (const TCandidate &candidate : candidates) {
        if (largest > 0 && candidate.area < nestedAreaPart * largest)
            break;
        const double score = gridLineScore(binary, candidate.quad, bands);
        if (score < leastLineScore)
            continue;
        if (largest == 0)
            largest = candidate.area;
        if (score > chosenScore) {
            chosen = &candidate;
            chosenScore = score;
        }
    }
    if (!chosen)
        return std::nullopt;
    return wholeGrid(binary, chosen->quad, chosenScore, bands, refine);
}

} // namespace

std::optional<TQuad> findGrid(const cv::Mat &gray, bool refineGrown)
{
    const double scale = std::min(1.0, double(searchSide) / std::max(gray.cols, gray.rows));
    cv::Mat small;
    if (scale < 1)
        cv::resize(gray, small, cv::Size(), scale, scale, cv::INTER_AREA);
    else
        small = gray;
    cv::Mat blurred, binary;
    cv::GaussianBlur(small, blurred, cv::Size(5, 5), 0);
    const int block = std::max(11, (std::max(small.cols, small.rows) / 40) | 1);
    cv::adaptiveThreshold(blurred, binary, 255, cv::ADAPTIVE_THRESH_MEAN_C, cv::THRESH_BINARY_INV, block, 7);

    // the outlines as they are, and with thin lines that blur or shadow
    // broke joined again (which may join a frame around the grid too)
    cv::Mat joined;
    cv::dilate(binary, joined, cv::getStructuringElement(cv::MORPH_RECT, {3, 3}));
    const double leastArea = leastAreaPart * small.cols * small.rows;
    std::vector<TCandidate> candidates;
    for (const cv::Mat *outlines : {&binary, &joined}) {
        std::vector<std::vector<cv::Point>> contours;
        cv::findContours(*outlines, contours, cv::RETR_LIST, cv::CHAIN_APPROX_SIMPLE);
        for (const auto &contour : contours)
            if (const auto candidate = candidateOf(contour, leastArea))
                candidates.push_back(*candidate);
    }
    std::sort(candidates.begin(), candidates.end(), [](const auto &a, const auto &b) { return a.area > b.area; });
    if (candidates.size() > mostCandidates)
        candidates.resize(mostCandidates);
    std::optional<TQuad> quad;
    for (const int bands : {1, curvedBands})
        if (!quad)
            quad = chosenGrid(binary, candidates, bands, refineGrown);
    if (!quad)
        return std::nullopt;
    for (cv::Point2f &p : *quad)
        p *= float(1 / scale);
    return quad;
}

} // namespace sudoku::vision
