// LargeArray: the allocator of the long arrays a report holds (a year's lines and their texts).
// An array of a megabyte or more is mapped on its own, in 2 MB pages where the system offers
// them, and unmapped when freed: a closed report gives its memory back to the system at once,
// and the next one takes it again at one page fault per 2 MB instead of one per 4 KB (on a
// virtual machine a fault can cost tens of microseconds, more than reading the row it holds).
// Smaller arrays come from the heap as usual.
//
// Usage:
//     db::LargeArray<Line> lines;   // a std::vector
#pragma once

#include <cstddef>
#include <vector>

namespace kevra::db {

namespace large {
void *allocate(std::size_t bytes);
void deallocate(void *p, std::size_t bytes) noexcept;
} // namespace large

template <typename T> struct LargeAllocator {
    using value_type = T;
    static_assert(alignof(T) <= alignof(std::max_align_t), "the heap's alignment is the most either path gives");
    LargeAllocator() noexcept = default;
    template <typename U> LargeAllocator(const LargeAllocator<U> &) noexcept {}
    T *allocate(std::size_t n) { return static_cast<T *>(large::allocate(n * sizeof(T))); }
    void deallocate(T *p, std::size_t n) noexcept { large::deallocate(p, n * sizeof(T)); }
    template <typename U> bool operator==(const LargeAllocator<U> &) const noexcept { return true; }
};

template <typename T> using LargeArray = std::vector<T, LargeAllocator<T>>;

// A byte left as it is when an array of them grows: the room a text buffer makes for its texts
// is not written (and so takes no memory) until a text is copied into it.
struct RawByte {
    char c;
    RawByte() noexcept {} // leaves c unwritten
};

} // namespace kevra::db
