// One player's card in the HUD: robot, nickname, victory points and module slots.
#pragma once

#include "foundation/Common.h"
#include "wire/GameTypes.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class Zarn_PlayerInfo;

class Zarn_PlayerPanel : public Component {
public:
    static void Describe(Description<Zarn_PlayerPanel>& type);

    static constexpr const char* kEmptySlotSprite = "NoneFrame";

    std::vector<Ref<Sprite>> moduleSprites;
    // Shown while the card in that slot is switched on.
    std::vector<Ref<SceneObject>> moduleActiveEffects;
    Ref<Sprite> charIcon;
    Ref<Label> IDLabel;
    Ref<Label> pointLabel;
    bool isAnimationDone = true;
    // A card without an owner is free.
    Ref<Zarn_PlayerInfo> ownerPlayer;

    void Init(Ref<Zarn_PlayerInfo> player);
    void SetOwner(Ref<Zarn_PlayerInfo> player) { ownerPlayer = player; }
    void SetPicture(int playerNumber);
    void RenewPoint(int VP);
    void ModuleIconChange(int slotNumber, Card card);

private:
    Routine PopPoints();
};
