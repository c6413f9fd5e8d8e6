// Small components that bring the props of a map to life. None of them touches the rules.
#pragma once

#include <vector>

#include "foundation/Common.h"

// Spins about the vertical axis.
class Rotate : public Component {
public:
    Vector3 angle;

private:
    void OnStart() override;
    void OnUpdate() override;
};

// Circles the world's origin at its own height, looking at a target.
class Matine : public Component {
public:
    static void Describe(Description<Matine>& type);

    float radius = 3;
    // Radians per second.
    float speed = 2;
    float runningTime = 0;
    Ref<SceneObject> target;

private:
    void OnUpdate() override;
};

// Falls to pieces, which are cleared away later. The key B breaks it, for trying it out.
class Zarn_BreakableObstacle : public Component {
public:
    static void Describe(Description<Zarn_BreakableObstacle>& type);

    std::vector<Ref<SceneObject>> pieces;

    void GetDamage();

private:
    void OnUpdate() override;
};

// Faces one given camera.
class Zarn_CameraFollow : public Component {
public:
    static void Describe(Description<Zarn_CameraFollow>& type);

    Ref<SceneObject> targetCamera;
    bool alwaysFollow = false;

    void LookAt();

private:
    void OnFixedUpdate() override;
};

// A die whose animator has the states "Dice1", "Dice2" and so on.
class Zarn_Dice : public Component {
public:
    static void Describe(Description<Zarn_Dice>& type);

    void PlayAnimation(int diceNumber);
    // The clips end with this event.
    void DiceAnimationDone() {}
    // A die can be picked like a tile, and ignores it.
    void OnTouchBegin() {}
    void OnTouch() {}
    void OnTouchEnd() {}
};

// Tilts toward the local player's camera while staying square to that player's side of the board. During a scripted
// shot it faces the camera outright.
class Zarn_LookAtTarget : public Component {
private:
    void OnFixedUpdate() override;
};

// Stretches and shrinks the texture of its mesh lengthwise.
class Zarn_TempFunction : public Component {
public:
    static void Describe(Description<Zarn_TempFunction>& type);

    float min = 0;
    float max = 0;
    float speed = 0;

private:
    void OnFixedUpdate() override;
};

// A creature on TwinCity that lies still, and thrashes about every one to three minutes.
class TwincityMonsterStruggle : public Component {
public:
    float timer = 0;
    float timeStamp = 0;

private:
    void OnStart() override;
    void OnFixedUpdate() override;
    void Play(const std::string& state);
};
