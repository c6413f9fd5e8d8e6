#pragma once

#include <cstddef>

// What has passed over the present connection. All zero while there is none.
struct Traffic {
    // Tells one connection from the next.
    int localPort = 0;
    std::size_t bytesSent = 0;
    // Counted once the frames in them are in the wait queue.
    std::size_t bytesReceived = 0;
};
