/*
 * Fills a tooltip with a card's localized name and description. It wakes transparent and becomes
 * visible once ShowTooltip is given a known card.
 */
#include "presentation/hud/Zarn_ModuleTooltip.h"

#include "engine/content/Description.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "foundation/managers/Managers.h"
#include "presentation/hud/Zarn_ModuleDescriptionInfos.h"

REGISTER_TYPE(Zarn_ModuleTooltip, Component);

void Zarn_ModuleTooltip::Describe(Description<Zarn_ModuleTooltip>& type) {
    type.Field("moduleNameLabel", &Zarn_ModuleTooltip::moduleNameLabel)
        .Field("moduleExplainationLabel", &Zarn_ModuleTooltip::moduleExplainationLabel)
        .Operation("CloseTooltip", &Zarn_ModuleTooltip::CloseTooltip);
}

void Zarn_ModuleTooltip::OnWake() {
    panel = sceneObject->Get<Panel>();
    panel->SetAlpha(0);
}

void Zarn_ModuleTooltip::ShowTooltip(const std::string& cardName) const {
    // Checked before anything changes, so an unknown name keeps the alpha and texts as they were.
    // For BOMB the keys are "ModuleName_BOMB" and "ModuleDescription_BOMB".
    if (Zarn_ModuleDescriptionInfos::GetModuleDescriptionInfo(cardName).card == Card::NONE) return;
    panel->SetAlpha(1);
    moduleNameLabel->SetText(Localized("ModuleName_" + cardName));
    moduleExplainationLabel->SetText(Localized("ModuleDescription_" + cardName));
}
