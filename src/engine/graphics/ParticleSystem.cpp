/*
 * Emits, moves and draws particles, doing that work only when a picture is drawn. Begin just notes
 * the starting frame; Draw turns it into an age, has EmitUntil make the particles born since the
 * last drawing, drops the dead and places the rest by Flight's formula. No particle is stepped
 * from frame to frame, so its record stays as Emit stored it. An empty startFrame_ means not
 * playing, and Age reads it, so callers test it first.
 */
#include "engine/graphics/ParticleSystem.h"

#include <algorithm>

#include <glm/gtc/constants.hpp>

#include "engine/content/Description.h"
#include "engine/core/Random.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Model.h"

namespace engine {
namespace {

// Stands for an emission without end and, negated, for nothing emitted yet, so that min and max
// need no special cases.
constexpr float kForever = std::numeric_limits<float>::infinity();
// A billboard moves toward the camera by this share of its size, so that the ground or a robot does not cut it.
constexpr float kBillboardLift = 0.4F;

float Pick(const Spread& spread) {
    return Random::Looks().Range(spread.least, spread.most);
}

// Blends between evenly spaced keys. With three keys and t = 0.75, place is 1.5, so the result
// lies halfway between keys 1 and 2. At t = 1 the second index is held at the last key.
template <class T>
T Along(const std::vector<T>& keys, float t, T fallback) {
    if (keys.empty()) return fallback;
    const float place = Clamp01(t) * static_cast<float>(keys.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return Lerp(keys[index], keys[std::min(index + 1, keys.size() - 1)], place - static_cast<float>(index));
}

// Where a particle appears and which way it flies. `turn` runs from 0 to 1 around the emitter's axis.
Ray Launch(const ParticleSystem& system, float turn) {
    Random& random = Random::Looks();
    const Vector3 outward(std::sin(turn * glm::two_pi<float>()), 0, std::cos(turn * glm::two_pi<float>()));
    const auto risen = [&](float radians) { return outward * std::cos(radians) + kUp * std::sin(radians); };
    switch (system.emitter) {
        case Emitter::Sphere:
        case Emitter::Dome: {
            // The height is drawn at random, not the angle: equal bands of height cover equal
            // areas of a ball, so an even draw does not crowd the pole.
            const Vector3 direction =
                risen(std::asin(random.Range(system.emitter == Emitter::Dome ? 0.0F : -1.0F, 1.0F)));
            return {direction * system.radius, direction};
        }
        case Emitter::Ring: return {outward * system.radius, risen(glm::radians(system.angle))};
        case Emitter::Fountain:
        case Emitter::Cone: {
            // The root spreads particles evenly over the disc, whose area grows with the square of
            // the reach: a draw of 0.25 gives half the radius.
            const float reach = std::sqrt(random.Value());
            const Quaternion aim = system.emitter == Emitter::Cone ? Euler(90, 0, 0) : kNoRotation;
            // The tilt grows with the same reach, so paths fan out without crossing. With an angle
            // of 30, a particle halfway out leaves at 75 degrees of elevation, 15 off the axis.
            return {aim * outward * (system.radius * reach), aim * risen(glm::radians(90 - system.angle * reach))};
        }
        case Emitter::Box: break;
    }
    return {(Vector3{random.Value(), random.Value(), random.Value()} - 0.5F) * system.box, kUp};
}

}  // namespace

void Spread::ReadJson(const Json& json, const Ref<SceneObject>& /*origin*/) {
    Vector2 ends;
    ReadValue(json, ends);
    *this = {ends.x, ends.y};
}

REGISTER_TYPE(ParticleSystem, Renderer);
void ParticleSystem::Describe(Description<ParticleSystem>& type) {
    type.Field("autoPlay", &ParticleSystem::autoPlay)
        .Field("delay", &ParticleSystem::delay)
        .Field("duration", &ParticleSystem::duration)
        .Field("loop", &ParticleSystem::loop)
        .Field("burst", &ParticleSystem::burst)
        .Field("rate", &ParticleSystem::rate)
        .Field("emitter", &ParticleSystem::emitter)
        .Field("offset", &ParticleSystem::offset)
        .Field("radius", &ParticleSystem::radius)
        .Field("angle", &ParticleSystem::angle)
        .Field("box", &ParticleSystem::box)
        .Field("worldSpace", &ParticleSystem::worldSpace)
        .Field("life", &ParticleSystem::life)
        .Field("speed", &ParticleSystem::speed)
        .Field("drag", &ParticleSystem::drag)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("orbit", &ParticleSystem::orbit)
        .Field("facing", &ParticleSystem::facing)
        .Field("lift", &ParticleSystem::lift)
        .Field("model", &ParticleSystem::model)
        .Field("size", &ParticleSystem::size)
        .Field("shape", &ParticleSystem::shape)
        .Field("lengthScale", &ParticleSystem::lengthScale)
        .Field("rotation", &ParticleSystem::rotation)
        .Field("spin", &ParticleSystem::spin)
        .Field("tumble", &ParticleSystem::tumble)
        .Field("sizes", &ParticleSystem::sizes)
        .Field("colors", &ParticleSystem::colors)
        .Operation("Play", &ParticleSystem::Play)
        .Operation("Stop", &ParticleSystem::Stop);
}

ParticleSystem::ParticleSystem() {
    MainMaterial().blend = Blend::Alpha;
    MainMaterial().unlit = true;
    // Over the shadows and markers that lie on the ground.
    MainMaterial().order = 1;
}

void ParticleSystem::OnEnable() {
    if (autoPlay) Begin();
}

// Without a starting frame IsAliveItself is false, so nothing is drawn. The old particles stay in
// memory until Begin clears them.
void ParticleSystem::OnDisable() {
    startFrame_.reset();
}

// A system still in its delay has a negative age and is left alone. One with only a burst and no
// duration stops emitting at age 0, so playing it again restarts it and drops what is in the air.
void ParticleSystem::Play() {
    for (const Ref<ParticleSystem>& system : sceneObject->GetAllInChildren<ParticleSystem>()) {
        if (!system->startFrame_ || system->Age() >= system->EmissionEnd()) system->Begin();
    }
}

void ParticleSystem::Stop() {
    for (const Ref<ParticleSystem>& system : sceneObject->GetAllInChildren<ParticleSystem>()) {
        // Only the first stop counts; a later one would move the end of emission forward and let
        // more particles out. A stop during the delay records a negative age, so nothing is
        // emitted at all.
        if (system->startFrame_ && !system->stopTime_) system->stopTime_ = system->Age();
    }
}

void ParticleSystem::Clear() {
    for (const Ref<ParticleSystem>& system : sceneObject->GetAllInChildren<ParticleSystem>())
        system->startFrame_.reset();
}

bool ParticleSystem::IsAlive() const {
    return IsAliveItself() ||
           std::ranges::any_of(sceneObject->GetAllInChildren<ParticleSystem>(),
                               [](const Ref<ParticleSystem>& system) { return system->IsAliveItself(); });
}

void ParticleSystem::Begin() {
    startFrame_ = Time::Frame();
    stopTime_.reset();
    // Lies before every birth, so that the particles due at age 0 pass the test in EmitUntil.
    emittedUntil_ = -kForever;
    lastPosition_.reset();
    particles_.clear();
}

float ParticleSystem::Age() const {
    return Time::Since(*startFrame_) - delay;
}

float ParticleSystem::EmissionEnd() const {
    return std::min(loop ? kForever : duration, stopTime_.value_or(kForever));
}

// Judged by the clock alone, with the longest life as the bound: a duration of 2 and lives up to
// 1.5 end at age 3.5, even if every particle happened to die sooner.
bool ParticleSystem::IsAliveItself() const {
    return startFrame_ && Age() < EmissionEnd() + life.most;
}

// Makes the births after `from` and up to `to`, so that one falling exactly on a drawing is not
// made twice. At a rate of 4, drawn at 1.0 and then at 1.6, the count starts at 4, skips the birth
// at 1.0 and makes those at 1.25 and 1.5.
void ParticleSystem::EmitUntil(float now) {
    // What would have died by now is never made.
    const float from = std::max(emittedUntil_, now - life.most);
    const float to = std::min(now, EmissionEnd());
    emittedUntil_ = now;

    Matrix4 toWorld = sceneObject->LocalToWorld();
    const Vector3 position = toWorld[3];
    const Vector3 earlier = lastPosition_.value_or(position);
    lastPosition_ = position;
    const auto emitEvery = [&](float interval, int count) {
        for (int i = from < 0 ? 0 : static_cast<int>(from / interval); static_cast<float>(i) * interval <= to; ++i) {
            const float birth = static_cast<float>(i) * interval;
            if (birth <= from) continue;
            // Places each birth on the straight line the emitter moved along, so that a fast one
            // leaves a trail and not clumps. The divisor is above zero, because a birth that gets
            // here is later than `from` and no later than `now`.
            toWorld[3] = {Lerp(earlier, position, (birth - from) / (now - from)), 1};
            Emit(birth, count, toWorld);
        }
    };
    // A looping burst with a duration of 2 comes at ages 0, 2 and 4. Otherwise the interval is so
    // long that only the birth at age 0 is ever reached.
    if (burst > 0) emitEvery(loop && duration > 0 ? duration : std::numeric_limits<float>::max(), burst);
    if (rate > 0) emitEvery(1 / rate, 1);
}

void ParticleSystem::Emit(float birth, int count, const Matrix4& toWorld) {
    Random& random = Random::Looks();
    // Keeps repeated bursts from lining up, and gives a single particle a random direction.
    const float firstTurn = random.Value();
    for (int i = 0; i < count; ++i) {
        // Evenly around the axis, so that even a small burst is round.
        const Ray launch = Launch(*this, firstTurn + static_cast<float>(i) / static_cast<float>(count));
        Particle particle{
            birth,      Pick(life), offset + launch.origin, launch.direction * Pick(speed), Pick(size), Pick(rotation),
            Pick(spin), kUp};
        // The small push upward keeps the sum from being zero, which has no direction to
        // normalize.
        if (tumble) particle.axis = Normalized(random.InsideUnitSphere() + kUp * 0.01F);
        // World particles take the object's pose once, at birth; the others take it in Flight at
        // each drawing and so follow the object. The 1 and 0 let the translation move the position
        // but not the velocity.
        if (worldSpace) {
            particle.position = toWorld * Vector4(particle.position, 1);
            particle.velocity = toWorld * Vector4(particle.velocity, 0);
        }
        particles_.push_back(particle);
    }
}

void ParticleSystem::Draw(DrawList& list) {
    if (!IsAliveItself()) return;
    const float now = Age();
    EmitUntil(now);
    // Comes after emission, since a new particle with a short life may already be over. It also
    // removes lives of zero before DrawParticle divides by them.
    std::erase_if(particles_, [now](const Particle& particle) { return now - particle.birth >= particle.life; });
    if (!model) list.BeginQuads(MainMaterial(), sceneObject->Position());
    for (const Particle& particle : particles_) DrawParticle(list, particle, now - particle.birth);
}

Ray ParticleSystem::Flight(const Particle& particle, float age) const {
    const float slowed = std::exp(-drag * age);
    // The distance is the sum of a speed that decays exponentially. With a drag of 1 and a speed
    // of 10, a particle has gone 6.3 after one second and never gets past 10. Without drag the
    // formula would divide by zero, so plain age is used.
    Vector3 position = particle.position + particle.velocity * (drag > 0 ? (1 - slowed) / drag : age);
    Vector3 velocity = particle.velocity * slowed;
    if (!worldSpace) {
        const Matrix4& toWorld = sceneObject->LocalToWorld();
        const Quaternion turn = AngleAxis(orbit * age, kUp);
        // Adds the sideways speed of the orbit, which needs the position before the next line
        // turns it and moves it into the world.
        velocity += glm::cross(kUp, position) * glm::radians(orbit);
        position = toWorld * Vector4(turn * position, 1);
        velocity = toWorld * Vector4(turn * velocity, 0);
    }
    // Gravity is added in the world, so that particles fall straight down however the object is
    // tilted, and drag does not slow it.
    return {position + kDown * (gravity * age * age / 2), velocity + kDown * (gravity * age)};
}

void ParticleSystem::DrawParticle(DrawList& list, const Particle& particle, float age) const {
    const Matrix4& toWorld = sceneObject->LocalToWorld();
    const Ray flight = Flight(particle, age);
    const Color tint = Along(colors, age / particle.life, kWhite);
    // The object's scale is taken from its x axis alone. A size of 2, a key of 0.5 and a scale of
    // 3 give an extent of 3 for a shape of 1.
    const Vector3 extent = shape * (particle.size * Along(sizes, age / particle.life, 1.0F) * Length(toWorld[0]));
    const float degrees = particle.rotation + particle.spin * age;

    if (model) {
        const Vector3 scale = extent * Vector3(1, 1, lengthScale);
        Matrix4 pose = glm::mat4_cast(sceneObject->Rotation() * AngleAxis(degrees, particle.axis));
        // Scaling the columns stretches the model along its own axes, before it is turned, so
        // lengthScale follows its depth.
        pose = {pose[0] * scale.x, pose[1] * scale.y, pose[2] * scale.z, Vector4(flight.origin, 1)};
        for (const auto& part : model->meshes.at(0)) list.AddMesh(*part, pose, materials.front(), tint);
        return;
    }

    Vector3 centre = flight.origin + list.TowardsEye(flight.origin) * lift;
    Vector3 right = list.Right();
    Vector3 up = list.Up();
    Vector2 half = Vector2(extent) / 2.0F;
    switch (facing) {
        case Facing::Camera: centre += list.TowardsEye(centre) * (extent.y * kBillboardLift); break;
        case Facing::Ground:
        case Facing::Forward:
            right = Normalized(toWorld[0]);
            // The axes are normalized because the extent already holds the object's scale.
            up = Normalized(toWorld[facing == Facing::Ground ? 2 : 1]);
            break;
        case Facing::Velocity:
            up = Normalized(flight.direction);
            // Square to both the flight and the view, so that the streak shows its full width to
            // the camera.
            right = Normalized(glm::cross(list.TowardsEye(centre), up));
            half.y *= lengthScale;
            // The streak begins at the particle and points ahead.
            centre += up * half.y;
            break;
    }
    const float cos = std::cos(glm::radians(degrees));
    const float sin = std::sin(glm::radians(degrees));
    // Turns both axes within the quad's plane and keeps them square to each other; at 90 degrees
    // the top points to the right.
    list.AddQuad(centre, (right * cos - up * sin) * half.x, (up * cos + right * sin) * half.y, tint);
}

}  // namespace engine
