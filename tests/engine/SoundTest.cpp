/*
 * Plays a real clip in two ways: through an AudioSource, whose playing time is counted in engine
 * frames, and through a Voice, which is mixed by hand into a buffer so that its loudness can be
 * measured.
 */
#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Voice.h"
#include "engine/content/Content.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using SoundTest = EngineTest;

constexpr const char* kSound = "sounds/interface/reward.ogg";

// The loudest sample of the next stretch, or nothing once the voice has ended.
std::optional<float> Peak(Voice& voice, float seconds) {
    // Two samples per moment, one for each channel, starting from silence.
    std::vector<float> samples(2 * static_cast<std::size_t>(seconds * Voice::kSampleRate));
    if (!voice.MixInto(samples)) return std::nullopt;
    return *std::max_element(samples.begin(), samples.end());
}

TEST_F(SoundTest, ASourcePlaysForItsClipsLengthWithNoDevice) {
    const Ref<AudioSource> source = SceneObject::Create("Speaker")->Add<AudioSource>();
    const Ref<AudioClip> clip = Content::Load<AudioClip>(kSound);
    source->PlayOneShot(clip);
    Step(static_cast<int>(Time::FramesFor(clip->Seconds())) - 1);
    EXPECT_TRUE(source->IsPlaying());
    Step();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(SoundTest, AVoiceEndsUnlessItLoopsAndFollowsItsVolume) {
    const Ref<AudioClip> clip = Content::Load<AudioClip>(kSound);
    Voice once(clip->Encoded(), 1, false);
    // Stops 0.01 seconds short of the end, so the next 0.02 seconds run past it and yield nothing.
    const float loud = Peak(once, clip->Seconds() - 0.01F).value();
    EXPECT_GT(loud, 0.05);
    EXPECT_FALSE(Peak(once, 0.02F));

    Voice looping(clip->Encoded(), 1, true);
    looping.volume = 0.5F;
    // The first pass is thrown away, so the peak is measured after the voice has wrapped around.
    Peak(looping, clip->Seconds());
    EXPECT_NEAR(Peak(looping, clip->Seconds()).value(), loud / 2, 0.02);
    looping.stopped = true;
    EXPECT_FALSE(Peak(looping, 0.02F));
}

}  // namespace
