/*
 * Moves the mini-game's robot by joystick within a rectangular area and reacts to whatever falls
 * on it. A coin adds to the manager's score, while anything else kills the robot and ends the game
 * through the same manager.
 */
#include "engine/animation/Animator.h"
#include "engine/content/Description.h"
#include "engine/ui/Joystick.h"
#include "frontend/minigame/Zarn_AvoidMiniGameManager.h"

namespace {

// The player's robot in the avoid mini-game.
class Zarn_CharacterController : public Component {
public:
    static void Describe(Description<Zarn_CharacterController>& type) {
        type.Field("speed", &Zarn_CharacterController::speed)
            .Field("variableJoystick", &Zarn_CharacterController::variableJoystick)
            .Field("floorFrom", &Zarn_CharacterController::floorFrom)
            .Field("floorTo", &Zarn_CharacterController::floorTo)
            .Operation("GetItem", &Zarn_CharacterController::GetItem);
    }

    float speed = 1;
    Ref<Joystick> variableJoystick;
    // The corners between which the robot stays.
    Vector3 floorFrom, floorTo;
    Ref<Animator> anim;
    bool isDead = false;

    void GetItem(int itemType) {
        // Every type other than a coin is deadly, so a new harmless item would need its own
        // branch.
        if (itemType == Zarn_MiniGameProjectile::kCoin) {
            GetVP();
        } else {
            Death();
        }
    }

    static void GetVP() {
        constexpr int kCoinScore = 100;
        Zarn_AvoidMiniGameManager::S->SetScore(Zarn_AvoidMiniGameManager::S->score + kCoinScore);
    }

    void Death() {
        // Stops the steering in OnUpdate; the body stays where it was hit.
        isDead = true;
        anim->SetBool("isDead", true);
        Zarn_AvoidMiniGameManager::S->GameOver();
    }

private:
    void OnStart() override { anim = sceneObject->Get<Animator>(); }

    // The camera looks backward along z.
    void OnUpdate() override {
        if (isDead) return;
        // Because of the camera's direction both axes are flipped: pushing the stick up moves the
        // robot along kBack, and right moves it against kLeft.
        const Vector3 direction = kBack * variableJoystick->Vertical() + kLeft * variableJoystick->Horizontal();
        // Set before the early return, so that letting go of the stick also ends the walking
        // animation. A zero direction must not reach LookRotation, as it points nowhere; the robot
        // keeps its last facing.
        anim->SetBool("isMoving", direction != kZero);
        if (direction == kZero) return;
        sceneObject->SetRotation(LookRotation(direction));
        // The clamp works on each axis separately, height included, so floorFrom must hold the
        // smaller value on all three axes.
        sceneObject->SetPosition(
            glm::clamp(sceneObject->Position() + direction * Time::kStep * speed, floorFrom, floorTo));
    }
};
REGISTER_TYPE(Zarn_CharacterController, Component);

}  // namespace
