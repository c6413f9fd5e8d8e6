// How a class tells content about its authored fields and its by-name operations. Include this in source files only.
//
//     // Door.h, in the class:    static void Describe(Description<Door>& type);
//     REGISTER_TYPE(Door, Component);
//     void Door::Describe(Description<Door>& type) {
//         type.Field("speed", &Door::speed).Field("hinge", &Door::hinge).Operation("Open", &Door::Open);
//     }
//
// Components and data assets are registered with their direct base, whose fields and operations they inherit; Describe
// is optional. A plain record needs only Describe.
//
// A field or an operation's argument can be: bool, int, float, std::string; an enumeration, by member name; Vector2, 3
// or 4, as a list or as one number for all; Quaternion, as Euler angles; Color, as "#RRGGBB[AA]"; a record; a vector,
// array, optional or map of fields; a Ref to an asset, by address; a Ref to a scene object or component, by name (see
// FindNear); Json; and any class with ReadJson(json, origin), such as Event and LayerMask.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/content/Content.h"
#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

namespace engine {

// The object that content means by a name: "." is the origin and ".." its parent; any other first name is looked for
// among the origin's descendants, then around each of its ancestors in turn. "Name/Child" goes on downward from there.
// Throws ContentError.
Ref<SceneObject> FindNear(Ref<SceneObject> origin, std::string_view path);

// What is known of one class. `instance` points to the class itself for a record, and to its Object base otherwise.
struct TypeInfo {
    using Access = std::function<void(void* instance, const Json& value, const Ref<SceneObject>& origin)>;

    std::string name;
    const std::type_info* base = nullptr;
    std::unique_ptr<Object> (*make)() = nullptr;
    std::map<std::string, Access, std::less<>> fields;
    std::map<std::string, Access, std::less<>> operations;

    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(const std::type_info& type);
    static TypeInfo& Register(const std::type_info& type, std::string_view name, const std::type_info& base);

    // In the order written. Throws ContentError, also for a field that the class does not have.
    void ReadFields(void* instance, const Json& json, const Ref<SceneObject>& origin) const;
    const Access* FindOperation(std::string_view operation) const;
};

// Null when the component's class does not declare the operation.
const TypeInfo::Access* FindOperation(const Component& component, std::string_view operation);

template <class T>
void ReadValue(const Json& json, T& value, const Ref<SceneObject>& origin = nullptr);

template <class T>
class Description {
public:
    explicit Description(TypeInfo& info) : info_(info) {}

    template <class Value, class Class>
    requires(!std::is_function_v<Value>) Description& Field(const char* name, Value Class::*member) {
        info_.fields[name] = [member](void* instance, const Json& json, const Ref<SceneObject>& origin) {
            ReadValue(json, Cast(instance).*member, origin);
        };
        return *this;
    }

    // A field that goes through a setter.
    template <class Value, class Class>
    Description& Field(const char* name, void (Class::*setter)(Value)) {
        info_.fields[name] = Caller<Value>(setter);
        return *this;
    }

    template <class Method>
    Description& Operation(const char* name, Method method) {
        if constexpr (std::is_invocable_v<Method, T&>) {
            info_.operations[name] = [method](void* instance, const Json&, const Ref<SceneObject>&) {
                std::invoke(method, Cast(instance));
            };
        } else {
            info_.operations[name] = Caller<decltype(ArgumentOf(method))>(method);
        }
        return *this;
    }

private:
    template <class Result, class Class, class Argument>
    static std::remove_cvref_t<Argument> ArgumentOf(Result (Class::*method)(Argument));

    static T& Cast(void* instance) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<T&>(*static_cast<Object*>(instance));
        } else {
            return *static_cast<T*>(instance);
        }
    }

    template <class Argument, class Method>
    static TypeInfo::Access Caller(Method method) {
        return [method](void* instance, const Json& json, const Ref<SceneObject>& origin) {
            std::remove_cvref_t<Argument> argument{};
            if constexpr (std::is_same_v<decltype(argument), Ref<SceneObject>>) argument = origin;
            if (!json.IsNull()) ReadValue(json, argument, origin);
            (Cast(instance).*method)(argument);
        };
    }

    TypeInfo& info_;
};

