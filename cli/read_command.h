// The tool's "read" command: the givens of puzzles in pictures, one line
// per picture in the order given.
#pragma once

#include <iostream>
#include <ostream>
#include <string>
#include <vector>

namespace sudoku::vision {
struct TReading;
}

namespace sudoku::cli {

extern const char *const readHelp;

// Reads the pictures on `jobs` threads; prints each reading as an
// 81-character line on `out`, or a line naming the picture and the reason
// on `err`. Exit status: 2 when a picture could not be decoded, else 1 when
// one held no puzzle that could be read, else 0. `details`: a JSON line per
// picture on `out` in place of the line, the reason included. The picture
// "-" is `in`'s bytes.
int runRead(const std::vector<std::string> &pictures, int jobs, std::ostream &out, std::ostream &err,
            bool details = false, std::istream &in = std::cin);

// One picture's reading as one JSON line (io/picture_words.h), as the
// window reads it back.
std::string detailsLine(const std::string &picture, const vision::TReading &reading);

// The words after "read": PICTURE... [--jobs N] [--details] [--help].
int readCommand(const std::vector<std::string> &words, std::ostream &out, std::ostream &err);

} // namespace sudoku::cli
