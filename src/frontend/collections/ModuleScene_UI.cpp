/*
 * Shows the module cards in three groups, one per tab, and explains a clicked card in a popup. A
 * card is known by the name of its scene object: that name selects its picture and, behind a
 * prefix, its localised title and description. ModuleScene_UI opens the popup asynchronously and
 * hands it the name once it has loaded. ModuleUI does the same work with a panel of its own, and
 * shares the helpers for tabs and texts.
 */
#include "frontend/collections/ModuleScene_UI.h"

#include "engine/content/Description.h"
#include "engine/graphics/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "foundation/managers/Managers.h"
#include "frontend/lobby/LobbyScene.h"
#include "presentation/hud/Zarn_ModuleDescriptionInfos.h"

namespace {

// The tabs and their groups are in the order of ModuleType.
enum class Buttons { AttackTap_Btn, MoveTap_Btn, TacticTap_Btn, Back_Btn };
enum class SceneObjects { AttakcModuleCards, MoveModuleCards, TacticModuleCards };

// Each value is cast to Buttons and to SceneObjects in ShowTab, so all three lists must keep the
// order of ModuleType. Back_Btn comes after the tabs for that reason.
constexpr ModuleType kTabs[] = {ModuleType::Attack, ModuleType::Movement, ModuleType::Tactic};

// The chosen tab's sprite gets the greater depth, 3 against 1, and only its group of cards is
// active.
void ShowTabState(Ref<Sprite> tab, Ref<SceneObject> cards, bool isChosen) {
    tab->depth = isChosen ? 3 : 1;
    cards->SetActive(isChosen);
}

// Used by the popup and by ModuleUI, so both show the same texts. A card named "X" takes its title
// from the key "ModuleName_X" and its text from "ModuleDescription_X".
void ShowCardTexts(const std::string& cardName, Ref<Label> title, Ref<Label> description) {
    // Only for its complaint about a name that is no card.
    Zarn_ModuleDescriptionInfos::GetModuleDescriptionInfo(cardName);
    title->SetText(Localized("ModuleName_" + cardName));
    description->SetText(Localized("ModuleDescription_" + cardName));
}

// The catalogue of the older screens. No scene holds it.
class ModuleUI : public Component {
public:
    // The strings are the names under which the members are known from outside, so they have to
    // change together with whatever refers to them.
    static void Describe(Description<ModuleUI>& type) {
        type.Field("attackModuleRootGO", &ModuleUI::attackModuleRootGO)
            .Field("movementModuleRootGO", &ModuleUI::movementModuleRootGO)
            .Field("tacticModuleRootGO", &ModuleUI::tacticModuleRootGO)
            .Field("attackTapSprite", &ModuleUI::attackTapSprite)
            .Field("movementTapSprite", &ModuleUI::movementTapSprite)
            .Field("tacticTapSprite", &ModuleUI::tacticTapSprite)
            .Field("moduleExplainationPopupPanel", &ModuleUI::moduleExplainationPopupPanel)
            .Field("cardTitle", &ModuleUI::cardTitle)
            .Field("cardDescription", &ModuleUI::cardDescription)
            .Field("moduleExplainationImage", &ModuleUI::moduleExplainationImage)
            .Operation("ShowTab", &ModuleUI::ShowTab)
            .Operation("OnClickModuleCard", &ModuleUI::OnClickModuleCard);
    }

    Ref<SceneObject> attackModuleRootGO, movementModuleRootGO, tacticModuleRootGO;
    Ref<Sprite> attackTapSprite, movementTapSprite, tacticTapSprite;
    Ref<SceneObject> moduleExplainationPopupPanel;
    Ref<Label> cardTitle, cardDescription;
    Ref<Picture> moduleExplainationImage;

    // Sets all three tabs on each call, so the one chosen before needs no remembering.
    void ShowTab(ModuleType chosen) {
        ShowTabState(attackTapSprite, attackModuleRootGO, chosen == ModuleType::Attack);
        ShowTabState(movementTapSprite, movementModuleRootGO, chosen == ModuleType::Movement);
        ShowTabState(tacticTapSprite, tacticModuleRootGO, chosen == ModuleType::Tactic);
    }

