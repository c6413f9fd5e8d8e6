/*
 * Drives the naming of a new account. The entry popup checks the typed nickname on the device: one
 * that passes goes out with the stored user token and the popup closes, while one that fails opens
 * a notice and leaves the entry standing. Closing a notice hands the keyboard back to the entry
 * or, for a taken nickname, opens a new entry, since the old one closed when the sign-up was sent.
 */
#include "frontend/title/AccountPopups.h"

#include "engine/content/Description.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "foundation/data/Zarn_PlayerData.h"
#include "foundation/managers/Managers.h"
#include "frontend/title/LoginScene_UI.h"
#include "frontend/title/Nickname.h"
#include "network/PacketTransmission.h"

namespace {

enum class InputFields { Nickname_InputField };
enum class Buttons { Ok_Btn };

}  // namespace

REGISTER_TYPE(LoginProgress_Popup, UI_Popup);

void LoginProgress_Popup::Init() {
    enum class Lables { Access_Label };
    enum class Sprites { Background, Block, Internet_Sprite };
    UI_Popup::Init();
    Bind<Label, Lables>();
    Bind<Sprite, Sprites>();
}

REGISTER_TYPE(AccountMaker_Popup, UI_Popup);

void AccountMaker_Popup::Init() {
    enum class Lables { Placeholder, Nickname_Label, Ok_Label, Guid_Label_0, Guid_Label_1, Guid_Label_2 };
    enum class Sprites { Block, Background };
    UI_Popup::Init();
    Bind<TextInput, InputFields>();
    Bind<Label, Lables>();
    Bind<Button, Buttons>();
    Bind<Sprite, Sprites>();

    const Ref<TextInput> field = GetInputField(InputFields::Nickname_InputField);
    // Submitting from the keyboard and tapping the button end in the same handler, so both pass
    // the same check.
    field->onSubmit.Add(this, [this] { OnClickOkButton(); });
    field->SetFocus(true);
    GetButton(Buttons::Ok_Btn)->onClick.Add(this, [this] { OnClickOkButton(); });
}

void AccountMaker_Popup::OnClickOkButton() {
    const std::string& nickname = GetInputField(InputFields::Nickname_InputField)->Text();
    switch (Nickname::Check(nickname)) {
        case Nickname::Flaw::Length: Managers::UI().ShowPopupUIAsync<NicknameLimitLengthExceeded_Popup>(); break;
        case Nickname::Flaw::Character: Managers::UI().ShowPopupUIAsync<InvalidNickname_Popup>(); break;
        case Nickname::Flaw::None:
            PacketTransmission::SendSignUpPacket(Zarn_PlayerData::instance->userToken, nickname);
            // Starts the time limit for the server's answer. Without a login screen the sign-up
            // still goes out, but nothing here waits for its outcome.
            if (const Ref<LoginScene_UI> screen = Scenes::FindFirst<LoginScene_UI>()) screen->AwaitAnswer();
            ClosePopupUI();
    }
}

void AccountMaker_Popup::GiveBackKeyboard() {
    CallAfter(0, [this] { GetInputField(InputFields::Nickname_InputField)->SetFocus(true); });
}

REGISTER_TYPE(NicknameNotice, UI_Popup);

void NicknameNotice::Init() {
    enum class Labels { Msg_Label, Ok_Label };
    enum class Sprites { Background, Block };
    UI_Popup::Init();
    Bind<Label, Labels>();
    Bind<Button, Buttons>();
    Bind<Sprite, Sprites>();
    GetButton(Buttons::Ok_Btn)->onClick.Add(this, [this] { ClosePopupUI(); });
}

void NicknameNotice::OnClose() {
    // The entry may have closed by now, and then there is no field to focus.
    if (const auto entry = Managers::UI().GetPopupUI<AccountMaker_Popup>()) entry->GiveBackKeyboard();
}

REGISTER_TYPE(InvalidNickname_Popup, NicknameNotice);
REGISTER_TYPE(NicknameLimitLengthExceeded_Popup, NicknameNotice);
REGISTER_TYPE(DuplicateNickname_Popup, NicknameNotice);

void DuplicateNickname_Popup::OnClose() {
    // The base version is not called, as it only serves an entry that is still open.
    Managers::UI().ShowPopupUIAsync<AccountMaker_Popup>();
}
