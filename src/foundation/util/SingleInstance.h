// The ways in which a class has one instance. An instance whose object has been destroyed counts as absent.
#pragma once

#include <type_traits>

#include "engine/platform/Application.h"
#include "engine/scene/Scenes.h"
#include "foundation/Common.h"
#include "foundation/util/Util.h"

// For OnWake: registers the first component, and destroys the object of any later one. False for a later one.
template <class T>
bool ClaimInstance(Ref<T>& instance, T* self) {
    if (instance) {
        self->sceneObject->Destroy();
        return false;
    }
    instance = self;
    return true;
}

// The same, and the first one is kept across scene loads.
template <class T>
bool ClaimPersistentInstance(Ref<T>& instance, T* self) {
    if (!ClaimInstance(instance, self)) return false;
    self->sceneObject->MakePersistent();
    return true;
}

// A plain object, made on first use from any thread. T has a private constructor without arguments and this class as
// its friend. The build refuses a T that others could make: one with a public default, copy or move constructor (a
// public constructor with other arguments cannot be told from outside, so declare none).
template <class T>
class Singleton {
public:
    static T& Instance() {
        static_assert(
            !std::is_default_constructible_v<T> && !std::is_copy_constructible_v<T> && !std::is_move_constructible_v<T>,
            "T has at least one accesible ctor making it impossible to enforce singleton behaviour");
        static T instance;
        return instance;
    }
};

// A component that is found or made on first use and kept across scene loads. Main thread only.
template <class T>
class SceneSingleton : public Component {
public:
    // Empty once the application quits.
    static Ref<T> Instance() {
        if (!instance_ && !Application::IsQuitting()) instance_ = FindOrCreate();
        if (!instance_ || instance_->appIsClosing_) return nullptr;
        instance_->sceneObject->MakePersistent();
        return instance_;
    }

    // Never makes one.
    static Ref<T> Existing() { return instance_ ? Instance() : nullptr; }

protected:
    void OnApplicationQuit() override { appIsClosing_ = true; }

private:
    static Ref<T> FindOrCreate() {
        const std::string name = Util::ClassName<T>();
        const std::vector<Ref<T>> found = Scenes::FindAll<T>();
        if (found.size() > 1) Log::Error("There is more than one {} in the scene.", name);
        if (!found.empty()) return found.front();
        const Ref<SceneObject> named = Scenes::Find(name);
        return (named ? named : SceneObject::Create(name))->template Add<T>();
    }

    static inline Ref<T> instance_;
    bool appIsClosing_ = false;
};
