// The recognizer on the pictures it is made for: photos of printed puzzles
// (fixtures from the photo collection's training list), the window's own
// screenshots and its PDF pages rendered at several resolutions, turned and
// saved as poor JPEG; the solver check's correction; and the pictures the
// tool must refuse with a reason.
#include "cli/read_command.h"
#include "tests/temp_folder_test.h"
#include "vision/dataset_file.h"
#include "vision/recognizer.h"
#include "vision/solver_check.h"

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>
#include <fstream>
#include <sstream>

using namespace sudoku;
using namespace sudoku::vision;

namespace {

const std::string pictures = std::string(SUDOKU_DATA_DIR) + "/pictures/";

// a puzzle with one solution, and that solution
const std::string puzzle = ".2..5.7..4..1....68....3...2....8..3.4..2.5.....6...1...2.9.....9......57.4...9..";
const std::string secondPuzzle = "..............3.85..1.2.......5.7.....4...1...9.......5......73..2.1........4...9";

std::string givensLine(const std::array<std::uint8_t, 81> &givens)
{
    std::string line(81, '.');
    for (int n = 0; n < 81; ++n)
        if (givens[n])
            line[n] = char('0' + givens[n]);
    return line;
}

std::string quoted(const std::string &text) { return "'" + text + "'"; }

bool run(const std::string &command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

// the picture turned by a small angle and saved as a poor JPEG, as a scan
std::string turnedJpeg(const std::string &png, const std::string &out)
{
    const cv::Mat image = cv::imread(png, cv::IMREAD_GRAYSCALE);
    const cv::Mat turn = cv::getRotationMatrix2D(cv::Point2f(image.cols / 2.0f, image.rows / 2.0f), 2.0, 1.0);
    cv::Mat turned;
    cv::warpAffine(image, turned, turn, image.size(), cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar(255));
    cv::imwrite(out, turned, {cv::IMWRITE_JPEG_QUALITY, 60});
    return out;
}

// each photo NAME.jpg reads as the givens in NAME.dat
void expectPhotosReadExactly(std::initializer_list<const char *> names)
{
    for (const char *name : names) {
        SCOPED_TRACE(name);
        const auto expected = readGivensFile(pictures + name + ".dat");
        ASSERT_TRUE(expected);
        const TReading reading = readPictureFile(pictures + name + ".jpg");
        EXPECT_EQ(reading.status, rsRead) << reading.reason;
        EXPECT_EQ(reading.text(), givensLine(*expected));
    }
}

TEST(PhotoReading, ReadsTheFixturesExactly)
{
    expectPhotosReadExactly({"image1", "image10", "image143", "image165", "image196", "image1031"});
}

// photos of another collection: a page that curves (its grid's lines show
// only a third at a time), a book turned by a third of a right angle, and a
// page bent so far that its grid's left line bows half a cell out, with the
// next page's grid beside it (a given at that edge falls outside the
// straightened cell unless the cells follow the bent lines)
TEST(PhotoReading, ReadsPhotosOfAnotherBook)
{
    expectPhotosReadExactly({"book_curved", "book_turned", "book_bent"});
}

TEST(PhotoReading, CornersFollowATurnedPhoto)
{
    // the photo is taken sideways, the puzzle's top row along the picture's
    // right side: its top left corner is the picture's top right, its top
    // right the picture's bottom right
    const TReading reading = readPictureFile(pictures + "image1031.jpg");
    ASSERT_EQ(reading.status, rsRead);
    const auto [topLeft, topRight, bottomRight, bottomLeft] = reading.corners;
    EXPECT_GT(topLeft.x, bottomRight.x);
    EXPECT_LT(topLeft.y, bottomRight.y);
    EXPECT_GT(topRight.y, topLeft.y + 300);
    EXPECT_LT(bottomLeft.y, bottomRight.y - 300);
}

TEST(PhotoReading, AGridWhoseOutlineTheEdgeCutsOff)
{
    // the picture cut through the grid's outer line on one side: the
    // largest outline left is one of the bold boxes, which must not be
    // taken for the grid
    const std::string name = "image23";
    const cv::Mat photo = cv::imread(pictures + name + ".jpg", cv::IMREAD_COLOR);
    const std::string expected = givensLine(*readGivensFile(pictures + name + ".dat"));
    const TReading whole = readImage(photo);
    ASSERT_EQ(whole.text(), expected);
    float top = 1e9f, left = 1e9f, bottom = 0;
    for (const TPoint &corner : whole.corners) {
        top = std::min(top, corner.y);
        left = std::min(left, corner.x);
        bottom = std::max(bottom, corner.y);
    }
    // a hundredth of the grid past its outer line
    const int cutTop = int(top + 0.01f * (bottom - top)), cutLeft = int(left + 0.01f * (bottom - top));
    const int cutBottom = int(bottom - 0.01f * (bottom - top));
    const struct {
        const char *side;
        cv::Rect kept;
    } cases[] = {
        {"top", {0, cutTop, photo.cols, photo.rows - cutTop}},
        {"left", {cutLeft, 0, photo.cols - cutLeft, photo.rows}},
        {"bottom", {0, 0, photo.cols, cutBottom}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.side);
        const TReading reading = readImage(photo(c.kept).clone());
        EXPECT_EQ(reading.status, rsRead) << reading.reason;
        EXPECT_EQ(reading.text(), expected);
    }
}

TEST(PhotoReading, DecodedPixelsReadAsTheFile)
{
    const cv::Mat image = cv::imread(pictures + "image10.jpg", cv::IMREAD_COLOR);
    cv::Mat rgb;
    cv::cvtColor(image, rgb, cv::COLOR_BGR2RGB);
    const TReading fromFile = readPictureFile(pictures + "image10.jpg");
    const TReading fromMat = readImage(image);
    const TReading fromBuffer = readPixels({rgb.data, rgb.cols, rgb.rows, rgb.step, pfRgb888});
    EXPECT_EQ(fromMat.text(), fromFile.text());
    EXPECT_EQ(fromBuffer.text(), fromFile.text());
}

TEST(PhotoReading, ASetFlagGivesTheReadingUp)
{
    std::atomic<bool> cancel{true};
    TReadOptions options;
    options.cancel = &cancel;
    EXPECT_EQ(readPictureFile(pictures + "image10.jpg", options).status, rsCancelled);
}

class CleanPictures : public test::TTempFolderTest {};

TEST_F(CleanPictures, WindowScreenshotsAtBothScalesWithAndWithoutOptions)
{
    for (const std::string &line : {puzzle, secondPuzzle})
        for (const char *scale : {"1", "2"})
            for (const char *options : {"", " --givens-only"}) {
                SCOPED_TRACE(std::string("scale ") + scale + options);
                const std::string png = path("window.png");
                ASSERT_TRUE(run(std::string("QT_QPA_PLATFORM=offscreen ") + SUDOKU_SCREENSHOT + " " + quoted(png) + " "
                                + quoted(line) + " --scale " + scale + options));
                const TReading reading = readPictureFile(png);
                EXPECT_EQ(reading.text(), line) << reading.reason;
                EXPECT_EQ(readPictureFile(turnedJpeg(png, path("window.jpg"))).text(), line);
            }
}

// the window in each of its themes: the dark one draws light digits on a
// dark board, which is read from the picture's negative
TEST_F(CleanPictures, WindowScreenshotsInEachTheme)
{
    for (const char *theme : {"classic", "dark"})
        for (const char *options : {" --givens-only", " --givens-only --show-options", ""}) {
            SCOPED_TRACE(std::string(theme) + options);
            const std::string png = path("window.png");
            ASSERT_TRUE(run(std::string("QT_QPA_PLATFORM=offscreen ") + SUDOKU_SCREENSHOT + " " + quoted(png) + " "
                            + quoted(secondPuzzle) + " --theme " + theme + options));
            const TReading reading = readPictureFile(png);
            EXPECT_EQ(reading.status, rsRead) << reading.reason;
            EXPECT_EQ(reading.text(), secondPuzzle);
        }
}

// a grid whose givens have no solution or several is still a reading: the
// tool prints it, says why on standard error and exits with 1
TEST_F(CleanPictures, PrintsAReadingWithoutOneSolution)
{
    std::string several = puzzle;
    for (int n = 0, removed = 0; n < 81 && removed < 5; ++n)
        if (several[n] != '.')
            several[n] = '.', ++removed;
    std::string none = puzzle;
    none[0] = '5'; // a second 5 in the top row
    const struct {
        const char *what;
        const std::string &line;
        int solutions;
        const char *reason;
    } cases[] = {
        {"several solutions", several, 2, "the digits read have several solutions"},
        {"no solution", none, 0, "the digits read have no solution"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        std::array<std::uint8_t, 81> givens{};
        for (int n = 0; n < 81; ++n)
            givens[n] = std::uint8_t(c.line[n] == '.' ? 0 : c.line[n] - '0');
        ASSERT_EQ(std::min(solutionCount(givens), 2), c.solutions);
        const std::string png = path("window.png");
        ASSERT_TRUE(run(std::string("QT_QPA_PLATFORM=offscreen ") + SUDOKU_SCREENSHOT + " " + quoted(png) + " "
                        + quoted(c.line) + " --givens-only"));
        std::ostringstream out, err;
        EXPECT_EQ(cli::readCommand({png}, out, err), 1);
        EXPECT_EQ(out.str(), c.line + "\n");
        EXPECT_EQ(err.str(), "sudoku-melvane-cli: " + png + ": " + c.reason + "\n");
        std::ostringstream details, detailsErr;
        EXPECT_EQ(cli::readCommand({png, "--details"}, details, detailsErr), 1);
        const auto object = nlohmann::json::parse(details.str());
        EXPECT_EQ(object["status"], "inconsistent");
        EXPECT_EQ(object["givens"], c.line);
    }
}

TEST_F(CleanPictures, PdfPagesAtSeveralResolutions)
{
    const std::string pdf = path("puzzle.pdf");
    ASSERT_TRUE(run(std::string("QT_QPA_PLATFORM=offscreen ") + SUDOKU_PROGRAM + " --pdf " + quoted(pdf) + " "
                    + quoted(puzzle)));
    for (const char *dpi : {"100", "150", "200", "300"}) {
        SCOPED_TRACE(std::string(dpi) + " dpi");
        const std::string stem = path(std::string("page") + dpi);
        ASSERT_TRUE(run(std::string("pdftoppm -singlefile -gray -png -r ") + dpi + " " + quoted(pdf) + " " + quoted(stem)));
        const TReading reading = readPictureFile(stem + ".png");
        EXPECT_EQ(reading.text(), puzzle) << reading.reason;
        EXPECT_EQ(readPictureFile(turnedJpeg(stem + ".png", stem + ".jpg")).text(), puzzle);
    }
}

// the cells' readings of a puzzle line: a given sure, an empty cell empty
std::array<TCellChoices, 81> sureChoices(const std::string &line)
{
    std::array<TCellChoices, 81> cells;
    for (int n = 0; n < 81; ++n)
        cells[n] = {{line[n] == '.' ? 0 : line[n] - '0', 0.99f}};
    return cells;
}

TEST(SolverCheck, TakesTheSecondReadingOfADoubtfulCell)
{
    struct TCase {
        const char *what;
        int cell;
        TCellChoices readings; // the doubtful cell's readings
    };
    const int given = int(puzzle.find('5')); // a 5 in row 1
    const int empty = int(puzzle.find('.'));
    const TCase cases[] = {
        // 5 read as 6: another 6 in its row, column or group, or several solutions
        {"a given misread", given, {{6, 0.55f}, {5, 0.40f}, {8, 0.05f}}},
        // a given read as a mark that is no digit: several solutions
        {"a given read empty", given, {{0, 0.6f}, {5, 0.35f}}},
        // a smudge read as a digit that repeats a given
        {"dirt read as a digit", empty, {{2, 0.5f}, {0, 0.45f}}},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.what);
        auto cells = sureChoices(puzzle);
        cells[c.cell] = c.readings;
        ASSERT_NE(solutionCount([&] {
                      std::array<std::uint8_t, 81> first{};
                      for (int n = 0; n < 81; ++n)
                          first[n] = std::uint8_t(cells[n].front().first);
                      return first;
                  }()),
                  1);
        const TCheckedReading checked = checkWithSolver(cells);
        EXPECT_TRUE(checked.consistent);
        EXPECT_EQ(checked.changed, 1);
        EXPECT_EQ(givensLine(checked.givens), puzzle);
    }
}

TEST(SolverCheck, SaysSoWhenNoReadingHasOneSolution)
{
    // two 5s in row 1, both sure: nothing to retry
    std::string line = puzzle;
    line[0] = '5';
    const TCheckedReading checked = checkWithSolver(sureChoices(line));
    EXPECT_FALSE(checked.consistent);
}

class ReadCommand : public test::TTempFolderTest {
protected:
    std::string write(const std::string &name, const std::string &bytes)
    {
        std::ofstream(path(name), std::ios::binary) << bytes;
        return path(name);
    }
    static std::string fileBytes(const std::string &file)
    {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // a small PNG of a plain page
    static std::string blankPng()
    {
        const cv::Mat page(120, 160, CV_8U, cv::Scalar(230));
        std::vector<std::uint8_t> bytes;
        cv::imencode(".png", page, bytes);
        return {bytes.begin(), bytes.end()};
    }
};

TEST_F(ReadCommand, RefusesBadPicturesWithAReasonAndReadsTheRest)
{
    const std::string photo = pictures + "image1.jpg";
    const std::string png = blankPng();
    std::string huge = png; // the header of a 30,000 x 30,000 picture
    for (int i : {16, 20}) {
        huge[i] = 0, huge[i + 1] = 0, huge[i + 2] = char(0x75), huge[i + 3] = char(0x30);
    }
    std::string animated = png; // an animation control before the pixels: 2 frames
    animated.insert(33, std::string("\0\0\0\x08" "acTL" "\0\0\0\x02" "\0\0\0\0" "CRC!", 20));
    struct TCase {
        const char *name;
        std::string bytes;
        int status;
        const char *reason;
    };
    const TCase cases[] = {
        {"empty.png", "", 2, "the file is empty"},
        {"cut.jpg", fileBytes(photo).substr(0, 12000), 2, "the file is cut short"},
        {"headless.jpg", fileBytes(photo).substr(0, 300), 2, "the file is cut short"},
        {"cut.png", png.substr(0, png.size() - 20), 2, "the file is cut short"},
        {"text.png", "81 characters would be a puzzle, not a picture\n", 2, "not a picture in a known format"},
        {"huge.png", huge, 2, "the picture is too large (30000 x 30000 pixels"},
        {"animated.png", animated, 2, "an animated picture"},
        {"blank.png", png, 2, "no grid found"},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = write(c.name, c.bytes);
        std::ostringstream out, err;
        const int status = cli::readCommand({file, photo, "--jobs", "2"}, out, err);
        EXPECT_EQ(status, c.status);
        const std::string message = err.str();
        EXPECT_TRUE(message.starts_with("sudoku-melvane-cli: " + file + ": " + c.reason)) << message;
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1);
        // the photo after it is still read
        EXPECT_EQ(out.str(), "...7...8..9...31....68.5.7..2.6...49...2...5...8.4...7...9...3.37......61.5..4...\n");
    }
    std::ostringstream out, err;
    EXPECT_EQ(cli::readCommand({path("missing.png")}, out, err), 2);
    EXPECT_NE(err.str().find("cannot open the file"), std::string::npos);
}

// a JPEG is read whenever its image data is all there, however it ends;
// only one whose data ends inside the picture is cut short
TEST_F(ReadCommand, ReadsAJpegWhoseImageDataIsWhole)
{
    const std::string photo = fileBytes(pictures + "image10.jpg");
    const std::string expected = givensLine(*readGivensFile(pictures + "image10.dat"));
    const std::string noEnd = fileBytes(pictures + "image10_no_end.jpg");
    ASSERT_EQ(noEnd, photo.substr(0, photo.size() - 2));
    struct TCase {
        const char *name;
        std::string bytes;
        bool read;
    } const cases[] = {
        {"no end marker", noEnd, true},
        {"padding after the end marker", photo + std::string(20000, '\0'), true},
        {"no end marker, padding", noEnd + std::string(20000, '\xff'), true},
        {"image data cut near its end", photo.substr(0, photo.size() - 300), false},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.name);
        std::ostringstream out, err;
        const int status = cli::readCommand({write("photo.jpg", c.bytes)}, out, err);
        if (c.read) {
            EXPECT_EQ(status, 0) << err.str();
            EXPECT_EQ(out.str(), expected + "\n");
        } else {
            EXPECT_EQ(status, 2);
            EXPECT_NE(err.str().find("the file is cut short"), std::string::npos) << err.str();
        }
    }
}

TEST_F(ReadCommand, TheToolStartsTheReadingProgram)
{
    // the tool hands "read" to a program of its own: the same lines, messages and status
    const std::string text = write("text.png", "not a picture\n");
    const std::string command = std::string(SUDOKU_CLI) + " read " + quoted(pictures + "image1.jpg") + " "
                              + quoted(text) + " 2>" + quoted(path("err.txt"));
    FILE *pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char line[128] = {};
    const bool gotLine = std::fgets(line, sizeof line, pipe) != nullptr;
    const int status = ::pclose(pipe);
    ASSERT_TRUE(gotLine);
    EXPECT_EQ(std::string(line), "...7...8..9...31....68.5.7..2.6...49...2...5...8.4...7...9...3.37......61.5..4...\n");
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2);
    EXPECT_EQ(fileBytes(path("err.txt")),
              "sudoku-melvane-cli: " + text + ": not a picture in a known format (PNG, JPEG, BMP, WebP)\n");
}

