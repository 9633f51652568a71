/*
 * Tests each attacker's bottom contact and gathers the passing (attacker, victim) pairs in
 * _current. A pair that WasAttacking does not find in _previous goes through StartAttack first;
 * new or not, the victim then gets a DamageEvent. The lists trade places at the end of the step.
 */
#include "Game/Systems/FixedUpdate/JumpAttackSystem.h"

#include <algorithm>

#include "Arvix/ECS/TransformRef.h"
#include "Engine/Graphics/OneShotEffect.h"
#include "Engine/Objects/Transform.h"
#include "Game/Components/DamageEvent.h"
#include "Game/Components/Health.h"
#include "Game/Utils/Extensions/TagRefs.h"
#include "Game/Utils/SoundQueue.h"

namespace Game {

void JumpAttackSystem::Run() {
    const float sign = _gravityService ? static_cast<float>(_gravityService->Sign()) : -1.0f;
    _current.clear();
    for (ecs::Entity entity : _filter) {
        // The product with the gravity sign is negative while rising. With sign -1, a y velocity
        // of 1.5 gives -1.5, below -1, and is skipped; 0.5 gives -0.5 and may attack.
        if (_filter.Get<Rigidbody2DPrevVelocity>(entity).PrevVelocity.y * sign < -MaxRisingSpeed) continue;
        const ecs::Entity other = _filter.Get<BottomBounceCollision>(entity).OtherEntity;
        const JumpAttack& attack = _filter.Get<JumpAttack>(entity);
        if (!_world->IsAlive(other) || !Extensions::HasTag(other, attack.Tags) || !_world->Has<Health>(other)) continue;
        if (!WasAttacking(entity, other)) StartAttack(entity, attack);
        _current.emplace_back(entity, other);
        _world->Replace<DamageEvent>(other, DamageEvent{_filter.Get<CanMakeDamage>(entity).Amount, false,
                                                        Extensions::TagOf(*_world, entity)});
    }
    // Must follow the loop, which still searches the last step's pairs. The older list lands in
    // _current and is cleared by the next Run.
    _previous.swap(_current);
}

bool JumpAttackSystem::WasAttacking(ecs::Entity attacker, ecs::Entity victim) const {
    return std::ranges::find(_previous, std::pair{attacker, victim}) != _previous.end();
}

void JumpAttackSystem::StartAttack(ecs::Entity attacker, const JumpAttack& attack) {
    if (const engine::GameObject* vfx = attack.AttackVFX.get()) {
        const auto* transformRef = _world->Get<Arvix::ECS::TransformRef>(attacker);
        if (const engine::Transform* transform = transformRef ? transformRef->Transform.get() : nullptr)
            engine::InstantiateOneShotEffect(vfx, transform->position() + engine::Vector3(0.0f, -EffectDrop, 0.0f));
    }
    SoundQueue::OneShotIfSet(*_world, attacker, attack.AttackSoundEvent);
}

} // namespace Game
