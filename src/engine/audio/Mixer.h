// The sound device. Not for game code.
#pragma once

#include <memory>

namespace engine {

struct Voice;

namespace Mixer {

// With no device to be had, the game goes on in silence.
void Open();
void Close();
bool IsOpen();
void SetPaused(bool paused);
void Add(std::shared_ptr<Voice> voice);

}  // namespace Mixer

}  // namespace engine
