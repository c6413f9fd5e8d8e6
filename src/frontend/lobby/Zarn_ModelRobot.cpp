#include "frontend/lobby/Zarn_ModelRobot.h"

#include "engine/content/Description.h"
#include "presentation/effects/Zarn_WinMuzzleEffect.h"

REGISTER_TYPE(Zarn_ModelRobot, Component);

void Zarn_ModelRobot::Init(RobotType robotType) {
    sceneObject->SetLocalPosition({0, -0.65F, 0});
    sceneObject->GetOrAdd<Zarn_WinMuzzleEffect>()->Init(robotType);
    // Turned a little, so that the cannon does not point straight at the viewer.
    sceneObject->SetLocalRotation(Euler(0, robotType == RobotType::Rorev ? -165 : 180, 0));
}
