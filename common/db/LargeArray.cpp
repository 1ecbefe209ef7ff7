#include "common/db/LargeArray.h"

#include <cstdint>
#include <cstdlib>
#include <new>
#include <sys/mman.h>

namespace kevra::db::large {

namespace {
constexpr std::size_t kHugePage = std::size_t(2) << 20;
constexpr std::size_t kMappedFrom = std::size_t(1) << 20;

std::size_t mappedSize(std::size_t bytes)
{
    return (bytes + kHugePage - 1) & ~(kHugePage - 1);
}
} // namespace

void *allocate(std::size_t bytes)
{
    if (bytes < kMappedFrom) {
        if (void *p = std::malloc(bytes ? bytes : 1))
            return p;
        throw std::bad_alloc();
    }
    // One huge page more than needed, so the array can start on a 2 MB boundary; the margin
    // is given back at once.
    const std::size_t size = mappedSize(bytes);
    void *mapped = mmap(nullptr, size + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        throw std::bad_alloc();
    char *raw = static_cast<char *>(mapped);
    char *start = reinterpret_cast<char *>((reinterpret_cast<std::uintptr_t>(raw) + kHugePage - 1) & ~(kHugePage - 1));
    if (start > raw)
        munmap(raw, std::size_t(start - raw));
    char *end = start + size, *rawEnd = raw + size + kHugePage;
    if (rawEnd > end)
        munmap(end, std::size_t(rawEnd - end));
    // Only advice: without 2 MB pages the array is mapped in small ones.
    madvise(start, size, MADV_HUGEPAGE);
    return start;
}

void deallocate(void *p, std::size_t bytes) noexcept
{
    if (!p)
        return;
    if (bytes < kMappedFrom)
        std::free(p);
    else
        munmap(p, mappedSize(bytes));
}

} // namespace kevra::db::large
