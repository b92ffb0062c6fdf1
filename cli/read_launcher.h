// The read command runs in a program of its own, sudoku-melvane-read: the
// picture libraries it loads would make every other command of the tool
// start slower and take more memory.
#pragma once

namespace sudoku::cli {

// Runs sudoku-melvane-read with argv[2...] in place of this process; returns
// (exit status 2, after a message) only when it cannot be started.
int runReadProgram(int argc, char **argv);

} // namespace sudoku::cli
