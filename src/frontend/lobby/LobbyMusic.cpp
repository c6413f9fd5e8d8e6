/*
 * Fetches the lobby's music, at once or asynchronously, and makes it the background music.
 */
#include "frontend/lobby/LobbyMusic.h"

#include "foundation/managers/Managers.h"
#include "presentation/sound/Zarn_SoundManager.h"

namespace LobbyMusic {
namespace {

// Without a sound manager or a clip, the current music plays on.
void Play(Ref<AudioClip> clip) {
    if (Zarn_SoundManager::S && clip) Zarn_SoundManager::S->ChangeBGM(clip);
}

}  // namespace

void PlayBuiltIn() {
    Play(Managers::Resource().Load<AudioClip>("BGMS/Lobby"));
}

void LoadAndPlay(Ref<Object> owner) {
    Managers::Resource().LoadAsync<AudioClip>("Assets/_SFX/BGMS/Lobby.mp3", owner, Play);
}

}  // namespace LobbyMusic
