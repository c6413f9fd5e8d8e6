// What robots throw: pooled objects that fly in an arc onto a tile. The thrower's attack lasts until they have landed.
#pragma once

#include "foundation/Common.h"
#include "foundation/Define.h"
#include "presentation/CameraShakeType.h"

class Zarn_Robot;
class Zarn_Tile;

class Zarn_Projectile : public Component {
public:
    static constexpr int kFreshCount = 3;

    static void Describe(Description<Zarn_Projectile>& type);

    void Initialize(Ref<Zarn_Robot> thrower, Ref<SceneObject> launcher);
    void DoMove(Ref<Zarn_Tile> targetTile);
    Ref<Zarn_Robot> GetOwner() const;
    void SetOwner(int playerNumber) { ownerPlayerNumber = playerNumber; }
    void SetLauncher(Ref<SceneObject> launcher) { launcherRoot = launcher; }

    float moveTime = 1;
    // A time bomb's count-downs to go.
    int count = kFreshCount;
    Ref<SceneObject> launcherRoot;
    Ref<Zarn_Robot> owner;
    bool isEndMove = false;
    // Who is credited with the damage, also when the thrower is gone by then.
    int ownerPlayerNumber = 0;

protected:
    // Two hits on the tile itself, and one on each neighbour.
    void Blast(Ref<Zarn_Tile> tile, Define::Effects effect, CameraShakeType shake) const;
    void EndOwnersAttack() const;

private:
    Routine MoveTo(Ref<Zarn_Tile> targetTile);
};

class Zarn_Grenades : public Zarn_Projectile {
public:
    void Explosion(Ref<Zarn_Tile> targetTile);

private:
    void OnFixedUpdate() override;
};
