/*
 * Loads the achievement sheets and joins each kept row with the server's reward and condition for
 * the same ID. OnStart fills the daily and permanent tables, and GetACHTable hands them out.
 * SystemInfoManager must hold the conditions before OnStart runs, because the join is made there
 * and not repeated.
 */
#include "frontend/collections/ACHDataManager.h"

#include "engine/content/Description.h"
#include "foundation/data/SystemInfoManager.h"
#include "foundation/util/SingleInstance.h"

namespace {

// A row that the server has no condition for is left out.
ACHDataManager::Models Join(const ACHTable::Sheet& sheet, const std::map<int, InfoACHCondition>& conditions) {
    ACHDataManager::Models models;
    for (const AchievementRecord& row : sheet.list) {
        if (!conditions.contains(row.ID)) continue;
        const InfoACHCondition& info = conditions.at(row.ID);
        // When an ID occurs twice in a sheet the first row stays, since emplace leaves an existing
        // key alone.
        models.emplace(row.ID, {row, info.reward, info.conditionType, info.condition});
    }
    return models;
}

}  // namespace

// Arguments fill the placeholders by position, so a new field must take the same place in the text
// and in the list.
std::string ACHModel::ToString() const {
    return fmt::format(
        "Param ID: {}/Title_KR: {}/Description_KR: {}/Title_EN: {}/Description_EN: {}/Title_GER: {}"
        "/Description_GER: {}/Title_Fren: {}/Description_Fren: {} /RewardGold : {} /RewardDia : {}"
        " /RewardBaterry : {} /RewardSkinType : {}/ConditionType: {}/ConditionCount: {}/RewardICON Path: {}"
        "/ICONAtlas: {}/GetRewardButtonActiveSpriteName: {}/GetRewardButtonUnActiveSpriteName: {}/Atlas: {}/Font: {}"
        "/TitleFontSize: {}/DescriptionFontSize: {}/RewardCountFontSize: {}/ConditionCountFontSize: {}",
        ID, title_KR, description_KR, title_EN, description_EN, title_GER, description_GER, title_Fren,
        description_Fren, rewardInfo.gold, rewardInfo.diamond, rewardInfo.battery, rewardInfo.skinType, conditionType,
        conditionCount, rewardICON, iconAtlas, getRewardButtonActiveSprite, getRewardButtonUnActiveSprite, atlas, font,
        titleFontSize, descriptionFontSize, rewardCountFontSize, conditionCountFontSize);
}

REGISTER_TYPE(ACHDataManager, Component);

void ACHDataManager::OnStart() {
    // A later copy stops before loading, as ClaimInstance has already destroyed its object.
    if (!ClaimInstance(instance, this)) return;
    ACHData = ACHTable_Decrypt().obj;
    const auto& conditions = SystemInfoManager::instance->achConditionInfos;
    for (const ACHTable::Sheet& sheet : ACHData.sheets) {
        // Sheets with other names are skipped, and of two with the same name the later one
        // replaces the earlier.
        if (sheet.name == DAILY) dailyAchievementTable = Join(sheet, conditions);
        if (sheet.name == PERMANENT) permanentAchievementTable = Join(sheet, conditions);
    }
}

// The pointer refers to a member of this component and must not outlive it. A type other than
// these two gives null.
const ACHDataManager::Models* ACHDataManager::GetACHTable(ACHType type) const {
    switch (type) {
        case ACHType::Daily: return &dailyAchievementTable;
        case ACHType::Permanent: return &permanentAchievementTable;
    }
    return nullptr;
}
