// One sound on its way to the speakers. Not for game code.
#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <span>
#include <string>

namespace engine {

class VorbisStream;

// The main thread sets the two atomics; everything else belongs to the thread that mixes.
struct Voice {
    static constexpr int kSampleRate = 44100;

    // Throws ContentError for anything but Ogg Vorbis.
    static float SecondsOf(const std::shared_ptr<const std::string>& encoded);

    Voice(std::shared_ptr<const std::string> encoded, float startVolume, bool loops);
    ~Voice();

    // Adds to interleaved stereo samples. False when the voice has ended.
    bool MixInto(std::span<float> samples);

    std::atomic<float> volume;
    std::atomic<bool> stopped = false;

private:
    using StereoSample = std::array<float, 2>;

    std::unique_ptr<VorbisStream> stream_;
    bool loops_;
    float gain_;
    StereoSample previous_{};
    StereoSample next_{};
    // From previous_ at 0 to next_ at 1.
    double position_ = 1;
};

}  // namespace engine
