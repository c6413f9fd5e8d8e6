/*
 * Fills the shop's scroll views with cells and sizes each view to its products. Battery and gold
 * lists load one cell per product and fill them when the last load has ended; skin and emoticon
 * lists load a fixed pool once and refill it whenever a robot's tab is clicked. Frames are
 * instantiated directly from a template. All keep their cells in items, and onCompletedInit fires
 * when the cells are in place, so lookups and refills belong after it.
 */
#include "shop/ItemScrollViews.h"

#include <memory>

#include "engine/content/Description.h"
#include "engine/content/Template.h"
#include "engine/ui/Grid.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "foundation/managers/Managers.h"
#include "shop/ShopItems.h"

namespace Zarn::Shop {
namespace {

// Between two cells of a page.
constexpr int kCellGap = 20;

}  // namespace

REGISTER_TYPE(ItemScrollView, Component);
void ItemScrollView::Describe(Description<ItemScrollView>& type) {
    type.Field("grid", &ItemScrollView::grid).Operation("Clear", &ItemScrollView::Clear);
}

// Loads end independently of each other, so the callbacks share one counter, and the last of them
// runs done. Cells join items in the order in which they arrive; a cell therefore has no fixed
// product until the caller initialises it.
template <class Cell>
void ItemScrollView::LoadCells(std::size_t count, const std::function<void()>& done) {
    // With no cells there is no callback that could run done, and the loop below does nothing.
    if (count == 0) done();
    // A cell that fails to load still counts as come, or the shop would wait for it for good.
    auto arrived = std::make_shared<std::size_t>(0);
    for (std::size_t i = 0; i < count; ++i) {
        Managers::UI()
            .MakeSubItemAsync<Cell>(grid->sceneObject)
            .Then(this, [this, count, done, arrived](Ref<Cell> cell) {
                if (cell) {
                    items.push_back(cell);
                } else {
                    Log::Error("{} could not be loaded", Util::ClassName<Cell>());
                }
                if (++*arrived == count) done();
            });
    }
}

// The list is emptied before the first cell is destroyed, so items never holds a cell that is
// already gone.
void ItemScrollView::Clear() {
    for (const Ref<ShopItem>& item : std::exchange(items, {}))
        Managers::Resource().DestoryAndRelease(item->sceneObject);
}

void ItemScrollView::LayOut(int width, int height, bool canDrag) const {
    sceneObject->Get<Widget>()->SetSize(Vector2(width, height));
    sceneObject->Get<ScrollView>()->SetEnabled(canDrag);
    Rewind();
}

// Columns are counted over all pages side by side. Ten products make one full page of 4 columns
// and 2 more for the rest, so 6; three products still get the minimum of 4.
void ItemScrollView::LayOutPages(int count, int widthInCells) const {
    const int onLastPage = count % PAGEMAXITEMCOUNT;
    const int lastColumns = onLastPage <= DEFAULTMAXPERLINE ? onLastPage : 0;
    grid->columns = std::max(count / PAGEMAXITEMCOUNT * DEFAULTMAXPERLINE + lastColumns, DEFAULTMAXPERLINE);
    // The last cell needs no gap after it: 3 cells take 3 * 320 - 20 = 940, and 4 take exactly the
    // maximum of 1260. For 0 cells the result would be -20, which the clamp raises to 0. Dragging
    // starts with the ninth product, when a second page exists.
    LayOut(std::clamp(widthInCells * SCROLLVIEWWIDTHPERITEM - kCellGap, 0, SCROLLVIEWMAXWIDTH), SCROLLVIEWHEIGHT,
           count > PAGEMAXITEMCOUNT);
}

void ItemScrollView::Rewind() const {
    sceneObject->Get<ScrollView>()->ResetPosition();
}

REGISTER_TYPE(CurrencyItemScrollView, ItemScrollView);

// The view is laid out from the product count at once, before any cell has come. The callback
// holds its own copy of the models, because it may run long after this call has returned.
template <class Cell>
void CurrencyItemScrollView::Build(const ModelsById<CurrencyShopModel>& models, int leastWidthInCells) {
    const int count = static_cast<int>(models.size());
    LayOutPages(count, std::max(count, leastWidthInCells));
    LoadCells<Cell>(models.size(), [this, models] {
        // With a cell missing, the last product goes without one.
        auto item = items.begin();
        for (auto entry = models.begin(); entry != models.end() && item != items.end(); ++entry)
            (item++)->template As<Cell>()->Init(entry->second);
        // Listeners run while the view is still active; it is hidden only afterwards.
        onCompletedInit();
        sceneObject->SetActive(false);
    });
}

REGISTER_TYPE(BatteryItemScrollView, CurrencyItemScrollView);

void BatteryItemScrollView::Init() {
    // With no least width the view shrinks to its products: two batteries make it 2 * 320 - 20 =
    // 620 wide.
    Build<BatteryShopItem>(ShopDataManager::instance->GetBatteryShopItemTable(), 0);
}

REGISTER_TYPE(GoldItemScrollView, CurrencyItemScrollView);

void GoldItemScrollView::Init() {
    // The view is at least one full line wide, 1260, even with fewer products.
    Build<GoldShopItem>(ShopDataManager::instance->GetGoldShopItemTable(), DEFAULTMAXPERLINE);
}

REGISTER_TYPE(CollectibleItemScrollView, ItemScrollView);

// The cells stay empty and hidden until Fill gives them products. Unlike the currency lists, this
// deactivates the view's parent and not the view itself.
template <class Cell>
void CollectibleItemScrollView::MakePool(std::size_t size) {
    LoadCells<Cell>(size, [this] {
        HideCells();
        onCompletedInit();
        sceneObject->Parent()->SetActive(false);
    });
}

// Reuses the pool: the first cells take the models in order and the rest are hidden, so no more
// products show than the pool has cells. Two skins at 480 make the view 960 wide; three would need
// 1440, are cut to 1240 and can be dragged.
template <class Cell, class Model>
void CollectibleItemScrollView::Fill(const std::vector<Model>& models, Layout layout) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i < models.size()) items[i].template As<Cell>()->Init(models[i]);
        items[i]->sceneObject->SetActive(i < models.size());
    }
    const int count = static_cast<int>(models.size());
    LayOut(std::min(SCROLLVIEWMAXWIDTH, count * layout.widthPerItem), SCROLLVIEWHEIGHT, count >= layout.dragFrom);
}

