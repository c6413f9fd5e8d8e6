// What falls in the avoid mini-game: its difficulty steps, their waves, and the falling objects.
#pragma once

#include "engine/content/Template.h"
#include "foundation/Common.h"

class MiniGameAvoidDifficultyData : public DataAsset {
public:
    static void Describe(Description<MiniGameAvoidDifficultyData>& type);

    int difficulty = 0;
    int numOfMaxDropObjAtOnce = 1;
    int numOfMinDropObjAtOnce = 1;
    // Seconds between waves, and the number of waves.
    float termOfDrop = 1;
    int opportunityOfDrop = 0;
    // Heights.
    float maxDistanceOfDrop = 0;
    float minDistanceOfDrop = 0;
    float objSpeed = 1;
    // Item types, each entry equally likely.
    std::vector<int> probabilties;
    float waitTimeBeforeMoveObj = 0;
};

class Zarn_MiniGameProjectile : public Component {
public:
    // Any other item type is a missile.
    static constexpr int kCoin = 0;

    Ref<SceneObject> aimPointGo;
    int itemType = -1;

    void Init(const Vector3& aimPoint, Ref<SceneObject> marker, float speed, float waitTimeBeforeMoveObj,
              int newItemType);

private:
    void OnTriggerEnter(Ref<Collider> other) override;
    Routine Fall(Vector3 aimPoint, float speed, float wait);
    void Vanish();
};

class Zarn_MiniGameMissileGenerator : public Component {
public:
    static void Describe(Description<Zarn_MiniGameMissileGenerator>& type);

    Ref<Template> missilePrefab, coinPrefab, aimPointPrefab;
    Ref<MiniGameAvoidDifficultyData> curDifficultyData;
    int remainDropCount = 0;

    void SetDifficulty(Ref<MiniGameAvoidDifficultyData> step);
    // With no waves left, ends the game.
    void GenerateStart();
    void Shoot() const;

private:
    Routine DropWaves();
};
