// Seedable randomness that gives the same numbers on every platform. Whatever can change the course of a game draws
// from Rules(); particles, shakes and tips draw from Looks(), so that drawing more or less never changes a match.
#pragma once

#include <cstdint>
#include <iterator>

#include "engine/core/Math.h"

namespace engine {

class Random {
public:
    static Random& Rules();
    static Random& Looks();

    explicit Random(std::uint64_t seed) : state_(seed) {}

    // From min up to but not including max; min when the range is empty.
    int Range(int min, int max);
    float Range(float min, float max);
    float Value() { return Range(0.0F, 1.0F); }
    Vector3 InsideUnitSphere();

    template <class List>
    const auto& Pick(const List& list) {
        return list.at(Range(0, static_cast<int>(std::size(list))));
    }

private:
    std::uint64_t Next();

    std::uint64_t state_;
};

}  // namespace engine
