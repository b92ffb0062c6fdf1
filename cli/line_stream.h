// Line-by-line input and output for batches of puzzles, on plain file
// descriptors: constant memory whatever the length of the input, and output
// that reaches a pipe as soon as the tool would otherwise wait for input.
#pragma once

#include <cstddef>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

namespace sudoku::cli {

class TLineWriter;

// Lines end at LF, CR or CRLF; a UTF-8 byte order mark before the first line
// is passed over. A line is kept up to `longestLine` characters (a puzzle and
// a name); the rest of a longer line is skipped unread, and the line is
// marked too long.
class TLineReader {
public:
    static constexpr std::size_t longestLine = 1024;

    // `fd` stays open; the writer is flushed before every read that may wait
    TLineReader(int fd, TLineWriter &writer) : fd_(fd), writer_(writer) {}

    // the next line without its end; false at the end of the input
    bool next(std::string &line);
    // whether the line `next` gave was longer than `longestLine` (it then
    // holds only the start of it)
    bool tooLong() const { return tooLong_; }
    long lineNumber() const { return lineNumber_; }
    bool failed() const { return failed_; }
    // the system's error number of the read that failed
    int error() const { return error_; }

private:
    bool fill();
    void keep(std::string &line, const char *start, std::size_t length);

    int fd_;
    TLineWriter &writer_;
    std::string buffer_ = std::string(64 * 1024, '\0');
    std::size_t begin_ = 0, end_ = 0;
    long lineNumber_ = 0;
    bool afterCr_ = false; // the last line ended in CR: an LF now belongs to it
    bool tooLong_ = false;
    bool eof_ = false, failed_ = false;
    int error_ = 0;
};

// Output to a file descriptor, gathered and written in blocks of whole
// lines, so that output cut off by an interrupt ends with a line. The first
// write that fails (a full disk, a closed pipe with SIGPIPE ignored) is
// kept with its reason and everything after it is dropped, so that a loop
// stops as soon as its output cannot go anywhere. Text written piecewise
// goes through `stream()`.
class TLineWriter : private std::streambuf {
public:
    explicit TLineWriter(int fd) : fd_(fd) {}
    ~TLineWriter() override { flush(); }
    TLineWriter(const TLineWriter &) = delete;
    TLineWriter &operator=(const TLineWriter &) = delete;

    // false once the output has failed
    bool line(std::string_view text);
    bool flush();
    bool failed() const { return error_ != 0; }
    // the system's error number of the write that failed
    int error() const { return error_; }
    std::ostream &stream() { return stream_; }

private:
    static constexpr std::size_t flushSize = 16 * 1024;

    void append(std::string_view text);
    // writes the first `length` bytes of what is pending
    bool write(std::size_t length);
    int overflow(int ch) override;
    std::streamsize xsputn(const char *text, std::streamsize count) override;
    int sync() override { return flush() ? 0 : -1; }

    int fd_;
    std::string pending_;
    int error_ = 0;
    std::ostream stream_{this};
};

} // namespace sudoku::cli
