/*
 * Steps a 64-bit state and shapes the result into ranges and points. The numbers depend only on
 * the seed and on the order and count of draws, so an added draw shifts all later ones.
 */
#include "engine/core/Random.h"

namespace engine {

Random& Random::Rules() {
    static Random rules(0);
    return rules;
}

Random& Random::Looks() {
    static Random looks(0);
    return looks;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, since a range from -2000000000 to 2000000000 has a size that overflows int.
    const auto count = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float Random::Range(float min, float max) {
    constexpr int kFloatBits = 24;
    // A float holds 24 bits exactly, so unit never rounds up to 1.
    const float unit = static_cast<float>(Next() >> (64 - kFloatBits)) / (1 << kFloatBits);
    return min + (max - min) * unit;
}

Vector3 Random::InsideUnitSphere() {
    // Points in the cube's corners are thrown away, which keeps the rest evenly spread but makes
    // the number of draws vary.
    while (true) {
        const Vector3 point{Range(-1.0F, 1.0F), Range(-1.0F, 1.0F), Range(-1.0F, 1.0F)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

// The SplitMix64 generator.
std::uint64_t Random::Next() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

}  // namespace engine
