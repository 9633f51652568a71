/*
 * Watches the tutorial finishes for a player's entry and, on the first one, marks the finish
 * activated and runs the arrival. The arrival ends in the curtain's pop-up, and the callback
 * subscribed in Init then finishes the level, so Init has to come before Run.
 */
#include "Game/Systems/FixedUpdate/TutorialFinishPhysicsSystem.h"

#include <vector>

#include "Engine/Physics/Rigidbody2D.h"
#include "Game/Components/FinishEvent.h"
#include "Game/Components/Player.h"
#include "Game/Components/Rigidbody2DRef.h"
#include "Game/Components/TriggerEnter2DEvent.h"
#include "Game/Utils/SoundQueue.h"

namespace Game {

void TutorialFinishPhysicsSystem::Init() {
    // The callback captures this, so the subscription must not outlive the system; Destroy ends
    // it.
    _curtain.Subscribe(_uiService, [this] {
        if (_levelsService) _levelsService->Finish();
    });
}

void TutorialFinishPhysicsSystem::Destroy() { _curtain.Unsubscribe(); }

void TutorialFinishPhysicsSystem::Run() {
    // The tutorial's apple; a missing model counts as not taken.
    if (!_levelsService || !_levelsService->GetSubLevelModel(0, 0)->HasApple) return;
    std::vector<ecs::Entity> entered;
    for (ecs::Entity entity : _filter) {
        const TriggerEnter2DEvent* enter = _world->Get<TriggerEnter2DEvent>(entity);
        if (!enter) continue;
        // Copied, because Arrive adds components and calls services while the loop is still going
        // through the set.
        entered.assign(enter->Other.begin(), enter->Other.end());
        for (ecs::Entity other : entered) {
            // Asked again for each entity: two players entering in the same step cause one
            // arrival, and a finish activated earlier causes none.
            if (_filter.Get<Finish>(entity).Activated) break;
            if (_world->Has<Player>(other)) Arrive(entity, other);
        }
    }
}

void TutorialFinishPhysicsSystem::Arrive(ecs::Entity entity, ecs::Entity player) {
    Finish& finish = *_world->Get<Finish>(entity);
    finish.Activated = true;
    if (_inputService) _inputService->SetIsActive(false);
    if (const Rigidbody2DRef* bodyRef = _world->Get<Rigidbody2DRef>(player))
        if (engine::Rigidbody2D* body = bodyRef->Rigidbody2D.get()) body->SetVelocity(engine::Vector2{1.0f, 1.0f});
    _world->AddIfAbsent<FinishEvent>(player);
    // Looked up afresh instead of through the reference above, since adding a component came in
    // between.
    const engine::EventReference sound = _world->Get<Finish>(entity)->PickFinishSoundEvent;
    SoundQueue::OneShot(*_world, player, sound);
    if (_curtain.HasInterface()) _curtain.Show(LoadingCurtain::FinishPopUp(*_levelsService));
    else _levelsService->RestartSubLevel();
}

} // namespace Game
