// Reads labelled pictures and measures the recognizer, source by source:
// the puzzles read exactly, the cells read right, and the processor time per
// picture at the pictures' own size and scaled up to 12 megapixels.
//   read_timing SOURCE...   SOURCE: FOLDER or FOLDER:LIST
// LIST names the pictures, one a line, relative to FOLDER (LIST itself is
// relative to FOLDER too, unless it starts with /); without it the folder's
// datasets/v2_test.desc when there is one (the photo collection as
// published), else every picture in FOLDER. Each picture's givens are in
// NAME.dat beside it, or follow its name on its line of LIST as 81
// characters ('.' or 0 an empty cell), for collections published without
// givens files.
#include "cpu_time.h"
#include "puzzle_collections.h"
#include "vision/dataset_file.h"
#include "vision/recognizer.h"

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

using namespace sudoku;
using namespace sudoku::bench;

namespace {

double threadSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return processorSeconds(usage);
}

struct TTimed {
    vision::TReading reading;
    double seconds;
};

template <class F> TTimed timed(F &&read)
{
    const double start = threadSeconds();
    vision::TReading reading = read();
    return {std::move(reading), threadSeconds() - start};
}

void printStats(const char *what, const std::vector<double> &seconds, const std::string &worst)
{
    const TStats s = statsOf(seconds);
    std::printf("%-28s median %6.1f ms, worst %6.1f ms (%s)\n", what, s.median * 1e3, s.max * 1e3, worst.c_str());
}

struct TLabelled {
    std::string picture;
    std::optional<std::array<std::uint8_t, 81>> givens;
};

// the givens written as 81 characters after a picture's name
std::optional<std::array<std::uint8_t, 81>> givensOfLine(const std::string &text)
{
    if (text.size() != 81)
        return std::nullopt;
    std::array<std::uint8_t, 81> givens;
    for (int n = 0; n < 81; ++n) {
        const char c = text[n];
        if (c != '.' && (c < '0' || c > '9'))
            return std::nullopt;
        givens[n] = c == '.' ? 0 : std::uint8_t(c - '0');
    }
    return givens;
}

// the pictures of a source with their givens, or nothing when it lists none
std::vector<TLabelled> sourcePictures(const std::string &source)
{
    namespace fs = std::filesystem;
    const auto colon = source.find(':');
    const std::string folder = source.substr(0, colon);
    std::string list = colon == std::string::npos ? "" : source.substr(colon + 1);
    if (!list.empty() && list[0] != '/')
        list = folder + "/" + list;
    if (list.empty() && fs::exists(folder + "/datasets/v2_test.desc"))
        list = folder + "/datasets/v2_test.desc";
    std::vector<TLabelled> pictures;
    if (!list.empty()) {
        std::ifstream in(list);
        for (std::string line; std::getline(in, line);) {
            std::istringstream fields(line);
            std::string name, givens;
            if (!(fields >> name))
                continue;
            fields >> givens;
            const std::string picture = folder + "/" + name;
            pictures.push_back({picture, givens.empty() ? vision::readGivensFile(vision::givensFileOf(picture))
                                                        : givensOfLine(givens)});
        }
        return pictures;
    }
    std::error_code error;
    for (const auto &entry : fs::directory_iterator(folder, error)) {
        const std::string extension = entry.path().extension().string();
        if (extension == ".jpg" || extension == ".png" || extension == ".jpeg")
            if (fs::exists(vision::givensFileOf(entry.path().string())))
                pictures.push_back({entry.path().string(), vision::readGivensFile(vision::givensFileOf(entry.path().string()))});
    }
    std::sort(pictures.begin(), pictures.end(), [](const TLabelled &a, const TLabelled &b) { return a.picture < b.picture; });
    return pictures;
}

struct TScore {
    int pictures = 0, exact = 0, cells = 0, cellsRight = 0, cellsReadRight = 0, corrected = 0, inconsistent = 0,
        failed = 0;
    std::vector<double> seconds; // processor time per picture at its own size
};

