/*
 * Describes the skin catalogue to the content system and finds a skin's template by its type,
 * loading it only when asked.
 */
#include "robots/RobotSkin.h"

#include "engine/content/Description.h"

REGISTER_TYPE(RobotSkinObject, DataAsset);

void RobotSkin::Describe(Description<RobotSkin>& type) {
    type.Field("robotType", &RobotSkin::robotType)
        .Field("skinType", &RobotSkin::skinType)
        .Field("skinID", &RobotSkin::skinID)
        .Field("skinPrefab", &RobotSkin::skinPrefab);
}

void RobotSkinObject::Describe(Description<RobotSkinObject>& type) {
    type.Field("robotType", &RobotSkinObject::robotType).Field("RobotSkins", &RobotSkinObject::RobotSkins);
}

Ref<Template> RobotSkinObject::GetPrefab(SkinType skinType) const {
    for (const RobotSkin& skin : RobotSkins) {
        // The first entry of the type wins; a second one with the same type would never be
        // reached.
        if (skin.skinType == skinType) return Content::Load<Template>(skin.skinPrefab);
    }
    return nullptr;
}
