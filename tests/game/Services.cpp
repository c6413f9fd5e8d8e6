/*
 * Brings the client to the state that follows the title scene, without any exchange with a server.
 * Start makes the services, LoadStartupData lets the data manager load, and SignIn writes the
 * account into the client's database by hand. They are meant to be called in that order.
 */
#include "game/Services.h"

#include "engine/content/Content.h"
#include "engine/content/Template.h"
#include "foundation/data/DBManager.h"
#include "foundation/data/Zarn_PlayerData.h"
#include "foundation/managers/Managers.h"
#include "foundation/options/Configuration.h"
#include "foundation/options/LocalSettings.h"
#include "network/CommunicationWaitQueue.h"
#include "wire/ItemIds.h"

namespace services {

void Start(int serverPort) {
    // The queue and the port are dealt with before the services are made, so that these do not
    // start with what an earlier run left.
    CommunicationWaitQueue::Instance().Reset();
    Configuration::Get().serverPort = serverPort;
    Content::Load<Template>("templates/Core/Services")->Instantiate();
    Managers::Init();
}

void LoadStartupData() {
    Managers::Data().Init();
}

void SignIn(const UserData& user, const std::string& token) {
    constexpr int kLevels = 10;
    constexpr int kExpPerLevel = 100;
    Settings::SetInt(SettingKey::kTutorialDone, 1);
    Zarn_PlayerData::instance->userToken = token;

    const Ref<DBManager> database = DBManager::instance;
    // Has to come before the filling below, which it would otherwise wipe out.
    database->ClearDB();
    database->userData = user;
    for (const int firstSkin : ItemId::kFirstSkins) {
        // Skins that are not owned get an entry too, with false; only the one at offset 0 is true.
        for (int i = 0; i < ItemId::kSkinsPerRobot; ++i) database->userSkinCondition[firstSkin + i] = i == 0;
    }
    for (const EnumMember& emoticon : EnumMembers<EmoticonType>()) {
        if (emoticon.value < ItemId::kFirstEmoticon) continue;
        database->userEmoticonCondition[emoticon.value] =
            emoticon.value == static_cast<int>(EmoticonType::Common_Surrender);
    }
    for (int id = ItemId::kBatteryPackage; id <= ItemId::kLastPackage; ++id) database->userPackageCondition[id] = {};
    database->userBenefitCondition[ItemId::kBatteryPackage] = false;
    // Level 1 gets 100, and level 10 gets 1000.
    for (int level = 1; level <= kLevels; ++level) database->infoLevelDict[level] = level * kExpPerLevel;
    // Set last, so that whoever waits for this mark finds everything else in place.
    database->loadDatas = LoadDatas::All;
}

}  // namespace services
