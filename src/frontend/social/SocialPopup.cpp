/*
 * Gives the social popups their shared behaviour: a popup can be made visible again, a sentence
 * can take in a player's nickname, and a notice pairs one sentence with a button that closes it.
 * Init binds the widgets, so it has to run before ShowSuccess or ShowFailure looks them up.
 */
#include "frontend/social/SocialPopup.h"

#include "engine/content/Description.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"

namespace {

enum class Buttons { Confirm_Button };
enum class Labels { Notice_Label };
enum class SceneObjects { Success_Icon, Failure_Icon };

}  // namespace

REGISTER_TYPE(SocialPopup, UI_Popup);

void SocialPopup::Redraw() const {
    sceneObject->SetActive(true);
    sceneObject->Get<Panel>()->SetAlpha(1);
}

std::string SocialPopup::AboutPlayer(const std::string& sentence, const std::string& nickname) {
    // The pattern is only known at run time, hence fmt::runtime; a placeholder without an argument
    // makes fmt throw.
    return fmt::format(fmt::runtime(sentence), Label::Escape(nickname));
}

REGISTER_TYPE(SocialNotice, SocialPopup);

void SocialNotice::Init() {
    UI_Popup::Init();
    Bind<Button, Buttons>();
    Bind<Label, Labels>();
    Bind<SceneObject, SceneObjects>();
    GetSceneObject(SceneObjects::Success_Icon)->SetActive(false);
    GetButton(Buttons::Confirm_Button)->onClick.Add(this, [this] {
        // Runs before the popup closes, so an override still finds it open.
        OnConfirm();
        ClosePopupUI();
    });
}

void SocialNotice::ShowSuccess(const std::string& sentence) const {
    GetLabel(Labels::Notice_Label)->SetText(sentence);
    GetSceneObject(SceneObjects::Success_Icon)->SetActive(true);
    GetSceneObject(SceneObjects::Failure_Icon)->SetActive(false);
}

void SocialNotice::ShowFailure(const std::string& sentence) const {
    GetLabel(Labels::Notice_Label)->SetText(sentence);
}
