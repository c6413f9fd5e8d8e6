// What the network client and the match flow tell each other. The receive thread reads the two flags.
#pragma once

#include <atomic>

namespace CommunicationInfo {

// An online match is running: received frames are released by their order numbers.
inline std::atomic<bool> IsBoardGamePlaying = false;
// False from the game's going to the background in a match until it is in step again: ordered frames are dropped.
inline std::atomic<bool> IsMobileActive = true;
inline int PlayCount = 0;
inline int ModuleChoiceRequestOrder = 0;

}  // namespace CommunicationInfo
