/*
 * Runs a scene change as one routine: wait, fade to dark, load with activation held back, clear
 * the old scene, then activate the new one. At most one such routine is pending; destination_
 * carries later requests into it. The current scene is found through its controller and cached.
 */
#include "foundation/managers/SceneManagerEx.h"

#include <algorithm>

#include "engine/content/Description.h"
#include "foundation/managers/Managers.h"
#include "frontend/popups/Fade_Popup.h"

namespace {

constexpr float kFadeSeconds = 1;

std::string AddressOf(Define::Scene type) {
    return "Assets/_Scenes/" + SceneManagerEx::GetSceneName(type);
}

void ShowFade() {
    Managers::UI().ShowPopupUIAsync<Fade_Popup>({}, /*isAddTop=*/true, /*ignoreBackBtn=*/true);
}

bool IsCurrent(Ref<BaseScene> scene) {
    // A controller has no type until it starts, so one that has not started yet is passed over.
    return scene && scene->sceneObject->IsActive() && scene->SceneType != Define::Scene::UnKnown;
}

}  // namespace

REGISTER_TYPE(BaseScene, Component);

void SceneManagerEx::LoadSceneAsync(Define::Scene type, float delayTime) {
    // Recorded before the pending test, so a call during a change still redirects it.
    destination_ = type;
    if (change_.IsPending()) return;
    ShowFade();
    change_ = Managers::Instance()->StartRoutine(CoLoadSceneAsync(delayTime));
}

Routine SceneManagerEx::CoLoadSceneAsync(float delayTime) {
    co_await WaitSeconds(delayTime);
    Log::Info("CoLoadSceneAsync!!");
    // The fade that was on screen at the call may have closed itself since.
    ShowFade();
    // The popup loads asynchronously, so it may not exist for some frames.
    co_await WaitUntil([] { return static_cast<bool>(Managers::UI().GetPopupUI<Fade_Popup>()); });
    const Ref<Fade_Popup> fade = Managers::UI().GetPopupUI<Fade_Popup>();
    fade->FadeOut(kFadeSeconds, 0);
    // A fade that is destroyed early also ends the wait; otherwise the change would hang.
    co_await WaitUntil([fade] { return !fade || fade->IsDone; });
    Log::Info("Popup is Done");

    // Read only after the fade, so the latest request made until now is the one loaded.
    const Define::Scene type = destination_;
    asyncOperation_ = Scenes::Load(AddressOf(type), SceneMode::Single, Activation::HeldBack);
    Log::Info("LoadScenAsync{}", GetSceneName(type));
    co_await WaitUntil([this] { return asyncOperation_.Progress() >= SceneLoad::kReady; });

    // Taken out of the member, so from here on ActiveScene does nothing and the progress queries
    // answer 0 and false. The local copy lives on in the routine.
    const SceneLoad load = std::exchange(asyncOperation_, {});
    // A load that is done while held back has failed, and the old scene stays.
    if (CurrentScene() && !load.IsDone()) {
        Guarded("scene clear", [this] { Clear(); });
    } else {
        // No scene clears itself on this path, so the popups, the fade among them, are closed
        // here.
        Managers::UI().CloseAllPopupUI();
    }
    load.AllowActivation();

    // Another scene was asked for when this one was already on its way.
    if (destination_ == type) co_return;
    co_await WaitUntil([&] { return load.IsDone(); });
    // If A was loading when B was asked for, type is A and destination_ is B, so a second change
    // follows once A is done. It runs inside the same routine, so change_ stays pending
    // throughout.
    co_await CoLoadSceneAsync(0);
}

void SceneManagerEx::LoadScene(Define::Scene type) {
    Managers::Clear();
    Scenes::Load(AddressOf(type));
}

Ref<BaseScene> SceneManagerEx::CurrentScene() const {
    // The cached controller is used only while it is still alive, active and typed; otherwise the
    // scenes are searched again.
    if (IsCurrent(current_)) return current_;
    const std::vector<Ref<BaseScene>> scenes = Scenes::FindAll<BaseScene>();
    const auto found = std::ranges::find_if(scenes, IsCurrent);
    current_ = found == scenes.end() ? nullptr : *found;
    return current_;
}

Define::Scene SceneManagerEx::CurrentSceneType() const {
    const Ref<BaseScene> scene = CurrentScene();
    return scene ? scene->SceneType : Define::Scene::UnKnown;
}

void SceneManagerEx::Clear() const {
    if (const Ref<BaseScene> scene = CurrentScene()) scene->Clear();
}

void SceneManagerEx::ActiveScene() const {
    if (asyncOperation_.IsValid()) asyncOperation_.AllowActivation();
}

float SceneManagerEx::SceneLoadingProgress() const {
    return asyncOperation_.IsValid() ? asyncOperation_.Progress() : 0;
}

bool SceneManagerEx::IsDoneLoadScene() const {
    return asyncOperation_.IsValid() && asyncOperation_.IsDone();
}
