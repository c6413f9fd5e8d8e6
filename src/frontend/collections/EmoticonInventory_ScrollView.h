// The emoticons of one tab. Those that the player does not own are grey and cannot be chosen.
#pragma once

#include "foundation/ui/UIBase.h"

enum class EmoticonSelectType { Zarn, Rirorar, Rorev, Divezo, Common };

class EmoticonInventoryItem : public UIBase {
public:
    static void Describe(Description<EmoticonInventoryItem>& type);

    int ID = 0;
    EmoticonSelectType emoticonSelectType = EmoticonSelectType::Zarn;
    Ref<Sprite> emoticonSprite;
    Ref<Button> button;
    Ref<SceneObject> lock;

    void Init() override {}
    // The cell takes the sprite's name too.
    void Init(int id, EmoticonSelectType group, const std::string& spriteName);
    void OnClickBtn() const;
};

class EmoticonInventory_ScrollView : public Component {
public:
    static void Describe(Description<EmoticonInventory_ScrollView>& type);

    static constexpr int MAXITEMS = 14;
    static constexpr int MAXITEMCOUNTONSCREEN = 8;

    Ref<SceneObject> gridTransform;
    std::vector<Ref<EmoticonInventoryItem>> items;
    Event<> onCompletedInit;

    // The cells come in a later frame, hidden.
    void Init();
    void OnClickEmoticonTapButton(EmoticonSelectType group) const;
    // Goes back to the start of a list of this many cells.
    void RefreshScrollView(int itemCount) const;
    void DragScrollViewOnOff(int itemCount) const;

private:
    int arrived_ = 0;
};
