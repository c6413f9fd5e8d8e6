// The music of the title and the lobby.
#pragma once

#include "foundation/Common.h"

namespace LobbyMusic {

// The copy among the built-in resources, which needs no download.
void PlayBuiltIn();
// Nothing changes if the owner is gone when the clip arrives.
void LoadAndPlay(Ref<Object> owner);

}  // namespace LobbyMusic
