// Names and explains the card whose icon was pressed.
#pragma once

#include "foundation/Common.h"

namespace engine {
class Label;
class Panel;
}  // namespace engine

class Zarn_ModuleTooltip : public Component {
public:
    static void Describe(Description<Zarn_ModuleTooltip>& type);

    Ref<Label> moduleNameLabel;
    Ref<Label> moduleExplainationLabel;
    Ref<Panel> panel;

    // Stays transparent for a name that is no card.
    void ShowTooltip(const std::string& cardName) const;
    void CloseTooltip() { sceneObject->Destroy(); }

private:
    void OnWake() override;
};
