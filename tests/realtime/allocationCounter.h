#pragma once

#include <cstdint>

// Counts the heap allocations, frees and mutex locks of one thread while a
// countingScope is alive on it. The counting replaces operator new and
// delete in all their forms, the malloc family and pthread_mutex_lock for
// the whole program; other threads and unarmed stretches pass straight
// through to the C library.
struct allocationCounts
{
    std::int64_t allocations = 0;
    std::int64_t frees = 0;
    std::int64_t mutexLocks = 0;
};

class countingScope
{
public:
    // Arms the calling thread with all counts at zero.
    countingScope();
    // Disarms it.
    ~countingScope();

    countingScope (const countingScope&) = delete;
    countingScope& operator= (const countingScope&) = delete;

    // What the thread did since construction.
    allocationCounts counts() const;
};
