// A piece of behaviour on a scene object.
//
// Life cycle: a template's components all get their authored fields, then all wake, then all are enabled; each starts
// before its first update. An inactive object's components wake when it is first activated. Components update in the
// order they were created. An exception in any callback is logged and the frame goes on.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class Collider;

// What a class tells content about itself; see engine/content/Description.h.
template <class T>
class Description;

class Component : public Object {
public:
    static void Describe(Description<Component>& type);

    Component();
    ~Component() override;

    // Set before the fields are read; empty in the constructor.
    Ref<SceneObject> sceneObject;

    bool IsEnabled() const { return enabled_; }
    // Enabled, awake and on an active object.
    bool IsRunning() const { return running_; }
    void SetEnabled(bool enabled);
    // Rises with the order of creation.
    std::uint64_t Serial() const { return serial_; }
    // Removes this component alone, at the end of the frame.
    void Destroy();

    // On an inactive object nothing starts, and a warning is logged.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // Delayed calls also run while the component is disabled or inactive, but not once it is destroyed.
    void CallAfter(float seconds, std::function<void()> call);
    void CallAfter(float seconds, std::string operation);
    void CancelCalls();

protected:
    virtual void OnWake() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    // Only for a component that has woken.
    virtual void OnDestroy() {}

    // Once per contact, on entry, to the components of both objects, after the fixed step.
    virtual void OnTriggerEnter(Ref<Collider> /*other*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class World;

    // The defaults take the component off that update's list, so they are private: override them, never call them.
    virtual void OnFixedUpdate();
    virtual void OnUpdate();
    virtual void OnLateUpdate();

    std::uint64_t serial_;
    bool enabled_ = true;
    bool awake_ = false;
    bool running_ = false;
    bool started_ = false;
    bool doomed_ = false;
    std::uint8_t unusedUpdates_ = 0;
    std::vector<RoutineHandle> routines_;
};

}  // namespace engine
