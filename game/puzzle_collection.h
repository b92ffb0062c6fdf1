// Collections of puzzles in the text formats players exchange: one puzzle
// of 81 characters a line (.txt, .sdm), nine-line grids with or without box
// separators (.ss, text .sdk), and the XML export of phone apps
// (.opensudoku). One reader for the tool and the window alike; every
// refusal says on which line and why.
#pragma once

#include "game/board.h"
#include "game/puzzle_format.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sudoku {

// One puzzle of a collection, or one place that holds no puzzle.
struct TCollectionEntry {
    long line = 0;               // where it starts, from 1 (0: the file as a whole)
    std::optional<TBoard> board; // the givens, options worked out; absent when refused
    std::string error;           // why there is no puzzle: "not a puzzle (...)"
    std::string text;            // what was read: the givens as one line, or the refused line
};

// Reads a collection one line at a time, in constant memory, so that the
// tool can stream standard input through it. The lines come without their
// ends; a line longer than `longestLine` comes cut, marked too long.
class TCollectionReader {
public:
    static constexpr std::size_t longestLine = 1024;

    // the entries that `line` completes are added to `entries`
    void addLine(std::string_view line, bool tooLong, std::vector<TCollectionEntry> &entries);
    // the end of the input: a grid not yet complete is refused, and so is
    // an XML file without a puzzle
    void finish(std::vector<TCollectionEntry> &entries);

private:
    void addXmlLine(std::string_view line, std::vector<TCollectionEntry> &entries);
    void cutGrid(std::vector<TCollectionEntry> &entries);

    long lineNumber_ = 0;
    bool xml_ = false, xmlPuzzle_ = false;
    bool otherSection_ = false; // in a section that holds no puzzle ([State], ...)
    std::string gridCells_;     // the rows of a grid read so far
    int gridRows_ = 0;
    long gridStart_ = 0;
};

// Whether a file's bytes are the 162-byte puzzle file: the size and a
// digit byte of at most 9 in every entry. A .sdk file that is not is read
// as text.
bool isPuzzleRecordFile(std::string_view bytes, std::uint64_t fileSize);

// The entries of a whole text collection.
std::vector<TCollectionEntry> readCollectionText(std::string_view text);

// The largest collection file read whole (the window's).
inline constexpr std::size_t largestCollection = 16 * 1024 * 1024;

// The puzzles of a file: the 162-byte record when it is one, else the text
// formats. A file too large or unreadable gives its status and no entries;
// a binary file that is no puzzle record gives one refused entry at line 0.
TFileStatus loadPuzzleCollection(const std::string &path, std::vector<TCollectionEntry> &entries);

} // namespace sudoku
