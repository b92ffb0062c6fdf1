// sudoku-melvane-read: the tool's read command, started by
// "sudoku-melvane-cli read" (see cli/read_launcher.h).
#include "cli/read_command.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char **argv)
{
    std::ios::sync_with_stdio(false);
    return sudoku::cli::readCommand(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
