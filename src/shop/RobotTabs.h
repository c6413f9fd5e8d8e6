#pragma once

#include <array>

#include "engine/ui/Button.h"
#include "foundation/Common.h"
#include "shop/ShopModels.h"

namespace Zarn::Shop {

// The sub-tabs of the skins or of the emoticons, in the order of ShopRobotSelectType.
using RobotTabs = std::array<Ref<Button>, std::size(kRobotTypes)>;

inline void MarkRobotTab(const RobotTabs& tabs, ShopRobotSelectType chosen) {
    for (const Ref<Button>& tab : tabs) tab->SetNormalSprite("Btn_button03_n");
    tabs.at(static_cast<std::size_t>(chosen))->SetNormalSprite("Btn_button03_p");
}

}  // namespace Zarn::Shop
