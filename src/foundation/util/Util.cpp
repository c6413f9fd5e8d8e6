/*
 * Finds objects by name, spells class names and turns world directions into board steps. FindChild
 * either descends through FindActive, which passes over inactive children, or scans the direct
 * children whether active or not. The angle tests behind the board steps are those of Zarn_Utils.
 */
#include "foundation/util/Util.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "foundation/util/Zarn_Utils.h"

namespace Util {
namespace {

// Goes depth first, so a match deep under the first child beats a shallower one under the second.
// An inactive child hides its whole branch, but the starting object is not tested and can match
// while inactive.
Ref<SceneObject> FindActive(Ref<SceneObject> go, std::string_view name) {
    if (name.empty() || go->name == name) return go;
    for (const Ref<SceneObject>& child : go->Children()) {
        if (!child->IsActiveSelf()) continue;
        if (const Ref<SceneObject> found = FindActive(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

std::string ClassName(const std::type_info& type) {
    // The demangler allocates with malloc, hence free as the deleter; it returns null on failure,
    // and then the raw name is used.
    const std::unique_ptr<char, void (*)(void*)> spelled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         std::free);
    const std::string name = spelled ? spelled.get() : type.name();
    const std::size_t scope = name.rfind(':');
    return scope == std::string::npos ? name : name.substr(scope + 1);
}

TileDir ConvertWorldDirToTileDir(const Vector3& direction) {
    if (Zarn_Utils::IsForwardRight(direction)) return {1, 1};
    if (Zarn_Utils::IsForwardLeft(direction)) return {1, -1};
    if (Zarn_Utils::IsBackRight(direction)) return {-1, 1};
    if (Zarn_Utils::IsBackLeft(direction)) return {-1, -1};
    if (Zarn_Utils::IsRight(direction)) return {0, 1};
    if (Zarn_Utils::IsLeft(direction)) return {0, -1};
    if (Zarn_Utils::IsForward(direction)) return {1, 0};
    if (Zarn_Utils::IsBackward(direction)) return {-1, 0};
    return {};
}

bool IsSearchable(Ref<SceneObject> go) {
    if (!go) Log::Error("Failed FindChild because sceneObject is null");
    return static_cast<bool>(go);
}

Ref<SceneObject> FindChild(Ref<SceneObject> go, std::string_view name, bool isReculsive) {
    if (!IsSearchable(go)) return nullptr;
    if (isReculsive) return FindActive(go, name);
    for (const Ref<SceneObject>& child : go->Children()) {
        if (name.empty() || child->name == name) return child;
    }
    return nullptr;
}

}  // namespace Util
