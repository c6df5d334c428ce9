/*
 * Moves, ages and emits particles one step at a time. simulate() first advances the living ones
 * and drops the dead. Then, while emitting_ is set, it adds up what the rate and the bursts owe
 * for the step and passes that number to emitMany(), which trims it to the cap and lets emitOne()
 * place the particles. Play() and Stop() set the state simulate() reads, while Emit() goes
 * straight to emitMany(). The draws come from random_, so their number and order are part of the
 * result.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/reflect/Reflect.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

HR_REGISTER_RECORD(ParticleBurst, [](auto& t) {
    t.field("time", &ParticleBurst::time);
    t.field("count", &ParticleBurst::count);
});

HR_REGISTER_TYPE(ParticleSystem, [](auto& t) {
    t.field("playOnAwake", &ParticleSystem::playOnAwake);
    t.field("looping", &ParticleSystem::looping);
    t.field("duration", &ParticleSystem::duration);
    t.field("emissionRate", &ParticleSystem::emissionRate);
    t.field("bursts", &ParticleSystem::bursts);
    t.field("maxParticles", &ParticleSystem::maxParticles);
    t.field("startLifetime", &ParticleSystem::startLifetime);
    t.field("startSpeed", &ParticleSystem::startSpeed);
    t.field("startSize", &ParticleSystem::startSize);
    t.field("startColor", &ParticleSystem::startColor);
    t.field("fadeOut", &ParticleSystem::fadeOut);
    t.field("gravityModifier", &ParticleSystem::gravityModifier);
    t.field("shape", &ParticleSystem::shape);
    t.field("coneAngle", &ParticleSystem::coneAngle);
    t.field("radius", &ParticleSystem::radius);
    t.field("seed", &ParticleSystem::seed);
    t.op("Play", &ParticleSystem::Play);
    t.op("Stop", &ParticleSystem::Stop);
    t.op("Clear", &ParticleSystem::Clear);
    t.op("Emit", &ParticleSystem::Emit);
});

namespace {
constexpr float kGravity = -9.81f;
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
}  // namespace

void ParticleSystem::Play() {
    if (playing_ && emitting_) return;
    // Reseeds only from a full rest, so a replay repeats the same particles; a restart with some
    // still alive carries the sequence on. The 32-bit cast avoids sign extension: -1 becomes
    // 4294967295.
    if (!playing_ && particles_.empty()) random_.reseed(static_cast<std::uint64_t>(static_cast<std::uint32_t>(seed)));
    time_ = 0.0f;
    emitDebt_ = 0.0f;
    cycleFresh_ = true;
    playing_ = true;
    emitting_ = true;
}

void ParticleSystem::Stop() {
    playing_ = false;
    emitting_ = false;
    emitDebt_ = 0.0f;
}

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) { emitMany(count); }

void ParticleSystem::emitMany(int count) {
    const int cap = std::max(maxParticles, 0);
    // The room left can be negative after maxParticles was lowered; then, as for a negative count,
    // nothing is emitted.
    count = std::min(count, cap - static_cast<int>(particles_.size()));
    if (count <= 0) return;
    const Transform& t = transform();
    const glm::vec3 origin = t.position();
    const glm::mat3 basis = glm::mat3_cast(t.rotation());
    for (int i = 0; i < count; ++i) emitOne(origin, basis);
}

void ParticleSystem::emitOne(const glm::vec3& origin, const glm::mat3& basis) {
    glm::vec3 offset(0.0f);
    glm::vec3 dir(0.0f, 1.0f, 0.0f);
    const float r = std::max(radius, 0.0f);
    if (shape == ParticleShape::Sphere) {
        // An even height and an even angle spread directions evenly over the sphere; the cube root
        // below fills its volume evenly instead of crowding the centre.
        const float z = random_.range(-1.0f, 1.0f);
        const float phi = random_.unit() * kTwoPi;
        const float s = std::sqrt(std::max(0.0f, 1.0f - z * z));
        dir = glm::vec3(s * std::cos(phi), z, s * std::sin(phi));
        offset = dir * (r * std::cbrt(random_.unit()));
    } else {
        // A point on the cone's base disc; the further out, the wider the
        // particle's direction leans, as in a cone of `coneAngle`.
        const float theta = random_.unit() * kTwoPi;
        // The root spreads points evenly over the disc. A draw of 0.25 gives 0.5, so radius 1 and
        // coneAngle 25 start the particle 0.5 from the axis, leaning 12.5 degrees.
        const float spread = std::sqrt(random_.unit());
        const float tilt = glm::radians(std::clamp(coneAngle, 0.0f, 90.0f)) * spread;
        const float c = std::cos(theta);
        const float s = std::sin(theta);
        offset = glm::vec3(r * spread * c, 0.0f, r * spread * s);
        dir = glm::vec3(std::sin(tilt) * c, std::cos(tilt), std::sin(tilt) * s);
    }
    Particle p;
    p.position = origin + basis * offset;
    p.velocity = basis * dir * startSpeed;
    p.color = startColor;
    p.startAlpha = startColor.w;
    p.size = startSize;
    p.age = 0.0f;
    // Kept above zero because the fade in simulate() divides by it.
    p.lifetime = std::max(startLifetime, 1e-4f);
    particles_.push_back(p);
}

// Counts bursts in (from, to], so a burst at 0.2 fires in the step from 0.1 to 0.2 and not again
// in the next. `inclusive` adds `from` itself, which a burst at 0 needs.
int ParticleSystem::burstsBetween(float from, float to, bool inclusive) const {
    int n = 0;
    for (const auto& b : bursts)
        if ((inclusive ? b.time >= from : b.time > from) && b.time <= to) n += std::max(b.count, 0);
    return n;
}

void ParticleSystem::simulate(float dt) {
    // Written this way round so that NaN becomes 0 as well as negative steps.
    if (!(dt > 0.0f)) dt = 0.0f;

    // Move, age and fade what is there; remove the dead.
    const glm::vec3 fall(0.0f, kGravity * gravityModifier * dt, 0.0f);
    const bool fade = fadeOut;
    std::size_t n = particles_.size();
    for (std::size_t i = 0; i < n;) {
        Particle& p = particles_[i];
        p.velocity += fall;
        p.position += p.velocity * dt;
        p.age += dt;
        if (p.age >= p.lifetime - 1e-5f) {
            // The last particle fills the gap and i stays, so the moved one is handled next; array
            // order is not kept.
            p = particles_[n - 1];
            --n;
            continue;
        }
        if (fade) p.color.w = p.startAlpha * (1.0f - p.age / p.lifetime);
        ++i;
    }
    particles_.resize(n);
    // A lowered cap takes effect at once.
    const auto cap = static_cast<std::size_t>(std::max(maxParticles, 0));
    if (particles_.size() > cap) particles_.resize(cap);

    if (emitting_) {
        const float length = std::max(duration, 1e-3f);
        float from = time_;
        float to = time_ + dt;
        int count = 0;
        // Fractions carry over: at 10 per second, a step of 0.016 s adds 0.16; the seventh reaches
        // 1.12, emits one and keeps 0.12.
        emitDebt_ += std::max(emissionRate, 0.0f) * dt;
        const float whole = std::floor(emitDebt_);
        emitDebt_ -= whole;
        count += static_cast<int>(std::min(whole, 1e6f));
        bool ended = false;
        // A step over the cycle's end is split there. With length 5, 4.99 plus 0.02 checks bursts
        // up to 5, wraps to 0.01 and checks again from 0, with cycleFresh_ set so that 0 itself
        // counts.
        if (to >= length) {
            count += burstsBetween(from, length, cycleFresh_);
            cycleFresh_ = true;
            if (looping) {
                to = std::fmod(to - length, length);
                from = 0.0f;
            } else {
                ended = true;
                to = length;
            }
        }
        if (!ended) {
            count += burstsBetween(from, to, cycleFresh_);
            cycleFresh_ = false;
        }
        time_ = to;
        emitMany(count);
        if (ended) {
            emitting_ = false;
            emitDebt_ = 0.0f;
        }
    }
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

// Leaves the system stopped and empty, so the next Play() reseeds and the run repeats.
void ParticleSystem::OnDisable() {
    Stop();
    Clear();
}

void ParticleSystem::Update() { simulate(world().time().deltaTime); }

}  // namespace engine
