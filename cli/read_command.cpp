#include "cli/read_command.h"

#include "cli/parallel_batch.h"
#include "game/whole_number.h"
#include "vision/recognizer.h"

#include <opencv2/core.hpp>
#include <opencv2/core/utils/logger.hpp>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace sudoku::cli {

const char *const readHelp =
    "usage: sudoku-melvane-cli read PICTURE... [--jobs N]\n"
    "Reads the givens of the puzzle in each picture (PNG, JPEG, BMP or WebP: a\n"
    "screenshot, a scan or a photo of a printed grid) and prints them as one\n"
    "81-character line, '.' for an empty cell, in the order of the pictures. The\n"
    "reading is checked with the solver: the givens must have one solution. A picture\n"
    "that cannot be decoded, holds no grid, or whose digits could not be read into a\n"
    "puzzle with one solution gives a line on standard error instead; the others are\n"
    "still read. Exit status 2 when a picture could not be decoded, else 1 when a\n"
    "picture gave no puzzle. --jobs N reads N pictures at a time (default: the\n"
    "processors the tool may use).\n";

int runRead(const std::vector<std::string> &pictures, int jobs, std::ostream &out, std::ostream &err)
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
            vision::TReading reading = vision::readPictureFile(pictures[i]);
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
        if (reading.status == vision::rsRead) {
            out << reading.text() << '\n' << std::flush;
            continue;
        }
        out.flush();
        err << "sudoku-melvane-cli: " << pictures[i] << ": " << reading.reason << std::endl;
        status = reading.status == vision::rsUnreadable ? 2 : std::max(status, 1);
    }
    return status;
}

int readCommand(const std::vector<std::string> &words, std::ostream &out, std::ostream &err)
{
    std::vector<std::string> pictures;
    std::optional<int> jobs;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string &word = words[i];
        if (word == "--help" || word == "-h") {
            out << readHelp;
            return 0;
        }
        if (word == "--jobs" || word.starts_with("--jobs=")) {
            const std::string value = word == "--jobs" ? (i + 1 < words.size() ? words[++i] : "") : word.substr(7);
            const auto number = wholeNumber<int>(value);
            if (!number || *number < 1 || *number > mostJobs) {
                err << "sudoku-melvane-cli: --jobs needs a whole number from 1 to " << mostJobs << '\n';
                return 2;
            }
            jobs = *number;
        } else if (word.starts_with("--")) {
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
    return runRead(pictures, jobs.value_or(availableProcessors()), out, err);
}

} // namespace sudoku::cli
