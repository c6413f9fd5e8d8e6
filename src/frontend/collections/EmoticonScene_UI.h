// Where the player fills the six emoticon slots of a match. The choice is kept in the local settings only.
#pragma once

#include "foundation/ui/UIBase.h"
#include "frontend/collections/EmoticonInventory_ScrollView.h"

class LobbyScene;

class EmoticonScene_UI : public UI_Scene {
public:
    static constexpr int kNoSlot = -1;

    Ref<LobbyScene> lobbyScene;

    void Init() override;
    void OnActive() override { OnClickTap(EmoticonSelectType::Zarn); }
    void OnClose() override;

    void OnClickTap(EmoticonSelectType group) const;
    // Empties the slot.
    void OnClickSlot(int slotNumber) const;
    static int GetEmptySlotNumber();
    // Into the lowest empty slot, unless a slot holds it already.
    void Choose(const std::string& emoticonName) const;

private:
    Ref<EmoticonInventory_ScrollView> Inventory() const;
    void ShowSlots() const;
};
