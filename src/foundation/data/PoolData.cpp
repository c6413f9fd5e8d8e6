/*
 * Registers both pool assets and describes their data list, from which the base template's Init
 * builds creationInfos.
 */
#include "foundation/data/PoolData.h"

#include "engine/content/Description.h"

REGISTER_TYPE(VFXPoolData, DataAsset);
void VFXPoolData::Describe(Description<VFXPoolData>& type) {
    type.Field("data", &VFXPoolData::data);
}

REGISTER_TYPE(ObjectPoolData, DataAsset);
void ObjectPoolData::Describe(Description<ObjectPoolData>& type) {
    type.Field("data", &ObjectPoolData::data);
}
