// What one blow of an attack clip carries (data/Attacks/).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "foundation/Common.h"
#include "foundation/Define.h"
#include "presentation/CameraShakeType.h"

// Attacks and saw blades do double damage from a range of four tiles.
constexpr int RangeFactor(int behaviourPoints) {
    return behaviourPoints < 4 ? 1 : 2;
}

class EffectData : public DataAsset {
public:
    static void Describe(Description<EffectData>& type);

    Define::Effects effectType = Define::Effects::None;
    // The robots share their clips' events. Given, the effect is for this type of robot alone.
    std::optional<RobotType> robotType;
    std::string launchPointPath = "Muzzle";
    // An EMP's effect is this long for each tile of its range.
    float scaleMultValue = 1;
};

class AttackData : public DataAsset {
public:
    static void Describe(Description<AttackData>& type);

    std::vector<Ref<EffectData>> effectData;
    Ref<AudioClip> audioClip;
    // With 0, the blow only shakes the robots that this attack has already hit.
    int damage = 0;
    CameraShakeType cameraShakeType = CameraShakeType::None;
};
