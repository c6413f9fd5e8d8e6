// One square of the board, with the items that lie on it. Every change of an item lists the tile for the next snapshot.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "foundation/Common.h"
#include "foundation/ui/Palette.h"
#include "wire/GameTypes.h"

namespace engine {
class Animator;
class MeshRenderer;
class ParticleSystem;
}  // namespace engine

class Zarn_Robot;
class Zarn_Tile;
class Zarn_TimeBomb;
struct TileData;

using TileList = std::vector<Ref<Zarn_Tile>>;

// The quadrants count counter-clockwise from forward right.
enum class ArenaSection {
    None,
    Center,
    OneQudrant,
    TwoQudrant,
    ThreeQudrant,
    FourQudrant,
    CenterTop,
    CenterBack,
    CenterLeft,
    CenterRight,
};

// In rising rank: a blink is never replaced by one of a lower rank.
enum class BlinkType { None, Tactic, Attack };

class Zarn_Tile : public Component {
public:
    using TileType = ::TileType;

    struct TilePosInArena {
        int x = 0;
        int y = 0;

        bool operator==(const TilePosInArena&) const = default;
        std::string ToString() const;
    };

    // Forward, backward, left, right, forward-left, forward-right, back-left, back-right. Empty off the board.
    using Neighbours = std::array<Ref<Zarn_Tile>, 8>;

    static void Describe(Description<Zarn_Tile>& type);

    static constexpr Color damageColor = Palette::kRed;
    static constexpr Color tacticColor = Palette::kYellow;

    int tileIndex = 0;
    TilePosInArena tilePosInArray;
    Card tileInModuleType = Card::NONE;
    // The fields that have a setter below are written only through it.
    Ref<SceneObject> moduleInstance;
    Ref<SceneObject> vpCoinInstance;
    Ref<SceneObject> repairKitInstance;
    Ref<Zarn_TimeBomb> timebombInstance;
    bool isHaveRepairKit = false;
    bool blinkOn = false;
    bool isOnVoltage = false;
    float blinkYieldTime = 0;
    int weightValue = 1;
    bool isAnimationPlay = false;
    Ref<Animator> animator;
    Ref<Zarn_Robot> robotInTile;
    Ref<MeshRenderer> rend;
    Neighbours adjecentTiles;
    bool isHavetimeBomb = false;
    TileType tileType = TileType::normal;
    Ref<SceneObject> voltageParticle;
    Ref<ParticleSystem> responseParticle;
    float voltageOffsetSpeed = 3;
    float blinkDuration = 1;
    Color blinkColor = Palette::kGreen;
    std::vector<Color> defaultColors;
    ArenaSection arenaSection = ArenaSection::None;
    BlinkType tileBlinkType = BlinkType::None;
    Ref<SceneObject> pitMonster;
    int numOfCoins = 0;

    // The middle of the tile's base, at height 0.
    Vector3 Position() const { return sceneObject->Position(); }

    void SetModuleInstance(Ref<SceneObject> box);
    void SetVpCoinInstance(Ref<SceneObject> coin);
    void SetRepairKitInstance(Ref<SceneObject> kit);
    void SetTimeBombInstance(Ref<Zarn_TimeBomb> bomb);
    void SetIsHaveTimeBomb(bool hasBomb);
    void SetIsOnVoltage(bool lit);

    void SetVictoryPoint();
    void CoinDestroy();
    void RobotAcquireVP(int playerNumber);
    void SetRepairKit();
    void KitDestroy();
    void RobotAcquireKit(Ref<Zarn_Robot> robot);
    // Replaces a box that is there. A card that the deck lacks puts no box.
    void SetModule(Card cardType);
    // The box's card goes back to the deck.
    void DestroyModule();
    void SetVoltage();
    void SetOffVoltage();
    // A bomb that lies here explodes first.
    void SetTimeBomb(Ref<Zarn_TimeBomb> timeBomb);
    Routine WaitSetTimeBomb(Ref<Zarn_TimeBomb> timeBomb);
    void CountDownTimeBomb();
    void Synchronization(const TileData& data);

    // The first living robot here.
    Ref<Zarn_Robot> GetRobotInTile() const;
    // Dead or alive.
    std::vector<Ref<Zarn_Robot>> GetRobotsInTile() const;
    void SetRobotInTile(Ref<Zarn_Robot> robot) { robotInTile = robot; }
    bool IsThereAnyRobot(Ref<Zarn_Tile> /*tile*/) const { return static_cast<bool>(robotInTile); }
    void SetAdjecentTiles();
    const Neighbours& GetAdjecentTiles() const { return adjecentTiles; }
    // Toward the first neighbour with a living robot, counting from slot `option`; zero when there is none.
    Vector3 GetRobotDirectionInRandomAdjecentTiles(int option) const;

    void SetBlinkOn(bool on);
    void SetBlinkOption(BlinkType blinkType, float duration);
    void SetDefaultBlinkOption();
    void BlinkStart();
    Routine Blink();
    Routine SpawnBlink();

    // The floor gives way, unless it has already. The clip "TileFall" calls the two operations after it.
    void Fall();
    void TileFallEffectPlay();
    void AnimationDoneCallback();
    // A tile can only ever become a pit.
    void ChangeTileType(TileType newType);

    void OnTouchBegin();
    void OnTouch();
    void OnTouchEnd();

private:
    void OnStart() override;
    void MarkForSnapshot();
    void SwitchVoltage(bool lit);
    void RestoreTimeBomb(const TileData& data);
    Vector3 Above(float tileHeights) const;

    // Shown while the tile blinks: `rend` pulses, and the frame around it holds the colour steady. A tile on offer also
    // glows, since a see-through green hardly shows over what is green or turquoise itself, such as Rome's water.
    Ref<SceneObject> highlight_;
    Ref<MeshRenderer> highlightFrame_;
    Ref<SceneObject> highlightGlow_;
    RoutineHandle blinking_;
};
