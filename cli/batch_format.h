// The rows of a batch's output: the text lines the tool has always printed,
// or CSV with a header row, or JSON Lines, each row with the puzzle it
// answers and where that came from. A bad input line gets a row of its own
// with the error, so the rows line up with the input.
#pragma once

#include "cli/arguments.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sudoku::cli {

enum TFormat : std::uint8_t { fmText, fmCsv, fmJson };

// --format text|csv|json (text when absent)
TFormat formatArgument(const TArguments &args);

// One answer: its text line, and the same as named fields
struct TAnswer {
    std::string text;
    nlohmann::ordered_json fields;
};

// Where a puzzle came from: the file ("-" for standard input, "" for an
// argument) and its line (0 for none), and the puzzle's givens as one line.
struct TPlace {
    std::string file;
    long line = 0;
    std::string puzzle;
};

class TRowFormat {
public:
    // `fields`: the names of the answer's fields, in the order of the
    // columns; `withPlace`: the file and line come first
    TRowFormat(TFormat format, std::vector<std::string> fields, bool withPlace = true);

    TFormat format() const { return format_; }
    // the CSV header row
    std::optional<std::string> header() const;
    std::string row(const TPlace &place, const TAnswer &answer) const;
    std::string errorRow(const TPlace &place, const std::string &error) const;

private:
    nlohmann::ordered_json placeFields(const TPlace &place) const;
    std::string csvRow(const nlohmann::ordered_json &object) const;

    TFormat format_;
    std::vector<std::string> columns_;
};

} // namespace sudoku::cli
