// The catalogue of looks: one RobotSkinObject per robot type, under data/Skins/.
#pragma once

#include <string>
#include <vector>

#include "engine/content/Template.h"
#include "foundation/Common.h"
#include "wire/GameTypes.h"

struct RobotSkin {
    static void Describe(Description<RobotSkin>& type);

    bool operator==(const RobotSkin& other) const { return skinID == other.skinID && robotType == other.robotType; }

    RobotType robotType = RobotType::Zarn;
    SkinType skinType = SkinType::Origin;
    // The number under which a player owns the skin.
    int skinID = 0;
    // The address of its template; a model is loaded only when it is shown.
    std::string skinPrefab;
};

class RobotSkinObject : public DataAsset {
public:
    static void Describe(Description<RobotSkinObject>& type);

    // Empty for a skin that this robot does not have.
    Ref<Template> GetPrefab(SkinType skinType) const;

    RobotType robotType = RobotType::Zarn;
    std::vector<RobotSkin> RobotSkins;
};
