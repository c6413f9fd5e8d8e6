/*
 * Places effect objects that the caller already holds: the PlayParticle overloads set parent,
 * position, rotation or scale, and start no particle system themselves. The delayed method instead
 * asks Zarn_PrefabFactory to play an effect by type. Shield effects are borrowed from that factory
 * and handed back to the pool manager.
 */
#include "presentation/effects/Zarn_ParticleManager.h"

#include "arena/Zarn_ArenaSetter.h"
#include "arena/Zarn_PrefabFactory.h"
#include "engine/content/Description.h"
#include "engine/graphics/ParticleSystem.h"
#include "foundation/managers/Managers.h"

REGISTER_TYPE(Zarn_ParticleManager, Component);

void Zarn_ParticleManager::Describe(Description<Zarn_ParticleManager>& type) {
    type.Operation("Init", &Zarn_ParticleManager::Init);
}

void Zarn_ParticleManager::OnWake() {
    // The first manager to wake keeps the place while it is held; a later one leaves it alone.
    if (!Instance) Instance = this;
}

void Zarn_ParticleManager::PlayParticle(Ref<SceneObject> particleGO, const Vector3& position) const {
    if (particleGO) particleGO->SetPosition(position);
}

void Zarn_ParticleManager::PlayParticle(Ref<SceneObject> particleGO, const Vector3& position,
                                        const Quaternion& rotation) const {
    PlayParticle(particleGO, position);
    if (particleGO) particleGO->SetRotation(rotation);
}

void Zarn_ParticleManager::PlayParticle(Ref<SceneObject> particleGO, Ref<SceneObject> parent,
                                        float heightDetailAdjustmentValue) const {
    PlayParticle(particleGO, false, parent);
    // Has to follow the call above, which sets the local position to zero and would wipe out the
    // height.
    if (particleGO) particleGO->SetLocalPosition(kUp * heightDetailAdjustmentValue);
}

void Zarn_ParticleManager::PlayParticle(Ref<SceneObject> particleGO, bool useOwnTransform,
                                        Ref<SceneObject> parent) const {
    if (!particleGO) return;
    // The parent comes first, because the local values set below count from it.
    particleGO->SetParent(parent);
    particleGO->SetLocalPosition(kZero);
    if (!useOwnTransform) particleGO->SetLocalRotation(kNoRotation);
    particleGO->SetLocalScale(kOne);
}

void Zarn_ParticleManager::PlayParticle(Ref<SceneObject> particleGO, Ref<SceneObject> parent, bool isSetParent,
                                        float scaleMultValue) const {
    if (!particleGO) return;
    if (isSetParent) {
        PlayParticle(particleGO, false, parent);
    } else {
        // The effect takes the parent's world position once and does not follow it afterwards. Its
        // scale stays as it was, unlike in the other branch.
        PlayParticle(particleGO, parent->Position(), kNoRotation);
    }
    for (const Ref<ParticleSystem>& system : particleGO->GetAllInChildren<ParticleSystem>()) {
        // Assigned, not multiplied, so placing the same effect twice with 2 leaves 2 and not 4.
        if (system->sceneObject->tag == "NeedScalingParticle") system->lengthScale = scaleMultValue;
    }
}

void Zarn_ParticleManager::DelayedPlayParticleOwnPosition(Define::Effects type, Ref<SceneObject> ownTransform,
                                                          float delayTime) {
    CallAfter(delayTime, [type, ownTransform] {
        constexpr float kHeightInTiles = 0.65F;
        // The object may have gone during the delay, and then no effect is played.
        if (!ownTransform) return;
        const Ref<Zarn_ArenaSetter> board = Zarn_ArenaSetter::S;
        const Vector3 tile = board->GetTile(ownTransform->Position())->Position();
        // The height grows with the board: a tile scale of 10 puts the effect 6.5 units above the
        // tile.
        Zarn_PrefabFactory::S->PlayEffect(type, tile + kUp * kHeightInTiles * board->tileScale.x);
    });
}

// Null when the factory has no effect to give. The caller keeps the result until it passes it to
// ReturnShieldEffect.
Ref<ShieldEffect> Zarn_ParticleManager::GetShieldEffect() const {
    const Ref<SceneObject> effect = Zarn_PrefabFactory::S->PopEffect(Define::Effects::VFX_SHIELD);
    return effect ? effect->Get<ShieldEffect>() : nullptr;
}

void Zarn_ParticleManager::ReturnShieldEffect(Ref<ShieldEffect> shieldEffect) const {
    if (shieldEffect) Managers::Pool().Push(shieldEffect->sceneObject->Get<Poolable>());
}
