#pragma once

#include <functional>
#include <vector>

#include "frontend/collections/ACHDataManager.h"

class ACHItem;

// Fills the scroll view of its object with the achievements of one type.
class ScrollViewItemCreator : public Component {
public:
    static void Describe(Description<ScrollViewItemCreator>& type);

    static constexpr int SCROLLVIEWHEIGHTPERITEM = 400;
    static constexpr int SCROLLVIEWMAXHEIGHT = 720;
    static constexpr int SCROLLVIEWWIDTH = 1200;

    ACHType type = ACHType::Daily;
    // The rows' parent.
    Ref<SceneObject> gridTransform;
    // The view's parent, which is shown and hidden with its tab.
    Ref<SceneObject> root;
    std::vector<Ref<ACHItem>> items;

    // Builds the list, hides it, and then calls back; also when there is nothing to list.
    void Init(std::function<void()> callback);
    bool IsInit() const { return isInit_; }

    // From the top, with the progress that the player data has now.
    void Show() const;
    void Hide() const { root->SetActive(false); }
    // Empty when there is no such row.
    Ref<ACHItem> GetACHItemByID(int id) const;
    void Clear();

private:
    void OnDestroy() override { Clear(); }
    Routine Build();

    std::function<void()> onBuilt_;
    bool isInit_ = false;
};
