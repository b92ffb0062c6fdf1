// Batches: one puzzle per line from standard input or a file of puzzle
// lines, one answer line per puzzle, streamed.
#pragma once

#include "cli/line_stream.h"
#include "game/board.h"

#include <functional>
#include <string>

namespace sudoku::cli {

// Calls `answer` for each puzzle line of `source` ("-" for standard input)
// and writes what it returns to `out`. A line that is not a puzzle gets a
// message on standard error and the batch goes on; it stops when the output
// fails. With more than one job the answers are worked out side by side and
// written in the order of the lines. The exit status: 0, or 2 when a line
// was bad or the input could not be read.
int runBatch(const std::string &source, int jobs, TLineWriter &out,
             const std::function<std::string(TBoard &)> &answer);

// "-", or a file that is not a puzzle file
bool isBatchSource(const std::string &argument);

} // namespace sudoku::cli
