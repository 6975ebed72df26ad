/*
 * Simulates a bounded set of particles in the node's own coordinates. Play only resets the state
 * and raises flags; the next OnUpdate does the prewarming and the burst, and each OnUpdate then
 * advances the simulation by Time::Delta. Advance moves and retires the old particles before it
 * emits new ones through Emit. Draw works out size and fade from a particle's age and changes
 * nothing.
 */
#include "engine/draw/ParticleSystem.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/Time.h"
#include "engine/draw/DrawList.h"
#include "engine/templates/Describe.h"
#include "platform/Random.h"

namespace seoga {
namespace {

constexpr std::size_t kMaxParticles = 500;
constexpr float kPrewarmStep = 1.0f / 20;
/// The shares of its life in which a fading particle appears and disappears.
constexpr float kFadeIn = 0.1f;
constexpr float kFadeOut = 0.4f;

float Within(Vec2 a_vtRange) {
    return Random::Float(a_vtRange.x, a_vtRange.y);
}

}  // namespace

DESCRIBE(ParticleSystem, SpriteGraphic) {
    a_schema.Field("rate", &Self::m_fRate);
    a_schema.Field("burst", &Self::m_nBurst);
    a_schema.Field("duration", &Self::m_fDuration);
    a_schema.Field("lifetime", &Self::m_vtLifetime);
    a_schema.Field("speed", &Self::m_vtSpeed);
    a_schema.Field("direction", &Self::m_vtDirection);
    a_schema.Field("width", &Self::m_vtWidth);
    a_schema.Field("spin", &Self::m_vtSpin);
    a_schema.Field("gravity", &Self::m_vtGravity);
    a_schema.Field("endScale", &Self::m_fEndScale);
    a_schema.Field("fade", &Self::m_bFade);
    a_schema.Field("align", &Self::m_bAlign);
    a_schema.Field("prewarm", &Self::m_bPrewarm);
    a_schema.Field("destroyWhenDone", &Self::m_bDestroyWhenDone);
    HANDLER(Play);
    HANDLER(Stop);
}

void ParticleSystem::Play() {
    m_ltParticles.clear();
    m_fAge = m_fOwed = 0;
    m_bEmitting = m_bJustStarted = true;
}

void ParticleSystem::OnUpdate() {
    if (std::exchange(m_bJustStarted, false)) {
        // Runs ahead by the greatest lifetime in small steps: a greatest lifetime of 1 takes 20
        // steps of 0.05.
        for (int i = 0; m_bPrewarm && float(i) * kPrewarmStep < m_vtLifetime.y; ++i) Advance(kPrewarmStep);
        m_fAge = 0;
        // The burst must come before Advance: at a rate of 0 Advance ends the emission at once,
        // and the check for being done has to find these particles alive.
        Emit(m_nBurst);
    }
    Advance(Time::Delta());
    if (m_bDestroyWhenDone && !IsPlaying()) GetNode().Destroy();
}

void ParticleSystem::Advance(float a_fSeconds) {
    for (Particle& particle : m_ltParticles) {
        particle.fAge += a_fSeconds;
        particle.vtVelocity += m_vtGravity * a_fSeconds;
        particle.vtPosition += particle.vtVelocity * a_fSeconds;
        particle.fDegrees += particle.fSpin * a_fSeconds;
    }
    // Whatever survives is younger than its lifetime, so Draw gets a share below 1 for it.
    std::erase_if(m_ltParticles, [](const Particle& a_particle) { return a_particle.fAge >= a_particle.fLifetime; });

    m_fAge += a_fSeconds;
    if (m_fRate <= 0 || (m_fDuration && m_fAge > *m_fDuration)) m_bEmitting = false;
    if (!m_bEmitting) return;
    // The fraction is carried over: at a rate of 10 and steps of 0.25, 2.5 are owed, 2 come out
    // and 0.5 stays, so the next step emits 3.
    m_fOwed += m_fRate * a_fSeconds;
    Emit(int(m_fOwed));
    m_fOwed -= std::floor(m_fOwed);
}

// Particles beyond the limit are dropped, not postponed, since Advance keeps only the fraction of
// what it owes.
void ParticleSystem::Emit(int a_nCount) {
    const Rect area = GetNode().LocalRect();
    for (int i = 0; i < a_nCount && m_ltParticles.size() < kMaxParticles; ++i) {
        const float direction = Within(m_vtDirection);
        const Vec2 heading{std::cos(glm::radians(direction)), std::sin(glm::radians(direction))};
        const bool spins = m_vtSpin != Vec2(0);
        // An aligned sprite points its top along its first heading: direction 90 is straight up
        // and needs a turn of 0. Later changes of velocity do not turn it.
        m_ltParticles.push_back({.vtPosition = area.At({Random::Float(0, 1), Random::Float(0, 1)}),
                                 .vtVelocity = heading * Within(m_vtSpeed),
                                 .fWidth = Within(m_vtWidth),
                                 .fDegrees = m_bAlign ? direction - 90
                                             : spins  ? Random::Float(0, 360)
                                                      : 0,
                                 .fSpin = Within(m_vtSpin),
                                 .fLifetime = Within(m_vtLifetime)});
    }
}

void ParticleSystem::Draw(const DrawState& a_state, DrawList& a_list) {
    const Sprite* sprite = GetSprite().get();
    if (!sprite) return;
    // Half the size at width 1, with the sprite's proportions: 200 by 100 pixels give 0.5 by 0.25,
    // which a particle of width 20 scales to 20 by 10 in all.
    const Vec2 reach = Vec2(1, sprite->rect.height / sprite->rect.width) * 0.5f;

    DrawState state = a_state;
    for (const Particle& particle : m_ltParticles) {
        const float lived = particle.fAge / particle.fLifetime;
        const float width = particle.fWidth * std::lerp(1.0f, m_fEndScale, lived);
        // The smallest term wins: a share lived of 0.05 gives 0.5 while appearing, and 0.8 gives
        // 0.2 / 0.4 = 0.5 while disappearing.
        const float fade = m_bFade ? std::min({1.0f, lived / kFadeIn, (1 - lived) / kFadeOut}) : 1;
        state.frame.toWorld =
            a_state.frame.toWorld * Affine::Placing(particle.vtPosition, particle.fDegrees, Vec2(width));
        a_list.Add(state, Rect::Between(-reach, reach), GetColor() * kWhite.WithAlpha(fade), sprite->texture,
                   sprite->rect);
    }
}

}  // namespace seoga
