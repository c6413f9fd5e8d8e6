/*
 * Handles the two popups that lead from the lobby into a match. Both end in
 * LobbyScene_UI::OnClickStartGame, which makes the final battery check and leaves the lobby. The
 * training popup first takes two taps on the same map, then stores the map and the training mode
 * in the settings, because the start call carries no arguments.
 */
#include "frontend/lobby/MatchChoicePopups.h"

#include "engine/content/Description.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "foundation/data/Zarn_PlayerData.h"
#include "foundation/managers/Managers.h"
#include "foundation/options/LocalSettings.h"
#include "frontend/lobby/LobbyScene_UI.h"

namespace {

enum class Sprites { Block, Background, Training_BG, Exit_Icon };
enum class SceneObjects { MapSelectHighlight_Sprite };
enum class Buttons { Exit_Btn, TwinCity_Btn, Rome_Btn, Ruhrgebiet_Btn, Tokyo_Btn };
enum class Labels { Training_Label, Hint_Label };

bool HasBattery() {
    return Zarn_PlayerData::instance->batteryCount > 0;
}

}  // namespace

REGISTER_TYPE(TrainingMap_Popup, UI_Popup);

void TrainingMap_Popup::Init() {
    UI_Popup::Init();
    Bind<Sprite, Sprites>();
    Bind<SceneObject, SceneObjects>();
    Bind<Button, Buttons>();
    Bind<Label, Labels>();
    GetSceneObject(SceneObjects::MapSelectHighlight_Sprite)->SetActive(false);
    GetLabel(Labels::Hint_Label)->SetText(Localized(HasBattery() ? "Training_Hint" : "Training_NoBattery"));

    GetButton(Buttons::Exit_Btn)->onClick.Add(this, [this] { ClosePopupUI(); });
    for (const Buttons map : {Buttons::TwinCity_Btn, Buttons::Rome_Btn, Buttons::Ruhrgebiet_Btn, Buttons::Tokyo_Btn}) {
        // Captured by value below, since the handler runs after this loop variable is gone.
        const Ref<Button> button = GetButton(map);
        button->onClick.Add(this, [this, button] { OnClickMapButton(button); });
    }
}

// The highlight moves to the tapped button before its name is examined, so it moves even if the
// name turns out to match no map.
void TrainingMap_Popup::OnClickMapButton(Ref<Button> button) {
    const Ref<SceneObject> mark = GetSceneObject(SceneObjects::MapSelectHighlight_Sprite);
    mark->SetActive(true);
    mark->SetPosition(button->sceneObject->Position());

    const std::string& name = button->sceneObject->name;
    // Cuts the suffix to get the enumerator: "Rome_Btn" becomes "Rome". A name without the suffix
    // is used whole, because find then returns npos. Renaming a button object therefore breaks its
    // link to the map.
    const std::optional<Define::MapType> map = EnumFromName<Define::MapType>(name.substr(0, name.find("_Btn")));
    if (!map) return;
    // A second tap on the marked map starts it. For any other map, the flags are all cleared
    // before one is set, so tapping Rome and then Tokyo leaves only Tokyo marked.
    if (IsSelected(*map)) return StartTraining(*map);
    isSelectTwincity = isSelectRome = isSelectRuhrgebiet = isSelectTokyo = false;
    IsSelected(*map) = true;
}

// Returns a reference so that one switch serves both the test and the assignment. A value without
// a case of its own shares the Twincity flag.
bool& TrainingMap_Popup::IsSelected(Define::MapType map) {
    switch (map) {
        case Define::MapType::Rome: return isSelectRome;
        case Define::MapType::Ruhrgebiet: return isSelectRuhrgebiet;
        case Define::MapType::Tokyo: return isSelectTokyo;
        default: return isSelectTwincity;
    }
}

void TrainingMap_Popup::StartTraining(Define::MapType map) {
    ClosePopupUI();
    // Training mode silences the connection, so it must not be set for a match that will not start.
    if (!HasBattery()) return;
    // Both settings have to be written before the call below, which starts whatever match they
    // describe.
    Settings::SetInt(SettingKey::kSelectedMap, static_cast<int>(map));
    Settings::SetInt(SettingKey::kTrainingMode, 1);
    Scenes::FindFirst<LobbyScene_UI>()->OnClickStartGame();
}

REGISTER_TYPE(SelectMatch_Popup, UI_Popup);

void SelectMatch_Popup::Init() {
    enum class Buttons { Exit_Btn, MatchForAI_Btn, MatchForNormal_Btn };
    UI_Popup::Init();
    Bind<Button, Buttons>();
    GetButton(Buttons::Exit_Btn)->onClick.Add(this, [this] { ClosePopupUI(); });
    for (const Buttons match : {Buttons::MatchForAI_Btn, Buttons::MatchForNormal_Btn}) {
        GetButton(match)->onClick.Add(this, [this] {
            // This call does nothing when the battery is empty, yet the popup closes either way.
            Managers::UI().GetSceneUI<LobbyScene_UI>()->OnClickStartGame();
            ClosePopupUI();
        });
    }
}
