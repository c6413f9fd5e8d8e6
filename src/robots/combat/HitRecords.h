// What robots, projectiles and hazards hand to a robot's state machine. All are plain values.
#pragma once

#include "foundation/Common.h"
#include "foundation/Define.h"
#include "presentation/CameraShakeType.h"
#include "wire/GameTypes.h"

class Zarn_Tile;

// A robot's role in the pushes of one behaviour.
enum class PushType {
    PushedCandidate,
    // Knocked back once.
    Pushed,
    // The robot whose move it is.
    Pusher,
    // Knocked back twice: it is pushed no more.
    Immune,
};

struct AttackInfo {
    AttackInfo(int attackerNumber, int damage, CameraShakeType shake, Card moduleInfo)
        : AttackInfo(attackerNumber, damage, shake, Define::Effects::None, moduleInfo) {}
    AttackInfo(int attackerNumber, int damage, CameraShakeType shake, Define::Effects hitEffect, Card moduleInfo)
        : attackerNumber(attackerNumber),
          damage(damage),
          cameraShakeType(shake),
          effectType(hitEffect),
          moduleInfo(moduleInfo) {}

    // 0 for a hazard that belongs to no player; the victim's own number for traps.
    int attackerNumber;
    // In hits, before the shield takes its share.
    int damage;
    CameraShakeType cameraShakeType;
    Define::Effects effectType;
    Card moduleInfo;
};

struct KnockbackInfor {
    KnockbackInfor(Ref<SceneObject> who, const Vector3& direction, Ref<Zarn_Tile> startTile, int range,
                   CameraShakeType shake)
        : pusher(who), direction(direction), startTile(startTile), range(range), cameraShakeType(shake) {}

    Ref<SceneObject> pusher;
    Vector3 direction;
    // With a start tile the push ends one tile beyond it; without, `range` tiles from the victim's own.
    Ref<Zarn_Tile> startTile;
    int range;
    CameraShakeType cameraShakeType;
};

// The other robot of a collision, as it was when the two met.
struct CollisionData {
    Ref<SceneObject> robot;
    PushType pushType = PushType::PushedCandidate;
    bool isHaveAnchor = false;
    // These two only for a moving pusher.
    bool isHaveSawblade = false;
    int behaviorPoints = 0;
    // Empty for a robot that is going nowhere.
    Ref<Zarn_Tile> destTile;
};
