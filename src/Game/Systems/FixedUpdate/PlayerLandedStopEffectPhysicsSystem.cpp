/*
 * Brakes a player without move input by adding part of its LandedFrictionVelocity to the velocity.
 * Init has to succeed before Run, which uses both services without checking them.
 */
#include "Game/Systems/FixedUpdate/PlayerLandedStopEffectPhysicsSystem.h"

#include <stdexcept>

#include "Arvix/Core/ArContextRoot.h"
#include "Engine/Math/Mathf.h"
#include "Game/Components/BottomWideCollision.h"
#include "Game/Components/BottomWideSavedCollision.h"
#include "Game/Components/PushCooldown.h"
#include "Game/Utils/MoveInput.h"

namespace Game {

void PlayerLandedStopEffectPhysicsSystem::Init() {
    Arvix::Core::IArContainer* container = Arvix::Core::ArContextRoot::Container();
    _input = container ? container->Resolve<IInputService>() : nullptr;
    _gravity = container ? container->Resolve<IGravityService>() : nullptr;
    // If both services are unbound, the message names only IInputService.
    if (!_input || !_gravity)
        throw std::runtime_error(std::string("PlayerLandedStopEffectPhysicsSystem: ") +
                                 (_input ? "IGravityService" : "IInputService") + " is not bound");
}

void PlayerLandedStopEffectPhysicsSystem::Run() {
    if (MoveInput::HasInput(_input->Horizontal().Value)) return;
    const float sign = static_cast<float>(_gravity->Sign());
    for (ecs::Entity entity : _filter) {
        // The saved contact must exist as well, whereas PlayerJustLandedStopEffectPhysicsSystem
        // excludes it, so the two conditions cannot both hold for the same contact state.
        if (!_world->Has<BottomWideCollision>(entity) || !_world->Has<BottomWideSavedCollision>(entity) ||
            _world->Has<PushCooldown>(entity))
            continue;
        engine::Rigidbody2D* body = _filter.Get<Rigidbody2DRef>(entity).Rigidbody2D.get();
        if (!body) continue;
        const PlayerLandedStopEffect& effect = _filter.Get<PlayerLandedStopEffect>(entity);
        const engine::Vector2 skid = _filter.Get<MostStableCollision>(entity).LandedFrictionVelocity;
        // The x curve is read by sideways skid speed, the y curve by steepness from 0 to 1: a skid
        // of (3, -4) reads them at 3 and 0.8.
        const float cx = effect.LandedStopXEffectCurve.Evaluate(engine::Mathf::Abs(skid.x));
        const float cy = effect.LandedStopYEffectCurve.Evaluate(engine::Mathf::Abs(skid.normalized().y));
        // With cx 0.2 and cy 0.7, that skid is braked by 0.7 under gravity sign 1, but by 0.2
        // under sign -1.
        const float share = skid.y * sign < 0.0f ? engine::Mathf::Max(cx, cy) : cx;
        body->SetVelocity(body->velocity() + skid * share);
    }
}

} // namespace Game
