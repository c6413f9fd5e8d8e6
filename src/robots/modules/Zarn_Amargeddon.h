// The missile of one armageddon strike. It tells the simulation phase when it has exploded.
#pragma once

#include "foundation/Common.h"

class Zarn_Tile;

class Zarn_Amargeddon : public Component {
public:
    static void Describe(Description<Zarn_Amargeddon>& type);

    void Init(Ref<Zarn_Tile> target);

    float speed = 30;
    float height = 30;
    Ref<Zarn_Tile> targetTile;
    bool isTriggered = false;

private:
    void OnEnable() override;
    void OnTriggerEnter(Ref<Collider> other) override;
    Routine Fly(Vector3 target);
    void Explode();
};
