// What kind of card a name stands for, and the sprites that frame each kind.
#pragma once

#include "foundation/Common.h"
#include "robots/modules/Zarn_ModuleCardBase.h"

namespace engine {
class Label;
class Picture;
class Sprite;
}  // namespace engine

struct ModuleDescriptionInfo {
    Card card = Card::NONE;
    SkillType skillType = SkillType::None;
    ModuleType moduleType = ModuleType::Attack;
};

namespace Zarn_ModuleDescriptionInfos {

// For a name that is no card, the card is NONE.
ModuleDescriptionInfo GetModuleDescriptionInfo(std::string_view name);
// Such as "RedFrame_Active".
std::string FrameSprite(ModuleType moduleType, SkillType skillType);
std::string BodySprite(SkillType skillType);

}  // namespace Zarn_ModuleDescriptionInfos

// Holds the widgets of one entry in a list of modules.
class Zarn_ModuleDescriptionItem : public Component {
public:
    static void Describe(Description<Zarn_ModuleDescriptionItem>& type);

    Ref<Picture> moduleTypeBG;
    Ref<Sprite> skillTypeBG;
    Ref<Sprite> skillTypeEdge;
    Ref<Sprite> moduleIcon;
    Ref<Label> moduleName;
};
