// Hands out the pooled objects and effects of a match, and takes them back.
#pragma once

#include <map>

#include "foundation/Common.h"
#include "foundation/Define.h"
#include "wire/GameTypes.h"

namespace engine {
class Template;
}

class Poolable;

class Zarn_PrefabFactory : public Component {
public:
    static void Describe(Description<Zarn_PrefabFactory>& type);
    static inline Ref<Zarn_PrefabFactory> S;

    Ref<Template> robotPanel;
    // Filled a few frames after the start, from the templates labelled "VFX" and "Object", each named like its key.
    std::map<Define::Effects, Ref<Template>> vfxPrefabs;
    std::map<Define::Objects, Ref<Template>> objectPrefabs;

    // Both log an error and give nothing for a key without a template.
    Ref<SceneObject> PopObject(Define::Objects type);
    Ref<SceneObject> PopEffect(Define::Effects type);
    // PopEffect, and puts the effect there.
    Ref<SceneObject> PlayEffect(Define::Effects type, const Vector3& position);
    void PushObject(Ref<Poolable> object);
    void PushEffect(Ref<Poolable> effect);

    // OriginBlue and OriginRed become whichever of the two this robot type wears.
    static SkinType SkinTypeDecisionByRobotType(RobotType robotType, SkinType skinType);

    // Copies that belong to no pool.
    static Ref<SceneObject> Instantiate(Ref<Template> original, Ref<SceneObject> parent);
    static Ref<SceneObject> Instantiate(Ref<Template> original, const Vector3& position, const Quaternion& rotation);

private:
    void OnWake() override;
    void OnStart() override;
    Routine LoadTemplates();
};
