/*
 * Plays a burst computed from the time since it started: frames advance a clock, and drawing works
 * out the dot positions from it, so no particles are stored. Enabling can start the clock;
 * disabling or reaching the duration stops it.
 */
#include "Engine/Graphics/ParticleSystem.h"

#include "Engine/Graphics/RenderView.h"
#include "Engine/Loop/Time.h"
#include "Engine/Objects/Transform.h"

namespace engine {
namespace {

// Enough for any effect; a bad count from content must not become a long loop per frame.
constexpr int kMaxDots = 256;

} // namespace

void ParticleSystem::Play() {
    _playing = true;
    _time = 0.0f;
}

void ParticleSystem::Stop() { _playing = false; }

void ParticleSystem::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() { Stop(); }

void ParticleSystem::OnFrame() {
    if (!_playing) return;
    _time += Time::FrameDelta();
    // Written as a negation so that a NaN duration also stops.
    if (!(_time < duration)) Stop();
}

void ParticleSystem::Draw(RenderView& view) const {
    // Rejects zero, negative and NaN durations before the division below.
    if (!_playing || !(duration > 0.0f)) return;
    const Transform* t = transform();
    if (!t) return;
    const int count = Mathf::Clamp(burstCount, 0, kMaxDots);
    // The fade is linear: 0.5 seconds into a duration of 2 leaves 75% of the alpha.
    const float fade = 1.0f - Mathf::Clamp01(_time / duration);
    Color color = startColor;
    color.a *= fade;
    if (color.a <= 0.0f) return;
    const Vector3 origin = t->position();
    const float travelled = startSpeed * _time;
    const float radius = 0.5f * startSize * view.PixelsPerUnit(view.Distance(origin));
    for (int i = 0; i < count; ++i) {
        // Eight dots stand 45 degrees apart. A count of 0 skips the loop, so it never divides.
        const float angle = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(count);
        const Vector3 dot =
            origin + t->TransformDirection(Vector3(Mathf::Cos(angle), Mathf::Sin(angle), 0.0f)) * travelled;
        Vector2 pixel;
        if (view.ToImage(dot, pixel)) view.raster().FillCircle(pixel, radius, color);
    }
}

} // namespace engine
