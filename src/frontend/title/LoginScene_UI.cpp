/*
 * Runs the title screen from the sign-in to the way into the game. Init retries the kind of
 * sign-in that was used last, or shows the login panel for a choice. Once a message is out,
 * AwaitAnswer starts a time limit, which each of the three server answers stops. Success requests
 * the account's data and follows its arrival on the bar before the start and logout buttons
 * appear; a missing account leads to the nickname entry. Silence or a failing service brings the
 * panel back with its failure label.
 */
#include "frontend/title/LoginScene_UI.h"

#include <chrono>

#include "engine/content/Description.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "foundation/data/DBManager.h"
#include "foundation/data/Zarn_PlayerData.h"
#include "foundation/managers/Managers.h"
#include "foundation/options/LocalSettings.h"
#include "foundation/options/MatchMode.h"
#include "frontend/title/AccountPopups.h"
#include "frontend/title/SignIn.h"
#include "network/PacketTransmission.h"

namespace {

constexpr float kAnswerSeconds = 10;

enum class Buttons { GameStart_Btn, Logout_Btn, TutorialSkip_Btn, Google_Btn, SignInApple_Btn };
enum class ProgressBars { ResourcesLoadingBar };
enum class SceneObjects { LoginButtons_BG };
enum class Labels { GameStart_Label, Logout_Label, TutorialSkip_Label, Failure_Label };
enum class Sprites { ForeGround_Sprite };

void CloseProgressPopup() {
    if (const auto progress = Managers::UI().GetPopupUI<LoginProgress_Popup>()) progress->ClosePopupUI();
}

void RecordTutorialAsOpen() {
    // Writes the 0 only where nothing is stored, so a finished tutorial, stored as 1, is not
    // reset.
    if (!Settings::Has(SettingKey::kTutorialDone)) Settings::SetInt(SettingKey::kTutorialDone, 0);
}

}  // namespace

REGISTER_TYPE(LoginScene_UI, UI_Scene);

void LoginScene_UI::Init() {
    UI_Scene::Init();
    Bind<Button, Buttons>();
    Bind<ProgressBar, ProgressBars>();
    Bind<SceneObject, SceneObjects>();
    Bind<Label, Labels>();
    Bind<Sprite, Sprites>();
    ShowLoginPanel(false);
    ShowReadyButtons(false);
    Get<ProgressBar>(ProgressBars::ResourcesLoadingBar)->sceneObject->SetActive(false);

    GetButton(Buttons::Google_Btn)->onClick.Add(this, [this] { OnPressedGoogleLoginBtn(); });
    GetButton(Buttons::SignInApple_Btn)->onClick.Add(this, [this] { OnClickSignInWithAppleBtn(); });
    GetButton(Buttons::Logout_Btn)->onClick.Add(this, [this] { OnPressdownLogOutBtn(); });
    GetButton(Buttons::GameStart_Btn)->onClick.Add(this, [this] { OnClickStartGame(); });
    // The skip button is optional and may be absent from the template; the other buttons are used
    // without a check and have to exist.
    if (const Ref<Button> skip = GetButton(Buttons::TutorialSkip_Btn)) {
        skip->onClick.Add(this, [this] { OnPressdownTutorialSkipBtn(); });
    }

    SignIn::PrepareServices();
    // Hides the button only. A stored platform account is still tried by SignInAsLastTime.
    GetButton(Buttons::SignInApple_Btn)->sceneObject->SetActive(false);
    RecordTutorialAsOpen();
    // Comes last because it can fail before it returns: without a stored user ID, OnServiceFailed
    // runs at once. It needs the bound widgets, and the panel it shows would be hidden again by
    // the calls above.
    SignInAsLastTime();
}

// The setting also changes by the developer keys, so the buttons follow it here.
void LoginScene_UI::OnUpdate() {
    const bool isTutorialDone = MatchMode::IsTutorialDone();
    GetLabel(Labels::GameStart_Label)->SetText(Localized(isTutorialDone ? "Title_Start" : "Title_StartTutorial"));
    if (const Ref<Button> skip = GetButton(Buttons::TutorialSkip_Btn)) {
        // Tied to the start button, so that skipping is not offered before the account's data has
        // arrived or after a logout.
        skip->sceneObject->SetActive(!isTutorialDone && GetButton(Buttons::GameStart_Btn)->sceneObject->IsActive());
    }
}

void LoginScene_UI::SignInAsLastTime() {
    switch (SignIn::StoredType()) {
        case LoginType::Apple: return SignIn::WithStoredPlatformAccount(this, [this] { OnServiceFailed(); });
        case LoginType::Google: return OnPressedGoogleLoginBtn();
        // Also takes stored numbers that match no login type.
        default: return ShowLoginPanel(true);
    }
}

void LoginScene_UI::ShowLoginPanel(bool bShow) const {
    GetSceneObject(SceneObjects::LoginButtons_BG)->SetActive(bShow);
    // Hidden whether the panel is shown or not, so a failure message has to be switched on after
    // this call, as OnServiceFailed does.
    GetLabel(Labels::Failure_Label)->sceneObject->SetActive(false);
}

