// How hard and how long the camera shakes; hit records carry it.
#pragma once

enum class CameraShakeType {
    None,
    Attack,
    Damaged,
    RepulsionBlast,
    CrossFire,
    Grenade,
    Timebomb,
    PowerBeam,
    SawBlade,
    ShockWave,
    DoubleAttack,
    Pernerate,
    Bomb,
    EMP,
    Amargeddon,
    Satlite,
    Ballista,
};
