#include "cli/line_stream.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace sudoku::cli {

bool TLineReader::next(std::string &line)
{
    line.clear();
    for (;;) {
        const char *start = buffer_.data() + begin_;
        if (const void *end = std::memchr(start, '\n', end_ - begin_)) {
            const std::size_t length = std::size_t(static_cast<const char *>(end) - start);
            line.append(start, length);
            begin_ += length + 1;
            break;
        }
        line.append(start, end_ - begin_);
        begin_ = end_ = 0;
        if (!fill()) {
            if (line.empty())
                return false;
            break; // a last line without its end
        }
    }
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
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
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            failed_ = n < 0;
            eof_ = true;
            return false;
        }
        end_ = std::size_t(n);
        return true;
    }
}

void TLineWriter::line(std::string_view text)
{
    pending_.append(text);
    pending_ += '\n';
    if (++lines_ >= flushLines)
        flush();
}

void TLineWriter::flush()
{
    lines_ = 0;
    std::size_t done = 0;
    while (done < pending_.size() && !failed_) {
        const ssize_t n = ::write(fd_, pending_.data() + done, pending_.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            failed_ = true;
        else
            done += std::size_t(n);
    }
    pending_.clear();
}

} // namespace sudoku::cli
