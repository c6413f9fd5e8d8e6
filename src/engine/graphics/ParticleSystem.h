// Particles. Each one's whole flight is a formula of its age, so a system does no work until it is drawn, and whether
// it is alive depends only on the frame count: the same with and without a window.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/graphics/Renderer.h"

namespace engine {

// As an authored field: one number, or [least, most].
struct Spread {
    float least = 0;
    float most = 0;

    void ReadJson(const Json& json, const Ref<SceneObject>& origin);
};

// Where particles appear and which way they fly, in the object's space: outward from a ball or its upper half; outward
// from a flat ring; up (Fountain) or forward (Cone) within `angle`, from a disc; up from anywhere in `box`.
enum class Emitter { Sphere, Dome, Ring, Fountain, Cone, Box };

class ParticleSystem : public Renderer {
public:
    static void Describe(Description<ParticleSystem>& type);

    ParticleSystem();

    // These act on the systems of the object's children too.
    // Starts over, unless the system is still emitting.
    void Play();
    // Emits no more; what is in the air lives on.
    void Stop();
    // Stops, and removes what is in the air.
    void Clear();
    // From Play until the last particle could have died.
    bool IsAlive() const;
    bool IsPlaying() const { return IsAlive(); }

    // Plays whenever it is enabled or activated.
    bool autoPlay = true;
    // After `delay`, `burst` particles appear at once and `rate` per second for `duration`; a loop repeats both.
    float delay = 0;
    float duration = 0;
    bool loop = false;
    int burst = 0;
    float rate = 0;

    Emitter emitter = Emitter::Sphere;
    Vector3 offset;
    float radius = 0;
    // Degrees: the spread of a fountain or cone, the rise of a ring.
    float angle = 0;
    Vector3 box;
    // Whether particles stay behind when the object moves.
    bool worldSpace = false;

    Spread life{1, 1};
    Spread speed;
    // Speed falls by this share of itself per second.
    float drag = 0;
    float gravity = 0;
    // Degrees per second about the object's vertical axis; not in world space.
    float orbit = 0;

    Facing facing = Facing::Camera;
    // Draws quads this much nearer to the camera, at the same place on screen: in front of what they are inside.
    float lift = 0;
    // Drawn in place of a quad, with the system's material.
    Ref<Model> model;
    Spread size{1, 1};
    // Width, height and depth as multiples of the size.
    Vector3 shape{1};
    // Multiplies the length of streaks and the depth of models.
    float lengthScale = 1;
    // Degrees, and degrees per second. Models turn about their vertical axis unless they tumble.
    Spread rotation;
    Spread spin;
    bool tumble = false;
    // Evenly spaced over a particle's life. They multiply its size and the material's colour.
    std::vector<float> sizes;
    std::vector<Color> colors;

    void Draw(DrawList& list) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Particle {
        float birth;
        float life;
        Vector3 position;
        Vector3 velocity;
        float size;
        float rotation;
        float spin;
        Vector3 axis;
    };

    void Begin();
    // Seconds since the delay ended.
    float Age() const;
    float EmissionEnd() const;
    bool IsAliveItself() const;
    void EmitUntil(float now);
    void Emit(float birth, int count, const Matrix4& toWorld);
    // Position and velocity in the world.
    Ray Flight(const Particle& particle, float age) const;
    void DrawParticle(DrawList& list, const Particle& particle, float age) const;

    std::optional<Time::FrameNumber> startFrame_;
    std::optional<float> stopTime_;
    float emittedUntil_ = 0;
    std::optional<Vector3> lastPosition_;
    std::vector<Particle> particles_;
};

}  // namespace engine
