/*
 * Opens the match scene and handles its back key. Open covers the screen with two popups,
 * instantiates the core objects, waits until their load flags add up to All, sends each object
 * Init and closes the popups. Only then does it request the first phase, through the
 * gameController that OnCoreObjectLoaded picked up on the way. While the tutorial is not done, the
 * tutorial data and the intro come before that request.
 */
#include "match/GameScene.h"

#include <bit>
#include <limits>

#include "engine/content/Description.h"
#include "engine/content/Template.h"
#include "engine/graphics/Camera.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/ui/Panel.h"
#include "foundation/managers/Managers.h"
#include "foundation/options/MatchMode.h"
#include "frontend/popups/Fade_Popup.h"
#include "frontend/popups/IntroVideo_Popup.h"
#include "frontend/popups/Loading_Popup.h"
#include "frontend/popups/ShellPopups.h"
#include "match/GameController.h"
#include "match/phases/SetupPhases.h"
#include "match/tutorial/TutorialMatchSetup.h"
#include "presentation/hud/Zarn_GMUI.h"
#include "presentation/sound/Zarn_SoundManager.h"

template <>
struct engine::EnumRange<GameScene::Loads> {
    // The range leaves out None and All, which have no template to load.
    static constexpr int kFirst = 1;
    static constexpr int kLast = static_cast<int>(GameScene::Loads::PrefabFactory);
};

namespace {

constexpr float kFadeSeconds = 0.5F;

int CountOf(GameScene::Loads flags) {
    return std::popcount(static_cast<unsigned>(flags));
}

const char* IntroVoice() {
    switch (Application::SystemLanguage()) {
        case Language::Korean: return "Assets/_SFX/Intro_Kor.wav";
        case Language::German: return "Assets/_SFX/Intro_Ger.mp3";
        default: return "Assets/_SFX/Intro_Eng.mp3";
    }
}

}  // namespace

REGISTER_TYPE(GameScene, BaseScene);

void GameScene::Clear() {
    Managers::Clear();
    if (const Ref<Camera> camera = Camera::Main()) camera->SetEnabled(false);
}

// Each arrival sets one bit, so the progress is the share of bits set: three of the eight objects
// give 0.375.
float GameScene::Progress() const {
    return static_cast<float>(CountOf(load)) / static_cast<float>(CountOf(Loads::All));
}

void GameScene::OnStart() {
    SceneType = Define::Scene::GameScene;
    StartRoutine(Open());
}

void GameScene::OnUpdate() {
    if (!Input::WentDown(Key::Escape)) return;
    // The popups get the key first and the HUD second; the exit popup is asked for only when
    // neither has handled it.
    if (Managers::UI().HandleBackKey() || (Zarn_GMUI::S && Zarn_GMUI::S->HandleBackKey())) return;
    Managers::UI().ShowPopupUIAsync<Exit_Popup>(this, [this](Ref<Exit_Popup> popup) { exitPopup = popup; });
}

Routine GameScene::Open() {
    co_await CoverScreen();
    co_await BuildCoreObjects();
    Managers::UI().CloseAllPopupUI();

    if (MatchMode::IsTutorialDone()) {
        gameController->ChangePhase<StartMatching>();
        co_return;
    }
    Zarn_SoundManager::S->StopBGM();
    Managers::Resource().InstantiateAsync("Game/Core/TutorialData");
    co_await PlayIntro();
    gameController->ChangePhase<TutorialMatchSetup>();
}

Routine GameScene::CoverScreen() {
    const Loading<Fade_Popup> fade = Managers::UI().ShowPopupUIAsync<Fade_Popup>({}, true, true);
    co_await fade;
    // The delay never ends: the sheet stays dark until it is closed.
    if (fade.Get()) fade.Get()->FadeIn(kFadeSeconds, std::numeric_limits<float>::max());

    const Loading<Loading_Popup> loading = Managers::UI().ShowPopupUIAsync<Loading_Popup>({}, true, true);
    co_await loading;
    // A popup that failed to load ends the wait too, so the opening cannot stall on it.
    co_await WaitUntil([&] { return !loading.Get() || loading.Get()->IsInit; });
}

Routine GameScene::BuildCoreObjects() {
    for (const EnumMember& core : EnumMembers<Loads>()) {
        const auto flag = static_cast<Loads>(core.value);
        // The flag is captured by value, as the callback can run after this pass of the loop has
        // ended.
        Managers::Resource().InstantiateAsync("Game/Core/" + core.name, this, [this, flag](Ref<SceneObject> object) {
            OnCoreObjectLoaded(flag, object);
        });
    }
    co_await WaitUntil([this] { return IsDone(); });
    // Init goes out once all eight objects exist, in their order of arrival. An Init may therefore
    // look up another core object, but must not count on that object's Init having run.
    for (const Ref<SceneObject>& object : coreGOs) object->Send("Init");
}

void GameScene::OnCoreObjectLoaded(Loads flag, Ref<SceneObject> object) {
    object->name = EnumName(flag);
    load = static_cast<Loads>(static_cast<int>(load) | static_cast<int>(flag));
    coreGOs.push_back(object);
    if (const Ref<GameController> controller = object->Get<GameController>()) gameController = controller;
    // The player set-up shows the HUD.
    if (flag == Loads::GameScene_UI) object->Get<Panel>()->SetAlpha(0);
}

Routine GameScene::PlayIntro() {
    const Ref<IntroVideo_Popup> intro =
        Managers::Resource().Load<Template>("IntroVideo_Popup")->Instantiate()->Get<IntroVideo_Popup>();
    Log::Info("Intro video create");

    const Loading<AudioClip> voice = Managers::Resource().LoadAsync<AudioClip>(IntroVoice());
    // Voice and video are both waited for before either starts, so that they begin together.
    co_await voice;
    co_await WaitUntil([intro] { return !intro || intro->IsReadyToPlay(); });
    if (intro) {
        Zarn_SoundManager::S->RequestSoundPlay(voice.Get());
        intro->Play();
    }
    // The intro counts as over when its reference turns null, so the popup has to be destroyed
    // before the scene can go on.
    co_await WaitUntil([intro] { return !intro; });
    Log::Info("Intro video End");
}
