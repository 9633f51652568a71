/*
 * Each finish moves through a small state machine kept in its component: waiting for a player,
 * running its tree, then finishing the level. Run drives it, Arrive makes the first transition,
 * and the curtain makes the last one when there is an interface. Init has to come before Run,
 * since it fetches the services and subscribes the curtain; Destroy undoes the subscription.
 */
#include "Game/Systems/FixedUpdate/FinishPhysicsSystem.h"

#include <vector>

#include "Arvix/Core/ArContextRoot.h"
#include "Engine/Core/Log.h"
#include "Engine/Flow/BehaviourTreeOwner.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Game/Components/FinishEvent.h"
#include "Game/Components/Player.h"
#include "Game/Components/Rigidbody2DRef.h"
#include "Game/Components/TriggerEnter2DEvent.h"
#include "Game/Utils/SoundQueue.h"

namespace Game {

void FinishPhysicsSystem::Init() {
    // Without a container both services stay null, so each later use checks for null first.
    if (Arvix::Core::IArContainer* container = Arvix::Core::ArContextRoot::Container()) {
        _inputService = container->Resolve<IInputService>();
        _levelsService = container->Resolve<ILevelsService>();
    }
    _curtain.Subscribe(_uiService, [this] {
        if (_levelsService) _levelsService->Finish();
    });
}

void FinishPhysicsSystem::Destroy() { _curtain.Unsubscribe(); }

bool FinishPhysicsSystem::TreeRunning(const Finish& finish) const {
    const engine::BehaviourTreeOwner* tree = finish.BehaviourTreeOwner.get();
    return tree && tree->IsRunning();
}

void FinishPhysicsSystem::Run() {
    std::vector<ecs::Entity> entered;
    for (ecs::Entity entity : _filterEnter) {
        const Finish& finish = _filterEnter.Get<Finish>(entity);
        // A finish entered in this step ends here, so even one without a tree finishes the level
        // in the next run at the earliest.
        if (!finish.Activated || TreeRunning(finish)) {
            const TriggerEnter2DEvent* enter = _world->Get<TriggerEnter2DEvent>(entity);
            if (!enter) continue;
            // Arrive adds components while the list is walked, so the loop runs over a copy.
            entered.assign(enter->Other.begin(), enter->Other.end());
            for (ecs::Entity other : entered)
                if (_world->Has<Player>(other)) Arrive(entity, other);
            continue;
        }
        // This latch is not cleared here, so a finish asks for the level end once and not in each
        // following step.
        if (finish.WaitForInterface) continue;
        _filterEnter.Get<Finish>(entity).WaitForInterface = true;
        if (_curtain.HasInterface()) {
            if (_levelsService) _curtain.Show(LoadingCurtain::FinishPopUp(*_levelsService));
        } else if (_levelsService) {
            _levelsService->Finish();
        }
    }
}

void FinishPhysicsSystem::Arrive(ecs::Entity entity, ecs::Entity player) {
    Finish& finish = *_world->Get<Finish>(entity);
    finish.Activated = true;
    if (_inputService) _inputService->SetIsActive(false);
    if (const Rigidbody2DRef* bodyRef = _world->Get<Rigidbody2DRef>(player))
        if (engine::Rigidbody2D* body = bodyRef->Rigidbody2D.get()) {
            body->SetVelocity(engine::Vector2{1.0f, 1.0f});
            body->SetAngularVelocity(0.0f);
        }
    _world->AddIfAbsent<FinishEvent>(player);
    // The finish is looked up again because a component was added since the reference above was
    // taken.
    const engine::EventReference sound = _world->Get<Finish>(entity)->PickFinishSoundEvent;
    SoundQueue::OneShot(*_world, player, sound);
    if (engine::BehaviourTreeOwner* tree = _world->Get<Finish>(entity)->BehaviourTreeOwner.get()) {
        tree->Start();
    } else if (!_reportedNoTree) {
        engine::Log::Warning("FinishPhysicsSystem: a finish has no cut-scene tree; it finishes at once");
        _reportedNoTree = true;
    }
}

} // namespace Game
