/*
 * Places and fades a separate shadow entity under each caster. Run passes visibility and
 * destruction on to the shadow, then casts down from the centre of mass and from both sides of the
 * collider's box. If both side rays land on one collider at a mild enough slope, the shadow is
 * laid between the two hit points; otherwise it fades out. The renderer's current alpha doubles as
 * the state: zero means hidden and in need of a fade in. The hit buffers are members overwritten
 * for each caster.
 */
#include "Game/Systems/FixedUpdate/ShadowSystem.h"

#include <algorithm>

#include "Arvix/ECS/ArEntity.h"
#include "Arvix/ECS/ArEntityMappingService.h"
#include "Engine/Core/Log.h"
#include "Engine/Graphics/Debug.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Physics2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Game/Components/Collider2DRef.h"
#include "Game/Components/Destroy.h"
#include "Game/Components/FadeTo.h"
#include "Game/Components/IsVisible.h"
#include "Game/Components/ShadowIgnore.h"
#include "Game/Components/SpriteRendererRef.h"
#include "Game/Utils/Extensions/Text.h"

namespace Game {

using engine::Vector2;

namespace {

// Shadows fall along world down, whichever way gravity points.
const Vector2 kDown(0.0f, -1.0f);
const Vector2 kUp(0.0f, 1.0f);

// Result of one side ray. Without usable ground the collider is null and the point stays at the
// ray's origin.
struct Side {
    Vector2 point;
    const engine::Collider2D* collider = nullptr;
};

// Builds a fade that runs once from the given alpha. Callers pass the current alpha as the start
// so the shadow does not jump.
FadeTo FadeFrom(const Shadow& shadow, float start, float target) {
    FadeTo fade;
    fade.AnimationCurve = shadow.FadeAnimationCurve;
    fade.Value = target;
    fade.Time = shadow.FadeTime;
    fade.LoopType = Arvix::Mathfx::TweenLoopType::None;
    fade.StartValue = start;
    return fade;
}

} // namespace

// Matches by collider alone, not by point or distance. The count is cut to the span's size, so a
// larger count cannot read past the end.
bool ShadowSystem::CheckRaycasts(std::span<const engine::RaycastHit2D> hits, const engine::RaycastHit2D& hit,
                                 int count) {
    const int n = std::min(count, static_cast<int>(hits.size()));
    for (int i = 0; i < n; ++i)
        if (hits[static_cast<std::size_t>(i)].collider.get() == hit.collider.get()) return true;
    return false;
}

// Run meets the same problem again on every step, so each pair of entity and problem is logged
// once. The key compares the text's address, not its characters, so pass string literals rather
// than temporary buffers.
void ShadowSystem::ReportOnce(ecs::Entity entity, const char* problem) {
    const std::pair<ecs::Entity, const char*> key{entity, problem};
    if (std::find(_reported.begin(), _reported.end(), key) != _reported.end()) return;
    _reported.push_back(key);
    engine::Log::Error("ShadowSystem: the shadow of entity {} is not drawn: {}", entity.Id, problem);
}

void ShadowSystem::Run() {
    for (ecs::Entity entity : _filter) {
        const Shadow& shadow = _filter.Get<Shadow>(entity);
        engine::Rigidbody2D* body = _filter.Get<Rigidbody2DRef>(entity).Rigidbody2D.get();
        const Collider2DRef* colliderRef = _world->Get<Collider2DRef>(entity);
        const engine::Collider2D* collider = colliderRef ? colliderRef->Collider2D.get() : nullptr;

        Arvix::ECS::ArEntity* shadowView = shadow.ShadowObject.get();
        if (!shadowView) continue;
        const ecs::Entity shadowEntity = shadowView->Entity();
        if (!_world->IsAlive(shadowEntity)) continue;
        // The shadow is an entity of its own and would outlive its caster without this.
        if (_world->Has<Destroy>(entity)) {
            _world->AddIfAbsent<Destroy>(shadowEntity);
            continue;
        }
        const bool visible = _world->Has<IsVisible>(entity);
        // Set before the early exits below, so an invisible caster also hides its shadow, and a
        // visible one shows it again.
        shadowView->gameObject()->SetActive(visible);
        if (!visible) continue;
        if (!body) continue;
        if (!collider) {
            ReportOnce(entity, "the caster has no collider reference");
            continue;
        }
        const SpriteRendererRef* rendererRef = _world->Get<SpriteRendererRef>(shadowEntity);
        engine::SpriteRenderer* renderer = rendererRef ? rendererRef->SpriteRenderer.get() : nullptr;
        if (!renderer) {
            ReportOnce(entity, "the shadow has no sprite renderer");
            continue;
        }
        const float alpha = renderer->color.a;
        const Vector2 centerOfMass = body->worldCenterOfMass();

        _centerCount = engine::Physics2D::Raycast(centerOfMass, kDown, shadow.HeightRaycast, _centerHits);
        if (_centerCount < 2) {
            // Only its own collider below: airborne.
            if (!(alpha <= 0.0f && _world->Has<FadeTo>(shadowEntity)))
                _world->Replace<FadeTo>(shadowEntity, FadeFrom(shadow, alpha, 0.0f));
            continue;
        }

        // The box is axis-aligned, so the side rays start at its left and right edges at mid
        // height, however the body is rotated.
        const engine::Bounds box = collider->bounds();
        const Vector2 c(box.center.x, box.center.y);
        const Vector2 e(box.extents.x, box.extents.y);
        const Vector2 forwardOrigin(c.x + e.x, c.y);
        const Vector2 behindOrigin(c.x - e.x, c.y);
        _forwardCount = engine::Physics2D::Raycast(forwardOrigin, kDown, shadow.HeightRaycast, _forwardHits);
        _behindCount = engine::Physics2D::Raycast(behindOrigin, kDown, shadow.HeightRaycast, _behindHits);
        const engine::Vector3 ray(0.0f, -shadow.HeightRaycast, 0.0f);
        engine::Debug::DrawRay({forwardOrigin.x, forwardOrigin.y, 0.0f}, ray);
        engine::Debug::DrawRay({behindOrigin.x, behindOrigin.y, 0.0f}, ray);

        // Finds the first hit that can carry a shadow. The caster itself, triggers and inactive
        // objects are passed over, and the search goes on below them.
        auto ground = [&](std::span<const engine::RaycastHit2D> hits, int count, Vector2 origin) {
            Side side{origin, nullptr};
            for (int i = 0; i < count; ++i) {
                const engine::RaycastHit2D& hit = hits[static_cast<std::size_t>(i)];
                const engine::Collider2D* hitCollider = hit.collider.get();
                if (!hitCollider || hitCollider == collider || hitCollider->isTrigger() ||
                    !hitCollider->gameObject()->activeInHierarchy())
                    continue;
                ecs::Entity hitEntity;
                // An ignoring surface ends the search instead of being passed over: the side then
                // has no ground, so no shadow appears on whatever lies beneath it.
                if (Arvix::ECS::ArEntityMappingService::GetEntity(hitCollider->gameObject(), hitEntity) &&
                    _world->IsAlive(hitEntity) && _world->Has<ShadowIgnore>(hitEntity))
                    return side;
                return Side{hit.point, hitCollider};
            }
            return side;
        };
        const Side forward = ground(_forwardHits, _forwardCount, forwardOrigin);
        const Side behind = ground(_behindHits, _behindCount, behindOrigin);

        // Both sides must rest on the same collider, so a caster hanging over a ledge or
        // straddling two colliders loses its shadow.
        bool state = forward.collider && behind.collider && forward.collider == behind.collider;
        // n runs from the left hit to the right one, and (-n.y, n.x) is the surface normal. For
        // hits at (0, 0) and (1, 1) the normal leans 45 degrees from up and the signed angle is
        // 45; for a slope falling to the right it is -45.
        const Vector2 n = (forward.point - behind.point).normalized();
        const float unsignedAngle = Vector2::Angle(kUp, Vector2(-n.y, n.x));
        const float signedAngle = Vector2::Dot(n, kUp) >= 0.0f ? unsignedAngle : -unsignedAngle;
        if (unsignedAngle > shadow.MaxAngleVisible) state = false;

        if (!state) {
            // A fade already on the shadow is left to run rather than restarted on each step.
            if (alpha > 0.0f && !_world->Has<FadeTo>(shadowEntity))
                _world->Replace<FadeTo>(shadowEntity, FadeFrom(shadow, alpha, 0.0f));
            continue;
        }

        // The width is a divisor in the scale below, so a sprite without one cannot be fitted.
        const float width = renderer->sprite.worldSize().x;
        if (!(width > 0.0f)) {
            ReportOnce(entity, "the shadow's sprite has no width");
            continue;
        }
        const Vector2 middle = (forward.point + behind.point) * 0.5f;
        const float h = e.y;
        // Height above ground as 0 to 1. With a half height of 0.5, a ray length of 4.5 and the
        // ground 2.5 below the centre, t = 2 / 4 = 0.5. Equal half height and ray length would
        // divide by zero, so that case gives 0.
        const float t =
            h == shadow.HeightRaycast
                ? 0.0f
                : engine::Mathf::Clamp01((Vector2::Distance(middle, centerOfMass) - h) / (shadow.HeightRaycast - h));
        // The first factor stretches the sprite to the gap between the hits, the second shrinks it
        // with height: at t = 0.5 and a minimum multiplier of 0.6 it is 0.8.
        const float scale =
            ((forward.point - behind.point).magnitude() / width) * (1.0f + t * (shadow.MinScaleMultiplier - 1.0f));
        // Full alpha at ground level, falling in a straight line to the minimum multiplier at t =
        // 1.
        const float newAlpha = 1.0f + t * (shadow.MinAlphaMultiplier - 1.0f);

        engine::Transform* placed = shadowView->transform();
        placed->SetPosition({middle.x, middle.y, 0.0f});
        // A shadow already showing follows the ground directly. A hidden one only gets its
        // position and a fade in; angle and scale wait until its alpha is above zero.
        if (alpha > 0.0f) {
            engine::Vector3 angles = placed->eulerAngles();
            angles.z = signedAngle;
            placed->SetEulerAngles(angles);
            placed->SetLocalScale({scale, scale, 0.0f});
            Extensions::Alpha(renderer, newAlpha);
        } else if (!_world->Has<FadeTo>(shadowEntity)) {
            _world->Replace<FadeTo>(shadowEntity, FadeFrom(shadow, 0.0f, newAlpha));
        }
    }
}

} // namespace Game
