#include "cli/batch.h"

#include "cli/interrupt.h"
#include "game/puzzle_format.h"
#include "game/puzzle_text.h"

#include <algorithm>
#include <iostream>
#include <unistd.h>

namespace sudoku::cli {

namespace {

std::string sourceName(const std::string &source)
{
    return source == "-" ? "standard input" : "'" + source + "'";
}

// A file that gave no puzzles, or no more: a row of its own with its name
// and the reason, and the batch goes on with the next argument.
TBatchItem fileErrorItem(const std::string &source, const std::string &reason)
{
    TBatchItem item;
    item.place = {source, 0, ""};
    item.error = "cannot read the file: " + reason;
    item.message = "cannot read " + sourceName(source) + ": " + reason;
    return item;
}

// an argument that is neither a puzzle nor a file: a row as a bad line gets
TBatchItem notPuzzleItem(const std::string &argument)
{
    TBatchItem item;
    item.place = {"", 0, argument};
    item.error = "neither a puzzle file nor 81 characters of '1'-'9', '0' and '.'";
    item.message = "'" + argument + "' is " + item.error;
    return item;
}

TBatchItem puzzleItem(std::string file, long line, const TBoard &board)
{
    TBatchItem item;
    item.place = {std::move(file), line, puzzleText(board, true)};
    item.board = board;
    return item;
}

} // namespace

TBatchInput::TBatchInput(std::vector<std::string> arguments, TLineWriter &writer)
    : arguments_(std::move(arguments)), writer_(writer)
{
}

TBatchInput::~TBatchInput()
{
    if (fd_ > STDIN_FILENO)
        ::close(fd_);
}

bool TBatchInput::next(TBatchItem &item)
{
    while (ready_.empty()) {
        if (interrupted())
            return false;
        if (lines_)
            readLines(ready_);
        else if (nextArgument_ == arguments_.size())
            return false;
        else
            openNext(ready_);
    }
    item = std::move(ready_.front());
    ready_.pop_front();
    return true;
}

TBatchItem TBatchInput::itemOf(const TCollectionEntry &entry) const
{
    if (entry.board)
        return puzzleItem(source_, entry.line, *entry.board);
    TBatchItem item;
    item.place = {source_, entry.line, entry.text};
    item.error = entry.error;
    item.message = (source_ == "-" ? "" : source_ + ": ")
                   + (entry.line > 0 ? "line " + std::to_string(entry.line) + ": " : "") + entry.error;
    return item;
}

void TBatchInput::openNext(std::deque<TBatchItem> &ready)
{
    const std::string &argument = arguments_[nextArgument_++];
    source_ = argument;
    collection_ = TCollectionReader();
    if (argument == "-") {
        lines_.emplace(STDIN_FILENO, writer_);
        return;
    }
    if (!namesFile(argument)) {
        if (const auto board = parsePuzzleText(argument))
            ready.push_back(puzzleItem("", 0, *board));
        else if (looksLikeFileName(argument))
            ready.push_back(fileErrorItem(argument, fileErrorText(feMissing)));
        else
            ready.push_back(notPuzzleItem(argument));
        return;
    }
    std::string start;
    std::uint64_t size = 0;
    TFileStatus status = readFileStart(argument, recordSize, start, &size);
    // a puzzle record, or a binary file that fails as one: read whole
    if (status == feNone && (isPuzzleRecordFile(start, size) || start.find('\0') != std::string::npos)) {
        std::vector<TCollectionEntry> entries;
        status = loadPuzzleCollection(argument, entries);
        for (const TCollectionEntry &entry : entries)
            ready.push_back(itemOf(entry));
    } else if (status == feNone) {
        fd_ = openRegularFile(argument, status);
        if (fd_ >= 0)
            lines_.emplace(fd_, writer_);
    }
    if (status != feNone)
        ready.push_back(fileErrorItem(argument, fileErrorText(status)));
}

void TBatchInput::readLines(std::deque<TBatchItem> &ready)
{
    std::vector<TCollectionEntry> entries;
    std::string line;
    const bool more = lines_->next(line);
    if (more)
        collection_.addLine(line, lines_->tooLong(), entries);
    else if (!interrupted())
        collection_.finish(entries);
    for (const TCollectionEntry &entry : entries)
        ready.push_back(itemOf(entry));
    if (more)
        return;
    if (lines_->failed())
        ready.push_back(fileErrorItem(source_, systemReason(lines_->error())));
    lines_.reset();
    if (fd_ > STDIN_FILENO)
        ::close(fd_);
    fd_ = -1;
}

long countPuzzles(const std::vector<std::string> &arguments)
{
    long count = 0;
    for (const std::string &argument : arguments) {
        if (argument == "-")
            return 0;
        std::vector<TCollectionEntry> entries;
        if (!namesFile(argument))
            ++count;
        else if (loadPuzzleCollection(argument, entries) == feNone)
            count += long(entries.size());
    }
    return count;
}

bool TBatchOutput::write(TOutcome &&outcome)
{
    const bool isMessage = outcome.kind == TOutcome::okMessage;
    if (isMessage || !outcome.message.empty()) {
        message_ = true;
        if (!out_.flush()) // the message comes after the lines before it
            return false;
        progress_.clear();
        std::cerr << "sudoku-melvane-cli: " << (isMessage ? outcome.text : outcome.message) << std::endl;
    }
    if (!isMessage && !out_.line(outcome.text))
        return false;
    progress_.step();
    return true;
}

int runItems(int jobs, const TTaskSource &source, TLineWriter &out, TProgress &progress)
{
    TBatchOutput output(out, progress);
    if (jobs > 1) {
        runOrdered(jobThreads(jobs), source, output);
    } else {
        // answers gathered for a moment go out together; the first at once
        constexpr auto gather = std::chrono::milliseconds(20);
        auto flushed = std::chrono::steady_clock::now() - gather;
        TTask task;
        while (!interrupted() && source(task)) {
            if (!output.write(task()))
                break;
            if (const auto now = std::chrono::steady_clock::now(); now - flushed >= gather) {
                if (!out.flush())
                    break;
                flushed = now;
            }
        }
    }
    progress.clear();
    return output.status();
}

int runBatch(const std::vector<std::string> &arguments, int jobs, const TRowFormat &format, TLineWriter &out,
             TProgress &progress, const TAnswerOf &answer)
{
    if (const auto header = format.header())
        out.line(*header);
    // with several jobs the writer flushes whenever it would wait itself
    TLineWriter nothingToFlush(-1);
    TBatchInput input(arguments, jobs > 1 ? nothingToFlush : out);
    return runItems(jobs, [&](TTask &task) {
        TBatchItem item;
        if (!input.next(item))
            return false;
        if (item.board) {
            task = [board = *item.board, place = std::move(item.place), &format, &answer]() mutable {
                return TOutcome{TOutcome::okLine, format.row(place, answer(board))};
            };
        } else if (item.error.empty() || format.format() == fmText) {
            task = [message = std::move(item.message)] { return TOutcome{TOutcome::okMessage, message}; };
        } else {
            task = [row = format.errorRow(item.place, item.error), message = std::move(item.message)] {
                return TOutcome{TOutcome::okLine, row, message};
            };
        }
        return true;
    }, out, progress);
}

} // namespace sudoku::cli
