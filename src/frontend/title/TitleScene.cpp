/*
 * Takes the title from an empty scene to a usable sign-in screen. If the internet is reachable,
 * StartUp runs in a fixed order: consent, size of the extra content, its download if there is any,
 * music, the login screen and the data manager. Finished stages add their flag to `loads`, and the
 * popups are closed once IsDone holds. Beside this, the fixed update watches the exit key, the
 * connection and the developer keys.
 */
#include "frontend/title/TitleScene.h"

#include "engine/content/Description.h"
#include "engine/graphics/Camera.h"
#include "engine/platform/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "foundation/managers/Managers.h"
#include "foundation/options/Configuration.h"
#include "foundation/options/LocalSettings.h"
#include "foundation/ui/Zarn_DontDestroyPanel.h"
#include "frontend/lobby/LobbyMusic.h"
#include "frontend/popups/ShellPopups.h"
#include "frontend/title/AccountPopups.h"
#include "frontend/title/LoginScene_UI.h"
#include "frontend/title/SignIn.h"
#include "frontend/title/TermsOfServicePanel.h"
#include "network/ClientSocketModule.h"
#include "presentation/sound/Zarn_SoundManager.h"

namespace {

constexpr const char* kDownloadLabel = "DLC";
constexpr float kBytesPerMegabyte = 1024 * 1024;

// Shows the overlay when there is none.
bool RequireInternet() {
    if (Configuration::Get().IsInternetReachable()) return true;
    Zarn_DontDestroyPanel::S->NetworkErrorHandle(NetworkErrorType::InternetNonReachable);
    return false;
}

}  // namespace

REGISTER_TYPE(TitleScene, BaseScene);
void TitleScene::Describe(Description<TitleScene>& type) {
    type.Field("TOS_Popup", &TitleScene::TOS_Popup)
        .Field("dlcDownPopup", &TitleScene::dlcDownPopup)
        .Field("dlcFailedPopup", &TitleScene::dlcFailedPopup)
        .Field("progressbar", &TitleScene::progressbar)
        .Field("downloadPercentLabel", &TitleScene::downloadPercentLabel)
        .Field("dlcSizeLabel", &TitleScene::dlcSizeLabel)
        .Operation("OnClickDownloadDlcButton", &TitleScene::OnClickDownloadDlcButton)
        .Operation("CloseDownloadFailedNotice", &TitleScene::CloseDownloadFailedNotice)
        .Operation("TutorialSkip", &TitleScene::TutorialSkip);
}

void TitleScene::OnStart() {
    SceneType = Define::Scene::Title;
    // A run that ended in a training match has left this set, and nothing would be sent, not even the sign-in.
    Settings::SetInt(SettingKey::kTrainingMode, 0);
    ClientSocketModule::Instance();
    if (RequireInternet()) StartRoutine(StartUp());
}

Routine TitleScene::StartUp() {
    if (!Settings::Has(SettingKey::kTosAgreement)) {
        TOS_Popup->sceneObject->SetActive(true);
        // Confirming sets the flag and destroys the panel, so either ends the wait. The reference
        // is tested first, so that the flag is not read from a destroyed panel.
        co_await WaitUntil([this] { return !TOS_Popup || TOS_Popup->isConfirmed; });
    }

    co_await QueryDownloadSize();
    if (dlcSize > 0) {
        // Returns on failure as well, so the DLC flag below means that this stage is over, not
        // that the content has arrived.
        co_await Download();
    } else if (SignIn::StoredType() != LoginType::None) {
        // Only for a stored login type, where the login screen starts signing in by itself; a new
        // player gets the choice of services instead.
        Managers::UI().ShowPopupUIAsync<LoginProgress_Popup>();
    }
    loads |= Loads::DLC;

    co_await StartMusic();
    // Only requests the screen. Its flag is set in the callback when the screen is there, which is
    // why the routine waits for IsDone further down.
    Init();
    Managers::Data().Init();
    co_await WaitUntil([this] { return IsDone(); });
    Managers::UI().CloseAllPopupUI();
}

// A size that cannot be had counts as nothing to download: the game goes on with what it has, and asks again at the
// next start.
Routine TitleScene::QueryDownloadSize() {
    RemoteContent::SetAddress(Configuration::Get().contentAddress);
    const Pending<std::optional<std::int64_t>> size = RemoteContent::QuerySize(kDownloadLabel);
    co_await size;
    // An empty result means that the size is unknown, while a 0 is a real answer with nothing to
    // fetch. Only the former shows the failure notice.
    if (size.Get()) {
        dlcSize = *size.Get();
    } else {
        dlcFailedPopup->SetActive(true);
    }
    loads |= Loads::CheckDLCSize;
    Log::Info("DLC Size:{0}", dlcSize);
}

