// Small components that content attaches to effects. No code needs to know them.
#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/content/Description.h"
#include "engine/content/Template.h"
#include "engine/core/Random.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "foundation/managers/Managers.h"

namespace {

// Gives an effect back to its pool once its particles have died.
class Zarn_ParticleAutoDestroy : public Component {
    void OnStart() override { pss_ = sceneObject->GetAllInChildren<ParticleSystem>(); }

    void OnLateUpdate() override {
        if (std::any_of(pss_.begin(), pss_.end(), [](auto system) { return system->IsAlive(); })) return;
        if (const Ref<Poolable> poolable = sceneObject->Get<Poolable>()) {
            Managers::Pool().Push(poolable);
        } else {
            sceneObject->Destroy();
        }
    }

    std::vector<Ref<ParticleSystem>> pss_;
};
REGISTER_TYPE(Zarn_ParticleAutoDestroy, Component);

// Strikes sparks from whatever it touches that is tagged "Enemy".
class Spark : public Component {
public:
    static void Describe(Description<Spark>& type) { type.Field("particlePrefab", &Spark::particlePrefab); }

    Ref<Template> particlePrefab;

private:
    void OnTriggerEnter(Ref<Collider> other) override {
        if (other->sceneObject->tag != "Enemy") return;
        particlePrefab->Instantiate(other->sceneObject->Position(), Euler(sceneObject->Up()));
    }
};
REGISTER_TYPE(Spark, Component);

// An effect outside the pools that plays once with one of its sounds.
class Particle : public Component {
public:
    static void Describe(Description<Particle>& type) {
        type.Field("particle", &Particle::particle)
            .Field("audioSource", &Particle::audioSource)
            .Field("clips", &Particle::clips);
    }

    Ref<ParticleSystem> particle;
    Ref<AudioSource> audioSource;
    // Of two or more, the last is never chosen.
    std::vector<Ref<AudioClip>> clips;

private:
    void OnWake() override {
        particle->Play();
        if (!clips.empty())
            audioSource->PlayOneShot(clips[Random::Looks().Range(0, static_cast<int>(clips.size()) - 1)]);
    }

    void OnUpdate() override {
        if (!particle->IsPlaying()) sceneObject->Destroy();
    }
};
REGISTER_TYPE(Particle, Component);

// Spins its object, in degrees per second about each axis.
class particleScript : public Component {
public:
    static void Describe(Description<particleScript>& type) { type.Field("speed", &particleScript::speed); }

    Vector3 speed;

private:
    void OnUpdate() override {
        sceneObject->SetLocalRotation(glm::normalize(sceneObject->LocalRotation() * Euler(speed * Time::kStep)));
    }
};
REGISTER_TYPE(particleScript, Component);

// Scrolls the texture of its object sideways.
class OffsetMove : public Component {
public:
    static void Describe(Description<OffsetMove>& type) { type.Field("x", &OffsetMove::x); }

    float x = 1;
    float xOffset = 0;

private:
    void OnUpdate() override {
        xOffset -= Time::kStep * x;
        sceneObject->Get<Renderer>()->MainMaterial().textureOffset = {xOffset, 0};
    }
};
REGISTER_TYPE(OffsetMove, Component);

class uvOffset : public OffsetMove {
public:
    uvOffset() { x = 2.5F; }
};
REGISTER_TYPE(uvOffset, OffsetMove);

class uvOffset1 : public OffsetMove {};
REGISTER_TYPE(uvOffset1, OffsetMove);

class RandomTexture : public Component {};
REGISTER_TYPE(RandomTexture, Component);

}  // namespace
