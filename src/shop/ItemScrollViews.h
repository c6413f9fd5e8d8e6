// The shop's lists. Each is a component on a scroll view, which it sizes to the products that it shows.
#pragma once

#include <functional>
#include <vector>

#include "foundation/Common.h"
#include "shop/ShopDataManager.h"

namespace engine {
class Grid;
class Template;
}  // namespace engine

namespace Zarn::Shop {

class CollectibleShopItem;
class EmoticonShopItem;
class RobotSkinShopItem;
class ShopItem;

class ItemScrollView : public Component {
public:
    static void Describe(Description<ItemScrollView>& type);

    // On the cells' parent.
    Ref<Grid> grid;
    std::vector<Ref<ShopItem>> items;
    // Once, when all cells have arrived.
    Event<> onCompletedInit;

    virtual void Init() = 0;
    void Clear();

protected:
    // Pages of two lines of cells, for the lists of batteries, gold and frames.
    static constexpr int PAGEMAXITEMCOUNT = 8;
    static constexpr int DEFAULTMAXPERLINE = 4;
    static constexpr int SCROLLVIEWWIDTHPERITEM = 320;
    static constexpr int SCROLLVIEWMAXWIDTH = 1260;
    static constexpr int SCROLLVIEWHEIGHT = 770;

    // `done` runs when all have arrived; at once for none.
    template <class Cell>
    void LoadCells(std::size_t count, const std::function<void()>& done);
    void LayOut(int width, int height, bool canDrag) const;
    // Two lines of cells, in a view that is wide enough for `widthInCells`.
    void LayOutPages(int count, int widthInCells) const;
    void Rewind() const;

private:
    void OnEnable() override { Rewind(); }
};

// One cell per product, filled once.
class CurrencyItemScrollView : public ItemScrollView {
protected:
    template <class Cell>
    void Build(const ModelsById<CurrencyShopModel>& models, int leastWidthInCells);
};

class BatteryItemScrollView : public CurrencyItemScrollView {
public:
    void Init() override;
};

class GoldItemScrollView : public CurrencyItemScrollView {
public:
    void Init() override;
};

// A pool of cells, refilled for the robot that is chosen.
class CollectibleItemScrollView : public ItemScrollView {
public:
    // Shows whether the product is owned by now. It need not be among those shown.
    void SetDisabledItemByID(int itemID) const;

protected:
    // Narrower than a page, to leave room for the robots' tabs.
    static constexpr int SCROLLVIEWMAXWIDTH = 1240;
    static constexpr int SCROLLVIEWHEIGHT = 670;

    struct Layout {
        int widthPerItem;
        int dragFrom;
    };

    template <class Cell>
    void MakePool(std::size_t size);
    template <class Cell, class Model>
    void Fill(const std::vector<Model>& models, Layout layout);
    Ref<CollectibleShopItem> FindShown(int itemID) const;

private:
    void OnDisable() override { HideCells(); }
    void HideCells() const;
};

class RobotSkinItemScrollView : public CollectibleItemScrollView {
public:
    static constexpr int MAXITEMS = 10;
    static constexpr int SCROLLVIEWWIDTHPERITEM = 480;

    void Init() override;
    void OnClickSkinTapButton(ShopRobotSelectType robot);
    Ref<RobotSkinShopItem> GetSkinShopItemByID(int itemID) const;
};

class EmoticonItemScrollView : public CollectibleItemScrollView {
public:
    static constexpr int MAXITEMS = 20;
    static constexpr int SCROLLVIEWWIDTHPERITEM = 300;

    void Init() override;
    void OnClickEmoticonTapButton(ShopRobotSelectType robot);
    // Logs an error when no shown cell has it.
    Ref<EmoticonShopItem> GetEmoticonShopItemByID(int itemID) const;
};

// Builds itself when it starts. No screen has one while frames are not on sale.
class FrameDecorationItemScrollView : public ItemScrollView {
public:
    static void Describe(Description<FrameDecorationItemScrollView>& type);

    Ref<Template> itemPrefab;

    void Init() override;

private:
    void OnStart() override { Init(); }
};

}  // namespace Zarn::Shop
