#pragma once

#include <vector>

#include "foundation/Common.h"

// The open windows of a screen, the one with the greatest panel depth first.
class Zarn_UILayerManager : public Component {
public:
    static inline Ref<Zarn_UILayerManager> instance;

    std::vector<Ref<SceneObject>> uiQueue;

    void Enqueue(Ref<SceneObject> newUI);
    Ref<SceneObject> Dequeue();
    void RemoveUI(Ref<SceneObject> item) { std::erase(uiQueue, item); }
    bool Empty() const { return uiQueue.empty(); }

private:
    void OnWake() override;
};
