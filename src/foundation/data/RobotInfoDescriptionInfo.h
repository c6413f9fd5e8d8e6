/*
 * Holds ten plain strings about a robot as a data asset; it has no logic beyond Describe, which
 * lists those strings as named fields.
 */
#pragma once

#include <string>

#include "engine/content/Asset.h"
#include "foundation/Common.h"

// The texts that describe one robot.
class RobotInfoDescriptionInfo : public DataAsset {
public:
    static void Describe(Description<RobotInfoDescriptionInfo>& type);

    std::string slogan;
    std::string companyIconSpriteName;
    std::string companyName;
    std::string explaination;
    std::string country;
    std::string countryName;
    std::string map;
    std::string mapName;
    std::string specificity;
    std::string specificityName;
};
