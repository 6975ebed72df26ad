#pragma once

#include "engine/draw/Graphic.h"

namespace seoga {

/// Emits small sprites within its node's rectangle and moves them in the node's coordinates.
/// Each range is a least and a greatest value, between which every particle draws its own.
class ParticleSystem : public SpriteGraphic {
public:
    /// Starts again, as it does by itself whenever it is switched on.
    void Play();
    /// Emits no more; the particles that are out live on.
    void Stop() { m_bEmitting = false; }
    bool IsPlaying() const { return m_bEmitting || !m_ltParticles.empty(); }
    int ParticleCount() const { return int(m_ltParticles.size()); }

protected:
    void OnEnable() override { Play(); }
    void OnUpdate() override;
    void Draw(const DrawState& a_state, DrawList& a_list) override;

private:
    friend Description<ParticleSystem>;

    struct Particle {
        Vec2 vtPosition, vtVelocity;
        float fWidth, fDegrees, fSpin, fLifetime;
        float fAge = 0;
    };

    void Advance(float a_fSeconds);
    void Emit(int a_nCount);

    float m_fRate = 0;
    int m_nBurst = 0;
    /// How long it emits; for ever when none.
    std::optional<float> m_fDuration;
    Vec2 m_vtLifetime{1};
    Vec2 m_vtSpeed{0};
    Vec2 m_vtDirection{0, 360};
    Vec2 m_vtWidth{20};
    Vec2 m_vtSpin{0};
    Vec2 m_vtGravity{0};
    float m_fEndScale = 1;
    bool m_bFade = true;
    bool m_bAlign = false;
    bool m_bPrewarm = false;
    bool m_bDestroyWhenDone = false;

    std::vector<Particle> m_ltParticles;
    float m_fAge = 0;
    float m_fOwed = 0;
    bool m_bEmitting = false;
    bool m_bJustStarted = false;
};

}  // namespace seoga
