/*
 * Owns the objects in one map and carries components through wake, enable, start, update, disable
 * and destroy. A change of activity first settles the flags of a whole branch, then wakes, then
 * enables; a component enabled for the first time waits among the newcomers until the next Run
 * starts it and lists it for updates. Dooming only sets a flag and queues; DestroyDoomed does the
 * telling and freeing. Callbacks may re-enter this code, so the life cycle flags change before a
 * callback runs, and the newcomer and doomed queues are swapped out before they are walked.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <array>
#include <map>
#include <unordered_map>

#include "engine/content/Description.h"
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

struct UpdateList {
    // By serial number, which is the order of creation.
    std::map<std::uint64_t, Component*> components;
    std::uint64_t removals = 0;

    void Remove(std::uint64_t serial) { removals += components.erase(serial); }
};

// An empty owner marks a call that has run or was cancelled; RunDueCalls erases such entries.
struct DelayedCall {
    Ref<Component> owner;
    Time::FrameNumber dueFrame;
    std::function<void()> call;
};

struct State {
    std::unordered_map<const SceneObject*, std::unique_ptr<SceneObject>> objects;
    std::vector<Ref<SceneObject>> roots;
    std::vector<Ref<SceneObject>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<Ref<Component>> newcomers;
    std::array<UpdateList, 3> updates;
    std::vector<DelayedCall> delayedCalls;
};

State state;

// Reports a std::exception from a callback and returns, so that the loops over components go on
// with the next one.
template <class Call>
void Invoke(Component& component, std::string_view callback, Call call) {
    try {
        call();
    } catch (const std::exception& error) {
        ReportFailure(component, callback, error.what());
    }
}

bool IsDoomedWithAncestors(Ref<SceneObject> object) {
    while (object && !object->IsDoomed()) object = object->Parent();
    return static_cast<bool>(object);
}

}  // namespace

void ReportFailure(const Component& component, std::string_view callback, std::string_view what) {
    const TypeInfo* type = TypeInfo::Find(typeid(component));
    const std::string name = type ? type->name : typeid(component).name();
    Failures::Report(fmt::format("{} {} on {}", name, callback, component.sceneObject->Path()), what);
}

Ref<SceneObject> World::NewObject() {
    auto* object = new SceneObject;
    state.objects[object].reset(object);
    return object;
}

const std::vector<Ref<SceneObject>>& World::Roots() {
    return state.roots;
}

// Only adds to the new list: an object that already has a place must go through Unlink first, or
// it would stand in two. Persistence is dropped under a parent because DoomRoots looks at roots
// alone.
void World::Link(SceneObject& object, Ref<SceneObject> parent) {
    object.parent_ = parent;
    (parent ? parent->children_ : state.roots).emplace_back(&object);
    if (parent) object.persistent_ = false;
    object.MarkWorldStale();
}

void World::Unlink(SceneObject& object) {
    std::erase(object.parent_ ? object.parent_->children_ : state.roots, Ref(&object));
    object.parent_ = nullptr;
}

void World::CollectActivityChanges(SceneObject& object, std::vector<Ref<Component>>& changed) {
    const bool active = object.activeSelf_ && (!object.parent_ || object.parent_->active_);
    // Children depend on this object only through active_, so when that stays the same the branch
    // below needs no visit.
    if (active == object.active_) return;
    object.active_ = active;
    for (const auto& component : object.components_) changed.emplace_back(component.get());
    for (const Ref<SceneObject>& child : object.children_) CollectActivityChanges(*child, changed);
}

void World::RefreshActivity(const std::vector<Ref<SceneObject>>& objects) {
    std::vector<Ref<Component>> changed;
    for (const Ref<SceneObject>& object : objects) CollectActivityChanges(*object, changed);
    for (const Ref<Component>& component : changed) {
        if (!component->sceneObject->active_) component->StopAllRoutines();
    }
    for (const Ref<Component>& component : changed) Wake(*component);
    for (const Ref<Component>& component : changed) RefreshRunning(*component);
}

void World::RefreshActivity(Component& component) {
    Wake(component);
    RefreshRunning(component);
}

void World::Wake(Component& component) {
    // A retired component has awake_ false again; doomed_ keeps it from waking a second time.
    if (component.awake_ || component.doomed_ || !component.sceneObject->active_) return;
    component.awake_ = true;
    Invoke(component, "wake", [&] { component.OnWake(); });
}

void World::RefreshRunning(Component& component) {
    const bool running = component.awake_ && component.enabled_ && component.sceneObject->active_;
    if (running == component.running_) return;
    component.running_ = running;
    if (running) {
        if (component.started_) {
            ListForUpdates(component);
        } else {
            // Disabling and enabling again before the first start queues a component twice;
            // StartNewcomers skips the second entry by started_.
            state.newcomers.emplace_back(&component);
        }
        Invoke(component, "enable", [&] { component.OnEnable(); });
    } else {
        for (UpdateList& list : state.updates) list.Remove(component.serial_);
        Invoke(component, "disable", [&] { component.OnDisable(); });
    }
}

void World::ListForUpdates(Component& component) {
    for (std::size_t update = 0; update < state.updates.size(); ++update) {
        // A set bit means unused: with unusedUpdates_ at 5, bits 0 and 2, the component is listed
        // for Frame alone.
        if ((component.unusedUpdates_ >> update & 1) == 0)
            state.updates[update].components[component.serial_] = &component;
    }
}

void World::DropFrom(Update update, Component& component) {
    // The bit keeps ListForUpdates from bringing the component back when it is next enabled.
    component.unusedUpdates_ |= 1 << static_cast<int>(update);
    state.updates[static_cast<int>(update)].Remove(component.serial_);
}

void World::StartNewcomers() {
    // A start may enable further components, so this repeats until no newcomers are left.
    while (!state.newcomers.empty()) {
        for (const Ref<Component>& component : std::exchange(state.newcomers, {})) {
            if (!component || !component->running_ || component->started_) continue;
            // A second copy of a single instance destroys itself as it wakes, and must do nothing more.
            if (component->doomed_ || IsDoomedWithAncestors(component->sceneObject)) continue;
            component->started_ = true;
            // Listed before OnStart, so that a component which disables itself there is taken out
            // again and stays out.
            ListForUpdates(*component);
            Invoke(*component, "start", [&] { component->OnStart(); });
        }
    }
}

void World::Run(Update update) {
    static constexpr std::array kCallbacks{&Component::OnFixedUpdate, &Component::OnUpdate, &Component::OnLateUpdate};
    StartNewcomers();
    const auto callback = kCallbacks[static_cast<int>(update)];
    UpdateList& list = state.updates[static_cast<int>(update)];
    for (auto entry = list.components.begin(); entry != list.components.end();) {
        Component& component = *entry->second;
        const std::uint64_t removals = list.removals;
        Invoke(component, "update", [&] { (component.*callback)(); });
        // Without removals the map's iterator is still good, as insertions don't disturb it.
        // Otherwise the search starts anew from the serial number: with 3, 5 and 8 listed, if 5
        // drops itself, upper_bound(5) gives 8.
        entry = list.removals == removals ? std::next(entry) : list.components.upper_bound(component.serial_);
    }
}

void World::CallLater(Component& owner, float seconds, std::function<void()> call) {
    state.delayedCalls.push_back({&owner, Time::Frame() + Time::FramesFor(seconds), std::move(call)});
}

void World::CancelCalls(Component& owner) {
    for (DelayedCall& delayed : state.delayedCalls) {
        // Cleared, not erased, because the cancelling may come from a call inside RunDueCalls,
        // which walks this list by index.
        if (delayed.owner.Get() == &owner) delayed.owner = nullptr;
    }
}

void World::RunDueCalls() {
    // By index: a call may add more.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0, count = state.delayedCalls.size(); i < count; ++i) {
        DelayedCall& delayed = state.delayedCalls[i];
        if (!delayed.owner || delayed.dueFrame > Time::Frame()) continue;
        // Marked as spent before it runs. Invoke takes the function by value, so it survives if
        // the call adds another and the vector moves its entries.
        Component& owner = *std::exchange(delayed.owner, nullptr);
        Invoke(owner, "delayed call", std::move(delayed.call));
    }
    std::erase_if(state.delayedCalls, [](const DelayedCall& delayed) { return !delayed.owner; });
}

void World::ReportTrigger(SceneObject& object, Ref<Collider> other) {
    // Components() gives a copy, so a callback may add components. running_ is read at each one's
    // turn, so one that an earlier callback disabled is passed over.
    for (const Ref<Component>& component : object.Components()) {
        if (component->running_) Invoke(*component, "trigger", [&] { component->OnTriggerEnter(other); });
    }
}

void World::ReportPause(bool paused) {
    for (const Ref<Component>& component : Scenes::FindAll<Component>()) {
        if (component->awake_) Invoke(*component, "pause", [&] { component->OnApplicationPause(paused); });
    }
}

void World::ReportQuit() {
    for (const Ref<Component>& component : Scenes::FindAll<Component>()) {
        if (component->awake_) Invoke(*component, "quit", [&] { component->OnApplicationQuit(); });
    }
}

void World::Doom(SceneObject& object) {
    if (!std::exchange(object.doomed_, true)) state.doomedObjects.emplace_back(&object);
}

void World::Doom(Component& component) {
    if (!std::exchange(component.doomed_, true)) state.doomedComponents.emplace_back(&component);
}

void World::DoomRoots(bool persistentToo) {
    for (const Ref<SceneObject>& root : state.roots) {
        if (persistentToo || !root->persistent_) Doom(*root);
    }
}

// True when the component still had to be told.
bool World::Retire(Component& component) {
    component.doomed_ = true;
    // A component that never woke gets neither disable nor destroy, and one already told is not
    // told again.
    if (!std::exchange(component.awake_, false)) return false;
    // With awake_ cleared, this takes a running component off the update lists and calls OnDisable
    // ahead of OnDestroy.
    RefreshRunning(component);
    Invoke(component, "destroy", [&] { component.OnDestroy(); });
    component.StopAllRoutines();
    return true;
}

void World::Free(SceneObject& object) {
    for (const Ref<SceneObject>& child : std::exchange(object.children_, {})) Free(*child);
    state.objects.erase(&object);
}

void World::DestroyDoomed() {
    while (!state.doomedComponents.empty() || !state.doomedObjects.empty()) {
        for (const Ref<Component>& component : std::exchange(state.doomedComponents, {})) {
            if (!component) continue;
            Retire(*component);
            std::erase_if(component->sceneObject->components_,
                          [gone = component.Get()](const auto& owned) { return owned.get() == gone; });
        }

        // Everything that goes in this frame is told before any of it is freed. Being told may put more below it.
        const std::vector<Ref<SceneObject>> doomed = std::exchange(state.doomedObjects, {});
        // Ends with the first pass in which Retire finds no one left to tell.
        for (bool told = !doomed.empty(); told;) {
            told = false;
            for (const Ref<SceneObject>& object : doomed) {
                if (!object) continue;
                for (const auto& component : object->GetAllInChildren<Component>(Inactive::Include)) {
                    told |= Retire(*component);
                }
            }
        }
        for (const Ref<SceneObject>& object : doomed) {
            // When a parent and its child are both doomed, freeing the parent frees the child, and
            // the child's reference is empty by its turn.
            if (!object) continue;
            Unlink(*object);
            Free(*object);
        }
    }
}

void World::Clear() {
    // Destroy callbacks may create new top-level objects, hence the repeat.
    do {
        DoomRoots(true);
        DestroyDoomed();
    } while (!state.roots.empty());
    state = {};
}

}  // namespace engine