void CollectibleItemScrollView::HideCells() const {
    for (const Ref<ShopItem>& item : items) {
        if (item) item->sceneObject->SetActive(false);
    }
}

// A hidden cell keeps the product of an earlier fill, so its ID alone proves nothing; only active
// cells count. Since HideCells runs when the view is disabled, nothing is found after that until
// the next Fill.
Ref<CollectibleShopItem> CollectibleItemScrollView::FindShown(int itemID) const {
    for (const Ref<ShopItem>& item : items) {
        if (item->sceneObject->IsActiveSelf() && item->GetID() == itemID) return item.As<CollectibleShopItem>();
    }
    return nullptr;
}

void CollectibleItemScrollView::SetDisabledItemByID(int itemID) const {
    if (const Ref<CollectibleShopItem> item = FindShown(itemID)) item->ShowOwnership();
}

REGISTER_TYPE(RobotSkinItemScrollView, CollectibleItemScrollView);

void RobotSkinItemScrollView::Init() {
    MakePool<RobotSkinShopItem>(MAXITEMS);
}

void RobotSkinItemScrollView::OnClickSkinTapButton(ShopRobotSelectType robot) {
    const auto& table = ShopDataManager::instance->GetRobotSkinShopItemTable();
    // A robot without an entry leaves the cells of the previous choice as they are.
    if (!table.contains(robot)) return Log::Error("이거 스킨정보가 테이블에 없음");
    Fill<RobotSkinShopItem>(table.at(robot), {.widthPerItem = SCROLLVIEWWIDTHPERITEM, .dragFrom = 3});
}

Ref<RobotSkinShopItem> RobotSkinItemScrollView::GetSkinShopItemByID(int itemID) const {
    return FindShown(itemID).As<RobotSkinShopItem>();
}

REGISTER_TYPE(EmoticonItemScrollView, CollectibleItemScrollView);

void EmoticonItemScrollView::Init() {
    MakePool<EmoticonShopItem>(MAXITEMS);
}

void EmoticonItemScrollView::OnClickEmoticonTapButton(ShopRobotSelectType robot) {
    const auto& table = ShopDataManager::instance->GetEmoticonShopItemTable();
    if (!table.contains(robot)) return Log::Error("Emotion테이블에 없는 값");
    Fill<EmoticonShopItem>(table.at(robot), {.widthPerItem = SCROLLVIEWWIDTHPERITEM, .dragFrom = 9});
}

Ref<EmoticonShopItem> EmoticonItemScrollView::GetEmoticonShopItemByID(int itemID) const {
    const Ref<EmoticonShopItem> item = FindShown(itemID).As<EmoticonShopItem>();
    if (!item) Log::Error("GetEmoticonShopItemByID Error");
    return item;
}

REGISTER_TYPE(FrameDecorationItemScrollView, ItemScrollView);
void FrameDecorationItemScrollView::Describe(Description<FrameDecorationItemScrollView>& type) {
    type.Field("itemPrefab", &FrameDecorationItemScrollView::itemPrefab);
}

// Instantiate hands back each cell at once, so there is no waiting for arrivals: items is complete
// when the loop ends, and the layout can be taken from its size.
void FrameDecorationItemScrollView::Init() {
    for (const auto& entry : ShopDataManager::instance->GetFrameDecorationShopItemTable()) {
        const auto cell = itemPrefab->Instantiate(grid->sceneObject)->Get<FrameDecorationShopItem>();
        cell->Init(entry.second);
        items.push_back(cell);
    }
    const int count = static_cast<int>(items.size());
    LayOutPages(count, count);
    onCompletedInit();
}

}  // namespace Zarn::Shop
