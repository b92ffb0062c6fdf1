// Batches on several threads with the output of one: each item's outcome is
// handed on in the order of the items, as soon as it and all the items
// before it are done, so the tool stays a pipe stage on endless input.
#pragma once

#include "cli/arguments.h"
#include "cli/line_stream.h"

#include <cstdint>
#include <functional>
#include <string>

namespace sudoku::cli {

// What one item of a batch comes to: a line for standard output, or a
// message for standard error that keeps its place among those lines.
struct TOutcome {
    enum TKind : std::uint8_t { okLine, okMessage };
    TKind kind = okLine;
    std::string text;
};

// One item's work; it runs on one of the jobs' threads, so it must share no
// mutable state with the other items.
using TTask = std::function<TOutcome()>;

// Takes the next item into `task`; false at the end of the input. It runs on
// the calling thread and may wait for input.
using TTaskSource = std::function<bool(TTask &task)>;

// Passes an outcome on; `more` says whether the next one is ready too, so
// output can be held back until the writer would wait. False when the output
// failed: then no further item starts and the batch ends.
using TOutcomeSink = std::function<bool(TOutcome &&outcome, bool more)>;

// The most items read but not yet written, whatever the number of jobs.
inline constexpr int batchWindow = 4096;

// The most jobs that --jobs accepts.
inline constexpr int mostJobs = 1024;

// The processors this process may run on (its affinity mask), at least 1.
int availableProcessors();

// --jobs N, or the available processors when it is absent.
int jobsArgument(const TArguments &args);

// Runs the items of `source` on `jobs` threads, at most `window` of them in
// flight, and gives their outcomes to `sink` in the order of the items.
// Returns false when `sink` reported a failed output.
bool runOrdered(int jobs, const TTaskSource &source, const TOutcomeSink &sink,
                int window = batchWindow);

// runOrdered with the lines written through `out` and the messages on
// standard error, each after the lines before it; a failed write stops it.
// The exit status: 2 when there was a message, else 0.
int runOrderedOutput(int jobs, TLineWriter &out, const TTaskSource &source);

} // namespace sudoku::cli
