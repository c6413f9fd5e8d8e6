/*
 * Builds the options popup with its two volume sliders, and the popups that lead through an
 * account reset. The options open ResetAccount_Popup, where a typed nickname unlocks the yes
 * button. Confirming sends the delete request, clears the local settings and shows
 * ResetAccountCompleted_Popup, whose closing quits the application. Each popup's Init binds its
 * widgets by enum before it looks them up, so the Bind calls have to stay ahead of the getters.
 */
#include "frontend/options/SystemOption_Popup.h"

#include "engine/content/Description.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "foundation/data/Zarn_PlayerData.h"
#include "foundation/managers/Managers.h"
#include "foundation/options/LocalSettings.h"
#include "foundation/ui/Zarn_UILayerManager.h"
#include "network/PacketTransmission.h"
#include "presentation/sound/Zarn_SoundManager.h"

REGISTER_TYPE(SystemOption_Popup, UI_Popup);

void SystemOption_Popup::Init() {
    enum class Sprites { Block, BG, Option_BG, Volume_Slider_FG, Volume_Icon, BGM_Icon, BGM_Slider_FG, Exit_Icon };
    enum class Buttons { Exit_Btn, RestAccount_Btn, Volume_Slider_Arrow, BGM_Slider_Arrow };
    enum class Labels { Option_Label, ResetAccount_Label, Volume_Label, BGM_Label };
    enum class Sliders { Volume_Slider_BG, BGM_Slider_BG };
    UI_Popup::Init();
    Bind<Sprite, Sprites>();
    Bind<Button, Buttons>();
    Bind<Label, Labels>();
    Bind<Slider, Sliders>();
    GetButton(Buttons::Exit_Btn)->onClick.Add(this, [this] { ClosePopupUI(); });
    GetButton(Buttons::RestAccount_Btn)->onClick.Add(this, [] {
        Managers::UI().ShowPopupUIAsync<ResetAccount_Popup>();
    });

    // The handler comes after the value, so that opening the popup changes no volume.
    const auto connect = [this](Sliders slider, const char* key, void (Zarn_SoundManager::*apply)(float)) {
        // A key that was not stored yet is first written as 1, so the read below finds a value.
        if (!Settings::Has(key)) Settings::SetFloat(key, 1);
        GetSlider(slider)->SetValue(Settings::GetFloat(key));
        // apply is captured by value because connect has returned by the time the slider moves. S
        // is looked up at each change, not when the handler is added.
        GetSlider(slider)->onChange.Add(this, [apply](float value) { (*Zarn_SoundManager::S.*apply)(value); });
    };
    connect(Sliders::BGM_Slider_BG, SettingKey::kMusicVolume, &Zarn_SoundManager::OnChangedMusicVolume);
    connect(Sliders::Volume_Slider_BG, SettingKey::kSoundVolume, &Zarn_SoundManager::OnChangedSoundVolume);
}

REGISTER_TYPE(ResetAccount_Popup, UI_Popup);

void ResetAccount_Popup::Init() {
    // Buttons and Inputs are declared in the class instead, because CompareNickname looks widgets
    // up by them too.
    enum class Sprites { Block, BG, ResetConfirm };
    enum class Labels { Yes_Label, No_Label, Guide_Label, ResetConfirm_Label };
    UI_Popup::Init();
    Bind<Sprite, Sprites>();
    Bind<Button, Buttons>();
    Bind<Label, Labels>();
    Bind<TextInput, Inputs>();
    GetButton(Buttons::No_Btn)->onClick.Add(this, [this] { ClosePopupUI(); });
    GetButton(Buttons::Yes_Btn)->onClick.Add(this, [this] { OnClickConfirmResetUsers(); });
    // CompareNickname runs only when the text changes, so the button has to start out disabled.
    GetButton(Buttons::Yes_Btn)->SetEnabled(false);
    GetInputField(Inputs::ResetConfirm_Input)->onChange.Add(this, [this] { CompareNickname(); });
}

void ResetAccount_Popup::CompareNickname() const {
    const std::string& typed = GetInputField(Inputs::ResetConfirm_Input)->Text();
    // The match is exact: for the nickname "Nova", both "nova" and "Nova " leave the button
    // disabled. Each change decides anew, so deleting a letter locks it again.
    GetButton(Buttons::Yes_Btn)->SetEnabled(typed == Zarn_PlayerData::instance->nickName);
}

void ResetAccount_Popup::OnClickConfirmResetUsers() {
    // No reply is looked at here: the settings are cleared and the popup closes in the same call,
    // whatever becomes of the request. The nickname is read before the settings go.
    PacketTransmission::SendDeleteUserPacket(Zarn_PlayerData::instance->nickName);
    LocalSettings::DeleteAll();
    ClosePopupUI();
    Managers::UI().ShowPopupUIAsync<ResetAccountCompleted_Popup>();
}

REGISTER_TYPE(ResetAccountCompleted_Popup, UI_Popup);

void ResetAccountCompleted_Popup::Init() {
    enum class Labels { Notice_Label };
    enum class Buttons { Ok_Btn };
    UI_Popup::Init();
    Bind<Label, Labels>();
    Bind<Button, Buttons>();
    GetButton(Buttons::Ok_Btn)->onClick.Add(this, [this] { ClosePopupUI(); });
}

void ResetAccountCompleted_Popup::OnClose() {
    Application::Quit();
}

REGISTER_TYPE(ResetAccountPopup, Component);

void ResetAccountPopup::Describe(Description<ResetAccountPopup>& type) {
    type.Operation("OnPressdownNoButton", &ResetAccountPopup::OnPressdownNoButton);
}

void ResetAccountPopup::OnEnable() {
    // Runs at every activation, so each showing of the panel enters it with the layer manager
    // again.
    Zarn_UILayerManager::instance->Enqueue(sceneObject);
}

void ResetAccountPopup::OnPressdownNoButton() {
    // Undoes the Enqueue of OnEnable before the panel is hidden.
    Zarn_UILayerManager::instance->RemoveUI(sceneObject);
    sceneObject->SetActive(false);
}
