/*
 * Lends fixed-size buffers from a free list and takes them back zeroed; the deque that stores them
 * keeps their addresses valid as it grows.
 */
#include "network/IOBuffer.h"

#include <algorithm>

#include "wire/ExClass.h"

IOBuffer::Buffer& IOBuffer::Dequeue() {
    constexpr int kGrowth = 6;
    IOBuffer& pool = Instance();
    const std::lock_guard guard(pool.lock_);
    if (pool.free_.empty()) pool.AddIOBuffer(kGrowth);
    Buffer& buffer = *pool.free_.front();
    pool.free_.pop_front();
    return buffer;
}

void IOBuffer::Enqueue(Buffer& buffer) {
    IOBuffer& pool = Instance();
    const std::lock_guard guard(pool.lock_);
    ExClass::Clear(buffer);
    // A buffer listed twice would be lent to two takers at once.
    if (std::ranges::find(pool.free_, &buffer) == pool.free_.end()) pool.free_.push_back(&buffer);
}

void IOBuffer::AddIOBuffer(int count) {
    for (int i = 0; i < count; ++i) free_.push_back(&storage_.emplace_back());
}
