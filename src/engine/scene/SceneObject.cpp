/*
 * Keeps the scene's tree and each object's pose, and passes named operations to components. Local
 * position, rotation and scale are the stored truth; the world matrix and rotation are caches that
 * setters mark stale down the tree and RefreshWorld rebuilds on demand. Changes of parent or
 * activity go through World, which re-evaluates what is active.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>

#include "engine/content/Description.h"
#include "engine/core/NamePath.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// An axis that is scaled to nothing has lost what was on it.
Vector3 Unscale(const Vector3& value, const Vector3& scale) {
    // The division gives infinity or NaN on a zero axis, and mix picks zero there instead: (6, 4,
    // 5) by (2, 0, 1) gives (3, 0, 5).
    return glm::mix(value / scale, kZero, glm::equal(scale, kZero));
}

}  // namespace

SceneObject::SceneObject() = default;
SceneObject::~SceneObject() = default;

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    const Ref<SceneObject> object = World::NewObject();
    object->name = std::move(name);
    World::Link(*object, parent);
    if (parent) {
        object->layer = parent->layer;
        // active_ is the state in effect, activeSelf_ the object's own switch: below an inactive
        // parent a new object starts inactive though its own switch is untouched.
        object->active_ = parent->active_;
    }
    return object;
}

void SceneObject::SetLayerWithChildren(int newLayer) {
    layer = newLayer;
    for (const Ref<SceneObject>& child : children_) child->SetLayerWithChildren(newLayer);
}

void SceneObject::SetActive(bool active) {
    // exchange returns the old value, so setting the same state again costs nothing.
    if (std::exchange(activeSelf_, active) != active) World::RefreshActivity({this});
}

void SceneObject::Destroy() {
    World::Doom(*this);
}

void SceneObject::MakePersistent() {
    // Persistence is kept on the root, so asking it of a child makes the whole tree persistent.
    if (parent_) {
        parent_->MakePersistent();
    } else {
        persistent_ = true;
    }
}

void SceneObject::SetParent(Ref<SceneObject> parent, Keep keep) {
    if (parent == parent_) return;
    // Starts at the new parent itself, so an object cannot become its own parent either. It throws
    // before anything is changed.
    for (Ref<SceneObject> above = parent; above; above = above->parent_) {
        if (above.Get() == this) throw std::logic_error(Path() + " cannot go below itself");
    }
    // Read before unlinking, because the world pose depends on the old parent.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = WorldScale();
    World::Unlink(*this);
    World::Link(*this, parent);
    if (keep == Keep::WorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        // World scale 6 below a parent of scale 3 becomes local scale 2.
        SetLocalScale(parent ? Unscale(scale, parent->WorldScale()) : scale);
    }
    // The new parent may be active where the old one was not, or the reverse.
    World::RefreshActivity({this});
}

void SceneObject::SetSiblingIndex(int index) {
    if (!parent_) return;
    std::vector<Ref<SceneObject>>& siblings = parent_->children_;
    std::erase(siblings, Ref(this));
    // The object is already out of the list, so the index counts the others. Moving A of A, B, C
    // to 2 gives B, C, A; any larger index also puts it last.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

Ref<SceneObject> SceneObject::Child(std::string_view path) const {
    // Takes the first name off path, which then holds the rest.
    const std::string_view first = TakeName(path);
    for (const Ref<SceneObject>& child : children_) {
        if (child->name != first) continue;
        // When a child of the right name lacks the rest of the path, later siblings of the same
        // name are still tried.
        if (const Ref<SceneObject> found = path.empty() ? child : child->Child(path)) return found;
    }
    return nullptr;
}

// Searches depth first: a match deep below the first child wins over the second child itself.
Ref<SceneObject> SceneObject::Descendant(std::string_view descendantName) const {
    for (const Ref<SceneObject>& child : children_) {
        if (child->name == descendantName) return child;
        if (const Ref<SceneObject> found = child->Descendant(descendantName)) return found;
    }
    return nullptr;
}

std::string SceneObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name : name;
}

void SceneObject::SetLocalPosition(const Vector3& position) {
    localPosition_ = position;
    MarkWorldStale();
}

void SceneObject::SetLocalRotation(const Quaternion& rotation) {
    localRotation_ = rotation;
    MarkWorldStale();
}

void SceneObject::SetLocalScale(const Vector3& scale) {
    localScale_ = scale;
    MarkWorldStale();
}

Quaternion SceneObject::Rotation() const {
    if (worldIsStale_) RefreshWorld();
    return worldRotation_;
}

// Multiplies the scales axis by axis up to the root and ignores rotations between them. It is not
// cached.
Vector3 SceneObject::WorldScale() const {
    return parent_ ? parent_->WorldScale() * localScale_ : localScale_;
}

void SceneObject::SetPosition(const Vector3& position) {
    SetLocalPosition(parent_ ? parent_->ToLocal(position) : position);
}

void SceneObject::SetRotation(const Quaternion& rotation) {
    // The conjugate of a unit quaternion is its inverse; normalising keeps rounding errors from
    // building up over repeated calls.
    SetLocalRotation(parent_ ? glm::normalize(glm::conjugate(parent_->Rotation()) * rotation) : rotation);
}

Vector3 SceneObject::ToWorld(const Vector3& localPoint) const {
    return LocalToWorld() * Vector4(localPoint, 1);
}

Vector3 SceneObject::ToLocal(const Vector3& worldPoint) const {
    // Undoes the pose from the root downwards, at each level position, then rotation, then scale,
    // the reverse of how RefreshWorld applies them.
    const Vector3 inParent = parent_ ? parent_->ToLocal(worldPoint) : worldPoint;
    return Unscale(glm::conjugate(localRotation_) * (inParent - localPosition_), localScale_);
}

// Below a stale object everything is stale already.
void SceneObject::MarkWorldStale() {
    // Stopping here keeps a change cheap when many setters run before the pose is next read.
    if (std::exchange(worldIsStale_, true)) return;
    for (const Ref<SceneObject>& child : children_) child->MarkWorldStale();
}

void SceneObject::RefreshWorld() const {
    Matrix4 local = glm::mat4_cast(localRotation_);
    // Scaling the columns makes a point be scaled first, then rotated, then moved.
    for (int axis = 0; axis < 3; ++axis) local[axis] *= localScale_[axis];
    local[3] = Vector4(localPosition_, 1);
    const SceneObject* parent = parent_.Get();
    localToWorld_ = parent ? parent->LocalToWorld() * local : local;
    // Reads the parent's cached rotation directly, so it relies on the LocalToWorld call just
    // above having refreshed the parent.
    worldRotation_ = parent ? parent->worldRotation_ * localRotation_ : localRotation_;
    worldIsStale_ = false;
    // Counts rebuilds, not setter calls: several changes before one read raise it once.
    ++poseVersion_;
}

// Returns a copy, so callers such as Send can loop over it while a callback attaches components.
std::vector<Ref<Component>> SceneObject::Components() const {
    std::vector<Ref<Component>> components;
    components.reserve(components_.size());
    for (const auto& component : components_) components.emplace_back(component.get());
    return components;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& attached = *components_.emplace_back(std::move(component));
    // Set before the refresh, which may wake the component and so run code that uses sceneObject.
    attached.sceneObject = this;
    World::RefreshActivity(attached);
}

bool SceneObject::Send(std::string_view operation, const Json& argument) {
    bool received = false;
    for (const Ref<Component>& component : Components()) {
        const TypeInfo::Access* call = FindOperation(*component, operation);
        if (!call) continue;
        // Set before the call, so a component that throws still counts as a receiver; its error is
        // reported and the others get their turn.
        received = true;
        try {
            (*call)(static_cast<Object*>(component.Get()), argument, this);
        } catch (const std::exception& error) {
            ReportFailure(*component, operation, error.what());
        }
    }
    return received;
}

}  // namespace engine
