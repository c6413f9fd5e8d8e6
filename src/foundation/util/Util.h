// Searches in the scene graph, board steps and the cipher of the data tables.
#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "foundation/Common.h"
#include "foundation/util/Cipher.h"

namespace Util {

// Without its namespace.
std::string ClassName(const std::type_info& type);
template <class T>
std::string ClassName() {
    return ClassName(typeid(T));
}

// x is the step along the board's forward axis, y along its right axis.
struct TileDir {
    int x = 0;
    int y = 0;

    bool operator==(const TileDir&) const = default;
};
// (0, 0) for a direction that is none of the board's eight.
TileDir ConvertWorldDirToTileDir(const Vector3& direction);

// Logs the error of a search that was given no object.
bool IsSearchable(Ref<SceneObject> go);

// In these searches an empty name matches any object. A recursive search among children begins with `go` itself and
// skips inactive objects; one that is not recursive looks at the direct children only.
Ref<SceneObject> FindChild(Ref<SceneObject> go, std::string_view name = {}, bool isReculsive = false);

template <class T>
Ref<T> FindChild(Ref<SceneObject> go, std::string_view name = {}, bool isReculsive = false) {
    if (!IsSearchable(go)) return nullptr;
    if (isReculsive) {
        for (const Ref<T>& component : go->GetAllInChildren<T>()) {
            if (name.empty() || component->sceneObject->name == name) return component;
        }
        return nullptr;
    }
    for (const Ref<SceneObject>& child : go->Children()) {
        if (!name.empty() && child->name != name) continue;
        if (const Ref<T> component = child->Get<T>()) return component;
    }
    return nullptr;
}

template <class T>
Ref<T> FindParent(Ref<SceneObject> go, std::string_view name = {}, bool isReculsive = false) {
    if (!IsSearchable(go)) return nullptr;
    for (Ref<SceneObject> above = go->Parent(); above; above = isReculsive ? above->Parent() : nullptr) {
        const Ref<T> component = above->Get<T>();
        if (component && (name.empty() || above->name == name)) return component;
    }
    return nullptr;
}

template <class T>
Ref<T> GetOrAddComponent(Ref<SceneObject> go) {
    if (go) return go->GetOrAdd<T>();
    Log::Error("Failed GetOrAddComponent because sceneObject is null");
    return nullptr;
}

// Binds an argument to a click handler: button->onClick.Add(this, MakeParameter(this, &Shop::OnClickTab, tab)).
template <class Owner, class Handler, class Value>
auto MakeParameter(Owner* owner, Handler handler, Value value) {
    return [owner, handler, value] { (owner->*handler)(value); };
}

}  // namespace Util

namespace Extension {
using Util::GetOrAddComponent;
}
