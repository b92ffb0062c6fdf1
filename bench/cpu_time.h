// Processor time (user and system) out of a resource-usage record.
#pragma once

#include <sys/resource.h>

namespace sudoku::bench {

inline double processorSeconds(const rusage &usage)
{
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

} // namespace sudoku::bench
