/*
 * Gives components their serials, routines, delayed calls and activity changes, leaving most of
 * the work to World and RoutineScheduler. Each component keeps handles to its routines so that it
 * can stop them all, at the latest in its destructor.
 */
#include "engine/scene/Component.h"

#include "engine/content/Description.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/World.h"

namespace engine {

REGISTER_TYPE(Component, Object);

void Component::Describe(Description<Component>& type) {
    type.Field("enabled", &Component::enabled_);
}

Component::Component() {
    static std::uint64_t lastSerial = 0;
    serial_ = ++lastSerial;
}

Component::~Component() {
    StopAllRoutines();
}

void Component::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    // Before waking, only the flag is stored.
    if (awake_) World::RefreshActivity(*this);
}

void Component::Destroy() {
    World::Doom(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // Only the object's activity counts: a disabled component may still start routines.
    if (!sceneObject->IsActive()) {
        Log::Warning("A routine cannot start on the inactive object {}", sceneObject->Path());
        return {};
    }
    // Drops handles of ended routines, so the list does not grow with every start.
    std::erase_if(routines_, [](const RoutineHandle& handle) { return !handle.IsPending(); });
    // Listed before it runs, so that it can stop itself.
    RoutineHandle handle = routines_.emplace_back(RoutineScheduler::Add(*this, std::move(routine)));
    // Must follow Add directly, since it runs whichever routine was added last.
    RoutineScheduler::RunNewest();
    return handle;
}

void Component::StopAllRoutines() {
    // The list is emptied first, because stopping destroys routine frames, whose destructors may
    // reach this component.
    for (const RoutineHandle& handle : std::exchange(routines_, {})) handle.Stop();
}

void Component::CallAfter(float seconds, std::function<void()> call) {
    World::CallLater(*this, seconds, std::move(call));
}

void Component::CallAfter(float seconds, std::string operation) {
    CallAfter(seconds, [this, operation = std::move(operation)] {
        // Looked up when the call falls due, so an unknown name throws then and not here.
        const TypeInfo::Access* call = FindOperation(*this, operation);
        if (!call) throw ContentError("no operation " + operation);
        (*call)(static_cast<Object*>(this), {}, sceneObject);
    });
}

void Component::CancelCalls() {
    World::CancelCalls(*this);
}

void Component::OnFixedUpdate() {
    World::DropFrom(World::Update::Fixed, *this);
}

void Component::OnUpdate() {
    World::DropFrom(World::Update::Frame, *this);
}

void Component::OnLateUpdate() {
    World::DropFrom(World::Update::Late, *this);
}

}  // namespace engine
