#pragma once

#include <unordered_set>
#include <vector>

#include "Arvix/Scenes/IArScenesService.h"
#include "Ecs/Filter.h"
#include "Ecs/IDestroySystem.h"
#include "Ecs/IInitSystem.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/OrderedMap.h"
#include "Ecs/World.h"
#include "Engine/Audio/EventInstance.h"
#include "Engine/Audio/EventReference.h"
#include "Engine/Core/Event.h"
#include "Game/Components/SoundEventContainer.h"
#include "Game/Objects/SoundEvent.h"

namespace Game {

// The one place where queued sounds become audio. Each physics step it plays the one-shots of
// every container once at the entity's position and drops them; starts each loop once as an
// instance that follows the entity's transform (a loop bound to the body's speed or spin only while
// it moves faster than 0.5 units/s or 5 degrees/s); deletes emptied containers; and stops the
// loops of entities that have died. A scene unload, and the list's teardown, silence every loop it
// started. A loop entry whose instance is no longer valid (released on an unload) counts as not
// playing and starts again.
class SoundSystem final : public ecs::IInitSystem, public ecs::IRunSystem, public ecs::IDestroySystem {
public:
    static constexpr float SpeedThreshold = 0.5f;
    static constexpr float SpinThreshold = 5.0f;

    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_eventFilter);
        injector.Slot(_scenesService);
    }
    void Init() override;
    void Run() override;
    void Destroy() override;

    void ScenesServiceOnOnSceneUnload(const Arvix::Types::ArScene& scene);

private:
    void PlayEntity(ecs::Entity entity, SoundEventContainer& container);
    // Starts the loop of the entry unless it plays or its event cannot be played.
    void StartLoop(SoundEvent& entry, ecs::Entity entity, engine::Transform& transform);
    void StopLoop(SoundEvent& entry);
    void Sweep();
    void StopAll();
    void ReportOnce(bool& reported, ecs::Entity entity, const char* missing);

    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<SoundEventContainer>> _eventFilter;
    Arvix::Scenes::IArScenesService* _scenesService = nullptr;
    engine::Subscription _sceneUnload;

    ecs::OrderedMap<engine::EventInstance, ecs::Entity> _instances;
    std::vector<SoundEvent> _soundEventsList;
    std::vector<engine::EventInstance> _removeEventsList;
    // Events the audio bank could not make an instance of; not asked for again every step.
    std::unordered_set<engine::EventReference> _unplayable;
    bool _reportedNoTransform = false;
    bool _reportedNoBody = false;
};

} // namespace Game
