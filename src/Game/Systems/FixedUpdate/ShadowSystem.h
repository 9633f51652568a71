#pragma once

#include <array>
#include <span>
#include <utility>
#include <vector>

#include "Ecs/Entity.h"
#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Physics/RaycastHit2D.h"
#include "Game/Components/Rigidbody2DRef.h"
#include "Game/Components/Shadow.h"

namespace Game {

// Places each caster's drop shadow on the one flat enough surface under it, as wide as the
// caster's collider, shrinking and paling with height; fades it out over gaps, joints, steep
// slopes and ShadowIgnore objects, and in again over ground. The shadow is active only while the
// caster is visible and is destroyed with it. A caster without a collider, or a shadow without a
// sprite renderer or with a sprite of no width, is reported once and left alone.
class ShadowSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
    }
    void Run() override;

    // One of the first `count` hits has the same collider as `hit`.
    static bool CheckRaycasts(std::span<const engine::RaycastHit2D> hits, const engine::RaycastHit2D& hit, int count);

private:
    void ReportOnce(ecs::Entity entity, const char* problem);

    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<Shadow, Rigidbody2DRef>> _filter;
    std::array<engine::RaycastHit2D, 5> _centerHits{};
    std::array<engine::RaycastHit2D, 5> _forwardHits{};
    std::array<engine::RaycastHit2D, 5> _behindHits{};
    int _centerCount = 0;
    int _forwardCount = 0;
    int _behindCount = 0;
    // Each caster's problems already logged.
    std::vector<std::pair<ecs::Entity, const char*>> _reported;
};

} // namespace Game