void LoginScene_UI::ShowReadyButtons(bool shown) const {
    GetButton(Buttons::GameStart_Btn)->sceneObject->SetActive(shown);
    GetButton(Buttons::Logout_Btn)->sceneObject->SetActive(shown);
}

void LoginScene_UI::OnPressedGoogleLoginBtn() {
    Managers::UI().CloseAllPopupUI();
    ShowLoginPanel(false);
    SignIn::WithGamesServices(this, [this] { OnServiceFailed(); });
}

void LoginScene_UI::OnClickSignInWithAppleBtn() {
    ShowLoginPanel(false);
    // The popup comes first, or a quick answer would find nothing to close.
    Managers::UI().ShowPopupUIAsync<LoginProgress_Popup>(this, [this](Ref<LoginProgress_Popup> /*popup*/) {
        SignIn::WithPlatformAccount(this, [this] { OnServiceFailed(); });
    });
}

void LoginScene_UI::OnServiceFailed() const {
    CloseProgressPopup();
    ShowLoginPanel(true);
    GetLabel(Labels::Failure_Label)->sceneObject->SetActive(true);
}

void LoginScene_UI::AwaitAnswer() {
    // A sign-up can follow a sign-in, so an earlier limit is ended first; otherwise it could run
    // out during the newer wait.
    answer_.Stop();
    answer_ = StartRoutine(CoGiveUpOnAnswer());
}

// On the wall clock as well as in game time: where frames run flat out, as in a test, they outrun the server.
Routine LoginScene_UI::CoGiveUpOnAnswer() {
    const auto sent = std::chrono::steady_clock::now();
    co_await WaitSeconds(kAnswerSeconds);
    // The first wait counts game time, this one real time. If game time runs ten times too fast,
    // the first ends after 1 real second and this one holds for the remaining 9.
    co_await WaitUntil(
        [sent] { return std::chrono::steady_clock::now() - sent >= std::chrono::duration<float>(kAnswerSeconds); });
    Log::Warning("The server has not answered the sign-in");
    // Or the next try would find the service signed in, and fail for that.
    SignIn::SignOut();
    OnServiceFailed();
}

void LoginScene_UI::OnSuccessSignIn() {
    answer_.Stop();
    Managers::UI().CloseAllPopupUI();
    ShowLoginPanel(false);
    ShowReadyButtons(false);
    PacketTransmission::SendRequestGameUserInfoInitPacket();
    // A repeated success restarts the bar instead of leaving two routines to drive it.
    loading_.Stop();
    loading_ = StartRoutine(CoRunPregressBarAnimation());
}

void LoginScene_UI::OnFailSignIn() {
    answer_.Stop();
    CloseProgressPopup();
    // The panel stays hidden while the nickname is entered; if the sign-up then goes unanswered,
    // the time limit brings it back.
    ShowLoginPanel(false);
    Managers::UI().ShowPopupUIAsync<AccountMaker_Popup>();
}

void LoginScene_UI::OnNicknameTaken() {
    answer_.Stop();
    // The entry closed itself when it sent the sign-up. Closing this notice opens it again.
    Managers::UI().ShowPopupUIAsync<DuplicateNickname_Popup>();
}

Routine LoginScene_UI::CoRunPregressBarAnimation() {
    const Ref<ProgressBar> bar = Get<ProgressBar>(ProgressBars::ResourcesLoadingBar);
    bar->sceneObject->SetActive(true);
    bar->SetValue(0);
    // The data manager may not exist yet; until it does, the bar stands at 0.
    co_await WaitUntil([] { return static_cast<bool>(DBManager::instance); });
    while (bar->Value() < 1) {
        // Set before the frame wait, so a full bar is still shown for a frame before the loop ends
        // and hides it.
        bar->SetValue(DBManager::instance->Progress());
        co_await NextFrame();
    }
    bar->sceneObject->SetActive(false);
    ShowReadyButtons(true);
}

void LoginScene_UI::OnPressdownLogOutBtn() const {
    // Has to precede Clear: SignOut reads the login type from the player data to tell which
    // service to leave.
    SignIn::SignOut();
    Zarn_PlayerData::instance->Clear();
    Managers::UI().CloseAllPopupUI();
    ShowLoginPanel(true);
    ShowReadyButtons(false);
}

void LoginScene_UI::OnPressdownTutorialSkipBtn() const {
    Settings::SetInt(SettingKey::kTutorialDone, 1);
}

void LoginScene_UI::OnClickStartGame() {
    // The first press sets the flag and gets false back, so it goes on; a second press gets true
    // and returns, which keeps the scene from being loaded twice.
    if (std::exchange(isClickStartGameBtn, true)) return;
    Log::Info("Load Scene!!");
    RecordTutorialAsOpen();
    Managers::Scene().LoadSceneAsync(MatchMode::IsTutorialDone() ? Define::Scene::Lobby : Define::Scene::GameScene);
}
