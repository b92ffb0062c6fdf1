// Line-by-line input and output for batches of puzzles, on plain file
// descriptors: constant memory whatever the length of the input, and output
// that reaches a pipe as soon as the tool would otherwise wait for input.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace sudoku::cli {

class TLineWriter;

class TLineReader {
public:
    // `fd` stays open; the writer is flushed before every read that may wait
    TLineReader(int fd, TLineWriter &writer) : fd_(fd), writer_(writer) {}

    // the next line without its end; false at the end of the input
    bool next(std::string &line);
    long lineNumber() const { return lineNumber_; }
    bool failed() const { return failed_; }

private:
    bool fill();

    int fd_;
    TLineWriter &writer_;
    std::string buffer_ = std::string(64 * 1024, '\0');
    std::size_t begin_ = 0, end_ = 0;
    long lineNumber_ = 0;
    bool eof_ = false, failed_ = false;
};

class TLineWriter {
public:
    explicit TLineWriter(int fd) : fd_(fd) {}
    ~TLineWriter() { flush(); }
    TLineWriter(const TLineWriter &) = delete;
    TLineWriter &operator=(const TLineWriter &) = delete;

    void line(std::string_view text);
    void flush();
    bool failed() const { return failed_; }

private:
    static constexpr int flushLines = 256;

    int fd_;
    std::string pending_;
    int lines_ = 0;
    bool failed_ = false;
};

} // namespace sudoku::cli
