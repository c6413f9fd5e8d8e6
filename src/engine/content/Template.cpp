/*
 * Turns a template's JSON into live scene objects. ReadFile stores the tree that ResolveTemplate
 * has worked out, and each instantiation walks it again with a new Builder. The root is inactive
 * during the build, then gets its parent and pose, and is activated last, so components wake with
 * their fields and place already set. Get reads from a single prototype, built when first asked
 * for and kept out of the world.
 */
#include "engine/content/Template.h"

#include <algorithm>

#include "engine/content/Description.h"
#include "engine/content/JsonFiles.h"
#include "engine/content/TemplateTree.h"
#include "engine/graphics/Model.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Layers.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Builds in two passes, so that a field can refer to any object or component of the tree.
class Builder {
public:
    // Runs once per Builder, as the list of unread fields is not emptied afterwards. The tree must
    // stay alive and unchanged until the end, because that list points into it.
    void Build(SceneObject& root, const Json& tree) {
        Shape(root, tree);
        for (const Unread& unread : unread_) ReadFields(unread);
    }

private:
    struct Unread {
        Component* component;
        const TypeInfo* type;
        const Json* fields;
    };

    static void ReadFields(const Unread& unread) {
        const Ref<SceneObject> object = unread.component->sceneObject;
        try {
            unread.type->ReadFields(static_cast<Object*>(unread.component), *unread.fields, object);
        } catch (const ContentError& error) {
            throw ContentError(fmt::format("{}: {}: {}", object->Path(), unread.type->name, error.what()));
        }
    }

    static void ReadProperty(SceneObject& object, const std::string& key, const Json& value) {
        // The argument supplies both the type to read and the value to start from.
        const auto read = [&](auto initial) {
            ReadValue(value, initial);
            return initial;
        };
        if (key == "tag") {
            object.tag = value.AsString();
        } else if (key == "layer") {
            object.SetLayerWithChildren(LayerNumber(value.AsString()));
        } else if (key == "position") {
            object.SetLocalPosition(read(kZero));
        } else if (key == "rotation") {
            object.SetLocalRotation(read(kNoRotation));
        } else if (key == "scale") {
            // These keys are handled elsewhere, by Shape, InstantiateAsleep or Awaken. Any other
            // key is an error, so a misspelt "postion" is reported instead of being ignored.
            object.SetLocalScale(read(kOne));
        } else if (key != "name" && key != "active" && key != "model" && key != "components" && key != "children") {
            throw ContentError("an object has no such property");
        }
    }

    void Shape(SceneObject& object, const Json& tree) {
        for (const Json::Member& member : tree.Members()) {
            Within(member.first, [&] { ReadProperty(object, member.first, member.second); });
        }
        // The model comes first: AddComponent looks for the renderer it gave, and the children
        // below may name its nodes.
        if (!tree["model"].IsNull()) BuildModel(object, tree["model"].AsString());
        for (const Json::Member& component : tree["components"].Members()) {
            // A null drops the component, so a template can write "Light": null to remove one that
            // it inherits.
            if (!component.second.IsNull()) AddComponent(object, component.first, component.second);
        }
        // Taken before any child is made, so only nodes already there can be matched by a plain
        // name. With a model node "Door", the children "Door", "Coin" and "Coin" change the door
        // and make two coins.
        const std::vector<Ref<SceneObject>> modelNodes = object.Children();
        for (const Json& child : tree["children"].Items()) {
            const std::string name = child.Has("name") ? child["name"].AsString() : "";
            Within(name, [&] {
                const Ref<SceneObject> made = FindOrMakeChild(object, name, modelNodes);
                if (child.Has("active")) made->SetActive(child["active"].AsBool());
                Shape(*made, child);
            });
        }
    }

    // A name with a slash, such as "Arm/Hand", is a path to an object that must exist already. A
    // plain name changes an existing child or makes a new one.
    static Ref<SceneObject> FindOrMakeChild(SceneObject& parent, const std::string& name,
                                            const std::vector<Ref<SceneObject>>& existing) {
        if (name.find('/') != std::string::npos) {
            const Ref<SceneObject> found = parent.Child(name);
            if (!found) throw ContentError("no such child to change");
            return found;
        }
        const auto found =
            std::find_if(existing.begin(), existing.end(), [&](auto child) { return child->name == name; });
        return found != existing.end() ? *found : SceneObject::Create(name, &parent);
    }

    void AddComponent(SceneObject& object, const std::string& key, const Json& fields) {
        // Whatever follows '#' only keeps the keys apart, so "Light" and "Light#2" give an object
        // two components of one class.
        const std::string className = key.substr(0, key.find('#'));
        const TypeInfo* type = TypeInfo::Find(className);
        // On a node of a model, the fields go to the renderer that the model gave it.
        if (const Ref<MeshRenderer> given = object.Get<MeshRenderer>(); given && key == "MeshRenderer") {
            unread_.push_back({given.Get(), type, &fields});
            return;
        }
        // An unknown class, one that cannot be made and one that is no component all end in the
        // same error, since the cast of null is null.
        std::unique_ptr<Object> made = type && type->make ? type->make() : nullptr;
        if (!dynamic_cast<Component*>(made.get())) throw ContentError("no component class is named " + className);
        std::unique_ptr<Component> component(static_cast<Component*>(made.release()));
        // The raw pointer stays good after the move below, which hands over ownership without
        // moving the component itself.
        unread_.push_back({component.get(), type, &fields});
        object.Attach(std::move(component));
    }

    std::vector<Unread> unread_;
};

Ref<SceneObject> Awaken(Ref<SceneObject> object, const Json& tree) {
    object->SetActive(!tree.Has("active") || tree["active"].AsBool());
    return object;
}

}  // namespace

Template::~Template() {
    if (prototype_) prototype_->Destroy();
}

void Template::ReadFile(const std::string& path) {
    path_ = path;
    // The resolved tree is a copy of its own, so it does not depend on the parsed file staying in
    // JsonFiles.
    tree_ = ResolveTemplate(JsonFiles::InFile(path));
}

Ref<SceneObject> Template::InstantiateAsleep(Ref<SceneObject> parent) const {
    // Built apart from its parent, so that its names and operations are looked for in the template alone.
    const Ref<SceneObject> object = SceneObject::Create(name);
    object->SetActive(false);
    // Set before the build, so that a "layer" in the template overrides the parent's.
    if (parent) object->layer = parent->layer;
    try {
        Within(path_, [&] { Builder().Build(*object, tree_); });
    } catch (...) {
        // Catches every exception, not just ContentError, so no half-built tree remains; the same
        // exception then goes on to the caller.
        World::Unlink(*object);
        object->Destroy();
        throw;
    }
    object->SetParent(parent, Keep::LocalPose);
    return object;
}

Ref<SceneObject> Template::Instantiate(Ref<SceneObject> parent) const {
    return Awaken(InstantiateAsleep(parent), tree_);
}

Ref<SceneObject> Template::Instantiate(const Vector3& position, const Quaternion& rotation,
                                       Ref<SceneObject> parent) const {
    // The parent is already set when the world pose is applied, so the pose holds under a moved or
    // turned parent. The authored scale is kept.
    const Ref<SceneObject> object = InstantiateAsleep(parent);
    object->SetPosition(position);
    object->SetRotation(rotation);
    return Awaken(object, tree_);
}

Ref<SceneObject> Template::Prototype() const {
    if (!prototype_) {
        // If the build throws, the prototype stays null and the next call tries again.
        prototype_ = InstantiateAsleep();
        World::Unlink(*prototype_);
    }
    return prototype_;
}

}  // namespace engine
