/*
 * Advances each FadeTo's clock, writes the curve's value between StartValue and Value to the
 * sprite's alpha, and at the end lets LoopType decide whether the component is deleted or set up
 * for another pass. An entity without a renderer is skipped before its clock moves, so its fade
 * waits.
 */
#include "Game/Systems/Update/FadeToSystem.h"

#include <utility>

#include "Arvix/Mathfx/ArMathfxHelper.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Loop/Time.h"
#include "Game/Systems/FixedUpdate/TimedCurve.h"
#include "Game/Utils/Extensions/Text.h"

namespace Game {

using Arvix::Mathfx::TweenLoopType;

void FadeToSystem::Run() {
    const float delta = engine::Time::FrameDelta();
    for (ecs::Entity entity : _filter) {
        engine::SpriteRenderer* renderer = _filter.Get<SpriteRendererRef>(entity).SpriteRenderer.get();
        if (!renderer) continue;
        FadeTo& fade = _filter.Get<FadeTo>(entity);
        fade.ElapsedTime += delta;
        if (fade.ElapsedTime > fade.DelayTime) {
            const float t = TimedCurve::Progress(fade.ElapsedTime, fade.DelayTime, fade.Time);
            Extensions::Alpha(renderer, Arvix::Mathfx::ArMathfxHelper::CurvedValueECS(fade.AnimationCurve,
                                                                                      fade.StartValue, fade.Value, t));
        }
        // Tested after the write, so the frame that passes the end still sets its alpha before the
        // loop type acts.
        if (fade.ElapsedTime < fade.DelayTime + fade.Time) continue;

        switch (fade.LoopType) {
            case TweenLoopType::None:
                _world->Del<FadeTo>(entity);
                break;
            case TweenLoopType::Repeat:
                // Restarts just after the delay, which is therefore waited for only once; time
                // beyond the end is dropped.
                fade.ElapsedTime = fade.DelayTime;
                break;
            case TweenLoopType::Continuous: {
                // Moves the range on by its own length: a pass from 0.2 to 0.5 is followed by one
                // from 0.5 to 0.8. The clock goes back to 0, so here the delay is waited for again
                // before each pass.
                const float end = fade.Value;
                fade.Value = end + (end - fade.StartValue);
                fade.StartValue = end;
                fade.ElapsedTime = 0.0f;
                break;
            }
            case TweenLoopType::YoYo:
                std::swap(fade.StartValue, fade.Value);
                fade.ElapsedTime = fade.DelayTime;
                break;
            default:
                break;
        }
    }
}

} // namespace Game
