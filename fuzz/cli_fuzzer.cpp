// libFuzzer target: what the command-line tool reads from outside: its
// arguments, and batches of puzzle lines read through the line reader and
// the collection reader.
#include "cli/arguments.h"
#include "cli/batch_format.h"
#include "cli/line_stream.h"
#include "cli/parallel_batch.h"
#include "game/puzzle_collection.h"
#include "game/puzzle_text.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

using namespace sudoku;

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

// the pieces of text between the separators, the last one too
std::vector<std::string> split(const std::string &text, char separator)
{
    std::vector<std::string> pieces(1);
    for (const char ch : text) {
        if (ch == separator)
            pieces.emplace_back();
        else
            pieces.back() += ch;
    }
    return pieces;
}

void arguments(const std::string &text)
{
    const std::vector<std::string> words = split(text, '\0');
    try {
        using namespace cli::options;
        const cli::TArguments args = cli::parseArguments(words, {marks, givens, count, seed, jobs, format, quiet});
        args.expect(1);
        require(args.positional.size() == 1);
        for (const std::string &flag : args.flags)
            require(flag == marks.name || flag == givens.name || flag == quiet.name);
        const long n = args.number("--count", 1, 1);
        require(n >= 1);
        const int jobs = cli::jobsArgument(args);
        require(jobs >= 1 && jobs <= cli::mostJobs);
        const cli::TFormat chosen = cli::formatArgument(args);
        require(chosen <= cli::fmJson);
    } catch (const cli::TUsageError &error) {
        require(!error.message.empty());
    }
}

// The lines of a text as the reader must give them back: ended by LF, CR
// or CRLF, a byte order mark at the start passed over.
std::vector<std::string> linesOf(std::string text)
{
    if (text.starts_with("\xEF\xBB\xBF"))
        text.erase(0, 3);
    std::vector<std::string> lines;
    std::string current;
    bool open = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch != '\n' && ch != '\r') {
            current += ch;
            open = true;
            continue;
        }
        if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        lines.push_back(std::move(current));
        current.clear();
        open = false;
    }
    if (open)
        lines.push_back(std::move(current));
    return lines;
}

// The reader must give back exactly the lines of the input, a line longer
// than it keeps marked too long.
void lines(const std::string &text)
{
    const int fd = memfd_create("batch", 0);
    if (fd < 0)
        return;
    require(write(fd, text.data(), text.size()) == ssize_t(text.size()));
    lseek(fd, 0, SEEK_SET);
    const std::vector<std::string> expected = linesOf(text);

    cli::TLineWriter out(-1); // nothing is written here
    cli::TLineReader in(fd, out);
    std::string line;
    std::size_t i = 0;
    TBoard board;
    TCollectionReader collection;
    while (in.next(line)) {
        require(i < expected.size());
        const bool tooLong = expected[i].size() > cli::TLineReader::longestLine;
        require(in.tooLong() == tooLong);
        require(line == (tooLong ? expected[i].substr(0, cli::TLineReader::longestLine) : expected[i]));
        ++i;
        if (parsePuzzleLine(line, board) == lkPuzzle)
            require(puzzleText(board, true) == puzzleText(*parsePuzzleText(line.substr(0, 81))));
        // the collection reader gives each puzzle's givens and a reason for
        // everything else, within the line's length
        std::vector<TCollectionEntry> entries;
        collection.addLine(line, in.tooLong(), entries);
        for (const TCollectionEntry &entry : entries) {
            require(entry.board.has_value() != !entry.error.empty());
            require(entry.line >= 1 && entry.line <= in.lineNumber());
            require(entry.text.size() <= TCollectionReader::longestLine);
            if (entry.board)
                require(parsePuzzleText(entry.text) == entry.board);
        }
    }
    require(i == expected.size());
    close(fd);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    arguments(text);
    lines(text);
    return 0;
}
