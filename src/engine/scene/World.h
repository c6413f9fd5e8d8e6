// The engine's own side of the scene graph: it owns the objects and runs their life cycle. Not for game code.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class World {
public:
    enum class Update { Fixed, Frame, Late };

    // Active, and in no scene until it is given a parent or made a root.
    static Ref<SceneObject> NewObject();
    static const std::vector<Ref<SceneObject>>& Roots();
    static void Link(SceneObject& object, Ref<SceneObject> parent);
    static void Unlink(SceneObject& object);

    // Brings these objects and all below in line with their active flags: everything wakes before anything is enabled.
    static void RefreshActivity(const std::vector<Ref<SceneObject>>& objects);
    static void RefreshActivity(Component& component);

    static void Doom(SceneObject& object);
    static void Doom(Component& component);
    static void DoomRoots(bool persistentToo);
    static void DestroyDoomed();

    static void Run(Update update);
    static void DropFrom(Update update, Component& component);
    static void CallLater(Component& owner, float seconds, std::function<void()> call);
    static void CancelCalls(Component& owner);
    static void RunDueCalls();

    static void ReportTrigger(SceneObject& object, Ref<Collider> other);
    static void ReportPause(bool paused);
    static void ReportQuit();

    // Destroys everything.
    static void Clear();

private:
    static void CollectActivityChanges(SceneObject& object, std::vector<Ref<Component>>& changed);
    static void Wake(Component& component);
    static void RefreshRunning(Component& component);
    static void ListForUpdates(Component& component);
    static void StartNewcomers();
    static bool Retire(Component& component);
    static void Free(SceneObject& object);
};

// Names the component in a failure's report.
void ReportFailure(const Component& component, std::string_view callback, std::string_view what);

}  // namespace engine
