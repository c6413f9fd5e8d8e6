/*
 * Drives a title screen made of fixed panels, from sign-in to the request for the lobby. A stored
 * Google sign-in is repeated at once; otherwise the player picks from the sign-in panel, which
 * comes back through the callback handed to each sign-in. AdvanceProgressBar counts the arriving
 * account data and, once the bar is full, swaps it for the start and logout buttons. Logging out
 * clears the token and the login type and returns to the sign-in panel.
 */
#include "frontend/title/Zarn_TitleSceneManager.h"

#include "engine/content/Description.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "foundation/data/Zarn_PlayerData.h"
#include "foundation/managers/LocalizationManager.h"
#include "foundation/options/Configuration.h"
#include "frontend/minigame/Zarn_LoadingSceneManager.h"
#include "frontend/title/Nickname.h"
#include "frontend/title/SignIn.h"
#include "network/PacketTransmission.h"

namespace {

// A float, so that 1 / kDataKinds is about 0.0909 and not the 0 of an integer division.
constexpr float kDataKinds = 11;
// Just under 1, because eleven rounded additions of 1/11 need not reach exactly 1.
constexpr float kFullBar = 0.99F;
constexpr float kSecondsBeforeQuit = 2;

std::string Explain(Nickname::Flaw flaw) {
    if (flaw == Nickname::Flaw::Length) {
        return InDeviceLanguage(
            "글자 수는 2 ~ 12자로 제한되어 있습니다.", "The number of characters is limited to 2 ~ 12.",
            "Die Anzahl der Buchstaben ist auf 2 ~ 12 begrenzt.", "Le nombre de caractères est limité à 2 ~ 12.");
    }
    // Reached for every flaw but Length, so callers must sort out Flaw::None first.
    return InDeviceLanguage("닉네임은 영문과 숫자의 조합으로 이루어져야 합니다.",
                            "Nicknames must consist of a combination of English and numbers.",
                            "Der Nickname muss aus einer Kombination aus Englisch und Zahlen bestehen.",
                            "Le surnom doit être composé d'une combinaison d'anglais et de chiffres.");
}

}  // namespace

REGISTER_TYPE(Zarn_TitleSceneManager, Component);
void Zarn_TitleSceneManager::Describe(Description<Zarn_TitleSceneManager>& type) {
    using Self = Zarn_TitleSceneManager;
    type.Field("loginTypePanel", &Self::loginTypePanel)
        .Field("progressPanel", &Self::progressPanel)
        .Field("errorPanel", &Self::errorPanel)
        .Field("exitPanel", &Self::exitPanel)
        .Field("networkErrorPanel", &Self::networkErrorPanel)
        .Field("startBtn", &Self::startBtn)
        .Field("logoutBtn", &Self::logoutBtn)
        .Field("loginBtn", &Self::loginBtn)
        .Field("progressBar", &Self::progressBar)
        .Field("infoLabel", &Self::infoLabel)
        .Operation("ShowLoginTypePanel", &Self::ShowLoginTypePanel)
        .Operation("OnClickGoogleLoginBtn", &Self::OnClickGoogleLoginBtn)
        .Operation("OnClickSignInWithAppleBtn", &Self::OnClickSignInWithAppleBtn)
        .Operation("OnClickLogoutBtn", &Self::OnClickLogoutBtn)
        .Operation("OnClickCreateAccountBtn", &Self::OnClickCreateAccountBtn)
        .Operation("SendSignUp", &Self::SendSignUp)
        .Operation("OnClickStartBtn", &Self::OnClickStartBtn);
}

void Zarn_TitleSceneManager::OnStart() {
    SignIn::PrepareServices();
    // Only a stored Google login skips the panel; with any other stored type the player chooses
    // again.
    if (SignIn::StoredType() == LoginType::Google) return OnClickGoogleLoginBtn();
    ShowLoginTypePanel(true);
}

void Zarn_TitleSceneManager::OnFixedUpdate() {
    if (Input::WentDown(Key::Escape)) exitPanel->SetActive(!exitPanel->IsActiveSelf());
    if (!Configuration::Get().IsInternetReachable()) networkErrorPanel->SetActive(true);
}

void Zarn_TitleSceneManager::OnClickGoogleLoginBtn() {
    ShowLoginTypePanel(false);
    // The panel is hidden before this call, so the callback can bring it back even if it runs
    // before the call returns.
    SignIn::WithGamesServices(this, [this] { ShowLoginTypePanel(true); });
}

void Zarn_TitleSceneManager::OnClickSignInWithAppleBtn() {
    ShowLoginTypePanel(false);
    SignIn::WithPlatformAccount(this, [this] { ShowLoginTypePanel(true); });
}

void Zarn_TitleSceneManager::OnClickLogoutBtn() {
    SignIn::SignOut();
    Zarn_PlayerData::instance->userToken.clear();
    Zarn_PlayerData::instance->SetLoginType(LoginType::None);
    ShowLoginTypePanel(true);
    ShowStartBtn(false);
    ShowLogoutBtn(false);
}

// A name without a flaw goes straight to the server. Otherwise the reason is written into the
// label before the panel that holds it is shown.
void Zarn_TitleSceneManager::OnClickCreateAccountBtn(Ref<Label> nickname) {
    const Nickname::Flaw flaw = Nickname::Check(nickname->Text(), /*signs=*/"");
    if (flaw == Nickname::Flaw::None) return SendSignUp(nickname);
    infoLabel->SetText(Explain(flaw));
    errorPanel->SetActive(true);
}

void Zarn_TitleSceneManager::SendSignUp(Ref<Label> nickname) {
    PacketTransmission::SendSignUpPacket(Zarn_PlayerData::instance->userToken, nickname->Text());
}

// Starting from an empty bar, ten calls give about 0.91, which is still below kFullBar; the
// eleventh gives about 1 and reveals the buttons.
void Zarn_TitleSceneManager::AdvanceProgressBar() {
    progressBar->SetValue(progressBar->Value() + 1 / kDataKinds);
    if (progressBar->Value() < kFullBar) return;
    progressBar->sceneObject->SetActive(false);
    ShowStartBtn(true);
    ShowLogoutBtn(true);
}

void Zarn_TitleSceneManager::OnClickStartBtn() {
    // std::exchange returns the old flag and sets it in one step, so a second press finds true and
    // does not request the lobby again.
    if (!std::exchange(hasStarted_, true)) Zarn_LoadingSceneManager::S->RequestLoadScene("Lobby2", 0);
}

Routine Zarn_TitleSceneManager::CoQuitWithoutInternet() {
    networkErrorPanel->SetActive(true);
    // Suspends only this routine, so the panel stays on view for two seconds before the game
    // quits.
    co_await WaitSeconds(kSecondsBeforeQuit);
    Log::Info("인터넷이 없어서 종료함.");
    Application::Quit();
}
