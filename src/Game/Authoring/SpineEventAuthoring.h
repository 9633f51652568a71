#pragma once

#include <string>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Ecs/World.h"
#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/NotCopied.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Scenes/RefJson.h"

namespace Game {

// Adds the marker T to the entity whenever the skeleton fires the event named `spineEvent`
// (exact match). A present T is left as it is; removing it is the consumers' business. Events
// after the entity died write nothing.
template <class T>
class SpineEventAuthoring : public Arvix::ECS::ArAuthoring<> {
public:
    void Setup(ecs::Entity& entity) override { _entity = entity; }

    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    std::string spineEvent;

protected:
    SpineEventAuthoring() = default;

    void OnFirstFrame() override {
        ArAuthoring::OnFirstFrame();
        engine::SkeletonAnimation* skeleton = skeletonAnimation.get();
        if (skeleton == nullptr) return;
        _subscription = skeleton->animationState().onEvent.Subscribe(
            [this](const engine::TrackEntryRef&, const engine::SkeletonEvent& e) { OnSkeletonEvent(e); });
    }
    void OnDestroy() override {
        _subscription.Unsubscribe();
        ArAuthoring::OnDestroy();
    }

private:
    void OnSkeletonEvent(const engine::SkeletonEvent& e) {
        if (e.Name != spineEvent) return;
        if (ecs::World* world = ecs::World::Find(_entity.WorldId)) world->AddIfAbsent<T>(_entity);
    }

    // A copy listens on its own and waits for its own entity.
    engine::NotCopied<ecs::Entity> _entity;
    engine::NotCopied<engine::Subscription> _subscription;

    BOOST_DESCRIBE_CLASS(SpineEventAuthoring, (Arvix::ECS::ArAuthoring<>), (skeletonAnimation, spineEvent), (), ())
};

} // namespace Game
