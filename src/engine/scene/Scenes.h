// Loading scenes, and finding things in them. A scene is a template whose children become top-level objects.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// Single replaces everything but the persistent objects; Additive joins what is there.
enum class SceneMode { Single, Additive };
enum class Activation { OnLoad, HeldBack };

// A scene on its way. It is read in a later frame, and appears at the end of the first frame in which it may.
class SceneLoad {
public:
    struct State;

    SceneLoad() = default;
    explicit SceneLoad(std::shared_ptr<State> state) : state_(std::move(state)) {}

    bool IsValid() const { return state_ != nullptr; }
    // 0 while reading, kReady while held back, 1 when the scene has appeared or has failed to load.
    float Progress() const;
    static constexpr float kReady = 0.9F;
    bool IsDone() const { return Progress() >= 1; }
    bool IsPending() const { return IsValid() && !IsDone(); }
    void AllowActivation() const;

private:
    std::shared_ptr<State> state_;
};

namespace Scenes {

SceneLoad Load(std::string address, SceneMode mode = SceneMode::Single, Activation activation = Activation::OnLoad);
// The last part of the address of the newest single load.
const std::string& ActiveName();
// Raised with the scene's name when its objects have woken, before they start.
Event<const std::string&>& Loaded();

// Top-level objects, oldest first.
const std::vector<Ref<SceneObject>>& Roots();
// By name, or by a path such as "Hud/Top/Notice" whose first object may be anywhere.
Ref<SceneObject> Find(std::string_view path, Inactive inactive = Inactive::Skip);
std::vector<Ref<SceneObject>> FindAllTagged(std::string_view tag, Inactive inactive = Inactive::Skip);

// These walk the whole graph: keep them out of per-frame code.
template <class T>
std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> found;
    for (const Ref<SceneObject>& root : Roots()) {
        if (inactive == Inactive::Include || root->IsActive()) root->Collect(found, inactive);
    }
    return found;
}

template <class T>
Ref<T> FindFirst(Inactive inactive = Inactive::Skip) {
    for (const Ref<SceneObject>& root : Roots()) {
        if (inactive == Inactive::Skip && !root->IsActive()) continue;
        if (const Ref<T> found = root->template GetInChildren<T>(inactive)) return found;
    }
    return nullptr;
}

namespace detail {
void ActivateReadyScenes();
void Reset();
}  // namespace detail

}  // namespace Scenes

}  // namespace engine
