// The test programs that link fsync_spy.cpp call its fsync in place of the
// C library's: it counts the folders synced, and fails as a full disk does
// while `full` is set.
#pragma once

#include <atomic>

namespace sudoku::test {

struct TFsyncSpy {
    std::atomic<int> folders{0};
    std::atomic<bool> full{false};
};

TFsyncSpy &fsyncSpy();

} // namespace sudoku::test
