/*
 * Keeps windows sorted by falling panel depth, so that Dequeue can simply take the front. Enqueue
 * and Dequeue first drop references to destroyed objects.
 */
#include "foundation/ui/Zarn_UILayerManager.h"

#include <algorithm>

#include "engine/content/Description.h"
#include "engine/ui/Panel.h"
#include "foundation/util/SingleInstance.h"

REGISTER_TYPE(Zarn_UILayerManager, Component);

void Zarn_UILayerManager::OnWake() {
    ClaimInstance(instance, this);
}

void Zarn_UILayerManager::Enqueue(Ref<SceneObject> newUI) {
    std::erase(uiQueue, nullptr);
    if (std::ranges::find(uiQueue, newUI) != uiQueue.end()) return;
    const int depth = newUI->Get<Panel>()->depth;
    // Only a strictly lower depth gives way, so equals keep their order of arrival: a new 5 goes
    // into 7, 5, 3 just before the 3.
    const auto lower =
        std::ranges::find_if(uiQueue, [depth](Ref<SceneObject> ui) { return ui->Get<Panel>()->depth < depth; });
    uiQueue.insert(lower, newUI);
}

Ref<SceneObject> Zarn_UILayerManager::Dequeue() {
    std::erase(uiQueue, nullptr);
    if (uiQueue.empty()) return nullptr;
    const Ref<SceneObject> first = uiQueue.front();
    uiQueue.erase(uiQueue.begin());
    return first;
}
