// A player's camera rig: the root pans, `rotor` turns, `tilter` pitches and `cam` zooms along the tilter's z axis. The
// player steers it, except while the match borrows it for a shot.
#pragma once

#include <optional>

#include "engine/scene/Layers.h"
#include "foundation/Common.h"

namespace engine {
class Camera;
}

class Zarn_CameraEffect;
enum class CameraShakeType;

class CameraMovement : public Component {
public:
    static void Describe(Description<CameraMovement>& type);

    Ref<Camera> cam;
    Ref<SceneObject> rotor;
    Ref<SceneObject> tilter;
    Ref<Zarn_CameraEffect> camEffect;

    bool mobileMovement = true;
    // Scales the speed of every control.
    float smoot = 0.04F;
    float mobileMoveSpeed = 7;
    float editorMoveSpeed = 7;
    LayerMask terrainLayer;
    // The root stays within these: x on world x, and y on world z.
    float minXpos = 0;
    float maxXpos = 0;
    float minYpos = 0;
    float maxYpos = 0;
    float mobileRotSpeed = 2.4F;
    float editorRotSpeed = 4;
    float mobileZoomSpeed = 1.3F;
    float editorZoomSpeed = 4;
    float minZoom = 30;
    float maxZoom = 100;
    // In pixels per frame: a pinch zooms when it is above the first, unless both fingers jump by the second.
    float minMovement = 0;
    float maxMovementY = 1000;
    float mobileTiltSpeed = 4;
    float editorTiltSpeed = 1;
    float minRot = 30;
    float maxRot = 90;

    // The ground point that the finger took hold of, and the middle of two tilting fingers; empty until the next
    // gesture takes a new one.
    std::optional<Vector3> oldRayPos;
    std::optional<Vector2> oldMidPoint;
    // Minus the tilter's pitch.
    float rotX = 0;
    float mRotX = 0;
    float mRotY = 0;

    Vector3 lastRootPos;
    Vector3 lastCamWorldPos;
    Quaternion lastCamRotation;
    Vector3 originPos;
    Vector3 originCamPos;
    Vector3 originWorldCamPos;
    Quaternion originRot;
    Quaternion originTilt;
    float originRotX = 0;
    float originMRotY = 0;
    float originMRotX = 0;

    // A shot is running, so the player has no control.
    bool isMoving = false;
    bool isInit = false;

    // Takes the present pose as the opening view, and hands the player the controls.
    void Init();
    // Back to the opening view.
    void CamInit();
    void SaveLastInfo();
    void RTSCameraInit();

    // Shots and shakes do nothing when the match has camera effects switched off.
    void CameraMoveStart(Ref<SceneObject> target);
    void CameraReturnLastState();
    void GameOver(Ref<SceneObject> myRobot);
    // Ends a running shot where it is, and gives the controls back.
    void CancelShot();
    void CameraShake();
    void SetShakeType(CameraShakeType shakeType);
    void SetSaturationDown(bool on);

    void MobileCameraRotate();
    void EditorCameraRotate();

private:
    void OnWake() override;
    void OnUpdate() override;

    void Pan(float speed);
    void PinchZoom();
    void TwoFingerTilt();
    void MouseControls();
    void MoveCloser(float distance);
    void Tilt(float degrees);
    void Turn(float degrees);

    Routine FlyTo(Vector3 target);
    Routine FlyBack();
    Routine FaceRobot(Vector3 position, Vector3 forward);

    RoutineHandle shot_;
};
