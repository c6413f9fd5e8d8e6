/*
 * Turns loaded templates into live top-level objects, and searches the graph by name or tag. Load
 * only queues a state that the returned handle shares; ActivateReadyScenes later picks those that
 * are read and allowed, and has Activate swap in or add their objects. Find and FindAllTagged
 * share one depth-first walk that starts at the roots.
 */
#include "engine/scene/Scenes.h"

#include "engine/content/Content.h"
#include "engine/content/Template.h"
#include "engine/core/NamePath.h"
#include "engine/scene/World.h"

namespace engine {

struct SceneLoad::State {
    SceneMode mode;
    bool mayActivate;
    Loading<Template> scene;
    bool done = false;
};

namespace {

std::vector<std::shared_ptr<SceneLoad::State>> loads;
std::string activeName;

void Activate(const Template& scene, SceneMode mode) {
    if (mode == SceneMode::Single) {
        // The old scene is gone, its destroy callbacks included, before the first new object
        // exists.
        World::DoomRoots(false);
        World::DestroyDoomed();
        activeName = scene.name;
    }
    const Ref<SceneObject> holder = scene.InstantiateAsleep();
    // A copy, since Unlink takes each root out of the holder's own list.
    const std::vector<Ref<SceneObject>> roots = holder->Children();
    for (const Ref<SceneObject>& root : roots) {
        World::Unlink(*root);
        World::Link(*root, nullptr);
    }
    holder->Destroy();
    // All roots are linked by now, so a component that wakes can find objects of the whole scene.
    World::RefreshActivity(roots);
    World::DestroyDoomed();
    Scenes::Loaded()(scene.name);
}

// Depth first, until the visitor returns true.
template <class Visit>
bool Walk(const std::vector<Ref<SceneObject>>& objects, Inactive inactive, const Visit& visit) {
    for (const Ref<SceneObject>& object : objects) {
        if (inactive == Inactive::Skip && !object->IsActive()) continue;
        if (visit(object) || Walk(object->Children(), inactive, visit)) return true;
    }
    return false;
}

}  // namespace

float SceneLoad::Progress() const {
    if (!state_) return 0;
    if (state_->done) return 1;
    return state_->scene.IsDone() ? kReady : 0;
}

void SceneLoad::AllowActivation() const {
    if (state_) state_->mayActivate = true;
}

SceneLoad Scenes::Load(std::string address, SceneMode mode, Activation activation) {
    SceneLoad::State state{mode, activation == Activation::OnLoad, Content::LoadAsync<Template>(std::move(address))};
    return SceneLoad(loads.emplace_back(std::make_shared<SceneLoad::State>(std::move(state))));
}

const std::string& Scenes::ActiveName() {
    return activeName;
}

Event<const std::string&>& Scenes::Loaded() {
    static Event<const std::string&> loaded;
    return loaded;
}

const std::vector<Ref<SceneObject>>& Scenes::Roots() {
    return World::Roots();
}

// Skip applies to the first name alone, as Child looks at inactive objects too. For "Hud/Top", a
// Hud without a Top leaves found empty, and the walk goes on to the next Hud.
Ref<SceneObject> Scenes::Find(std::string_view path, Inactive inactive) {
    const std::string_view first = TakeName(path);
    Ref<SceneObject> found;
    Walk(Roots(), inactive, [&](Ref<SceneObject> object) {
        if (object->name == first) found = path.empty() ? object : object->Child(path);
        return static_cast<bool>(found);
    });
    return found;
}

std::vector<Ref<SceneObject>> Scenes::FindAllTagged(std::string_view tag, Inactive inactive) {
    std::vector<Ref<SceneObject>> found;
    Walk(Roots(), inactive, [&](Ref<SceneObject> object) {
        if (object->tag == tag) found.push_back(object);
        return false;
    });
    return found;
}

void Scenes::detail::ActivateReadyScenes() {
    // By index: a scene that wakes may ask for another.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0, count = loads.size(); i < count; ++i) {
        SceneLoad::State& load = *loads[i];
        const Ref<Template> scene = load.scene.Get();
        // A load that failed is not pending and has no scene, so it passes even when held back and
        // ends as done with nothing activated.
        if (load.scene.IsPending() || (scene && !load.mayActivate)) continue;
        load.done = true;
        if (scene) Guarded("scene load", [&] { Activate(*scene, load.mode); });
        Content::Release(scene);
    }
    // Erased only after the loop, so that indexes hold; loads added meanwhile are not done and
    // stay for the next call.
    std::erase_if(loads, [](const auto& load) { return load->done; });
}

void Scenes::detail::Reset() {
    loads.clear();
    activeName.clear();
    Loaded().Clear();
}

}  // namespace engine