// Whatever its outcome, the start-up goes on when it ends.
Routine TitleScene::Download() {
    // Divides by 1024 * 1024, so 5242880 bytes read "(5.00MB)".
    dlcSizeLabel->SetText(fmt::format("({:.2f}MB)", static_cast<float>(dlcSize) / kBytesPerMegabyte));
    dlcDownPopup->SetActive(true);
    // Nothing is fetched until the player presses the download button, which sets this flag.
    co_await WaitUntil([this] { return isStartDownloadDLC; });
    dlcDownHandle = RemoteContent::Fetch(kDownloadLabel);
    co_await CoRunProgressAnimation(dlcDownHandle);
    // The result may be read here because the animation returns only when it is no longer pending.
    if (!dlcDownHandle.result.Get()) dlcFailedPopup->SetActive(true);
}

void TitleScene::OnClickDownloadDlcButton() {
    isStartDownloadDLC = true;
    dlcDownPopup->SetActive(false);
}

void TitleScene::CloseDownloadFailedNotice() {
    dlcFailedPopup->SetActive(false);
}

Routine TitleScene::CoRunProgressAnimation(RemoteContent::Download handle) {
    Log::Info("RunProgressAnimation");
    progressbar->sceneObject->SetActive(true);
    // The progress at the start is the lower limit for what is shown. With 0.25 here, a later
    // report of 0.1 still shows 25.0%, and 0.5 shows 50.0%. It does not follow the highest value
    // so far, so a fall from 0.6 to 0.4 is visible.
    const float floor = handle.Progress();
    while (handle.result.IsPending()) {
        const float share = std::clamp(handle.Progress(), floor, 1.0F);
        downloadPercentLabel->SetText(fmt::format("{:.1f}%", share * 100));
        progressbar->SetValue(share);
        co_await NextFrame();
    }
    // Reached after a failed download too; the outcome is judged by Download, not by the bar.
    progressbar->SetValue(1);
    progressbar->sceneObject->SetActive(false);
}

Routine TitleScene::StartMusic() {
    LobbyMusic::PlayBuiltIn();
    LobbyMusic::LoadAndPlay(this);
    // Without a sound manager no track would ever play, so its absence ends the wait as well;
    // otherwise the start-up would stop here.
    co_await WaitUntil([] { return !Zarn_SoundManager::S || Zarn_SoundManager::S->bgm->IsPlaying(); });
}

void TitleScene::Init() {
    Managers::UI().ShowSceneUIAsync<LoginScene_UI>(this, [this](Ref<LoginScene_UI> /*screen*/) {
        loads |= Loads::SceneUI;
        Log::Info("Load Title Scene UI");
    });
}

void TitleScene::Clear() {
    Managers::Clear();
    if (const Ref<Camera> camera = Camera::Main()) camera->SetEnabled(false);
}

void TitleScene::TutorialSkip() const {
    Settings::SetInt(SettingKey::kTutorialDone, 1);
}

void TitleScene::OnFixedUpdate() {
    if (Input::WentDown(Key::Escape)) ToggleExitPopup();
    // Repeated in each fixed step, so a connection lost after the start brings up the overlay too.
    RequireInternet();
    // While a text field has the focus, a T, D or L belongs to the nickname and must not change
    // the settings.
    if (!Input::HasTextFocus()) ReadDeveloperKeys();
}

void TitleScene::ToggleExitPopup() {
    // The reference is filled when the popup has arrived, so a press closes the popup only from
    // then on.
    if (exitPopup) return exitPopup->ClosePopupUI();
    Managers::UI().ShowPopupUIAsync<Exit_Popup>(this, [this](Ref<Exit_Popup> popup) { exitPopup = popup; });
}

void TitleScene::ReadDeveloperKeys() const {
    // T marks the tutorial as open and D as done; the login screen reads the setting in every
    // update and changes its buttons to match.
    if (Input::WentDown(Key::T)) Settings::SetInt(SettingKey::kTutorialDone, 0);
    if (Input::WentDown(Key::D)) TutorialSkip();
    if (Input::WentDown(Key::L)) Settings::Delete(SettingKey::kLoginType);
}
