// The bubble around a shielded robot.
#pragma once

#include "foundation/Common.h"

namespace engine {
class ParticleSystem;
}

class ShieldEffect : public Component {
public:
    static void Describe(Description<ShieldEffect>& type);

    Ref<ParticleSystem> ripple;

    void OnHit(const Vector3& hitPos, float hitScale);
};
