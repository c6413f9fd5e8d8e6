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
    void OnActive() override { OnClickEmoZarnTap(); }
    void OnClose() override;

    void OnClickEmoZarnTap() const { ShowTab(EmoticonSelectType::Zarn); }
    void OnClickEmoRirorarTap() const { ShowTab(EmoticonSelectType::Rirorar); }
    void OnClickEmoRorevTap() const { ShowTab(EmoticonSelectType::Rorev); }
    void OnClickEmoDivezoTap() const { ShowTab(EmoticonSelectType::Divezo); }
    void OnClickEmoCommonTap() const { ShowTab(EmoticonSelectType::Common); }
    // Empties the slot.
    void OnClickSlot(int slotNumber) const;
    static int GetEmptySlotNumber();
    // Into the lowest empty slot, unless a slot holds it already.
    void Choose(const std::string& emoticonName) const;

private:
    void ShowTab(EmoticonSelectType group) const;
    Ref<EmoticonInventory_ScrollView> Inventory() const;
    void ShowSlots() const;
};
