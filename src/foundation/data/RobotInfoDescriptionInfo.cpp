/*
 * Registers the robot description asset and ties each of its ten strings to a field name.
 */
#include "foundation/data/RobotInfoDescriptionInfo.h"

#include "engine/content/Description.h"

REGISTER_TYPE(RobotInfoDescriptionInfo, DataAsset);
void RobotInfoDescriptionInfo::Describe(Description<RobotInfoDescriptionInfo>& type) {
    // Each quoted name repeats its member's spelling, "explaination" included. A string added to
    // the class needs its own entry in this chain, or the description will not cover it.
    type.Field("slogan", &RobotInfoDescriptionInfo::slogan)
        .Field("companyIconSpriteName", &RobotInfoDescriptionInfo::companyIconSpriteName)
        .Field("companyName", &RobotInfoDescriptionInfo::companyName)
        .Field("explaination", &RobotInfoDescriptionInfo::explaination)
        .Field("country", &RobotInfoDescriptionInfo::country)
        .Field("countryName", &RobotInfoDescriptionInfo::countryName)
        .Field("map", &RobotInfoDescriptionInfo::map)
        .Field("mapName", &RobotInfoDescriptionInfo::mapName)
        .Field("specificity", &RobotInfoDescriptionInfo::specificity)
        .Field("specificityName", &RobotInfoDescriptionInfo::specificityName);
}
