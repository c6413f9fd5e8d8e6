/*
 * Builds one list of achievement rows in a routine that loads them one at a time, in the order of
 * the table. Init starts it; when the rows are ready, the view is sized and hidden and the
 * callback runs. From then on Show refreshes the progress on the rows that are already there.
 */
#include "frontend/collections/ScrollViewItemCreator.h"

#include <algorithm>

#include "engine/content/Description.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "foundation/data/Zarn_PlayerData.h"
#include "foundation/managers/Managers.h"
#include "frontend/collections/ACHItem.h"

REGISTER_TYPE(ScrollViewItemCreator, Component);
void ScrollViewItemCreator::Describe(Description<ScrollViewItemCreator>& type) {
    type.Field("type", &ScrollViewItemCreator::type).Field("gridTransform", &ScrollViewItemCreator::gridTransform);
}

void ScrollViewItemCreator::Init(std::function<void()> callback) {
    // Must be set before Build starts, since Build ends with Hide, which uses it.
    root = sceneObject->Parent();
    onBuilt_ = std::move(callback);
    StartRoutine(Build());
}

Routine ScrollViewItemCreator::Build() {
    const ACHDataManager::Models* table =
        ACHDataManager::instance ? ACHDataManager::instance->GetACHTable(type) : nullptr;
    // A copy, because the loop is suspended at each load and the manager's table could change
    // meanwhile. Without a manager or a table it is empty, and the routine runs on to the
    // callback.
    const ACHDataManager::Models models = table ? *table : ACHDataManager::Models();
    for (const auto& entry : models) {
        const auto loading = Managers::UI().MakeSubItemAsync<ACHItem>(gridTransform);
        co_await loading;
        const Ref<ACHItem> row = loading.Get();
        // The list goes on without it, so that the lobby does not wait for it for good.
        if (!row) {
            Log::Error("ACHItem {} could not be loaded", entry.first);
            continue;
        }
        row->Init(entry.second);
        items.push_back(row);
    }
    // Hiding the list ends its rows' routines, so they must have their rewards by then.
    co_await WaitUntil(
        [this] { return std::ranges::all_of(items, [](Ref<ACHItem> row) { return row->IsAllInit(); }); });

    // One row gives 400; two would need 800 and are cut to 720, so the rest has to be scrolled.
    const int height = std::min(SCROLLVIEWMAXHEIGHT, static_cast<int>(items.size()) * SCROLLVIEWHEIGHTPERITEM);
    sceneObject->Get<Widget>()->SetSize({SCROLLVIEWWIDTH, height});
    // Set before the callback, which may ask IsInit.
    isInit_ = true;
    Hide();
    if (onBuilt_) onBuilt_();
}

void ScrollViewItemCreator::Show() const {
    root->SetActive(true);
    sceneObject->Get<ScrollView>()->ResetPosition();
    const Ref<Zarn_PlayerData> player = Zarn_PlayerData::instance;
    for (const Ref<ACHItem>& row : items) {
        row->SetUserConditionCount(player->GetACHProgressCount(row->GetID()), player->IsAccomplishACH(row->GetID()));
    }
}

Ref<ACHItem> ScrollViewItemCreator::GetACHItemByID(int id) const {
    const auto found = std::ranges::find_if(items, [id](Ref<ACHItem> row) { return row->GetID() == id; });
    return found != items.end() ? *found : nullptr;
}

void ScrollViewItemCreator::Clear() {
    // The list is emptied before the first row is destroyed, so a second Clear, such as the one
    // from OnDestroy, finds nothing to release.
    for (const Ref<ACHItem>& row : std::exchange(items, {})) {
        if (row) Managers::Resource().DestoryAndRelease(row->sceneObject);
    }
}
