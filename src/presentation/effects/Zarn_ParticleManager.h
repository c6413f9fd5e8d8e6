// Puts effects from the object factory where they belong. Every call does nothing for an empty effect.
#pragma once

#include "foundation/Common.h"
#include "foundation/Define.h"
#include "presentation/effects/ShieldEffect.h"

class Zarn_ParticleManager : public Component {
public:
    static void Describe(Description<Zarn_ParticleManager>& type);

    static inline Ref<Zarn_ParticleManager> Instance;

    void Init() {}

    void PlayParticle(Ref<SceneObject> particleGO, const Vector3& position) const;
    void PlayParticle(Ref<SceneObject> particleGO, const Vector3& position, const Quaternion& rotation) const;
    // Below the parent, this far above it.
    void PlayParticle(Ref<SceneObject> particleGO, Ref<SceneObject> parent, float heightDetailAdjustmentValue) const;
    // Below the parent; with useOwnTransform the effect keeps its rotation.
    void PlayParticle(Ref<SceneObject> particleGO, bool useOwnTransform, Ref<SceneObject> parent) const;
    // At the parent, with the effect's parts tagged "NeedScalingParticle" stretched.
    void PlayParticle(Ref<SceneObject> particleGO, Ref<SceneObject> parent, bool isSetParent,
                      float scaleMultValue) const;
    // On the tile that is under the object when the delay is over.
    void DelayedPlayParticleOwnPosition(Define::Effects type, Ref<SceneObject> ownTransform, float delayTime);

    Ref<ShieldEffect> GetShieldEffect() const;
    void ReturnShieldEffect(Ref<ShieldEffect> shieldEffect) const;

private:
    void OnWake() override;
};
