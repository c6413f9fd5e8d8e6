// A node of the scene graph: a name, a transform, children and components.
//
// Destruction takes effect at the end of the frame, so within a frame no object or component disappears under its
// caller. Children, components and search results are always in a stable order that does not depend on addresses.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Component;

// Whether a search looks at inactive objects.
enum class Inactive { Skip, Include };
// What a change of parent leaves as it is.
enum class Keep { WorldPose, LocalPose };

class SceneObject final : public Object {
public:
    // Active and empty; without a parent, at the top level of the active scene.
    static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = nullptr);
    ~SceneObject() override;

    std::string name;
    std::string tag;
    int layer = 0;

    void SetLayerWithChildren(int newLayer);

    void SetActive(bool active);
    bool IsActiveSelf() const { return activeSelf_; }
    // This object and all above it.
    bool IsActive() const { return active_; }
    void Destroy();
    // True from Destroy() until the object is gone.
    bool IsDoomed() const { return doomed_; }
    // Keeps the top-level object that holds this one across scene loads.
    void MakePersistent();

    Ref<SceneObject> Parent() const { return parent_; }
    void SetParent(Ref<SceneObject> parent, Keep keep = Keep::WorldPose);
    // Copy the list before a loop that adds or moves children.
    const std::vector<Ref<SceneObject>>& Children() const { return children_; }
    void SetSiblingIndex(int index);
    // Follows names such as "Top/Notice" downward, inactive objects too.
    Ref<SceneObject> Child(std::string_view path) const;
    // Depth first, inactive objects too.
    Ref<SceneObject> Descendant(std::string_view descendantName) const;
    // The names from the top level down to here, for messages.
    std::string Path() const;

    const Vector3& LocalPosition() const { return localPosition_; }
    const Quaternion& LocalRotation() const { return localRotation_; }
    const Vector3& LocalScale() const { return localScale_; }
    void SetLocalPosition(const Vector3& position);
    void SetLocalRotation(const Quaternion& rotation);
    void SetLocalScale(const Vector3& scale);

    Vector3 Position() const { return LocalToWorld()[3]; }
    Quaternion Rotation() const;
    Vector3 WorldScale() const;
    void SetPosition(const Vector3& position);
    void SetRotation(const Quaternion& rotation);
    void LookAt(const Vector3& point) { SetRotation(LookRotation(point - Position())); }
    Vector3 Forward() const { return Rotation() * kForward; }
    Vector3 Right() const { return Rotation() * kRight; }
    Vector3 Up() const { return Rotation() * kUp; }

    const Matrix4& LocalToWorld() const {
        if (worldIsStale_) RefreshWorld();
        return localToWorld_;
    }
    Vector3 ToWorld(const Vector3& localPoint) const;
    Vector3 ToLocal(const Vector3& worldPoint) const;
    // Changes whenever the world pose does, for those who cache something derived from it.
    std::uint32_t PoseVersion() const {
        if (worldIsStale_) RefreshWorld();
        return poseVersion_;
    }

    // On an active object the component wakes and is enabled before this returns.
    template <class T>
    Ref<T> Add() {
        auto component = std::make_unique<T>();
        const Ref<T> added = component.get();
        Attach(std::move(component));
        return added;
    }

    // The first component that is a T, or empty.
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    template <class T>
    Ref<T> GetOrAdd() {
        const Ref<T> existing = Get<T>();
        return existing ? existing : Add<T>();
    }

    // The searches among children and parents begin with this object itself.
    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
        if (const Ref<T> own = Get<T>()) return own;
        for (const Ref<SceneObject>& child : children_) {
            if (inactive == Inactive::Skip && !child->activeSelf_) continue;
            if (const Ref<T> found = child->template GetInChildren<T>(inactive)) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> found;
        Collect(found, inactive);
        return found;
    }

    template <class T>
    Ref<T> GetInParents() const {
        const Ref<T> own = Get<T>();
        return own || !parent_ ? own : parent_->template GetInParents<T>();
    }

    template <class T>
    void Collect(std::vector<Ref<T>>& found, Inactive inactive) const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
        }
        for (const Ref<SceneObject>& child : children_) {
            if (inactive == Inactive::Include || child->activeSelf_) child->Collect(found, inactive);
        }
    }

    std::vector<Ref<Component>> Components() const;
    // Without copying the list, for a visit that adds and removes no component.
    template <class Visit>
    void ForEachComponent(const Visit& visit) const {
        for (const auto& component : components_) visit(*component);
    }
    void Attach(std::unique_ptr<Component> component);

    // Calls the operation of this name on every component here that declares it. False when none does.
    bool Send(std::string_view operation, const Json& argument = {});

private:
    friend class World;

    SceneObject();
    void MarkWorldStale();
    void RefreshWorld() const;

    Ref<SceneObject> parent_;
    std::vector<Ref<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool active_ = true;
    bool doomed_ = false;
    bool persistent_ = false;

    Vector3 localPosition_{0};
    Quaternion localRotation_{1, 0, 0, 0};
    Vector3 localScale_{1};
    mutable bool worldIsStale_ = true;
    mutable std::uint32_t poseVersion_ = 0;
    mutable Matrix4 localToWorld_{1};
    mutable Quaternion worldRotation_{1, 0, 0, 0};
};

}  // namespace engine
