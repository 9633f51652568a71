#pragma once

#include <array>
#include <optional>
#include <vector>

#include "Arvix/ECS/TransformRef.h"
#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Engine/Physics/RaycastHit2D.h"
#include "Game/Components/BoxCollider2DRef.h"
#include "Game/Components/Laser.h"

namespace Game {

// Laser emitters: casts the beam along the emitter's up axis, through triggers, off reflectors a
// limited number of times, to the first solid collider; marks and damages what it touches and
// draws the beam's points with the emitter's line renderer.
class LaserSystem final : public ecs::IRunSystem {
public:
    static constexpr int HitBufferSize = 20;
    // How often a cast whose buffer filled up is continued past its last hit.
    static constexpr int MaxContinuedCasts = 8;

    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
    }
    void Run() override;

    // Appends a point to the line: point number `index`, then index is the new point count.
    static void DrawLine(engine::LineRenderer* lineRenderer, int& index, engine::Vector2 point);

private:
    // What a hit does to the beam, given the hit and its entity (null handle when none).
    enum class HitRule { Reflecting, SolidOnly };

    void Emit(ecs::Entity emitter, const Laser& laser, const engine::Transform& transform,
              const engine::BoxCollider2D* ownBox);
    // The first hit along the ray that stops the beam, after marking and damaging every hit met on
    // the way; empty when nothing stops it within the distance.
    std::optional<engine::RaycastHit2D> Cast(ecs::Entity emitter, const engine::BoxCollider2D* ownBox,
                                             engine::Vector2 origin, engine::Vector2 direction, float distance,
                                             int layerMask, HitRule rule);
    bool Skipped(const engine::RaycastHit2D& hit, const engine::BoxCollider2D* ownBox) const;
    // Marks and damages the hit's entity; returns it (the null handle when the collider has none).
    ecs::Entity Touch(ecs::Entity emitter, const engine::RaycastHit2D& hit);

    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<Laser, Arvix::ECS::TransformRef, BoxCollider2DRef>> _filter;
    std::array<engine::RaycastHit2D, HitBufferSize> _raycastHit2Ds{};
    int _rayCount = 0;
    std::optional<engine::Vector2> _prevPoint;
    std::vector<const engine::Collider2D*> _seen;
};

} // namespace Game
