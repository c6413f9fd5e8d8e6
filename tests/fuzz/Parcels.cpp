/*
 * Walks the input head by head; the parcels are views into it, so it must outlive them. One or two
 * bytes left over are dropped.
 */
#include "fuzz/Parcels.h"

#include <algorithm>

namespace {
constexpr std::size_t kHeadSize = 3;
}  // namespace

std::vector<Parcel> ParcelsOf(ByteView input) {
    std::vector<Parcel> parcels;
    while (input.size() >= kHeadSize) {
        const std::size_t length = std::min<std::size_t>(input[1] | input[2] << 8, input.size() - kHeadSize);
        parcels.push_back({input[0], input.subspan(kHeadSize, length)});
        input = input.subspan(kHeadSize + length);
    }
    return parcels;
}
