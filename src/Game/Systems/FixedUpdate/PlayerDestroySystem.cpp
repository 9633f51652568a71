/*
 * Drives a player's death across several physics steps. Run counts the delay down, StartDeath does
 * the one-time work, and CompleteDeath reports the death, asks for a restart and removes the
 * player. With an interface the restart is split in two: RequestRestart only shows a pop-up, and
 * RestartOnShown does the rest when it appears. The heart count chooses the kind of restart in
 * both halves, so the moment at which hearts are refilled matters.
 */
#include "Game/Systems/FixedUpdate/PlayerDestroySystem.h"

#include "Arvix/Generated/ArScenes.h"
#include "Arvix/Generated/ArScreens.h"
#include "Arvix/Generated/ArTags.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/CameraRig/CameraRig.h"
#include "Engine/Core/Log.h"
#include "Engine/Loop/Time.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/ObjectSystem.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Game/Components/CanDestroy.h"
#include "Game/Components/FinishEvent.h"
#include "Game/Components/PlayerDeathStarted.h"
#include "Game/Components/SoundEventContainer.h"
#include "Game/Services/Analytics/PlayerDieAnalyticsEvent.h"
#include "Game/Utils/SoundQueue.h"

namespace Game {

using Arvix::Generated::ArScreens;
using Arvix::Generated::ArTags;

void PlayerDestroySystem::Init() {
    // The callback captures this system, so the subscription has to be ended in Destroy.
    _curtain.Subscribe(_uiService, [this] { RestartOnShown(); });
}

void PlayerDestroySystem::Destroy() { _curtain.Unsubscribe(); }

// The returned words go into the analytics event, so changing one changes the reported data. A tag
// that matches none of the cases is reported as "other".
std::string PlayerDestroySystem::Reason(const Arvix::Tags::ArTag& tag) {
    if (tag == ArTags::Enemy_x_Melee) return "melee";
    if (tag == ArTags::Enemy_x_Gunner) return "range";
    if (tag == ArTags::Objects_x_Spike) return "spikes";
    if (tag == ArTags::Objects_x_Barrel) return "barrel";
    if (tag == ArTags::Objects_x_ExplosionBox) return "explosion_box";
    if (tag == ArTags::Objects_x_Abyss) return "fall";
    return "other";
}

// A missing inventory reads as no hearts, which selects the full restart. Callers therefore still
// check the service before refilling.
std::int32_t PlayerDestroySystem::Hearts() const { return _inventoryService ? _inventoryService->Hearts() : 0; }

void PlayerDestroySystem::Run() {
    for (ecs::Entity entity : _filter) {
        Game::Destroy& request = _filter.Get<Game::Destroy>(entity);
        // The delay runs down even while the player waits for CanDestroy, so the two waits
        // overlap. A delay of 0.05 with steps of 0.02 goes 0.03, 0.01, -0.01 and is over on the
        // third step.
        request.Delay -= engine::Time::StepDuration();

        Destroyable& destroyable = _filter.Get<Destroyable>(entity);
        if (!destroyable.AbyssSoundEvent.IsNull() && request.DamageTag == ArTags::Objects_x_Abyss &&
            !destroyable.SoundActivate) {
            SoundQueue::OneShot(*_world, entity, destroyable.AbyssSoundEvent);
            // The request stays on the entity for the whole death; without this flag the sound
            // would be queued again each step.
            destroyable.SoundActivate = true;
        }

        if (!_world->Has<PlayerDeathStarted>(entity)) StartDeath(entity);

        if (engine::Rigidbody2D* body = _filter.Get<Rigidbody2DRef>(entity).Rigidbody2D.get())
            body->SetSimulated(false);

        if (_filter.Get<Destroyable>(entity).WaitForCanDestroyFlag && !_world->Has<CanDestroy>(entity)) continue;
        if (_filter.Get<Game::Destroy>(entity).Delay > 0.0f) continue;
        CompleteDeath(entity);
    }
}

// The marker, not the input flag, tells the first step: the input may be turned on again during
// the death (a cut-scene ending), which must not pin the camera a second time.
void PlayerDestroySystem::StartDeath(ecs::Entity entity) {
    // Set before the early returns below, so a death that begins with the input off is also marked
    // as started and is not tried again next step.
    _world->AddIfAbsent<PlayerDeathStarted>(entity);
    if (!_inputService || !_inputService->IsActive()) return;
    _inputService->SetIsActive(false);
    engine::GameObject* player = _filter.Get<Arvix::ECS::GameObjectRef>(entity).GameObject.get();
    if (!player) return;
    engine::CameraRig* rig = engine::CameraRig::Instance();
    if (!rig) {
        if (!_reportedNoCamera)
            engine::Log::Warning("PlayerDestroySystem: no camera rig; the camera is not pinned at deaths");
        // Kept for the system's lifetime, so later deaths do not repeat the warning.
        _reportedNoCamera = true;
        return;
    }
    engine::GameObject* target = engine::GameObject::Create("Target");
    target->transform()->SetPosition(player->transform()->position());
    // The player's object is destroyed when the death completes, so the camera is handed to an
    // object that does not depend on it.
    rig->RemoveTarget(player->transform(), 0.0f);
    rig->AddTarget(target->transform(), 1.0f, 1.0f, 0.0f, engine::Vector2{0.0f, 0.0f});
}

void PlayerDestroySystem::CompleteDeath(ecs::Entity entity) {
    // The sound list has run before this system: the one-shots still queued would die unheard.
    if (const engine::GameObject* player = _filter.Get<Arvix::ECS::GameObjectRef>(entity).GameObject.get())
        SoundQueue::PlayPendingOneShots(*_world, entity, player->transform()->position());
    // Must come before the restart and the removal: it reads the entity's tag and position, and
    // the heart count has to be the one at death, not the refilled one.
    if (_scenesService && _scenesService->IsLoaded(Arvix::Generated::ArScenes::General_x_UI)) SendDeath(entity);

    if (_world->Has<FinishEvent>(entity)) {
        // The finish loads the next sub-level; a restart now would run a second transition. The
        // next player still needs hit points.
        if (_inventoryService && Hearts() == 0) _inventoryService->SetHeart(RefilledHearts);
    } else {
        RequestRestart();
    }

    if (_worldModel) _worldModel->CanSpawnPlayer = false;
    engine::GameObject* player = _filter.Get<Arvix::ECS::GameObjectRef>(entity).GameObject.get();
    if (player) engine::Destroy(player);
    // Comes last, because the steps above still read components through this entity.
    _world->DelEntity(entity);
}

void PlayerDestroySystem::RequestRestart() {
    // Read before any refill. On the pop-up path the hearts must stay untouched here, since
    // RestartOnShown reads them again: refilling now would turn the loss of the whole level into a
    // sub-level restart.
    const bool heartsLeft = Hearts() != 0;
    if (_curtain.HasInterface()) {
        _curtain.Show(heartsLeft ? ArScreens::Pop_Ups_x_Sub_Level_Loading : ArScreens::Pop_Ups_x_Loading);
        return;
    }
    if (!_levelsService) return;
    if (heartsLeft) {
        _levelsService->RestartSubLevel();
    } else {
        // Refilled before the restart is requested, so the level does not begin with zero hearts.
        if (_inventoryService) _inventoryService->SetHeart(RefilledHearts);
        _levelsService->RestartLevel();
    }
}

void PlayerDestroySystem::SendDeath(ecs::Entity entity) {
    if (!_analyticsController) return;
    const engine::GameObject* player = _filter.Get<Arvix::ECS::GameObjectRef>(entity).GameObject.get();
    // Without a player object the death is reported at the origin, and without a levels service
    // the level numbers and replays are reported as 0.
    const engine::Vector3 at = player ? player->transform()->position() : engine::Vector3{};
    const std::int32_t level = _levelsService ? _levelsService->ActiveLevelIndex() : 0;
    const std::int32_t replays = _levelsService ? _levelsService->GetLevelModel(level)->Replays : 0;
    const std::int32_t subLevel = _levelsService ? _levelsService->ActiveSubLevelIndex() : 0;
    _analyticsController->SendCustomAnalyticsEvent(
        PlayerDieAnalyticsEvent(replays, level, Reason(_filter.Get<Game::Destroy>(entity).DamageTag),
                                engine::Mathf::RoundToInt(at.x), engine::Mathf::RoundToInt(at.y), subLevel, Hearts()));
}

void PlayerDestroySystem::RestartOnShown() {
    if (!_levelsService) return;
    // Decided by the hearts at the moment the pop-up appears, not when it was requested. The
    // refill follows the check, as it would otherwise hide that none were left.
    if (Hearts() != 0) {
        _levelsService->RestartSubLevel();
    } else {
        if (_inventoryService) _inventoryService->SetHeart(RefilledHearts);
        _levelsService->UnloadLevel();
    }
}

} // namespace Game
