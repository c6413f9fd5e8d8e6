// Decodes every sound that the game ships, as the mixer does, and holds each to the levels that the art scripts aim at:
// heard, never at full scale, no click where it starts, stops or loops, and within the band of loudness that all share.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Voice.h"
#include "engine/content/Content.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using SoundLevelsTest = EngineTest;

using Samples = std::vector<std::array<float, 2>>;

// Music and ambience loop, all but the tunes of a match's end.
bool Loops(const std::string& address) {
    static const std::set<std::string> kOnce{"sounds/music/win.ogg", "sounds/music/defeat.ogg"};
    return (address.starts_with("sounds/music/") || address.starts_with("sounds/ambience/")) &&
           !kOnce.contains(address);
}

Samples Decode(const AudioClip& clip) {
    Voice voice(clip.Encoded(), 1, false);
    Samples samples;
    std::array<float, 2> sample{};
    while (voice.MixInto(sample)) {
        samples.push_back(sample);
        sample = {};
    }
    // A voice starts from the silence before the first sample.
    if (!samples.empty()) samples.erase(samples.begin());
    return samples;
}

float Magnitude(const std::array<float, 2>& sample) {
    return std::max(std::abs(sample[0]), std::abs(sample[1]));
}

float Decibels(double amplitude) {
    return static_cast<float>(20 * std::log10(std::max(amplitude, 1e-9)));
}

struct Measure {
    float seconds = 0;
    float peakDb = 0;
    float rmsDb = 0;
    // Of the loudest 150 ms, which is what a player hears as the sound's level.
    float loudestDb = 0;
    // The most samples in a row at 99 % of full scale or more.
    int longestFullRun = 0;
    // How far the last sample is from silence, or for a loop from the first one, against the largest step that the
    // sound takes anywhere near its ends.
    float edge = 0;
    float edgeAllowed = 0;
};

Measure Analyse(const Samples& samples, bool loops) {
    Measure measure;
    measure.seconds = static_cast<float>(samples.size()) / Voice::kSampleRate;
    double peak = 0;
    double power = 0;
    int run = 0;
    std::vector<double> frames(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float magnitude = Magnitude(samples[i]);
        peak = std::max<double>(peak, magnitude);
        run = magnitude >= 0.99F ? run + 1 : 0;
        measure.longestFullRun = std::max(measure.longestFullRun, run);
        frames[i] = (samples[i][0] * samples[i][0] + samples[i][1] * samples[i][1]) / 2.0;
        power += frames[i];
    }
    measure.peakDb = Decibels(peak);
    measure.rmsDb = Decibels(std::sqrt(power / static_cast<double>(std::max<std::size_t>(samples.size(), 1))));

    const std::size_t window = std::min<std::size_t>(samples.size(), Voice::kSampleRate * 15 / 100);
    double sum = 0;
    double loudest = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        sum += frames[i] - (i >= window ? frames[i - window] : 0);
        if (i + 1 >= window) loudest = std::max(loudest, sum / static_cast<double>(window));
    }
    measure.loudestDb = Decibels(std::sqrt(loudest));

    if (samples.size() < 2) return measure;
    const std::array<float, 2>& first = samples.front();
    const std::array<float, 2>& last = samples.back();
    if (loops) {
        measure.edge = std::max(std::abs(first[0] - last[0]), std::abs(first[1] - last[1]));
        constexpr std::size_t kNear = 256;
        for (std::size_t i = 1; i < std::min(kNear, samples.size()); ++i) {
            for (const std::size_t at : {i, samples.size() - i}) {
                for (std::size_t side = 0; side < 2; ++side) {
                    measure.edgeAllowed =
                        std::max(measure.edgeAllowed, std::abs(samples[at][side] - samples[at - 1][side]));
                }
            }
        }
    } else {
        measure.edge = std::max(Magnitude(first), Magnitude(last));
        measure.edgeAllowed = 0.01F;
    }
    return measure;
}

TEST_F(SoundLevelsTest, EverySoundIsHeardAndNoneClipsClicksOrShouts) {
    const std::vector<std::string> addresses = Content::AddressesUnder("sounds/");
    ASSERT_GT(addresses.size(), 100U);
    std::printf("%-40s %8s %8s %8s %8s %6s %7s\n", "sound", "seconds", "peak dB", "rms dB", "loud dB", "full", "edge");
    for (const std::string& address : addresses) {
        const bool loops = Loops(address);
        const Measure m = Analyse(Decode(*Content::Load<AudioClip>(address)), loops);
        std::printf("%-40s %8.2f %8.1f %8.1f %8.1f %6d %7.4f\n", address.c_str(), m.seconds, m.peakDb, m.rmsDb,
                    m.loudestDb, m.longestFullRun, m.edge);
        SCOPED_TRACE(address);
        EXPECT_GT(m.seconds, 0.04F);
        EXPECT_LT(m.peakDb, -0.5F) << "clips";
        EXPECT_LT(m.longestFullRun, 2) << "sits at full scale";
        EXPECT_GT(m.loudestDb, -32.0F) << "is too quiet to hear beside the rest";
        EXPECT_LT(m.loudestDb, -8.0F) << "is louder than the rest";
        EXPECT_LE(m.edge, std::max(m.edgeAllowed, 0.01F)) << (loops ? "jumps where it loops" : "clicks at its ends");
        if (loops) {
            EXPECT_GE(m.seconds, address.starts_with("sounds/music/") ? 30.0F : 20.0F) << "repeats too soon";
        }
    }
}

}  // namespace
