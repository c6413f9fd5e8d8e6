#pragma once

#include <optional>

#include "wire/Protocol.h"

// Cuts a byte stream into frames, however the stream was cut into receives.
class FrameSplitter {
public:
    void Append(ByteView received);
    // The next whole frame, with at least its head and trailer. Throws FrameError for one that is shorter or beyond the
    // size limit, after which the stream is of no more use. Call it until it gives nothing after every Append.
    std::optional<Bytes> Next();

private:
    Bytes leftover_;
};
