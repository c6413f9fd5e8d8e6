#pragma once

#include <array>
#include <deque>
#include <mutex>

#include "foundation/util/SingleInstance.h"
#include "wire/Protocol.h"

// The pool of send and receive buffers. It only grows. Safe from any thread.
class IOBuffer : public Singleton<IOBuffer> {
public:
    using Buffer = std::array<std::uint8_t, SocketInfo::MaxSizeOfPacket>;

    // Holds a buffer until it goes out of scope.
    struct Lease {
        Lease() = default;
        ~Lease() { Enqueue(buffer); }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;

        Buffer& buffer = Dequeue();
    };

    // Filled with zeros, and the taker's until it is given back.
    static Buffer& Dequeue();
    static void Enqueue(Buffer& buffer);

private:
    friend class Singleton<IOBuffer>;
    IOBuffer() { AddIOBuffer(SocketInfo::MaxIOBufferCount); }

    void AddIOBuffer(int count);

    std::mutex lock_;
    std::deque<Buffer> storage_;
    std::deque<Buffer*> free_;
};
