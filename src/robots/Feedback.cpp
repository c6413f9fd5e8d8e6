/*
 * Turns events of the match into sounds, effects, camera shakes, messages and achievement reports
 * by calling the services that own them. It keeps no state of its own. The HUD functions do
 * nothing, or return empty, while Zarn_GMUI::S is unset; the effect and camera functions need
 * their services to exist already.
 */
#include "robots/Feedback.h"

#include "arena/Zarn_PrefabFactory.h"
#include "arena/camera/CameraMovement.h"
#include "foundation/managers/PoolManager.h"
#include "match/Zarn_PlayerManager.h"
#include "network/PacketTransmission.h"
#include "presentation/effects/Zarn_ParticleManager.h"
#include "presentation/hud/Zarn_GMUI.h"
#include "presentation/sound/Zarn_SoundManager.h"

namespace Feedback {

void Sound(const std::string& address, float delay) {
    if (delay <= 0) return Zarn_SoundManager::Play(address);
    // The lambda holds its own copy of the address, because the caller's string may be gone when
    // the delay is over.
    Zarn_ParticleManager::Instance->CallAfter(delay, [address] { Zarn_SoundManager::Play(address); });
}

Ref<SceneObject> Effect(Define::Effects effect, const Vector3& position) {
    const Ref<SceneObject> object = Zarn_PrefabFactory::S->PlayEffect(effect, position);
    // Its last use may have been on a robot that shrank as it fell.
    if (object) object->SetLocalScale(kOne);
    return object;
}

void EffectOn(Define::Effects effect, Ref<SceneObject> parent, float height) {
    Zarn_ParticleManager::Instance->PlayParticle(Zarn_PrefabFactory::S->PopEffect(effect), parent, height);
}

void Return(Ref<SceneObject> pooled) {
    if (pooled) Zarn_PrefabFactory::S->PushObject(pooled->Get<Poolable>());
}

Define::Effects HitEffectOf(int playerNumber) {
    const Ref<Zarn_PlayerInfo> player = Zarn_PlayerManager::S->GetPlayerByPlayerNumber(playerNumber);
    return player ? player->GetHitEffect() : Define::Effects::None;
}

void Blink(const TileList& tiles, BlinkType type) {
    constexpr float kPeriod = 0.5F;
    for (const Ref<Zarn_Tile>& tile : tiles) {
        // Tiles of type none are passed over, so a caller may hand in a whole area without sorting
        // them out first.
        if (tile->tileType == TileType::none) continue;
        tile->SetBlinkOption(type, kPeriod);
        tile->SetBlinkOn(true);
    }
}

Ref<CameraMovement> LocalCamera() {
    return Zarn_PlayerManager::S->I->playerCamRoot;
}

void Shake(CameraShakeType type) {
    LocalCamera()->SetShakeType(type);
    LocalCamera()->CameraShake();
}

void Feed(MSG2DEventType message, int playerNumber) {
    if (Zarn_GMUI::S) Zarn_GMUI::S->Create2DMsg(message, playerNumber);
}

void Float(MSG3DEventType message, int playerNumber, int value) {
    if (!Zarn_GMUI::S) return;
    Zarn_GMUI::S->Create3DMsg(message, Zarn_PlayerManager::S->GetPlayerByPlayerNumber(playerNumber), value);
}

Ref<Cheat_Popup> CheatPanel() {
    if (!Zarn_GMUI::S || !Zarn_GMUI::S->isCheatPanelOn) return nullptr;
    return Zarn_GMUI::S->cheater;
}

void Report(CombatAchievement achievement, int playerNumber) {
    // The enum's number itself is sent, so ShieldHit goes out as 2000028. Renumbering the enum
    // would change what is reported.
    PacketTransmission::SendAchievementProgressPacket(static_cast<int>(achievement), playerNumber, true);
}

}  // namespace Feedback
