/*
 * Fills a popup with localized texts and a company icon for one robot. Init shows the robot stored
 * in the settings; while the popup stays open, the lobby's robot stage calls SetInfo again
 * whenever the player steps to another model.
 */
#include "frontend/lobby/RobotInfo_Popup.h"

#include <array>

#include "engine/content/Description.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "foundation/managers/Managers.h"
#include "foundation/options/LocalSettings.h"

namespace {

enum class Labels {
    Slogan_Label,
    CompanyName_Label,
    Explaination_Label,
    CountryName_Label,
    MapName_Label,
    SpecificityName_Label,
};
enum class Sprites { CompanyIcon };
enum class Buttons { Exit_Btn };

// The robot's name completes each key.
constexpr std::pair<Labels, const char*> kKeys[] = {
    {Labels::Slogan_Label, "Slogan_"},
    {Labels::CompanyName_Label, "CompanyName_"},
    {Labels::Explaination_Label, "Explaination_"},
    {Labels::CountryName_Label, "Country_"},
    {Labels::MapName_Label, "Map_"},
    {Labels::SpecificityName_Label, "Specificity_"},
};
// In the order of RobotType.
constexpr std::array kCompanyIcons = {"DuduroVarirorer", "DudoreDozed", "ZezUdize", "VoruzIzaduz"};

}  // namespace

REGISTER_TYPE(RobotInfo_Popup, UI_Popup);

void RobotInfo_Popup::Init() {
    UI_Popup::Init();
    Bind<Label, Labels>();
    Bind<Sprite, Sprites>();
    Bind<Button, Buttons>();
    GetButton(Buttons::Exit_Btn)->onClick.Add(this, [this] { ClosePopupUI(); });
    SetInfo(LocalSettings::SelectedRobot());
}

void RobotInfo_Popup::SetInfo(RobotType type) const {
    // The text key is the prefix plus the enumerator's name, so Zarn's slogan is looked up as
    // "Slogan_Zarn". A new robot needs a text for each prefix.
    for (const auto& [label, key] : kKeys) GetLabel(label)->SetText(Localized(key + EnumName(type)));
    const auto index = static_cast<std::size_t>(type);
    // With four icons, indexes 0 to 3 are valid. A negative type turns into a huge unsigned number
    // and fails the same test; the icon then stays as it was.
    if (index < kCompanyIcons.size()) GetSprite(Sprites::CompanyIcon)->SetName(kCompanyIcons[index]);
}