    void OnClickModuleCard(Ref<SceneObject> card) {
        // The object's name is also the picture's file name, so renaming a card's object changes
        // which picture and texts it gets.
        moduleExplainationImage->texture = Managers::Resource().Load<Texture>("Images/ModuleIcons/" + card->name);
        ShowCardTexts(card->name, cardTitle, cardDescription);
    }

private:
    void OnStart() override { ShowTab(ModuleType::Attack); }
};
REGISTER_TYPE(ModuleUI, Component);

class ModuleUI_Popup : public UI_Popup {};
REGISTER_TYPE(ModuleUI_Popup, UI_Popup);

}  // namespace

REGISTER_TYPE(ModuleScene_UI, UI_Scene);

void ModuleScene_UI::Describe(Description<ModuleScene_UI>& type) {
    type.Operation("OnClickModuleCard", &ModuleScene_UI::OnClickModuleCard);
}

void ModuleScene_UI::Init() {
    UI_Scene::Init();
    Bind<Button, Buttons>();
    Bind<SceneObject, SceneObjects>();
    // Fetched before the end of Init, where the lobby is told that the screen is loaded; OnClose
    // uses it again to bring the camera back.
    lobbyScene = LobbyScene::Current();
    GetButton(Buttons::AttackTap_Btn)->onClick.Add(this, [this] { OnPressdownAttackTapButton(); });
    GetButton(Buttons::MoveTap_Btn)->onClick.Add(this, [this] { OnPressdownMovementTapButton(); });
    GetButton(Buttons::TacticTap_Btn)->onClick.Add(this, [this] { OnPressdownTacticTapButton(); });
    GetButton(Buttons::Back_Btn)->onClick.Add(this, [this] { OnClose(); });
    lobbyScene->OnLoadedModuleSceneUI();
}

void ModuleScene_UI::OnClose() {
    Managers::UI().CloseSceneUI();
    // An explanation may still be open when the player leaves, and it would otherwise stay over
    // the lobby.
    Managers::UI().CloseAllPopupUI();
    lobbyScene->ChangeToLobbyCamera();
}

void ModuleScene_UI::ShowTab(ModuleType chosen) const {
    for (const ModuleType tab : kTabs) {
        // The tab's number finds both its button here and its group of cards below.
        const Ref<Button> button = GetButton(static_cast<Buttons>(tab));
        button->SetNormalSprite(tab == chosen ? "Btn_button01_p" : "Btn_button01_n");
        ShowTabState(button->GetSprite(), GetSceneObject(static_cast<SceneObjects>(tab)), tab == chosen);
    }
}

// Returns before the popup is there. The card is captured by value, so the callback still has it
// when the load ends, and its name is read only then.
void ModuleScene_UI::OnClickModuleCard(Ref<SceneObject> button) {
    Managers::UI().ShowPopupUIAsync<ModuleExplaination_Popup>(this,
                                                              [this, button](Ref<ModuleExplaination_Popup> popup) {
                                                                  ExplainationPopup = popup;
                                                                  popup->ShowPopup(button->name);
                                                              });
}

REGISTER_TYPE(ModuleExplaination_Popup, UI_Popup);

void ModuleExplaination_Popup::Init() {
    // This local enumeration hides the Buttons of the scene above, so the Bind below looks for the
    // popup's own button and not for the tabs.
    enum class Buttons { Card_Btn };
    UI_Popup::Init();
    Bind<Sprite, Sprites>();
    Bind<Button, Buttons>();
    Bind<Label, Labels>();
    // The card itself is the close button.
    GetButton(Buttons::Card_Btn)->onClick.Add(this, [this] { ClosePopupUI(); });
}

void ModuleExplaination_Popup::ShowPopup(const std::string& cardName) {
    // The sprite and labels used below exist only after binding, and ShowPopup may be called
    // before Init has run. The test also keeps the close handler from being added twice.
    if (!isInit) Init();
    GetSprite(Sprites::CardImage)->SetName(cardName);
    ShowCardTexts(cardName, GetLabel(Labels::CardName_Label), GetLabel(Labels::Descript_Label));
}
