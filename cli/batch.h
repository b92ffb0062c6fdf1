// Batches: the puzzles of the command's arguments in order (puzzle lines,
// files of any collection format, '-' for standard input), one answer row
// per puzzle, streamed, on one job or several.
#pragma once

#include "cli/batch_format.h"
#include "cli/line_stream.h"
#include "cli/parallel_batch.h"
#include "cli/progress.h"
#include "game/board.h"
#include "game/puzzle_collection.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sudoku::cli {

// One item of a batch: a puzzle, or what was wrong where.
struct TBatchItem {
    TPlace place;
    std::optional<TBoard> board;
    std::string error;   // the reason, for a row
    std::string message; // the whole message, for standard error
};

// The items of the arguments, one at a time, in constant memory.
class TBatchInput {
public:
    // `writer` is flushed before a read that may wait for input
    TBatchInput(std::vector<std::string> arguments, TLineWriter &writer);
    ~TBatchInput();
    TBatchInput(const TBatchInput &) = delete;
    TBatchInput &operator=(const TBatchInput &) = delete;

    bool next(TBatchItem &item);

private:
    void openNext(std::deque<TBatchItem> &ready);
    void readLines(std::deque<TBatchItem> &ready);
    TBatchItem itemOf(const TCollectionEntry &entry) const;

    std::vector<std::string> arguments_;
    std::size_t nextArgument_ = 0;
    TLineWriter &writer_;
    std::string source_; // the file being read
    int fd_ = -1;
    std::optional<TLineReader> lines_;
    TCollectionReader collection_;
    std::deque<TBatchItem> ready_;
};

// How many puzzles the files among the arguments hold, for the progress
// line; 0 when standard input is among them.
long countPuzzles(const std::vector<std::string> &arguments);

// Outcomes to the tool's output: lines through `out`, messages on standard
// error in their places, progress after each.
class TBatchOutput : public TOutcomeWriter {
public:
    TBatchOutput(TLineWriter &out, TProgress &progress) : out_(out), progress_(progress) {}
    bool write(TOutcome &&outcome) override;
    bool flush() override { return out_.flush(); }
    // 2 when there was a message, else 0
    int status() const { return message_ ? 2 : 0; }

private:
    TLineWriter &out_;
    TProgress &progress_;
    bool message_ = false;
};

// Runs the items of `source` on `jobs` at a time and writes their outcomes
// in order; with one job on this thread, each answer out as soon as the
// tool would wait. Stops at an interrupt or a failed output.
int runItems(int jobs, const TTaskSource &source, TLineWriter &out, TProgress &progress);

// The answer of one puzzle
using TAnswerOf = std::function<TAnswer(TBoard &)>;

// The batch of the arguments: each puzzle's answer in `format`, a bad line
// reported in its place (a row of its own in CSV and JSON), the batch going
// on. The exit status: 0, or 2 when an item was bad.
int runBatch(const std::vector<std::string> &arguments, int jobs, const TRowFormat &format, TLineWriter &out,
             TProgress &progress, const TAnswerOf &answer);

} // namespace sudoku::cli
