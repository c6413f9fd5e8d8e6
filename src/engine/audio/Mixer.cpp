/*
 * Owns the SDL audio device and the list of voices it plays. Add puts a voice on the list; SDL
 * calls Fill on a thread of its own, where each voice mixes itself in and is dropped once it
 * reports its end. The mutex keeps Add and Fill from touching the list at once. Without a device,
 * SetPaused and Close do nothing.
 */
#include "engine/audio/Mixer.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <vector>

#include "engine/audio/Voice.h"
#include "engine/core/Log.h"

namespace engine::Mixer {
namespace {

constexpr int kBufferSamples = 1024;

SDL_AudioDeviceID device = 0;
std::mutex voicesMutex;
std::vector<std::shared_ptr<Voice>> voices;

// Many loud sounds at once bend toward full scale instead of clipping.
float Limit(float sample) {
    constexpr float kKnee = 0.8F;
    const float over = std::abs(sample) - kKnee;
    // The curve leaves the knee with slope 1, so there is no corner, and flattens toward 1: a
    // sample of 1.0 comes out as about 0.95.
    return over <= 0 ? sample : std::copysign(kKnee + (1 - kKnee) * std::tanh(over / (1 - kKnee)), sample);
}

void Fill(void* /*user*/, Uint8* buffer, int bytes) {
    const std::span samples(reinterpret_cast<float*>(buffer), bytes / sizeof(float));
    // Voices add to what is in the buffer, so it has to start as silence.
    std::fill(samples.begin(), samples.end(), 0.0F);
    const std::scoped_lock lock(voicesMutex);
    std::erase_if(voices, [&](const auto& voice) { return !voice->MixInto(samples); });
    std::transform(samples.begin(), samples.end(), samples.begin(), Limit);
}

// The sound libraries print a screenful about each device that they do not find.
class MutedTerminal {
public:
    MutedTerminal() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~MutedTerminal() {
        dup2(terminal_, STDERR_FILENO);
        close(terminal_);
    }
    MutedTerminal(const MutedTerminal&) = delete;
    MutedTerminal& operator=(const MutedTerminal&) = delete;

private:
    // Initialised before the constructor's body runs, so it holds the real stderr for the
    // destructor to put back.
    int terminal_ = dup(STDERR_FILENO);
};

}  // namespace

void Open() {
    SDL_AudioSpec wanted{};
    wanted.freq = Voice::kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = kBufferSamples;
    wanted.callback = Fill;
    // The muting lasts to the end of this if, body included, and is over before the warning below.
    if (const MutedTerminal muted; SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        // Allowing no changes makes SDL convert for the device, so Fill can count on stereo floats
        // at this rate.
        device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
        if (!IsOpen()) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (!IsOpen()) Log::Warning("No sound: {}", SDL_GetError());
    // SDL opens a device paused; without this call Fill would not run.
    SetPaused(false);
}

void Close() {
    if (!IsOpen()) return;
    SDL_CloseAudioDevice(std::exchange(device, 0));
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // Comes after the close, when SDL no longer calls Fill, so it takes no lock against it.
    voices.clear();
}

bool IsOpen() {
    return device != 0;
}

void SetPaused(bool paused) {
    if (IsOpen()) SDL_PauseAudioDevice(device, paused ? 1 : 0);
}

void Add(std::shared_ptr<Voice> voice) {
    const std::scoped_lock lock(voicesMutex);
    voices.push_back(std::move(voice));
}

}  // namespace engine::Mixer
