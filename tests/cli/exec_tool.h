// Running the command-line tool as a program: the child becomes the tool,
// the parent reads what it writes.
#pragma once

#include <string>
#include <unistd.h>
#include <vector>

namespace sudoku::test {

[[noreturn]] inline void execTool(const std::vector<std::string> &args)
{
    std::vector<char *> argv{const_cast<char *>(SUDOKU_CLI)};
    for (const std::string &a : args)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(SUDOKU_CLI, argv.data());
    ::_exit(127);
}

// everything up to the end of `fd`
inline std::string readAll(int fd)
{
    std::string text;
    char block[4096];
    for (ssize_t n; (n = ::read(fd, block, sizeof block)) > 0;)
        text.append(block, std::size_t(n));
    return text;
}

} // namespace sudoku::test
