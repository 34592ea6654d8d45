/*
 * Stands in for the program's allocation functions and pthread_mutex_lock, adds to per-thread
 * counters while the calling thread is armed, and forwards to the C library. Allocations pass
 * through noted and frees through release; a countingScope only resets the counters and switches
 * the flag. The counters are thread-local, so they need no synchronisation and adding to them
 * cannot itself allocate or lock.
 */
#include "allocationCounter.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <dlfcn.h>
#include <malloc.h>
#include <new>
#include <pthread.h>

// glibc's own allocator entry points, which the replacements forward to.
extern "C"
{
void* __libc_malloc (std::size_t);
void* __libc_calloc (std::size_t, std::size_t);
void* __libc_realloc (void*, std::size_t);
void* __libc_memalign (std::size_t, std::size_t);
void __libc_free (void*);
}

namespace
{
// Both have constant initialisers, so they are usable in a malloc call that runs before the
// program's constructors.
thread_local bool armed = false;
thread_local allocationCounts threadCounts;

void* noted (void* block)
{
    // The result is not looked at, so a failed request counts too. A realloc counts as one
    // allocation and no free, even when the block moves.
    if (armed)
        ++threadCounts.allocations;
    return block;
}

void release (void* block) noexcept
{
    // Freeing null does nothing and is not counted.
    if (armed && block != nullptr)
        ++threadCounts.frees;
    __libc_free (block);
}

void* allocate (std::size_t size)
{
    // Goes to glibc's entry point and not to malloc, which is replaced below and would count the
    // request a second time. Zero bytes become one, because operator new must return a non-null
    // pointer even for size 0.
    if (void* block = noted (__libc_malloc (size == 0 ? 1 : size)))
        return block;
    throw std::bad_alloc();
}

void* allocateAligned (std::size_t size, std::align_val_t alignment)
{
    if (void* block = noted (__libc_memalign ((std::size_t) alignment, size == 0 ? 1 : size)))
        return block;
    throw std::bad_alloc();
}

using lockFunction = int (*) (pthread_mutex_t*);
std::atomic<lockFunction> realLock { nullptr };
}

countingScope::countingScope()
{
    // The counters belong to the thread and not to the scope, so scopes on one thread must not
    // overlap: an inner one would zero the outer one's counts and disarm it on leaving.
    threadCounts = {};
    armed = true;
}

countingScope::~countingScope() { armed = false; }

// Has to be called on the thread that built the scope, as it reads the caller's own counters.
allocationCounts countingScope::counts() const { return threadCounts; }

extern "C"
{
void* malloc (std::size_t size) noexcept { return noted (__libc_malloc (size)); }
void* calloc (std::size_t count, std::size_t size) noexcept { return noted (__libc_calloc (count, size)); }
void* realloc (void* block, std::size_t size) noexcept { return noted (__libc_realloc (block, size)); }
void free (void* block) noexcept { release (block); }
void* memalign (std::size_t alignment, std::size_t size) noexcept { return noted (__libc_memalign (alignment, size)); }
void* aligned_alloc (std::size_t alignment, std::size_t size) noexcept { return noted (__libc_memalign (alignment, size)); }

int posix_memalign (void** result, std::size_t alignment, std::size_t size) noexcept
{
    // Accepts powers of two no smaller than a pointer: 16 & 15 is 0 and passes, while 24 & 23 is
    // 16 and gives EINVAL. Errors are returned, and *result is left untouched.
    if (alignment < sizeof (void*) || (alignment & (alignment - 1)) != 0)
        return EINVAL;
    void* block = noted (__libc_memalign (alignment, size));
    if (block == nullptr)
        return ENOMEM;
    *result = block;
    return 0;
}

int pthread_mutex_lock (pthread_mutex_t* mutex)
{
    // The real function is looked up on first use. Threads that race here find the same address,
    // so storing it twice does no harm.
    auto lock = realLock.load();
    if (lock == nullptr)
    {
        lock = reinterpret_cast<lockFunction> (dlsym (RTLD_NEXT, "pthread_mutex_lock"));
        realLock = lock;
    }
    if (armed)
        ++threadCounts.mutexLocks;
    return lock (mutex);
}
}

void* operator new (std::size_t size) { return allocate (size); }
void* operator new[] (std::size_t size) { return allocate (size); }
void* operator new (std::size_t size, std::align_val_t alignment) { return allocateAligned (size, alignment); }
void* operator new[] (std::size_t size, std::align_val_t alignment) { return allocateAligned (size, alignment); }

// The nothrow forms skip allocate, whose exception would end the program in a noexcept function;
// failure returns null.
void* operator new (std::size_t size, const std::nothrow_t&) noexcept
{
    return noted (__libc_malloc (size == 0 ? 1 : size));
}

void* operator new[] (std::size_t size, const std::nothrow_t&) noexcept
{
    return noted (__libc_malloc (size == 0 ? 1 : size));
}

void* operator new (std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    return noted (__libc_memalign ((std::size_t) alignment, size == 0 ? 1 : size));
}

void* operator new[] (std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    return noted (__libc_memalign ((std::size_t) alignment, size == 0 ? 1 : size));
}

void operator delete (void* block) noexcept { release (block); }
void operator delete[] (void* block) noexcept { release (block); }
void operator delete (void* block, std::size_t) noexcept { release (block); }
void operator delete[] (void* block, std::size_t) noexcept { release (block); }
void operator delete (void* block, const std::nothrow_t&) noexcept { release (block); }
void operator delete[] (void* block, const std::nothrow_t&) noexcept { release (block); }
void operator delete (void* block, std::align_val_t) noexcept { release (block); }
void operator delete[] (void* block, std::align_val_t) noexcept { release (block); }
void operator delete (void* block, std::size_t, std::align_val_t) noexcept { release (block); }
void operator delete[] (void* block, std::size_t, std::align_val_t) noexcept { release (block); }
void operator delete (void* block, std::align_val_t, const std::nothrow_t&) noexcept { release (block); }
void operator delete[] (void* block, std::align_val_t, const std::nothrow_t&) noexcept { release (block); }