TEST_F(ReadCommand, ReadsSixteenBitPictures)
{
    cv::Mat deep;
    cv::imread(pictures + "image10.jpg", cv::IMREAD_COLOR).convertTo(deep, CV_16U, 257);
    ASSERT_TRUE(cv::imwrite(path("deep.png"), deep));
    std::ostringstream out, err;
    EXPECT_EQ(cli::readCommand({path("deep.png")}, out, err), 0) << err.str();
    EXPECT_EQ(out.str(), givensLine(*readGivensFile(pictures + "image10.dat")) + "\n");
}

TEST_F(ReadCommand, PrintsTheReadingsInTheOrderOfThePictures)
{
    std::vector<std::string> files;
    std::string expected;
    for (const char *name : {"image196", "image1", "image10", "image143", "image1031"}) {
        files.push_back(pictures + name + ".jpg");
        expected += givensLine(*readGivensFile(pictures + name + ".dat")) + "\n";
    }
    files.insert(files.end(), {"--jobs", "3"});
    std::ostringstream out, err;
    EXPECT_EQ(cli::readCommand(files, out, err), 0);
    EXPECT_EQ(out.str(), expected);
    EXPECT_EQ(err.str(), "");
}

// --details: the window's way of reading, one JSON line per picture, the
// reason included; "-" is standard input
TEST_F(ReadCommand, DetailsForTheWindow)
{
    const std::string text = write("text.png", "not a picture\n");
    std::istringstream in(fileBytes(pictures + "image1.jpg"));
    std::ostringstream out, err;
    EXPECT_EQ(cli::runRead({"-", text}, 2, out, err, true, in), 2);
    std::istringstream lines(out.str());
    std::string line;
    ASSERT_TRUE(std::getline(lines, line));
    const auto photo = nlohmann::json::parse(line);
    EXPECT_EQ(photo["picture"], "-");
    EXPECT_EQ(photo["status"], "read");
    EXPECT_EQ(photo["givens"], givensLine(*readGivensFile(pictures + "image1.dat")));
    ASSERT_EQ(photo["confidence"].size(), 81u);
    for (const auto &c : photo["confidence"])
        EXPECT_TRUE(c.get<double>() >= 0 && c.get<double>() <= 1);
    EXPECT_EQ(photo["corners"].size(), 4u);
    ASSERT_TRUE(std::getline(lines, line));
    const auto refused = nlohmann::json::parse(line);
    EXPECT_EQ(refused["status"], "unreadable");
    EXPECT_EQ(refused["reason"], "not a picture in a known format (PNG, JPEG, BMP, WebP)");
    EXPECT_FALSE(refused.contains("givens"));
    EXPECT_FALSE(std::getline(lines, line));
    // standard input is one picture
    std::ostringstream out2, err2;
    EXPECT_EQ(cli::readCommand({"-", "-"}, out2, err2), 2);
    EXPECT_EQ(err2.str(), "sudoku-melvane-cli: standard input (-) can be read once\n");
}

} // namespace