namespace detail {

void ReadPlain(const Json& json, bool& value);
void ReadPlain(const Json& json, int& value);
void ReadPlain(const Json& json, float& value);
void ReadPlain(const Json& json, double& value);
void ReadPlain(const Json& json, std::string& value);
void ReadPlain(const Json& json, Vector2& value);
void ReadPlain(const Json& json, Vector3& value);
void ReadPlain(const Json& json, Vector4& value);
void ReadPlain(const Json& json, Quaternion& value);
void ReadPlain(const Json& json, Color& value);
void ReadPlain(const Json& json, Json& value);
int ReadEnum(const Json& json, const std::vector<EnumMember>& members);
Ref<DataAsset> ReadInlineAsset(const Json& json);

template <class T>
void ReadComposite(const Json& json, Ref<T>& value, const Ref<SceneObject>& origin) {
    if (json.IsNull()) {
        value = nullptr;
        return;
    }
    if constexpr (std::is_same_v<T, SceneObject>) {
        value = FindNear(origin, json.AsString());
    } else if constexpr (std::is_base_of_v<Component, T>) {
        value = FindNear(origin, json.AsString())->template GetInChildren<T>(Inactive::Include);
    } else if constexpr (std::is_base_of_v<DataAsset, T>) {
        value = json.IsObject() ? ReadInlineAsset(json).template As<T>() : Content::Load<T>(json.AsString());
    } else {
        value = Content::Load<T>(json.AsString());
    }
    if (!value) throw ContentError(json.Dump() + " is not of the class that this field holds");
}

template <class T>
void ReadComposite(const Json& json, std::vector<T>& list, const Ref<SceneObject>& origin) {
    list.clear();
    for (const Json& item : json.Items()) {
        T value{};
        Within(std::to_string(list.size()), [&] { ReadValue(item, value, origin); });
        list.push_back(std::move(value));
    }
}

template <class T, std::size_t kSize>
void ReadComposite(const Json& json, std::array<T, kSize>& list, const Ref<SceneObject>& origin) {
    if (json.Items().size() != kSize) throw ContentError("expected " + std::to_string(kSize) + " items");
    for (std::size_t i = 0; i < kSize; ++i) ReadValue(json.Items()[i], list[i], origin);
}

template <class T>
void ReadComposite(const Json& json, std::optional<T>& value, const Ref<SceneObject>& origin) {
    if (json.IsNull())
        value.reset();
    else
        ReadValue(json, value.emplace(), origin);
}

template <class Key, class T, class Less>
void ReadComposite(const Json& json, std::map<Key, T, Less>& map, const Ref<SceneObject>& origin) {
    map.clear();
    for (const Json::Member& member : json.Members()) {
        Within(member.first, [&] {
            Key key{};
            ReadValue(std::is_integral_v<Key> ? Json::Parse(member.first) : Json(member.first), key);
            ReadValue(member.second, map[key], origin);
        });
    }
}

template <class T>
concept Described = requires(Description<T>& type) {
    T::Describe(type);
};

template <Described T>
void ReadComposite(const Json& json, T& record, const Ref<SceneObject>& origin) {
    static const TypeInfo info = [] {
        TypeInfo described;
        Description<T> description(described);
        T::Describe(description);
        return described;
    }();
    info.ReadFields(&record, json, origin);
}

template <class T, class Base>
bool RegisterType(std::string_view name) {
    static_assert(std::is_base_of_v<Base, T> && !std::is_same_v<Base, T>);
    TypeInfo& info = TypeInfo::Register(typeid(T), name, typeid(Base));
    if constexpr (std::is_default_constructible_v<T>) {
        info.make = []() -> std::unique_ptr<Object> { return std::make_unique<T>(); };
    }
    if constexpr (Described<T>) {
        Description<T> description(info);
        T::Describe(description);
    }
    return true;
}

}  // namespace detail

template <class T>
void ReadValue(const Json& json, T& value, const Ref<SceneObject>& origin) {
    if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(detail::ReadEnum(json, EnumMembers<T>()));
    } else if constexpr (requires { value.ReadJson(json, origin); }) {
        value.ReadJson(json, origin);
    } else if constexpr (requires { detail::ReadPlain(json, value); }) {
        detail::ReadPlain(json, value);
    } else {
        detail::ReadComposite(json, value, origin);
    }
}

}  // namespace engine

// Lets content name the class. Write it in the class's own namespace.
#define REGISTER_TYPE(Class, Base) \
    [[maybe_unused]] static const bool kRegistered##Class = ::engine::detail::RegisterType<Class, Base>(#Class)
