// The robots on the lobby's stage: one model of each type, of which the chosen one is shown.
#pragma once

#include <map>

#include "foundation/Common.h"
#include "wire/GameTypes.h"

class Zarn_LobbyRobotViewSection : public Component {
public:
    static void Describe(Description<Zarn_LobbyRobotViewSection>& type);

    static inline Ref<Zarn_LobbyRobotViewSection> S;

    // An entry is empty until its model has arrived.
    std::map<RobotType, Ref<SceneObject>> robots;

    RobotType SelectRobotType() const { return selectRobotType_; }
    // One step past either end wraps around.
    void SetSelectRobotType(RobotType type);

    void Init();
    // Replaces the type's model when the new one arrives; a failed load leaves the old one.
    void CreateRobot(RobotType type, SkinType skinType);
    void DestroyRobot(RobotType type);
    void Clear();

    void OnClickNextModelBtn() { Step(1); }
    void OnClickPrevModelBtn() { Step(-1); }
    void OnClickNextModelBtnforTutorial();
    void SavePlayerSelectRobot() const;
    void PlayLobbyAnimation();

private:
    void OnWake() override { S = this; }
    void Step(int step);

    RobotType selectRobotType_ = RobotType::Zarn;
};
