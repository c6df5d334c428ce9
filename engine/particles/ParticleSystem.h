#pragma once
// A particle system: emits particles from its object's place (a cone around
// the object's up axis, or a sphere), at a rate per second and in bursts,
// up to a hard cap, and moves them on the CPU in world space each frame
// (scaled time) under gravity until their lifetime runs out. The particles
// lie in one contiguous array for drawing. Every system has its own seeded
// random numbers, so a headless run repeats exactly.
#include "engine/core/Component.h"
#include "engine/particles/ParticleRandom.h"
#include "engine/reflect/FieldCodec.h"

#include <glm/glm.hpp>

#include <span>
#include <string>
#include <vector>

namespace engine {

struct Particle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    glm::vec4 color{1.0f};
    float size = 1.0f;
    float age = 0.0f;       // seconds since it was emitted
    float lifetime = 1.0f;  // seconds it lives
    float startAlpha = 1.0f;
};

enum class ParticleShape { Cone, Sphere };
inline const EnumTable& hrEnumTable(ParticleShape*) {
    static const EnumTable t{{"Cone", 0}, {"Sphere", 1}};
    return t;
}

// `count` particles at `time` seconds into each cycle.
struct ParticleBurst {
    float time = 0.0f;
    int count = 0;
};

class ParticleSystem : public Component {
public:
    // --- fields (scene files) --------------------------------------------
    bool playOnAwake = true;
    bool looping = true;
    float duration = 5.0f;       // seconds of one emission cycle
    float emissionRate = 10.0f;  // particles per second
    std::vector<ParticleBurst> bursts;
    int maxParticles = 1000;     // hard cap: no particle is emitted beyond it
    float startLifetime = 5.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    glm::vec4 startColor{1.0f};
    bool fadeOut = true;         // the colour's alpha runs down to 0 over the lifetime
    float gravityModifier = 0.0f;
    ParticleShape shape = ParticleShape::Cone;
    float coneAngle = 25.0f;     // degrees from the axis
    float radius = 1.0f;         // of the cone's base or the sphere
    int seed = 1;

    // Starts emitting (from the start of a cycle when it was not playing).
    void Play();
    // Stops emitting; the particles there are live on until they die.
    void Stop();
    // Removes every particle; playing goes on.
    void Clear();
    // Emits `count` particles at once (up to the cap).
    void Emit(int count);
    // Emitting, or at the end of a cycle that does not loop with particles
    // still alive. False after Stop.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    std::span<const Particle> particles() const { return particles_; }
    // Seconds into the current cycle.
    float time() const { return time_; }

    // One simulation step of `dt` seconds: moves and ages the particles,
    // removes the dead ones and emits new ones. The frame calls it from
    // Update with the scaled frame time.
    void simulate(float dt);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void emitOne(const glm::vec3& origin, const glm::mat3& basis);
    void emitMany(int count);
    int burstsBetween(float from, float to, bool inclusive) const;

    std::vector<Particle> particles_;
    ParticleRandom random_;
    float time_ = 0.0f;
    float emitDebt_ = 0.0f;
    bool cycleFresh_ = false;  // nothing of the cycle has run yet: bursts at 0 are due
    bool playing_ = false;
    bool emitting_ = false;
};

}  // namespace engine
