#include "tests/io/fsync_spy.h"

#include <cerrno>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace sudoku::test {

TFsyncSpy &fsyncSpy()
{
    static TFsyncSpy spy;
    return spy;
}

} // namespace sudoku::test

// the linker takes this definition before the C library's
extern "C" int fsync(int fd)
{
    sudoku::test::TFsyncSpy &spy = sudoku::test::fsyncSpy();
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ++spy.folders;
    } else if (spy.full) {
        errno = ENOSPC;
        return -1;
    }
    return int(::syscall(SYS_fsync, fd));
}
