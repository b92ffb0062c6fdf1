// Processor time (user and system) out of a resource-usage record, and the
// calling thread's own.
#pragma once

#include <sys/resource.h>

#include <ctime>

namespace sudoku::bench {

inline double processorSeconds(const rusage &usage)
{
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// the calling thread's processor time, in milliseconds
inline double threadMilliseconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

} // namespace sudoku::bench
