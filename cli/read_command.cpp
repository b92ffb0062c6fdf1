#include "cli/read_command.h"

#include "cli/parallel_batch.h"
#include "io/picture_words.h"
#include "game/whole_number.h"
#include "vision/picture_decoding.h"
#include "vision/recognizer.h"

#include <nlohmann/json.hpp>
#include <opencv2/core.hpp>
#include <opencv2/core/utils/logger.hpp>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <iostream>
#include <iterator>
#include <mutex>
#include <optional>
#include <thread>

namespace sudoku::cli {

const char *const readHelp =
    "usage: sudoku-melvane-cli read PICTURE... [--jobs N] [--details]\n"
    "Reads the givens of the puzzle in each picture (PNG, JPEG, BMP or WebP: a\n"
    "screenshot, a scan or a photo of a printed grid) and prints them as one\n"
    "81-character line, '.' for an empty cell, in the order of the pictures. The\n"
    "reading is checked with the solver: when its givens have no solution or several\n"
    "it is printed all the same, with the reason on standard error. A picture that\n"
    "cannot be decoded or holds no grid gives a line on standard error instead, and\n"
    "so does a FIFO, a device or a folder (\"not a regular file\", at once); the\n"
    "others are still read. Exit status 2 when a picture could not be decoded or\n"
    "held no grid, else 1 when a reading has no solution or several, else 0.\n"
    "--jobs N reads N pictures at a time (default: the processors the tool may\n"
    "use). PICTURE - is read from standard input.\n"
    "--details prints one JSON object per picture instead, with its \"status\" (read,\n"
    "unreadable, no grid, inconsistent), \"reason\", \"givens\", each cell's\n"
    "\"confidence\" (0 to 1, row by row), the grid's \"corners\" in the picture (top\n"
    "left, top right, bottom right, bottom left) and the cells \"corrected\" by the\n"
    "solver check; the window reads pictures this way.\n";

namespace {

const char *statusName(vision::TReadStatus status)
{
    namespace words = picture_words;
    switch (status) {
    case vision::rsRead:
        return words::read;
    case vision::rsUnreadable:
        return words::unreadable;
    case vision::rsNoGrid:
        return words::noGrid;
    case vision::rsInconsistent:
        return words::inconsistent;
    case vision::rsCancelled:
        break;
    }
    return words::cancelled;
}

} // namespace

std::string detailsLine(const std::string &picture, const vision::TReading &reading)
{
    namespace words = picture_words;
    nlohmann::ordered_json object{{words::picture, picture}, {words::status, statusName(reading.status)},
                                  {words::reason, reading.reason}};
    if (reading.status == vision::rsRead || reading.status == vision::rsInconsistent) {
        object[words::givens] = reading.text();
        nlohmann::ordered_json confidence = nlohmann::ordered_json::array();
        for (const float c : reading.confidence)
            confidence.push_back(std::round(double(c) * 1000) / 1000);
        object[words::confidence] = std::move(confidence);
        nlohmann::ordered_json corners = nlohmann::ordered_json::array();
        for (const vision::TPoint &p : reading.corners)
            corners.push_back({std::round(double(p.x) * 10) / 10, std::round(double(p.y) * 10) / 10});
        object[words::corners] = std::move(corners);
        object[words::corrected] = reading.corrected;
    }
    // a file name that is no UTF-8 still gives a line
    return object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

namespace {

// standard input as one picture's bytes, or why not
vision::TReading readStandardInput(std::istream &in)
{
    std::vector<std::uint8_t> bytes;
    char block[1 << 16];
    while (in.read(block, sizeof block) || in.gcount() > 0) {
        bytes.insert(bytes.end(), block, block + in.gcount());
        // refused as a file of the same bytes is
        if (bytes.size() > vision::mostPictureBytes) {
            vision::TReading refused;
            refused.reason = vision::tooManyBytesText;
            return refused;
        }
    }
    return vision::readPictureBytes(bytes.data(), bytes.size());
}

} // namespace

int runRead(const std::vector<std::string> &pictures, int jobs, std::ostream &out, std::ostream &err,
            bool details, std::istream &in)
{
    // the pictures run on our own threads, one core each
    cv::utils::logging::setLogLevel(cv::utils::logging::LOG_LEVEL_SILENT);
    cv::setNumThreads(1);
    const std::size_t count = pictures.size();
    std::vector<std::optional<vision::TReading>> readings(count);
    std::mutex mutex;
    std::condition_variable done;
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i; (i = next++) < count;) {
            vision::TReading reading =
                pictures[i] == "-" ? readStandardInput(in) : vision::readPictureFile(pictures[i]);
            const std::lock_guard lock(mutex);
            readings[i] = std::move(reading);
            done.notify_all();
        }
    };
    std::vector<std::jthread> threads;
    for (int j = 0; j < std::clamp<int>(jobs, 1, int(std::max<std::size_t>(count, 1))); ++j)
        threads.emplace_back(work);
    int status = 0;
    for (std::size_t i = 0; i < count; ++i) {
        std::unique_lock lock(mutex);
        done.wait(lock, [&] { return readings[i].has_value(); });
        const vision::TReading reading = std::move(*readings[i]);
        readings[i].reset();
        lock.unlock();
        // a grid's digits are printed whatever their solutions: the reader
        // mends a doubtful reading more easily than it types one
        const bool found = reading.status == vision::rsRead || reading.status == vision::rsInconsistent;
        if (details)
            out << detailsLine(pictures[i], reading) << '\n' << std::flush;
        else if (found)
            out << reading.text() << '\n' << std::flush;
        if (reading.status == vision::rsRead)
            continue;
        out.flush();
        err << "sudoku-melvane-cli: " << pictures[i] << ": " << reading.reason << std::endl;
        status = std::max(status, found ? 1 : 2);
    }
    return status;
}

int readCommand(const std::vector<std::string> &words, std::ostream &out, std::ostream &err)
{
    std::vector<std::string> pictures;
    std::optional<int> jobs;
    bool details = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string &word = words[i];
        if (word == "--help" || word == "-h") {
            out << readHelp;
            return 0;
        }
        if (word == "--details") {
            details = true;
        } else if (word == "--jobs" || word == "-j" || word.starts_with("--jobs=")) {
            const std::string value =
                word.starts_with("--jobs=") ? word.substr(7) : (i + 1 < words.size() ? words[++i] : "");
            const auto number = wholeNumber<int>(value);
            if (!number || *number < 1 || *number > mostJobs) {
                err << "sudoku-melvane-cli: --jobs needs a whole number from 1 to " << mostJobs << '\n';
                return 2;
            }
            jobs = *number;
        } else if (word.starts_with("--") || (word.starts_with('-') && word != "-")) {
            err << "sudoku-melvane-cli: unknown option '" << word << "' for read (see --help)\n";
            return 2;
        } else {
            pictures.push_back(word);
        }
    }
    if (pictures.empty()) {
        err << "sudoku-melvane-cli: read needs a picture (see --help)\n";
        return 2;
    }
    if (std::ranges::count(pictures, "-") > 1) {
        err << "sudoku-melvane-cli: standard input (-) can be read once\n";
        return 2;
    }
    return runRead(pictures, jobs.value_or(availableProcessors()), out, err, details, std::cin);
}

} // namespace sudoku::cli
