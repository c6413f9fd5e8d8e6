/*
 * Registers both types as data assets and binds each field to the name it has in the data, so
 * renaming one here means changing the data files too.
 */
#include "robots/combat/AttackData.h"

#include "engine/content/Description.h"

REGISTER_TYPE(EffectData, DataAsset);
REGISTER_TYPE(AttackData, DataAsset);

void EffectData::Describe(Description<EffectData>& type) {
    type.Field("effectType", &EffectData::effectType)
        .Field("robotType", &EffectData::robotType)
        .Field("launchPointPath", &EffectData::launchPointPath)
        .Field("scaleMultValue", &EffectData::scaleMultValue);
}

void AttackData::Describe(Description<AttackData>& type) {
    type.Field("effectData", &AttackData::effectData)
        .Field("audioClip", &AttackData::audioClip)
        .Field("damage", &AttackData::damage)
        .Field("cameraShakeType", &AttackData::cameraShakeType);
}
