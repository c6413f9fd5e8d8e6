/*
 * Runs the falling objects of the avoid mini-game. SetDifficulty takes a step and its number of
 * waves, then GenerateStart begins DropWaves, which calls Shoot for each object and reports to
 * Zarn_AvoidMiniGameManager once the waves are used up. Each shot makes a marker and a projectile
 * above it, and the projectile removes both when it lands or touches a "Robot". SetDifficulty has
 * to come first: the count starts at 0, and GenerateStart would end the game.
 */
#include "frontend/minigame/Zarn_MiniGameMissileGenerator.h"

#include "engine/content/Description.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "frontend/minigame/Zarn_AvoidMiniGameManager.h"

REGISTER_TYPE(MiniGameAvoidDifficultyData, DataAsset);

void MiniGameAvoidDifficultyData::Describe(Description<MiniGameAvoidDifficultyData>& type) {
    using Self = MiniGameAvoidDifficultyData;
    type.Field("difficulty", &Self::difficulty)
        .Field("numOfMaxDropObjAtOnce", &Self::numOfMaxDropObjAtOnce)
        .Field("numOfMinDropObjAtOnce", &Self::numOfMinDropObjAtOnce)
        .Field("termOfDrop", &Self::termOfDrop)
        .Field("opportunityOfDrop", &Self::opportunityOfDrop)
        .Field("maxDistanceOfDrop", &Self::maxDistanceOfDrop)
        .Field("minDistanceOfDrop", &Self::minDistanceOfDrop)
        .Field("objSpeed", &Self::objSpeed)
        .Field("probabilties", &Self::probabilties)
        .Field("waitTimeBeforeMoveObj", &Self::waitTimeBeforeMoveObj);
}

REGISTER_TYPE(Zarn_MiniGameProjectile, Component);

void Zarn_MiniGameProjectile::Init(const Vector3& aimPoint, Ref<SceneObject> marker, float speed,
                                   float waitTimeBeforeMoveObj, int newItemType) {
    // From here on the marker belongs to the projectile, which destroys it along with itself in
    // Vanish.
    aimPointGo = marker;
    itemType = newItemType;
    sceneObject->LookAt(aimPoint);
    StartRoutine(Fall(aimPoint, speed, waitTimeBeforeMoveObj));
}

Routine Zarn_MiniGameProjectile::Fall(Vector3 aimPoint, float speed, float wait) {
    co_await WaitSeconds(wait);
    // The exact comparison can end the loop because MoveTowards does not pass its target: with 0.3
    // left and a step of 0.5 it returns aimPoint itself. This needs a speed above 0.
    while (sceneObject->Position() != aimPoint) {
        co_await NextFixedStep();
        sceneObject->SetPosition(MoveTowards(sceneObject->Position(), aimPoint, speed * Time::kStep));
    }
    Vanish();
}

void Zarn_MiniGameProjectile::OnTriggerEnter(Ref<Collider> other) {
    if (other->sceneObject->tag != "Robot") return;
    // The projectile only passes the item type on; what a coin or a missile does is up to the
    // receiver.
    other->sceneObject->Send("GetItem", itemType);
    Vanish();
}

void Zarn_MiniGameProjectile::Vanish() {
    aimPointGo->Destroy();
    sceneObject->Destroy();
}

REGISTER_TYPE(Zarn_MiniGameMissileGenerator, Component);

void Zarn_MiniGameMissileGenerator::Describe(Description<Zarn_MiniGameMissileGenerator>& type) {
    type.Field("missilePrefab", &Zarn_MiniGameMissileGenerator::missilePrefab)
        .Field("coinPrefab", &Zarn_MiniGameMissileGenerator::coinPrefab)
        .Field("aimPointPrefab", &Zarn_MiniGameMissileGenerator::aimPointPrefab);
}

void Zarn_MiniGameMissileGenerator::SetDifficulty(Ref<MiniGameAvoidDifficultyData> step) {
    curDifficultyData = step;
    remainDropCount = step->opportunityOfDrop;
}

void Zarn_MiniGameMissileGenerator::GenerateStart() {
    if (remainDropCount > 0) {
        StartRoutine(DropWaves());
    } else {
        Zarn_AvoidMiniGameManager::S->GameOver();
    }
}

Routine Zarn_MiniGameMissileGenerator::DropWaves() {
    // Pace and wave sizes stay those of the step held here, while Shoot reads curDifficultyData
    // anew for each object.
    const Ref<MiniGameAvoidDifficultyData> step = curDifficultyData;
    while (remainDropCount > 0) {
        // Checked once per wave, after the pause. A game that has stopped ends the routine without
        // DropDoneCallback.
        if (!Zarn_AvoidMiniGameManager::S->isGamePlaying) co_return;
        // The bound is drawn anew before each shot, which favours small waves.
        for (int shots = 0; shots < Random::Rules().Range(step->numOfMinDropObjAtOnce, step->numOfMaxDropObjAtOnce + 1);
             ++shots) {
            // With a minimum of 1 and a maximum of 3, the first shot is certain, the second
            // follows in 2 of 3 cases and the third in 1 of 3 after that. Waves of 1, 2 and 3
            // shots thus come in 3, 4 and 2 of 9 cases.
            Shoot();
        }
        --remainDropCount;
        // The last wave is followed by this pause too, before DropDoneCallback.
        co_await WaitSeconds(step->termOfDrop);
    }
    Zarn_AvoidMiniGameManager::S->DropDoneCallback();
}

void Zarn_MiniGameMissileGenerator::Shoot() const {
    constexpr float kMarkerHeight = 0.6F;
    const MiniGameAvoidDifficultyData& step = *curDifficultyData;
    Random& random = Random::Rules();
    // Repeating an entry raises its share: {0, 1, 1} gives a coin once in three.
    const int itemType = random.Pick(step.probabilties);
    const Vector3 start{random.Range(-11.0F, 12.0F), random.Range(step.minDistanceOfDrop, step.maxDistanceOfDrop),
                        random.Range(-11.0F, 6.0F)};
    const Ref<Template> item = itemType == Zarn_MiniGameProjectile::kCoin ? coinPrefab : missilePrefab;
    // The marker shares x and z with the start, and its position becomes the aim, so the object
    // falls straight down.
    const Ref<SceneObject> marker = aimPointPrefab->Instantiate(WithY(start, kMarkerHeight), kNoRotation);
    item->Instantiate(start, kNoRotation)
        ->Get<Zarn_MiniGameProjectile>()
        ->Init(marker->Position(), marker, step.objSpeed, step.waitTimeBeforeMoveObj, itemType);
}
