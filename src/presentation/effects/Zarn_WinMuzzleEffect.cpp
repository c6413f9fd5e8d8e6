/*
 * Init finds a robot's launch points in a table and loads the effect named after the robot type.
 * PlayWinEffect then creates one copy at each point, as its child.
 */
#include "presentation/effects/Zarn_WinMuzzleEffect.h"

#include "engine/content/Description.h"
#include "engine/content/Template.h"
#include "foundation/managers/Managers.h"

namespace {

struct Launcher {
    RobotType robot;
    const char* holder;
    const char* point;
};

// A robot has one row for each muzzle. Rirorar's two points share a name, so the search goes
// through the holder first to tell the arms apart.
constexpr Launcher kLaunchers[] = {
    {RobotType::Zarn, "Dummy_R_Hand", "LaunchPoint"},
    {RobotType::Rirorar, "Bone_R_ForeArm", "WinMuzzleLaunchPoint"},
    {RobotType::Rirorar, "Bone_L_ForeArm", "WinMuzzleLaunchPoint"},
    {RobotType::Rorev, "Dummy_Canon", "WinMuzzleLaunchPoint"},
    {RobotType::Divezo, "D_Gun", "Win_LaunchPoint"},
};

}  // namespace

REGISTER_TYPE(Zarn_WinMuzzleEffect, Component);

void Zarn_WinMuzzleEffect::Describe(Description<Zarn_WinMuzzleEffect>& type) {
    type.Operation("PlayWinEffect", &Zarn_WinMuzzleEffect::PlayWinEffect);
}

void Zarn_WinMuzzleEffect::Init(RobotType robotType) {
    std::vector<Ref<SceneObject>> points;
    for (const Launcher& launcher : kLaunchers) {
        if (launcher.robot == robotType)
            points.push_back(sceneObject->Descendant(launcher.holder)->Descendant(launcher.point));
    }
    // A robot type without a row keeps its present points and loads no effect.
    if (points.empty()) return;
    launchPoint = std::move(points);
    Managers::Resource().LoadAsync<Template>(fmt::format("VFX_{}Muzzle", EnumName(robotType)), this,
                                             [this](Ref<Template> effect) { winEffect = effect; });
}

void Zarn_WinMuzzleEffect::PlayWinEffect() const {
    // Empty until the asynchronous load has delivered, so an early call does nothing.
    if (!winEffect) return;
    for (const Ref<SceneObject>& point : launchPoint)
        winEffect->Instantiate(point->Position(), point->Rotation(), point);
}
