#include "cli/line_stream.h"

#include "cli/interrupt.h"

#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace sudoku::cli {

namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

const char *lineEnd(const char *start, const char *end)
{
    return std::find_if(start, end, [](char ch) { return ch == '\n' || ch == '\r'; });
}

} // namespace

// Keeps no more of a line than a puzzle line can need: a line without end
// (a stream of zero bytes, say) costs no memory.
void TLineReader::keep(std::string &line, const char *start, std::size_t length)
{
    // room for the byte order mark and one character more than allowed
    const std::size_t room = longestLine + byteOrderMark.size() + 1;
    if (line.size() < room)
        line.append(start, std::min(length, room - line.size()));
}

bool TLineReader::next(std::string &line)
{
    line.clear();
    for (;;) {
        if (afterCr_ && begin_ < end_) {
            afterCr_ = false;
            if (buffer_[begin_] == '\n')
                ++begin_;
            continue;
        }
        const char *start = buffer_.data() + begin_;
        const char *end = lineEnd(start, buffer_.data() + end_);
        if (end != buffer_.data() + end_) {
            keep(line, start, std::size_t(end - start));
            afterCr_ = *end == '\r';
            begin_ += std::size_t(end - start) + 1;
            break;
        }
        keep(line, start, std::size_t(end - start));
        begin_ = end_ = 0;
        if (!fill()) {
            // a byte order mark alone is no line
            if (line.empty() || (lineNumber_ == 0 && line == byteOrderMark))
                return false;
            break; // a last line without its end
        }
    }
    if (lineNumber_ == 0 && line.starts_with(byteOrderMark))
        line.erase(0, byteOrderMark.size());
    tooLong_ = line.size() > longestLine;
    if (tooLong_)
        line.resize(longestLine);
    ++lineNumber_;
    return true;
}

bool TLineReader::fill()
{
    if (eof_)
        return false;
    // whatever was worked out so far goes out before the read can wait
    writer_.flush();
    for (;;) {
        const ssize_t n = ::read(fd_, buffer_.data(), buffer_.size());
        // an interrupt ends the input as its end would
        if (n < 0 && errno == EINTR && !interrupted())
            continue;
        if (n <= 0) {
            failed_ = n < 0 && errno != EINTR;
            error_ = failed_ ? errno : 0;
            eof_ = true;
            return false;
        }
        end_ = std::size_t(n);
        return true;
    }
}

void TLineWriter::append(std::string_view text)
{
    if (failed())
        return; // nothing more goes anywhere
    pending_.append(text);
    if (pending_.size() >= flushSize)
        write(pending_.rfind('\n') + 1); // whole lines only: the rest waits for its end
}

bool TLineWriter::line(std::string_view text)
{
    if (failed())
        return false;
    // the line and its end go into the block together, so that a block
    // never ends inside a line
    pending_.append(text);
    pending_ += '\n';
    if (pending_.size() >= flushSize)
        write(pending_.size());
    return !failed();
}

int TLineWriter::overflow(int ch)
{
    if (ch != traits_type::eof()) {
        const char c = char(ch);
        append(std::string_view(&c, 1));
    }
    return failed() ? traits_type::eof() : traits_type::not_eof(ch);
}

std::streamsize TLineWriter::xsputn(const char *text, std::streamsize count)
{
    append(std::string_view(text, std::size_t(count)));
    return failed() ? 0 : count;
}

bool TLineWriter::flush()
{
    return write(pending_.size());
}

bool TLineWriter::write(std::size_t length)
{
    std::size_t done = 0;
    while (done < length && !failed()) {
        // an interrupt does not cut a block short: the rest follows
        const ssize_t n = ::write(fd_, pending_.data() + done, length - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            error_ = errno;
        else if (n == 0)
            error_ = ENOSPC;
        else
            done += std::size_t(n);
    }
    pending_.erase(0, failed() ? pending_.size() : length);
    return !failed();
}

} // namespace sudoku::cli
