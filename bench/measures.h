#pragma once

#include <time.h>

#include <algorithm>
#include <vector>

// What the benchmarks measure with.

// Milliseconds of processor time the calling thread has used (user and system): unlike the wall
// clock, it does not count the time other programs on a shared machine take from it.
inline double threadMilliseconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Milliseconds on the system's monotonic clock.
inline double monotonicMilliseconds()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}
