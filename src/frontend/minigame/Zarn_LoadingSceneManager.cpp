/*
 * Changes scenes in two hops, by way of "LoadingScene", fading out before each hop and back in
 * after it. RequestLoadScene starts the ChangeScene routine, which waits on FadeTo at every hop
 * and keeps the running load in async. isWorking is set with the request and cleared on the
 * routine's last line, so one change runs at a time. Apart from this, a new touch spawns an effect
 * and sends a connection check packet.
 */
#include "frontend/minigame/Zarn_LoadingSceneManager.h"

#include "engine/content/Description.h"
#include "engine/content/Template.h"
#include "engine/graphics/Camera.h"
#include "engine/platform/Input.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Slider.h"
#include "foundation/util/SingleInstance.h"
#include "network/PacketTransmission.h"

namespace {

SceneLoad LoadScene(const std::string& name, Activation activation) {
    return Scenes::Load("Assets/_Scenes/" + name, SceneMode::Single, activation);
}

}  // namespace

REGISTER_TYPE(Zarn_LoadingSceneManager, Component);

void Zarn_LoadingSceneManager::Describe(Description<Zarn_LoadingSceneManager>& type) {
    type.Field("fadeDuration", &Zarn_LoadingSceneManager::fadeDuration)
        .Field("touchFeedbackEffect", &Zarn_LoadingSceneManager::touchFeedbackEffect)
        .Field("fadeScreen", &Zarn_LoadingSceneManager::fadeScreen);
}

void Zarn_LoadingSceneManager::OnWake() {
    ClaimPersistentInstance(S, this);
}

void Zarn_LoadingSceneManager::OnFixedUpdate() {
    if (Input::Touches().empty() || Input::Touches().front().phase != TouchPhase::Began) return;
    const Vector3 point =
        sceneObject->Child("Camera")->Get<Camera>()->ScreenToRay(Input::Touches().front().position).origin;
    touchFeedbackEffect->Instantiate({point.x, point.y, 0}, kNoRotation, sceneObject);
    PacketTransmission::SendInternetConnectionCheckPacket();
}

void Zarn_LoadingSceneManager::RequestLoadScene(const std::string& newSceneName, float delayTime) {
    // exchange sets the flag and returns its old value, so a second request is dropped, not
    // queued.
    if (std::exchange(isWorking, true)) return;
    StartRoutine(ChangeScene(newSceneName, delayTime));
}

// The name is taken by value, since the routine outlives the reference given to RequestLoadScene.
Routine Zarn_LoadingSceneManager::ChangeScene(std::string sceneName, float delayTime) {
    co_await WaitSeconds(delayTime);
    co_await FadeTo(1);
    async = LoadScene("LoadingScene", Activation::OnLoad);
    co_await async;
    co_await FadeTo(0);

    // Held back, the new scene loads behind the bar and cannot take over before AllowActivation,
    // which waits for the dark screen.
    async = LoadScene(sceneName, Activation::HeldBack);
    const Ref<ProgressBar> bar = Scenes::Find("ProgressBarBG")->Get<ProgressBar>();
    while (async.Progress() < SceneLoad::kReady) {
        bar->SetValue(async.Progress());
        co_await NextFrame();
    }
    // The loop stops at kReady without drawing it, so the bar is filled here.
    bar->SetValue(1);
    co_await FadeTo(1);
    async.AllowActivation();
    co_await async;
    co_await FadeTo(0);
    async = {};
    isWorking = false;
}

Routine Zarn_LoadingSceneManager::FadeTo(float alpha) {
    constexpr float kRate = 5;
    fadeScreen->sceneObject->SetActive(true);
    for (const Time::FrameNumber start = Time::Frame(); Time::Since(start) < fadeDuration;) {
        fadeScreen->SetAlpha(Lerp(fadeScreen->Alpha(), alpha, Time::kStep * kRate));
        co_await NextFrame();
    }
    // Each Lerp covers a share of what is left and only approaches the target, so the exact value
    // is set here.
    fadeScreen->SetAlpha(alpha);
    fadeScreen->sceneObject->SetActive(alpha > 0);
}
