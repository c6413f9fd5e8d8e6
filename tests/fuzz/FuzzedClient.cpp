#include "fuzz/FuzzedClient.h"

#include <cstdlib>

#include "engine/core/Time.h"
#include "foundation/managers/Managers.h"
#include "foundation/options/LocalSettings.h"
#include "frontend/lobby/LobbyScene.h"
#include "frontend/social/CustomRoomManagement.h"
#include "fuzz/Parcels.h"
#include "game/Services.h"
#include "match/GameController.h"
#include "network/CommunicationInfo.h"
#include "network/CommunicationWaitQueue.h"
#include "network/ServerSocket.h"
#include "support/EngineTest.h"
#include "wire/FrameReader.h"

namespace {

// All the waits of one input together, so that no input runs for ever.
constexpr int kMostFrames = 3600;
// After the last parcel, beyond one frame for each message: for what the last ones set going.
constexpr int kFramesToSettle = 60;
// A scene loads in a few hundred.
constexpr int kFramesToArrive = 5000;

const UserData kAccount{"Tester", 5, 1000, 100, 5, 0};
constexpr const char* kToken = "fuzz-token";

}  // namespace

FuzzedClient::FuzzedClient(Place place) : place_(place) {
    if (std::getenv("ZARN_TEST_LOG")) {
        Log::SetObserver([](Log::Level /*level*/, std::string_view line) { fmt::print(stderr, "{}\n", line); });
    }
    engine_ = std::make_unique<Engine>(EngineTest::DefaultOptions());
    services::Start(server_.Port());
    services::LoadStartupData();
    Step();
    // What the place makes for the first time outlives the client: the statics made here go after it at the exit.
    Prepare();
}

FuzzedClient::~FuzzedClient() {
    engine_.reset();
}

void FuzzedClient::Take(ByteView input) {
    FrameSplitter splitter;
    bool isReading = true;
    int filed = 0;
    int framesLeft = kMostFrames;
    for (const Parcel& parcel : ParcelsOf(input)) {
        const int wait = std::min<int>(parcel.head, framesLeft);
        framesLeft -= wait;
        Step(wait);
        try {
            isReading = ServerSocket::TakeReceived(splitter, parcel.bytes, [&filed](Bytes frame) {
                CommunicationWaitQueue::Instance().EnqueuePacket(std::move(frame));
                ++filed;
            });
        } catch (const FrameError&) {
            isReading = false;
        }
        if (!isReading) break;
    }
    Step(filed + kFramesToSettle);
    isMatchTouched_ = filed > 0;
    AbortOnFailures("while the input was played");
    Prepare();
}

void FuzzedClient::Prepare() {
    CommunicationWaitQueue::Instance().Reset();
    if (place_ == Place::Lobby) return EnterLobby();
    // Time alone may move the match on too.
    if (isMatchTouched_ || GameController::PhaseType() != Define::Phase::StartMatching) EnterMatch();
}

void FuzzedClient::EnterLobby() {
    if (Managers::Scene().CurrentSceneType() == Define::Scene::Lobby && CustomRoomManagement::Current()) {
        Managers::UI().CloseAllPopupUI();
        return Step();
    }
    services::SignIn(kAccount, kToken);
    Managers::Scene().LoadScene(Define::Scene::Lobby);
    RunUntil("the lobby", [] { return LobbyScene::Current() && CustomRoomManagement::Current(); });
    Step(2);
    AbortOnFailures("on the way to the lobby");
}

void FuzzedClient::EnterMatch() {
    Settings::SetInt(SettingKey::kTrainingMode, 0);
    services::SignIn(kAccount, kToken);
    const Ref<GameController> last = GameController::instance;
    hasAskedForSeat_ = false;
    Managers::Scene().LoadScene(Define::Scene::GameScene);
    RunUntil("the matching phase", [&last] {
        return GameController::instance && GameController::instance != last &&
               GameController::PhaseType() == Define::Phase::StartMatching;
    });
    RunUntil("the request for a seat", [this] { return hasAskedForSeat_; });
    AbortOnFailures("on the way to the match");
}

void FuzzedClient::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        engine_->Step();
        // The client must not block on a full socket, and all that it sends must be whole frames.
        while (const std::optional<Bytes> frame = server_.Receive(0)) {
            if (FrameReader(*frame).Type() == EPacketType::MatchingRequestPacket) hasAskedForSeat_ = true;
        }
    }
}

void FuzzedClient::RunUntil(std::string_view what, const std::function<bool()>& condition) {
    for (int left = kFramesToArrive; !condition(); --left) {
        if (left == 0) {
            fmt::print(stderr, "The client never reached {}\n", what);
            std::abort();
        }
        Step();
    }
}

void FuzzedClient::AbortOnFailures(std::string_view when) {
    const std::vector<std::string> failures = Failures::Take();
    if (failures.empty()) return;
    for (const std::string& failure : failures) fmt::print(stderr, "Caught {}: {}\n", when, failure);
    std::abort();
}
