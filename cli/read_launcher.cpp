#include "cli/read_launcher.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <unistd.h>
#include <vector>

namespace sudoku::cli {

int runReadProgram(int argc, char **argv)
{
    // beside the tool in the build tree, in libexec when installed
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path folder = self.parent_path();
    const std::filesystem::path places[] = {folder / "sudoku-melvane-read",
                                            folder / "../libexec/sudoku-melvane/sudoku-melvane-read"};
    std::vector<char *> args{const_cast<char *>("sudoku-melvane-read")};
    args.insert(args.end(), argv + 2, argv + argc);
    args.push_back(nullptr);
    int reason = ENOENT;
    if (!error)
        for (const std::filesystem::path &program : places) {
            ::execv(program.c_str(), args.data());
            if (errno != ENOENT)
                reason = errno;
        }
    std::cerr << "sudoku-melvane-cli: cannot start sudoku-melvane-read: " << std::strerror(reason) << std::endl;
    return 2;
}

} // namespace sudoku::cli
