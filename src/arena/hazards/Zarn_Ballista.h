// The bolt that flies along a row or column of Rome in sudden death and wounds every robot on its way.
#pragma once

#include "arena/Zarn_Tile.h"
#include "foundation/Common.h"

class Zarn_Ballista : public Component {
public:
    static void Describe(Description<Zarn_Ballista>& type);

    float speed = 0;
    // Counted from leaving the pool, not from Init.
    float destroyTime = 0;
    Vector3 moveDir;
    TileList targetTiles;
    bool isInitialized = false;

    void Init(const Vector3& dir, const TileList& lane);
    // Ends the lane's blinking and goes back to the pool.
    void DelayedDestroy();

private:
    void OnEnable() override;
    void OnFixedUpdate() override;
    void OnTriggerEnter(Ref<Collider> other) override;
};
