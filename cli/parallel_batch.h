// Batches on several threads with the output of one: each item's outcome is
// handed on in the order of the items, as soon as it and all the items
// before it are done, so the tool stays a pipe stage on endless input.
#pragma once

#include "cli/arguments.h"
#include "cli/line_stream.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace sudoku::cli {

// What one item of a batch comes to: a line for standard output, or a
// message for standard error that keeps its place among those lines. A
// line may come with a message too (a CSV row that tells of a bad line).
struct TOutcome {
    enum TKind : std::uint8_t { okLine, okMessage };
    TKind kind = okLine;
    std::string text;
    std::string message = {};
};

// One item's work; it runs on one of the jobs' threads, so it must share no
// mutable state with the other items.
using TTask = std::function<TOutcome()>;

// Takes the next item into `task`; false at the end of the input. It runs on
// the calling thread and may wait for input.
using TTaskSource = std::function<bool(TTask &task)>;

// Where the outcomes go, in order, all from one thread. Each returns false
// when the output failed: then no further item starts and the batch ends.
class TOutcomeWriter {
public:
    virtual ~TOutcomeWriter() = default;
    // may hold the outcome back until `flush`
    virtual bool write(TOutcome &&outcome) = 0;
    virtual bool flush() = 0;
};

// How long written outcomes may be held back while the next one is not
// ready; once nothing is in flight they go out at once.
inline constexpr std::chrono::milliseconds holdBack{50};

// The most items read but not yet written, whatever the number of jobs.
inline constexpr int batchWindow = 4096;

// The most jobs that --jobs accepts.
inline constexpr int mostJobs = 1024;

// The processors this process may run on (its affinity mask), at least 1.
int availableProcessors();

// --jobs N, or the available processors when it is absent.
int jobsArgument(const TArguments &args);

// The threads that work on `jobs` items at a time: no more than the
// processors, since the work is all computing. More threads would only
// share the processors and cost memory, and the first answer would come
// later.
int jobThreads(int jobs);

// Runs the items of `source` on `jobs` threads, at most `window` of them in
// flight, and writes their outcomes to `out` in the order of the items: an
// outcome goes out once it and all before it are done, at the latest when
// everything read is done or the next outcome keeps the writer waiting for
// `holdBack`. Returns false when `out` reported a failed output.
bool runOrdered(int jobs, const TTaskSource &source, TOutcomeWriter &out, int window = batchWindow);

} // namespace sudoku::cli
