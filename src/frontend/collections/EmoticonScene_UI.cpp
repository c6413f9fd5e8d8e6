/*
 * Lets the player put emoticons into slots and take them out. The slots live in Zarn_PlayerData,
 * and ShowSlots redraws them from there after each change, so the screen holds no copy of its own.
 * A tab button fills the inventory list with its group; a cell clicked there comes back through
 * Choose, which takes the lowest empty slot. Clicking a slot empties it.
 */
#include "frontend/collections/EmoticonScene_UI.h"

#include "engine/content/Description.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "foundation/data/Zarn_PlayerData.h"
#include "foundation/managers/Managers.h"
#include "frontend/lobby/LobbyScene.h"

namespace {

enum class Sprites { slot0Sprite, slot1Sprite, slot2Sprite, slot3Sprite, slot4Sprite, slot5Sprite };
enum class ScrollViews { SelectRobotType_ScrollView, EmoticonInventory_ScrollView };
enum class Buttons { slot0, slot1, slot2, slot3, slot4, slot5, Back_Btn };
// In the order of EmoticonSelectType.
enum class Tabs { EmoZarnTap, EmoRirorarTap, EmoRorevTap, EmoDivezoTap, CommonTap };

// A slot with no entry and one that holds kNoEmoticon both read as kNoEmoticon, so callers have
// one test for empty.
std::string EmoticonIn(int slot) {
    const std::map<int, std::string>& slots = Zarn_PlayerData::instance->GetEmoticonSet();
    return slots.contains(slot) ? slots.at(slot) : Zarn_PlayerData::kNoEmoticon;
}

}  // namespace

REGISTER_TYPE(EmoticonScene_UI, UI_Scene);

void EmoticonScene_UI::Init() {
    UI_Scene::Init();
    Bind<Sprite, Sprites>();
    Bind<ScrollView, ScrollViews>();
    Bind<Button, Buttons>();
    // The tabs have an enumeration of their own so that their numbers start at 0 and equal those
    // of EmoticonSelectType, which ShowTab compares.
    Bind<Button, Tabs>();
    lobbyScene = LobbyScene::Current();
    GetButton(Tabs::EmoZarnTap)->onClick.Add(this, [this] { OnClickEmoZarnTap(); });
    GetButton(Tabs::EmoRirorarTap)->onClick.Add(this, [this] { OnClickEmoRirorarTap(); });
    GetButton(Tabs::EmoRorevTap)->onClick.Add(this, [this] { OnClickEmoRorevTap(); });
    GetButton(Tabs::EmoDivezoTap)->onClick.Add(this, [this] { OnClickEmoDivezoTap(); });
    GetButton(Tabs::CommonTap)->onClick.Add(this, [this] { OnClickEmoCommonTap(); });
    for (int slot = 0; slot < Zarn_PlayerData::kEmoticonSlotCount; ++slot) {
        // The slot buttons must stay first in Buttons, as the slot number is cast to it. The
        // number is captured by value, so each handler keeps its own.
        GetButton(static_cast<Buttons>(slot))->onClick.Add(this, [this, slot] { OnClickSlot(slot); });
    }
    GetButton(Buttons::Back_Btn)->onClick.Add(this, [this] { OnClose(); });
    Inventory()->Init();
    ShowSlots();
    lobbyScene->OnLoadedEmoticonSceneUI();
}

void EmoticonScene_UI::OnClose() {
    lobbyScene->ChangeToLobbyCamera();
    Managers::UI().CloseSceneUI(this);
}

void EmoticonScene_UI::ShowTab(EmoticonSelectType group) const {
    Inventory()->OnClickEmoticonTapButton(group);
    for (const EnumMember& tab : EnumMembers<Tabs>()) {
        const bool isChosen = tab.value == static_cast<int>(group);
        GetButton(static_cast<Tabs>(tab.value))->SetNormalSprite(isChosen ? "Btn_button03_p" : "Btn_button03_n");
    }
}

void EmoticonScene_UI::OnClickSlot(int slotNumber) const {
    Zarn_PlayerData::instance->SetEmoticon(slotNumber, Zarn_PlayerData::kNoEmoticon);
    ShowSlots();
}

int EmoticonScene_UI::GetEmptySlotNumber() {
    for (int slot = 0; slot < Zarn_PlayerData::kEmoticonSlotCount; ++slot) {
        if (EmoticonIn(slot) == Zarn_PlayerData::kNoEmoticon) return slot;
    }
    return kNoSlot;
}

// With slots 0 and 1 taken and 2 and 4 empty, the emoticon goes into 2. If SetEmoticon refuses it,
// nothing has changed and the slots are not redrawn.
void EmoticonScene_UI::Choose(const std::string& emoticonName) const {
    const int slot = GetEmptySlotNumber();
    if (slot == kNoSlot) {
        Log::Info("Slot is Full!");
    } else if (Zarn_PlayerData::instance->SetEmoticon(slot, emoticonName)) {
        ShowSlots();
    }
}

Ref<EmoticonInventory_ScrollView> EmoticonScene_UI::Inventory() const {
    // The inventory is a component on the same object as the scroll view, so it is reached through
    // that binding.
    return GetScrollView(ScrollViews::EmoticonInventory_ScrollView)->sceneObject->Get<EmoticonInventory_ScrollView>();
}

void EmoticonScene_UI::ShowSlots() const {
    for (int slot = 0; slot < Zarn_PlayerData::kEmoticonSlotCount; ++slot) {
        // An empty slot gets kNoEmoticon as its sprite name, which replaces the picture of the
        // emoticon that was there.
        GetSprite(static_cast<Sprites>(slot))->SetName(EmoticonIn(slot));
    }
}
