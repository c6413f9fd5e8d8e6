/*
 * Fills objects from JSON through a registry that gives each class its tables of named fields and
 * operations. ReadFields finds each JSON member in these tables, or in those of the base classes,
 * and runs the stored function on the object. Authored calls are bound the same way, to components
 * found near an origin object. A class has to be registered before it is looked up.
 */
#include "engine/content/Description.h"

#include <typeindex>
#include <unordered_map>

#include "engine/core/NamePath.h"

namespace engine {
namespace {

// byName points into byType. That holds while classes are added, because an unordered_map does not
// move its elements when it grows.
struct Registry {
    std::unordered_map<std::type_index, TypeInfo> byType;
    std::map<std::string, const TypeInfo*, std::less<>> byName;
};

Registry& TheRegistry() {
    // Made on first use, since REGISTER_TYPE runs during static initialization, where the order
    // between source files is not fixed.
    static Registry registry;
    return registry;
}

using AccessTable = std::map<std::string, TypeInfo::Access, std::less<>> TypeInfo::*;

// The table argument picks fields or operations. The nearest class wins, so a derived class can
// replace an inherited entry; the walk ends at a base that is not registered.
const TypeInfo::Access* FindInherited(const TypeInfo* type, AccessTable table, std::string_view name) {
    for (; type; type = type->base ? TypeInfo::Find(*type->base) : nullptr) {
        if (const auto found = (type->*table).find(name); found != (type->*table).end()) return &found->second;
    }
    return nullptr;
}

template <class Vector>
void ReadVector(const Json& json, Vector& vector) {
    if (json.IsNumber()) {
        // One number fills every component: 2 gives (2, 2, 2) for a Vector3.
        vector = Vector(json.AsFloat());
        return;
    }
    const std::vector<Json>& items = json.Items();
    if (std::ssize(items) != Vector::length()) throw ContentError(fmt::format("expected {} numbers", Vector::length()));
    for (int i = 0; i < Vector::length(); ++i) vector[i] = items[i].AsFloat();
}

Ref<SceneObject> NearestNamed(Ref<SceneObject> origin, std::string_view name) {
    if (name == ".") return origin;
    if (name == "..") return origin->Parent();
    // Each level tries direct children, then deeper descendants, then the level's own name, before
    // going up to the parent. A near match therefore wins over one further out, and a child over a
    // grandchild.
    for (Ref<SceneObject> scope = origin; scope; scope = scope->Parent()) {
        if (const Ref<SceneObject> child = scope->Child(name)) return child;
        if (const Ref<SceneObject> descendant = scope->Descendant(name)) return descendant;
        if (scope->name == name) return scope;
    }
    return nullptr;
}

// A bare "Open" is looked for on the origin and then on each ancestor. With a "target", only that
// object's components are tried. The operation is found now, so a wrong name fails on reading and
// not when the event fires.
detail::AuthoredCall ReadAuthoredCall(const Json& json, Ref<SceneObject> origin) {
    const bool isBare = json.IsString();
    const std::string& operation = isBare ? json.AsString() : json["call"].AsString();
    const bool hasTarget = !isBare && json.Has("target");
    const Json argument = isBare ? Json() : json["argument"];

    Ref<SceneObject> object = hasTarget ? FindNear(origin, json["target"].AsString()) : origin;
    for (; object; object = hasTarget ? nullptr : object->Parent()) {
        for (const Ref<Component>& component : object->Components()) {
            const TypeInfo::Access* call = FindOperation(*component, operation);
            if (!call) continue;
            // An authored argument takes the place of the event's own value, which is passed on
            // only when the argument is null. The call pointer leads into the registry, which
            // removes nothing.
            return {component, [call, component, argument, origin](const Json& eventValue) {
                        (*call)(static_cast<Object*>(component.Get()), argument.IsNull() ? eventValue : argument,
                                origin);
                    }};
        }
    }
    throw ContentError("nothing there has the operation " + operation);
}

}  // namespace

Ref<SceneObject> FindNear(Ref<SceneObject> origin, std::string_view path) {
    if (!origin) throw ContentError("only a template can name a scene object");
    std::string_view rest = path;
    Ref<SceneObject> found = NearestNamed(origin, TakeName(rest));
    // Only the first name is searched for widely. In "Door/Handle", Handle must be a direct child
    // of the Door found; there is no second try with another Door.
    while (found && !rest.empty()) {
        const std::string_view name = TakeName(rest);
        found = name == ".." ? found->Parent() : found->Child(name);
    }
    if (!found) throw ContentError("no object is named " + std::string(path));
    return found;
}

const TypeInfo* TypeInfo::Find(std::string_view name) {
    const auto found = TheRegistry().byName.find(name);
    return found == TheRegistry().byName.end() ? nullptr : found->second;
}

const TypeInfo* TypeInfo::Find(const std::type_info& type) {
    const auto found = TheRegistry().byType.find(type);
    return found == TheRegistry().byType.end() ? nullptr : &found->second;
}

TypeInfo& TypeInfo::Register(const std::type_info& type, std::string_view name, const std::type_info& base) {
    TypeInfo& info = TheRegistry().byType[type];
    info.name = name;
    info.base = &base;
    // An existing name is not overwritten, so the second registration throws. From REGISTER_TYPE
    // that ends the program before main.
    if (!TheRegistry().byName.emplace(name, &info).second) {
        throw std::logic_error("two classes are registered as " + info.name);
    }
    return info;
}

// Fields that the JSON leaves out keep their values. When one throws, those read before it stay
// changed.
void TypeInfo::ReadFields(void* instance, const Json& json, const Ref<SceneObject>& origin) const {
    for (const Json::Member& member : json.Members()) {
        Within(member.first, [&] {
            const Access* read = FindInherited(this, &TypeInfo::fields, member.first);
            if (!read) throw ContentError("no such field");
            (*read)(instance, member.second, origin);
        });
    }
}

const TypeInfo::Access* TypeInfo::FindOperation(std::string_view operation) const {
    return FindInherited(this, &TypeInfo::operations, operation);
}

const TypeInfo::Access* FindOperation(const Component& component, std::string_view operation) {
    // Gives the object's actual class, not Component, so operations of derived classes are found.
    const TypeInfo* type = TypeInfo::Find(typeid(component));
    return type ? type->FindOperation(operation) : nullptr;
}

namespace detail {

std::vector<AuthoredCall> ReadAuthoredCalls(const Json& json, Ref<SceneObject> origin) {
    if (json.IsString() || json.IsObject()) return {ReadAuthoredCall(json, origin)};
    std::vector<AuthoredCall> calls;
    for (const Json& item : json.Items()) calls.push_back(ReadAuthoredCall(item, origin));
    return calls;
}

void ReadPlain(const Json& json, bool& value) {
    value = json.AsBool();
}

void ReadPlain(const Json& json, int& value) {
    value = json.AsInt();
}

void ReadPlain(const Json& json, float& value) {
    value = json.AsFloat();
}

void ReadPlain(const Json& json, double& value) {
    value = json.AsDouble();
}

void ReadPlain(const Json& json, std::string& value) {
    value = json.AsString();
}

void ReadPlain(const Json& json, Vector2& value) {
    ReadVector(json, value);
}

// Widgets lie in a plane, so z may be left out.
void ReadPlain(const Json& json, Vector3& value) {
    if (json.IsArray() && json.Items().size() == 2) {
        // With z at 7, [4, 5] gives (4, 5, 7).
        value = {json.Items()[0].AsFloat(), json.Items()[1].AsFloat(), value.z};
    } else {
        ReadVector(json, value);
    }
}

void ReadPlain(const Json& json, Vector4& value) {
    ReadVector(json, value);
}

void ReadPlain(const Json& json, Quaternion& value) {
    Vector3 degrees;
    // Takes three angles, or one number that is used for all three.
    ReadVector(json, degrees);
    value = Euler(degrees);
}

void ReadPlain(const Json& json, Color& value) {
    const std::optional<Color> color = Color::FromHex(json.AsString());
    if (!color) throw ContentError("expected #RRGGBB or #RRGGBBAA, found " + json.AsString());
    value = *color;
}

void ReadPlain(const Json& json, Json& value) {
    value = json;
}

// With members Off = 0 and On = 1, both 1 and "On" give 1. A number that no member has is refused
// like an unknown name: 2 throws "2 is none of: Off On".
int ReadEnum(const Json& json, const std::vector<EnumMember>& members) {
    for (const EnumMember& member : members) {
        if (json.IsNumber() ? json.AsInt() == member.value : json.AsString() == member.name) return member.value;
    }
    std::string names;
    for (const EnumMember& member : members) names += " " + member.name;
    throw ContentError(json.Dump() + " is none of:" + names);
}

}  // namespace detail
}  // namespace engine