void printScore(const std::string &source, const TScore &s)
{
    std::printf("%s: %d pictures\n", source.c_str(), s.pictures);
    std::printf("  read exactly: %d of %d (%.1f %%)\n", s.exact, s.pictures, 100.0 * s.exact / s.pictures);
    std::printf("  cells right: %d of %d (%.2f %%); in the likeliest readings, also those not printed: %.2f %%\n",
                s.cellsRight, s.cells, 100.0 * s.cellsRight / s.cells, 100.0 * s.cellsReadRight / s.cells);
    std::printf("  corrected by the solver check: %d, printed without one solution: %d, not read: %d\n", s.corrected,
                s.inconsistent, s.failed);
    const TStats time = statsOf(s.seconds);
    std::printf("  processor time at the pictures' own size: median %.1f ms, worst %.1f ms\n", time.median * 1e3,
                time.max * 1e3);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::cerr << "usage: read_timing SOURCE...   (SOURCE: FOLDER or FOLDER:LIST)\n";
        return 2;
    }
    cv::setNumThreads(1);
    std::setvbuf(stdout, nullptr, _IOLBF, 0); // each miss shows as it is found
    std::vector<double> native, large;
    std::string worstNative, worstLarge;
    double worstNativeSeconds = -1, worstLargeSeconds = -1;
    std::vector<std::pair<std::string, TScore>> scores;
    for (int a = 1; a < argc; ++a) {
        const std::vector<TLabelled> pictures = sourcePictures(argv[a]);
        if (pictures.empty()) {
            std::cerr << "read_timing: no pictures in " << argv[a] << '\n';
            return 2;
        }
        TScore score;
        for (const auto &[picture, expected] : pictures) {
            if (!expected) {
                std::cerr << picture << ": no givens\n";
                continue;
            }
            const TTimed result = timed([&] { return vision::readPictureFile(picture); });
            native.push_back(result.seconds);
            score.seconds.push_back(result.seconds);
            if (result.seconds > worstNativeSeconds)
                worstNativeSeconds = result.seconds, worstNative = picture.substr(picture.rfind('/') + 1);
            const vision::TReading &reading = result.reading;
            int right = 0;
            for (int n = 0; n < 81; ++n)
                right += reading.givens[n] == (*expected)[n];
            score.cellsReadRight += right; // of the likeliest reading, printed or not
            // the tool prints a reading without one solution too
            if (reading.status == vision::rsInconsistent) {
                ++score.inconsistent;
            } else if (reading.status != vision::rsRead) {
                ++score.failed;
                right = 0; // nothing printed: every cell counts as wrong
            }
            ++score.pictures;
            score.cells += 81;
            score.cellsRight += right;
            score.exact += right == 81;
            score.corrected += reading.corrected > 0;
            if (right != 81)
                std::printf("  %s: %s, %d cells right%s%s\n", picture.c_str(),
                            reading.status == vision::rsRead ? "read" : reading.status == vision::rsInconsistent ? "printed" : "not read", right,
                            reading.reason.empty() ? "" : ": ", reading.reason.c_str());

            // the same picture as a 12-megapixel JPEG from a phone's camera
            cv::Mat image = cv::imread(picture, cv::IMREAD_COLOR);
            if (image.empty())
                continue;
            cv::resize(image, image, cv::Size(4000, 3000), 0, 0, cv::INTER_CUBIC);
            std::vector<std::uint8_t> bytes;
            cv::imencode(".jpg", image, bytes, {cv::IMWRITE_JPEG_QUALITY, 92});
            const TTimed big = timed([&] { return vision::readPictureBytes(bytes.data(), bytes.size()); });
            large.push_back(big.seconds);
            if (big.seconds > worstLargeSeconds)
                worstLargeSeconds = big.seconds, worstLarge = picture.substr(picture.rfind('/') + 1);
        }
        scores.emplace_back(argv[a], score);
    }
    for (const auto &[source, score] : scores)
        printScore(source, score);
    printStats("processor time, own size:", native, worstNative);
    printStats("processor time, 12 MP JPEG:", large, worstLarge);
    std::printf("ratio of the medians, 12 MP / own size: %.2f\n", statsOf(large).median / statsOf(native).median);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak memory: %.0f MB\n", usage.ru_maxrss / 1024.0);
    return 0;
}
