#pragma once

#include <boost/describe/class.hpp>

#include "Engine/Graphics/Renderer.h"
#include "Engine/Math/Color.h"
#include "Engine/Objects/ComponentOf.h"

namespace engine {

// A purely visual burst: while playing, `burstCount` dots fly out from the object evenly spaced
// round a circle at `startSpeed`, fading out over `duration` seconds of scaled time, and then it
// stops by itself. The same time always gives the same picture.
class ParticleSystem final : public ComponentOf<ParticleSystem, Renderer> {
public:
    float duration = 1.0f;
    // Restarts every time the component becomes enabled on an active object.
    bool playOnEnable = true;
    Color startColor = Color::white;
    // Dot diameter and speed in world units (per second).
    float startSize = 0.1f;
    float startSpeed = 2.0f;
    int burstCount = 8;

    // Starts again from the beginning, also when already playing.
    void Play();
    void Stop();
    bool isPlaying() const { return _playing; }
    // Seconds since the last Play.
    float time() const { return _time; }

    void Draw(RenderView& view) const override;
    std::string_view TypeName() const override { return "ParticleSystem"; }
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    BOOST_DESCRIBE_CLASS(ParticleSystem, (Renderer),
                         (duration, playOnEnable, startColor, startSize, startSpeed, burstCount), (), ())

private:
    bool _playing = false;
    float _time = 0.0f;
};

} // namespace engine
