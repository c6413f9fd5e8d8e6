// How a fuzz input is cut up. It is a list of parcels, each of them
//
//     head (1 byte) | length (2 bytes, little-endian) | that many bytes
//
// A length beyond the input takes what is left of it. The head is the target's to read: who sends the bytes, and how
// long to wait before they come.
#pragma once

#include <cstdint>
#include <vector>

#include "wire/Protocol.h"

struct Parcel {
    std::uint8_t head = 0;
    ByteView bytes;
};

std::vector<Parcel> ParcelsOf(ByteView input);
