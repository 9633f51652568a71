/*
 * Runs two countdowns in sequence: the activate time starts to fall only in a frame that begins
 * with no settle time left. The bar drains during the first and fills during the second. Traps
 * with MoveOutByTrigger are skipped entirely.
 */
#include "Game/Systems/Update/TrapCooldownSystem.h"

#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Loop/Time.h"
#include "Engine/Math/Mathf.h"

namespace Game {
namespace {

void SetBar(Trap& trap, float fraction) {
    if (engine::SpriteRenderer* bar = trap.TimerSpriteRenderer.get())
        bar->size = engine::Vector2(bar->size.x, TrapCooldownSystem::BarHeight(fraction));
}

} // namespace

// Maps 0 to 0.17, 0.5 to 0.525 and 1 to 0.88. The clamp matters because a countdown's last step
// can go below 0.
float TrapCooldownSystem::BarHeight(float fraction) { return 0.17f + 0.71f * engine::Mathf::Clamp01(fraction); }

void TrapCooldownSystem::Run() {
    const float delta = engine::Time::FrameDelta();
    const engine::Vector2 up = -_gravityService->Direction();
    for (ecs::Entity entity : _filter) {
        Trap& trap = _filter.Get<Trap>(entity);
        if (trap.MoveOutByTrigger) continue;
        if (engine::Transform* parent = trap.TimerParentTransform.get())
            parent->SetUp(engine::Vector3(up.x, up.y, 0.0f));
        if (trap.EstimateSettleCooldown > 0.0f) {
            trap.EstimateSettleCooldown -= delta;
            // With 1 of 4 left the fraction is 0.25; a total of 0 shows an empty bar instead of
            // dividing by zero.
            SetBar(trap, trap.SettleCooldown != 0.0f ? trap.EstimateSettleCooldown / trap.SettleCooldown : 0.0f);
        } else if (trap.EstimateActivateCooldown > 0.0f) {
            trap.EstimateActivateCooldown -= delta;
            SetBar(trap,
                   trap.ActivateCooldown != 0.0f ? 1.0f - trap.EstimateActivateCooldown / trap.ActivateCooldown : 1.0f);
        }
    }
}

} // namespace Game
