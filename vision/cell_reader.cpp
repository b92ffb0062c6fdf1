#include "vision/cell_reader.h"

#include "vision/grid_lattice.h"

#include <opencv2/imgproc.hpp>
#include <opencv2/objdetect.hpp>

#include <algorithm>
#include <cmath>

namespace sudoku::vision {

namespace {

// a digit's height as a part of the cell's: smaller marks are options or dirt
constexpr double leastHeight = 0.30, mostHeight = 0.92;
constexpr double mostWidth = 0.85;
// how far a digit's middle may lie from the cell's
constexpr double mostOffset = 0.28;
// the longest stroke a digit has, as a part of the cell: longer ones are grid lines
constexpr double lineLength = 0.75;

const cv::HOGDescriptor &hog()
{
    static const cv::HOGDescriptor descriptor(cv::Size(digitSide, digitSide), cv::Size(14, 14), cv::Size(7, 7),
                                              cv::Size(7, 7), 9);
    return descriptor;
}

// the ink of the grid with the long straight lines taken out
cv::Mat inkWithoutLines(const cv::Mat &grid)
{
    cv::Mat binary;
    cv::adaptiveThreshold(grid, binary, 255, cv::ADAPTIVE_THRESH_MEAN_C, cv::THRESH_BINARY_INV, cellSide + 1, 6);
    const int length = int(lineLength * cellSide);
    cv::Mat horizontal, vertical;
    cv::morphologyEx(binary, horizontal, cv::MORPH_OPEN, cv::getStructuringElement(cv::MORPH_RECT, {length, 1}));
    cv::morphologyEx(binary, vertical, cv::MORPH_OPEN, cv::getStructuringElement(cv::MORPH_RECT, {1, length}));
    cv::Mat lines = horizontal | vertical;
    cv::dilate(lines, lines, cv::getStructuringElement(cv::MORPH_RECT, {3, 3}));
    return binary & ~lines;
}

std::vector<float> features(const cv::Mat &grid, const cv::Mat &ink, const cv::Rect &box)
{
    // the grey digit, ink bright, stretched to the full range
    cv::Mat crop;
    cv::subtract(cv::Scalar(255), grid(box), crop);
    cv::Mat mask;
    cv::dilate(ink(box), mask, cv::getStructuringElement(cv::MORPH_RECT, {3, 3}));
    double least = 0, most = 0;
    cv::minMaxLoc(crop, &least, &most);
    crop.convertTo(crop, CV_8U, 255.0 / std::max(1.0, most - least), -least * 255.0 / std::max(1.0, most - least));
    crop.setTo(0, mask == 0);
    // scaled to 20 pixels high (or wide), in the middle of the square
    const double scale = 20.0 / std::max(box.width, box.height);
    const int w = std::max(1, int(std::lround(box.width * scale))), h = std::max(1, int(std::lround(box.height * scale)));
    cv::Mat scaled;
    cv::resize(crop, scaled, cv::Size(w, h), 0, 0, cv::INTER_AREA);
    cv::Mat square = cv::Mat::zeros(digitSide, digitSide, CV_8U);
    scaled.copyTo(square(cv::Rect((digitSide - w) / 2, (digitSide - h) / 2, w, h)));
    std::vector<float> values;
    hog().compute(square, values);
    values.push_back(float(box.width) / box.height);
    values.push_back(float(box.height) / cellSide);
    values.push_back(float(cv::countNonZero(ink(box))) / float(box.area()));
    return values;
}

} // namespace

std::array<TCellMark, 81> readCells(const cv::Mat &grid)
{
    const cv::Mat ink = inkWithoutLines(grid);
    cv::Mat labels, stats, centroids;
    const int count = cv::connectedComponentsWithStats(ink, labels, stats, centroids, 8, CV_32S);
    // the mark nearest each cell's middle that has a digit's size
    std::array<int, 81> chosen;
    chosen.fill(0);
    std::array<double, 81> chosenDistance;
    chosenDistance.fill(1e9);
    for (int i = 1; i < count; ++i) {
        const int *s = stats.ptr<int>(i);
        const int w = s[cv::CC_STAT_WIDTH], h = s[cv::CC_STAT_HEIGHT];
        if (h < leastHeight * cellSide || h > mostHeight * cellSide || w > mostWidth * cellSide)
            continue;
        const double cx = s[cv::CC_STAT_LEFT] + w / 2.0, cy = s[cv::CC_STAT_TOP] + h / 2.0;
        const int column = std::clamp(int(cx / cellSide), 0, 8), row = std::clamp(int(cy / cellSide), 0, 8);
        const double dx = cx / cellSide - column - 0.5, dy = cy / cellSide - row - 0.5;
        const double distance = std::hypot(dx, dy);
        if (std::abs(dx) > mostOffset || std::abs(dy) > mostOffset)
            continue;
        const int n = row * 9 + column;
        if (distance < chosenDistance[n]) {
            chosenDistance[n] = distance;
            chosen[n] = i;
        }
    }
    std::array<TCellMark, 81> marks;
    for (int n = 0; n < 81; ++n) {
        if (chosen[n] == 0)
            continue;
        const int *s = stats.ptr<int>(chosen[n]);
        cv::Rect box(s[cv::CC_STAT_LEFT], s[cv::CC_STAT_TOP], s[cv::CC_STAT_WIDTH], s[cv::CC_STAT_HEIGHT]);
        // pieces of a broken digit beside the mark join it
        const cv::Rect cell((n % 9) * cellSide, (n / 9) * cellSide, cellSide, cellSide);
        const int pad = cellSide / 10;
        const cv::Rect near(box.x - pad, box.y - pad, box.width + 2 * pad, box.height + 2 * pad);
        for (int i = 1; i < count; ++i) {
            const int *t = stats.ptr<int>(i);
            const cv::Rect piece(t[cv::CC_STAT_LEFT], t[cv::CC_STAT_TOP], t[cv::CC_STAT_WIDTH], t[cv::CC_STAT_HEIGHT]);
            if (i != chosen[n] && t[cv::CC_STAT_AREA] >= 4 && (piece & near) == piece && (piece & cell) == piece)
                box |= piece;
        }
        marks[n].present = true;
        marks[n].box = box;
        marks[n].features = features(grid, ink, box);
        for (const int grow : {1, 2}) {
            const cv::Rect grown = cv::Rect(box.x - grow, box.y - grow, box.width + 2 * grow, box.height + 2 * grow)
                                 & cv::Rect(0, 0, grid.cols, grid.rows);
            marks[n].shifted.push_back(features(grid, ink, grown));
        }
    }
    return marks;
}

cv::Mat turnedGrid(const cv::Mat &grid, int quarters)
{
    static constexpr cv::RotateFlags turns[] = {cv::ROTATE_90_CLOCKWISE, cv::ROTATE_180, cv::ROTATE_90_COUNTERCLOCKWISE};
    if (quarters % 4 == 0)
        return grid;
    cv::Mat turned;
    cv::rotate(grid, turned, turns[quarters % 4 - 1]);
    return turned;
}

// the grid's pixels at about the straightened size, so that thin strokes
// are averaged rather than skipped; a cell's width around it, where the
// lattice of lines looks for the lines that lie outside the quad
cv::Mat straightenedGrid(const cv::Mat &gray, const TQuad &quad)
{
    const int margin = cellSide;
    cv::Rect bounds = cv::boundingRect(std::vector<cv::Point2f>(quad.begin(), quad.end()));
    const double side = std::max(bounds.width, bounds.height);
    if (side <= 1.5 * gridSide)
        return regularGrid(warpGrid(gray, quad, gridSide, cv::INTER_LINEAR, margin), margin);
    const int around = int(side / 8);
    bounds = cv::Rect(bounds.x - around, bounds.y - around, bounds.width + 2 * around, bounds.height + 2 * around)
           & cv::Rect(0, 0, gray.cols, gray.rows);
    const double scale = 1.2 * gridSide / side;
    cv::Mat part;
    cv::resize(gray(bounds), part, cv::Size(), scale, scale, cv::INTER_AREA);
    TQuad local = quad;
    for (cv::Point2f &p : local)
        p = (p - cv::Point2f(float(bounds.x), float(bounds.y))) * float(scale);
    return regularGrid(warpGrid(part, local, gridSide, cv::INTER_LINEAR, margin), margin);
}

std::array<TCellMark, 81> readGridCells(const cv::Mat &gray, const TQuad &quad)
{
    return readCells(straightenedGrid(gray, quad));
}

} // namespace sudoku::vision
