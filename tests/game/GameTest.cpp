#include "game/GameTest.h"

#include "foundation/data/DBManager.h"
#include "foundation/options/Configuration.h"
#include "foundation/options/LocalSettings.h"
#include "network/ClientSocketModule.h"
#include "network/CommunicationWaitQueue.h"
#include "wire/ItemIds.h"

LogRecorder::LogRecorder() {
    Log::SetObserver([this](Log::Level /*level*/, std::string_view line) {
        const std::lock_guard guard(lock_);
        lines_.emplace_back(line);
    });
}

LogRecorder::~LogRecorder() {
    Log::SetObserver(nullptr);
}

int LogRecorder::Count(std::string_view text) const {
    const std::lock_guard guard(lock_);
    return static_cast<int>(
        std::ranges::count_if(lines_, [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

GameTest::GameTest(const EngineOptions& options) : EngineTest(options) {
    StartServices();
}

GameTest::~GameTest() {
    for (const std::string& child : Managers::UI().TakeFailedBindings()) ADD_FAILURE() << "not bound: " << child;
    for (const std::string& key : Managers::Localization().TakeMissingKeys())
        ADD_FAILURE() << "not translated: " << key;
}

void GameTest::StartServices() {
    CommunicationWaitQueue::Instance().Reset();
    Configuration::Get().serverPort = server.Port();
    Content::Load<Template>("templates/Core/Services")->Instantiate();
    Managers::Init();
}

void GameTest::LoadStartupData() {
    Managers::Data().Init();
    Step();
}

void GameTest::SignIn(const UserData& user) {
    constexpr int kLevels = 10;
    constexpr int kExpPerLevel = 100;
    Settings::SetInt(SettingKey::kTutorialDone, 1);
    Player()->userToken = kToken;

    const Ref<DBManager> database = DBManager::instance;
    database->ClearDB();
    database->userData = user;
    for (const int firstSkin : ItemId::kFirstSkins) {
        for (int i = 0; i < ItemId::kSkinsPerRobot; ++i) database->userSkinCondition[firstSkin + i] = i == 0;
    }
    for (const EnumMember& emoticon : EnumMembers<EmoticonType>()) {
        if (emoticon.value < ItemId::kFirstEmoticon) continue;
        database->userEmoticonCondition[emoticon.value] =
            emoticon.value == static_cast<int>(EmoticonType::Common_Surrender);
    }
    for (int id = ItemId::kBatteryPackage; id <= ItemId::kLastPackage; ++id) database->userPackageCondition[id] = {};
    database->userBenefitCondition[ItemId::kBatteryPackage] = false;
    for (int level = 1; level <= kLevels; ++level) database->infoLevelDict[level] = level * kExpPerLevel;
    database->loadDatas = LoadDatas::All;
    Step();
}

void GameTest::Deliver(const Bytes& frame) {
    ClientSocketModule::Instance()->Classify(frame);
}
