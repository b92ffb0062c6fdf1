// Reads the photo collection's pictures and measures the recognizer: the
// puzzles read exactly, the cells read right, and the processor time per
// picture at the pictures' own size and scaled up to 12 megapixels.
//   read_timing FOLDER [LIST]   (LIST default datasets/v2_test.desc in FOLDER)
// FOLDER holds the collection as published: images/imageN.jpg with
// imageN.dat, and the lists in datasets/.
#include "cpu_time.h"
#include "puzzle_collections.h"
#include "vision/dataset_file.h"
#include "vision/recognizer.h"

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <cstdio>
#include <fstream>
#include <iostream>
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

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::cerr << "usage: read_timing FOLDER [LIST]\n";
        return 2;
    }
    cv::setNumThreads(1);
    const std::string folder = argv[1];
    const std::string list = argc > 2 ? argv[2] : folder + "/datasets/v2_test.desc";
    std::vector<std::string> pictures;
    {
        std::ifstream in(list);
        for (std::string line; std::getline(in, line);)
            if (!line.empty())
                pictures.push_back(folder + "/" + line);
    }
    if (pictures.empty()) {
        std::cerr << "read_timing: no pictures listed in " << list << '\n';
        return 2;
    }
    int exact = 0, cellsRight = 0, cellsReadRight = 0, cells = 0, corrected = 0, failed = 0;
    std::vector<double> native, large;
    std::string worstNative, worstLarge;
    double worstNativeSeconds = -1, worstLargeSeconds = -1;
    for (const std::string &picture : pictures) {
        const auto expected = vision::readGivensFile(vision::givensFileOf(picture));
        if (!expected) {
            std::cerr << picture << ": no givens file\n";
            continue;
        }
        const TTimed result = timed([&] { return vision::readPictureFile(picture); });
        native.push_back(result.seconds);
        if (result.seconds > worstNativeSeconds)
            worstNativeSeconds = result.seconds, worstNative = picture.substr(picture.rfind('/') + 1);
        const vision::TReading &reading = result.reading;
        int right = 0;
        for (int n = 0; n < 81; ++n)
            right += reading.givens[n] == (*expected)[n];
        cellsReadRight += right; // of the likeliest reading, printed or not
        if (reading.status != vision::rsRead) {
            ++failed;
            right = 0; // nothing printed: every cell counts as wrong
        }
        cells += 81;
        cellsRight += right;
        exact += right == 81;
        corrected += reading.corrected > 0;
        if (right != 81)
            std::printf("  %s: %s, %d cells right%s%s\n", picture.c_str(),
                        reading.status == vision::rsRead ? "read" : "not read", right,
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
    const int count = int(native.size());
    std::printf("%d pictures of %s\n", count, list.c_str());
    std::printf("read exactly: %d of %d (%.1f %%), published reference 82.5 %%\n", exact, count, 100.0 * exact / count);
    std::printf("cells right: %d of %d (%.2f %%)\n", cellsRight, cells, 100.0 * cellsRight / cells);
    std::printf("cells right in the readings, also those not printed: %.2f %%\n", 100.0 * cellsReadRight / cells);
    std::printf("corrected by the solver check: %d, not read: %d\n", corrected, failed);
    printStats("processor time, own size:", native, worstNative);
    printStats("processor time, 12 MP JPEG:", large, worstLarge);
    std::printf("ratio of the medians, 12 MP / own size: %.2f\n", statsOf(large).median / statsOf(native).median);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak memory: %.0f MB\n", usage.ru_maxrss / 1024.0);
    return 0;
}
