#include "vision/recognizer.h"

#include "vision/cell_reader.h"
#include "vision/digit_classifier.h"
#include "vision/grid_finder.h"
#include "vision/picture_decoding.h"
#include "vision/solver_check.h"

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <numeric>
#include <vector>

namespace sudoku::vision {

namespace {

// a digit is read as empty or as another digit only down to this likelihood
constexpr float leastChoice = 1e-4f;
// how much surer a turned grid must read to be taken instead of the upright one
constexpr double upsideDownMargin = 1.1;
// about the part of a grid's inside its lines and digits cover
constexpr double inkPart = 0.03;

TReading failure(TReadStatus status, std::string reason)
{
    TReading reading;
    reading.status = status;
    reading.reason = std::move(reason);
    return reading;
}

// the readings of the cells, likeliest first; returns how sure the digits
// are, summed over the marks
double cellChoices(const std::array<TCellMark, 81> &marks, std::array<TCellChoices, 81> &choices)
{
    double sureness = 0;
    for (int n = 0; n < 81; ++n) {
        choices[n].clear();
        if (!marks[n].present) {
            choices[n] = {{0, 1.0f}};
            continue;
        }
        TClassOdds odds = classifyMark(marks[n].features);
        for (const std::vector<float> &shifted : marks[n].shifted) {
            const TClassOdds more = classifyMark(shifted);
            for (int k = 0; k < 10; ++k)
                odds[k] += more[k];
        }
        for (float &o : odds)
            o /= float(1 + marks[n].shifted.size());
        std::array<int, 10> order;
        std::iota(order.begin(), order.end(), 0);
        std::sort(order.begin(), order.end(), [&](int a, int b) { return odds[a] > odds[b]; });
        for (int k : order)
            if (k == order[0] || odds[k] >= leastChoice)
                choices[n].push_back({k, odds[k]});
        sureness += *std::max_element(odds.begin() + 1, odds.end());
    }
    return sureness;
}

bool cancelled(const TReadOptions &options) { return options.cancel && options.cancel->load(std::memory_order_relaxed); }

// the likeliest reading, checked with the solver when the options say so;
// `reading` holds the corners
TReading checkedReading(const std::array<TCellChoices, 81> &choices, TReading reading, const TReadOptions &options)
{
    for (int n = 0; n < 81; ++n) {
        reading.givens[n] = std::uint8_t(choices[n].front().first);
        reading.confidence[n] = choices[n].front().second;
    }
    if (!options.solverCheck) {
        reading.status = rsRead;
        return reading;
    }
    const TCheckedReading checked = checkWithSolver(choices, options.cancel);
    if (checked.cancelled)
        return failure(rsCancelled, "reading given up");
    if (!checked.consistent) {
        reading.status = rsInconsistent;
        const int count = solutionCount(reading.givens);
        reading.reason = count == 0 ? "the digits read have no solution" : "the digits read have several solutions";
        return reading;
    }
    for (int n = 0; n < 81; ++n)
        if (checked.givens[n] != reading.givens[n]) {
            const auto chosen = std::find_if(choices[n].begin(), choices[n].end(),
                                             [&](const auto &c) { return c.first == checked.givens[n]; });
            reading.givens[n] = checked.givens[n];
            reading.confidence[n] = chosen->second;
        }
    reading.corrected = checked.changed;
    reading.status = rsRead;
    return reading;
}

// whether the grid at `quad` is drawn light on dark, as a dark theme draws
// it: its lines and digits stand out brighter from the board's usual grey
// than anything stands out darker (a dimly lit page is dark too, but its
// ink is darker still)
bool lightOnDark(const cv::Mat &gray, const TQuad &quad)
{
    // only the pixels inside the picture: a grid the picture's edge cuts
    // off would count the edge's pixels many times
    constexpr int side = 9 * 24;
    const cv::Point2f square[4] = {{0, 0}, {side, 0}, {side, side}, {0, side}};
    const cv::Mat transform = cv::getPerspectiveTransform(quad.data(), square);
    cv::Mat inside, within;
    cv::warpPerspective(gray, inside, transform, {side, side});
    cv::warpPerspective(cv::Mat(gray.size(), CV_8U, cv::Scalar(255)), within, transform, {side, side},
                        cv::INTER_NEAREST, cv::BORDER_CONSTANT, cv::Scalar(0));
    std::vector<std::uint8_t> values;
    for (int y = 0; y < inside.rows; ++y)
        for (int x = 0; x < inside.cols; ++x)
            if (within.at<std::uint8_t>(y, x))
                values.push_back(inside.at<std::uint8_t>(y, x));
    if (values.empty())
        return false;
    auto quantile = [&](double part) {
        const auto at = values.begin() + std::ptrdiff_t(part * double(values.size() - 1));
        std::nth_element(values.begin(), at, values.end());
        return int(*at);
    };
    const int middle = quantile(0.5), dark = quantile(inkPart), light = quantile(1 - inkPart);
    return light - middle > middle - dark;
}

// `picture` is the picture reduced by `reduction`
TReading readGray(const cv::Mat &picture, double reduction, const TReadOptions &options)
{
    if (picture.cols < 9 * 5 || picture.rows < 9 * 5)
        return failure(rsNoGrid, "the picture is too small to hold a grid");
    // the cells are read as dark ink on light paper; a grid drawn light on
    // dark is read from the picture's negative, and looked for there when
    // its lines do not show in the picture itself
    cv::Mat gray = picture, negative;
    auto quad = findGrid(picture);
    if (!quad) {
        cv::bitwise_not(picture, negative);
        quad = findGrid(negative, true);
        if (quad && !lightOnDark(negative, *quad))
            gray = negative;
        else
            quad.reset();
    } else if (lightOnDark(picture, *quad)) {
        cv::bitwise_not(picture, negative);
        gray = negative;
    }
    if (cancelled(options))
        return failure(rsCancelled, "reading given up");
    if (!quad)
        return failure(rsNoGrid, "no grid found");
    // the turn of the grid whose digits read surest: photos are taken
    // sideways too
    const cv::Mat straight = straightenedGrid(gray, *quad);
    std::array<TCellChoices, 81> choices;
    double bestScore = -1;
    int bestQuarters = 0;
    for (int quarters = 0; quarters < 4; ++quarters) {
        std::array<TCellChoices, 81> turned;
        const double score = cellChoices(readCells(turnedGrid(straight, quarters)), turned);
        // an upright grid keeps its place unless a turn reads clearly surer
        if (score > bestScore * (quarters == 0 ? 1.0 : upsideDownMargin)) {
            bestScore = score;
            bestQuarters = quarters;
            choices = std::move(turned);
        }
    }
    TReading reading;
    for (int i = 0; i < 4; ++i) {
        const cv::Point2f corner = (*quad)[(i - bestQuarters + 4) % 4];
        reading.corners[i] = {float(corner.x * reduction), float(corner.y * reduction)};
    }
    if (cancelled(options))
        return failure(rsCancelled, "reading given up");
    return checkedReading(choices, reading, options);
}

// the reading of a decoded picture, or why there is none
TReading readDecoded(const TDecoded &decoded, const TReadOptions &options)
{
    if (decoded.gray.empty())
        return failure(rsUnreadable, decoded.problem);
    if (cancelled(options))
        return failure(rsCancelled, "reading given up");
    return readGray(decoded.gray, decoded.reduction, options);
}

} // namespace

std::string TReading::text() const
{
    std::string line(81, '.');
    for (int n = 0; n < 81; ++n)
        if (givens[n] != 0)
            line[n] = char('0' + givens[n]);
    return line;
}

TReading readPictureBytes(const std::uint8_t *data, std::size_t size, const TReadOptions &options)
{
    return readDecoded(decodePicture(data, size, options.maxPixels), options);
}

TReading readPictureFile(const std::string &path, const TReadOptions &options)
{
    return readDecoded(decodePictureFile(path, options.maxPixels), options);
}

TReading readImage(const cv::Mat &image, const TReadOptions &options)
{
    if (image.empty() || image.dims != 2)
        return failure(rsUnreadable, "no pixels");
    if (std::int64_t(image.cols) * image.rows > options.maxPixels)
        return failure(rsUnreadable, "the picture is too large");
    cv::Mat eight;
    if (image.depth() == CV_8U)
        eight = image;
    else if (image.depth() == CV_16U)
        image.convertTo(eight, CV_8U, 1.0 / 257);
    else
        return failure(rsUnreadable, "pixels of 8 or 16 bits are read, no others");
    cv::Mat gray;
    switch (eight.channels()) {
    case 1: gray = eight; break;
    case 3: cv::cvtColor(eight, gray, cv::COLOR_BGR2GRAY); break;
    case 4: cv::cvtColor(eight, gray, cv::COLOR_BGRA2GRAY); break;
    default: return failure(rsUnreadable, "pixels of 1, 3 or 4 channels are read, no others");
    }
    return readGray(gray, 1.0, options);
}

TReading readPixels(const TPixels &pixels, const TReadOptions &options)
{
    if (!pixels.data || pixels.width <= 0 || pixels.height <= 0)
        return failure(rsUnreadable, "no pixels");
    if (std::int64_t(pixels.width) * pixels.height > options.maxPixels)
        return failure(rsUnreadable, "the picture is too large");
    static constexpr int channels[] = {1, 3, 3, 4, 4};
    const int type = CV_8UC(channels[pixels.format]);
    if (pixels.stride < std::size_t(pixels.width) * channels[pixels.format])
        return failure(rsUnreadable, "the rows of pixels overlap");
    const cv::Mat image(pixels.height, pixels.width, type, const_cast<std::uint8_t *>(pixels.data), pixels.stride);
    if (pixels.format == pfRgb888 || pixels.format == pfRgba8888) {
        cv::Mat gray;
        cv::cvtColor(image, gray, pixels.format == pfRgb888 ? cv::COLOR_RGB2GRAY : cv::COLOR_RGBA2GRAY);
        return readImage(gray, options);
    }
    return readImage(image, options);
}

} // namespace sudoku::vision
