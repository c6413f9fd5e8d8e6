/*
 * Fills a fixed pool of cells with the emoticons of the chosen tab. Init requests the cells once
 * and fires onCompletedInit when the last request is answered. From then on a tab change makes no
 * new cells: it looks up the group's emoticons in the shop's data, gives them to the first cells
 * and hides the rest. A click on a cell passes its sprite name to EmoticonScene_UI, which puts it
 * into a slot.
 */
#include "frontend/collections/EmoticonInventory_ScrollView.h"

#include <optional>

#include "engine/content/Description.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "foundation/data/Zarn_PlayerData.h"
#include "foundation/managers/Managers.h"
#include "frontend/collections/EmoticonScene_UI.h"
#include "shop/ShopDataManager.h"

namespace {

struct Emoticon {
    int id;
    std::string sprite;
};

// The common tab shows one emoticon, in a list laid out as for this many.
constexpr int kCommonTabPlaces = 11;

// Nothing when the shop's data have no such group. The common tab always has the built-in emoticon, unless the shop's
// data have one of their own.
std::optional<std::vector<Emoticon>> EmoticonsOf(EmoticonSelectType group) {
    const auto& models = Zarn::Shop::ShopDataManager::instance->GetEmoticonShopItemTable();
    // The group's number is used as the shop's key, so the two enumerations must keep the same
    // order.
    const auto found = models.find(static_cast<Zarn::Shop::ShopRobotSelectType>(group));
    std::vector<Emoticon> emoticons;
    if (found != models.end()) {
        for (const auto& model : found->second) emoticons.push_back({model.ID, model.emoticonSprite});
    }
    if (group == EmoticonSelectType::Common) {
        emoticons.push_back({static_cast<int>(Define::EmoticonType::Common_Surrender), "Common_Surrender"});
        // Keeps the first entry only. If the shop has one, the built-in emoticon was added behind
        // it and is cut off; if it has none, the built-in one stays.
        emoticons.resize(1);
        return emoticons;
    }
    if (found == models.end()) return std::nullopt;
    return emoticons;
}

}  // namespace

REGISTER_TYPE(EmoticonInventoryItem, UIBase);

void EmoticonInventoryItem::Describe(Description<EmoticonInventoryItem>& type) {
    type.Field("emoticonSprite", &EmoticonInventoryItem::emoticonSprite)
        .Field("button", &EmoticonInventoryItem::button)
        .Field("lock", &EmoticonInventoryItem::lock)
        .Operation("OnClickBtn", &EmoticonInventoryItem::OnClickBtn);
}

// Runs each time a tab reuses the cell, so everything that depends on the emoticon is set again
// here. Ownership is asked anew too, and decides colour, button and lock together.
void EmoticonInventoryItem::Init(int id, EmoticonSelectType group, const std::string& spriteName) {
    constexpr Color kGrey{0.5F, 0.5F, 0.5F, 1};
    ID = id;
    emoticonSelectType = group;
    emoticonSprite->SetName(spriteName);
    sceneObject->name = spriteName;
    const bool isOwned = Zarn_PlayerData::instance->IsHaveEmoticon(id);
    emoticonSprite->SetColor(isOwned ? kWhite : kGrey);
    button->SetEnabled(isOwned);
    lock->SetActive(!isOwned);
}

void EmoticonInventoryItem::OnClickBtn() const {
    // The sprite's name, not the ID, is what a slot stores.
    Managers::UI().GetSceneUI<EmoticonScene_UI>()->Choose(emoticonSprite->Name());
}

REGISTER_TYPE(EmoticonInventory_ScrollView, Component);

void EmoticonInventory_ScrollView::Describe(Description<EmoticonInventory_ScrollView>& type) {
    type.Field("gridTransform", &EmoticonInventory_ScrollView::gridTransform);
}

void EmoticonInventory_ScrollView::Init() {
    for (int i = 0; i < MAXITEMS; ++i) {
        Managers::UI()
            .MakeSubItemAsync<EmoticonInventoryItem>(gridTransform)
            .Then(this, [this](Ref<EmoticonInventoryItem> cell) {
                // One that fails to load counts as come, and the tabs make do with the others.
                if (cell) {
                    cell->sceneObject->SetLocalScale(kOne);
                    cell->sceneObject->SetLocalPosition(kZero);
                    cell->sceneObject->SetActive(false);
                    // Cells are kept in the order in which they arrive, and a tab fills them in
                    // that order.
                    items.push_back(cell);
                } else {
                    Log::Error("EmoticonInventoryItem could not be loaded");
                }
                // Failed loads are counted too; otherwise one failure would keep the count below
                // 14 and the event would never fire.
                if (++arrived_ == MAXITEMS) onCompletedInit();
            });
    }
}

void EmoticonInventory_ScrollView::OnClickEmoticonTapButton(EmoticonSelectType group) const {
    sceneObject->Get<ScrollView>()->ResetPosition();
    if (group != EmoticonSelectType::Common) Log::Info("{}", EnumName(group));
    const std::optional<std::vector<Emoticon>> emoticons = EmoticonsOf(group);
    if (!emoticons) return Log::Error("Emotion테이블에 없는 값");
    // Cells past the group's are hidden, so that a tab never shows another's emoticons.
    for (std::size_t i = 0; i < items.size(); ++i) {
        // With 5 emoticons, cells 0 to 4 are filled and shown, and cells 5 to 13 are hidden.
        items[i]->sceneObject->SetActive(i < emoticons->size());
        if (i < emoticons->size()) items[i]->Init(emoticons->at(i).id, group, emoticons->at(i).sprite);
    }
    // The common tab passes 11 rather than its single emoticon, which is above the limit of 8 and
    // so leaves scrolling on.
    RefreshScrollView(group == EmoticonSelectType::Common ? kCommonTabPlaces : static_cast<int>(emoticons->size()));
}

void EmoticonInventory_ScrollView::RefreshScrollView(int itemCount) const {
    sceneObject->Get<ScrollView>()->ResetPosition();
    DragScrollViewOnOff(itemCount);
}

void EmoticonInventory_ScrollView::DragScrollViewOnOff(int itemCount) const {
    // Eight cells fit the screen and need no dragging; the ninth turns it on.
    sceneObject->Get<ScrollView>()->SetEnabled(itemCount > MAXITEMCOUNTONSCREEN);
}
