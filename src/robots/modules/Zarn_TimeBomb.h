// A thrown bomb that lies on a tile or rides on a robot, and explodes at its third count-down. It comes out of the pool
// fresh, with its collider off.
#pragma once

#include "robots/modules/Zarn_Projectile.h"

class Zarn_TimeBomb : public Zarn_Projectile {
public:
    static void Describe(Description<Zarn_TimeBomb>& type);

    // Starts the wait for the end of the flight. A bomb that is placed rather than thrown needs none.
    void StartWaitMoveCoroutine();
    Routine WaitDoMove();
    // These two do nothing while isPlaying.
    void CountDown();
    void Explosion();
    // Takes the bomb out of play and back to its pool. It hides Component::Destroy on purpose.
    void Destroy();
    // While it is on, the first robot that touches the bomb picks it up.
    void SetColliderEnabled(bool enabled);
    // Moves the bomb from the tile that it lies on, if it does, onto the robot.
    void RideOn(Ref<SceneObject> robot);

    Ref<Zarn_Robot> targetRobot;
    // A count-down step or the explosion is running.
    bool isPlaying = false;

private:
    void OnEnable() override;
    void OnTriggerEnter(Ref<Collider> other) override;
    Routine Tick();
    Routine Explode();
    void LeaveTile();
    Ref<Zarn_Tile> Tile() const;

    Ref<SceneObject> mesh_;
};
