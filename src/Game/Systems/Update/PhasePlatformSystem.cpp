/*
 * Runs one timer per platform through a visible and an invisible stretch, and derives both the
 * sprites' alpha and the body's simulation from it. Alpha is written only inside the two warning
 * windows; the body is switched off from VisibleTime on and back on when the timer wraps.
 */
#include "Game/Systems/Update/PhasePlatformSystem.h"

#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Loop/Time.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Game/Components/Rigidbody2DRef.h"
#include "Game/Utils/Extensions/Text.h"

namespace Game {

namespace {

void SetAlpha(PhasePlatform& platform, float alpha) {
    for (auto& renderer : platform.SpriteRenderers)
        if (renderer) Extensions::Alpha(renderer.get(), alpha);
}

} // namespace

void PhasePlatformSystem::Run() {
    const float delta = engine::Time::FrameDelta();
    for (ecs::Entity entity : _filter) {
        PhasePlatform& platform = _filter.Get<PhasePlatform>(entity);
        const float v = platform.VisibleTime;
        const float cycle = platform.VisibleTime + platform.InvisibleTime;
        const float w = platform.WarningTime;
        platform.Timer += delta;
        const float timer = platform.Timer;
        // The windows are empty for a warning time of 0 or less, so w never divides there.
        if (timer < v) {
            // With VisibleTime 3 and WarningTime 1, a timer of 2.25 gives alpha 0.75.
            if (timer >= v - w) SetAlpha(platform, engine::Mathf::Clamp01((v - timer) / w));
        } else if (timer < cycle && timer >= cycle - w) {
            // The mirror of the fade above: with a cycle of 5 and a warning of 1, a timer of 4.75
            // leaves 0.25 to go and gives alpha 0.75.
            SetAlpha(platform, 1.0f - engine::Mathf::Clamp01((cycle - timer) / w));
        }
        // The body needs no call in the visible stretch, since the wrap below has already switched
        // it on again.
        if (timer < v) continue;
        const Rigidbody2DRef* bodyRef = _world->Get<Rigidbody2DRef>(entity);
        engine::Rigidbody2D* body = bodyRef ? bodyRef->Rigidbody2D.get() : nullptr;
        if (timer >= cycle) {
            // Restarts at 0 and drops the overshoot: a timer of 5.02 in a cycle of 5 loses the
            // 0.02.
            platform.Timer = 0.0f;
            if (body) body->SetSimulated(true);
        } else if (body) {
            body->SetSimulated(false);
        }
    }
}

} // namespace Game
