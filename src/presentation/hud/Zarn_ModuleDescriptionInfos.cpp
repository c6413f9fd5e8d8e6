/*
 * Looks up a card's kind by its enum name and builds sprite names from that kind. The table is the
 * single source for the lookup, while the two sprite functions depend on nothing but their
 * arguments, so a caller can pass kinds from the table or from a card itself. Also registers the
 * component that holds the widgets of a list entry.
 */
#include "presentation/hud/Zarn_ModuleDescriptionInfos.h"

#include "engine/content/Description.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace {

// Each row gives card, skill type and module type, in the order of the struct's fields. The search
// compares cards, so the order of rows is free, but a card without a row is reported as an error.
constexpr ModuleDescriptionInfo kCards[] = {
    {Card::REPULSIONBLAST, SkillType::Passive, ModuleType::Movement},
    {Card::STEERINGNOZZLE, SkillType::Passive, ModuleType::Movement},
    {Card::TELEPORT, SkillType::Active, ModuleType::Movement},
    {Card::CROSSFIRE, SkillType::Active, ModuleType::Attack},
    {Card::GRENADES, SkillType::Active, ModuleType::Attack},
    {Card::PERNERATE, SkillType::Active, ModuleType::Attack},
    {Card::POWERBEAM, SkillType::Active, ModuleType::Attack},
    {Card::SAWBLADE, SkillType::Passive, ModuleType::Attack},
    {Card::SHOCKWAVE, SkillType::Passive, ModuleType::Attack},
    {Card::ANCHOR, SkillType::Passive, ModuleType::Tactic},
    {Card::BOMB, SkillType::Passive, ModuleType::Tactic},
    {Card::SHIELD, SkillType::Passive, ModuleType::Tactic},
    {Card::DODGE, SkillType::Passive, ModuleType::Movement},
    {Card::HACKING, SkillType::Passive, ModuleType::Tactic},
    {Card::TIMEBOMB, SkillType::Active, ModuleType::Attack},
    {Card::DOUBLEATTACK, SkillType::Active, ModuleType::Attack},
    {Card::DUMMYGEAR, SkillType::Passive, ModuleType::Tactic},
    {Card::AMARGEDDON, SkillType::Passive, ModuleType::Tactic},
    {Card::EMP, SkillType::Active, ModuleType::Tactic},
};

}  // namespace

ModuleDescriptionInfo Zarn_ModuleDescriptionInfos::GetModuleDescriptionInfo(std::string_view name) {
    const std::optional<Card> card = EnumFromName<Card>(name);
    for (const ModuleDescriptionInfo& info : kCards) {
        // An unknown name leaves the optional empty, which equals no card, so the search runs
        // through to the error. The name of NONE ends there too, as it has no row.
        if (info.card == card) return info;
    }
    Log::Error("GetModuleDescriptionInfo Error");
    return {};
}

std::string Zarn_ModuleDescriptionInfos::FrameSprite(ModuleType moduleType, SkillType skillType) {
    // Attack with Active gives "RedFrame_Active", and Tactic with Passive gives
    // "YellowFrame_Passive". A skill type of None counts as passive here.
    const char* color = moduleType == ModuleType::Attack     ? "Red"
                        : moduleType == ModuleType::Movement ? "Blue"
                                                             : "Yellow";
    return fmt::format("{}Frame_{}", color, skillType == SkillType::Active ? "Active" : "Passive");
}

std::string Zarn_ModuleDescriptionInfos::BodySprite(SkillType skillType) {
    // Here None shares the body of an active card, unlike in FrameSprite; an empty module button
    // uses it.
    return skillType == SkillType::Passive ? "Frame_Body_Passive" : "Frame_Body";
}

REGISTER_TYPE(Zarn_ModuleDescriptionItem, Component);

void Zarn_ModuleDescriptionItem::Describe(Description<Zarn_ModuleDescriptionItem>& type) {
    type.Field("moduleTypeBG", &Zarn_ModuleDescriptionItem::moduleTypeBG)
        .Field("skillTypeBG", &Zarn_ModuleDescriptionItem::skillTypeBG)
        .Field("skillTypeEdge", &Zarn_ModuleDescriptionItem::skillTypeEdge)
        .Field("moduleIcon", &Zarn_ModuleDescriptionItem::moduleIcon)
        .Field("moduleName", &Zarn_ModuleDescriptionItem::moduleName);
}
