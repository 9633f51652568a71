/*
 * Setup sorts each authored row into three maps keyed by state: main, in and out animations. It
 * then hands those maps to the entity in an AnimationsRef<T>. The scratch lists and the maps are
 * members, so the lists must be emptied between rows, while the maps gather all accepted rows. T
 * has to be an enum described to Boost.Describe, since StateName looks up its enumerators and its
 * underlying type.
 */
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <boost/describe/class.hpp>
#include <boost/describe/enum_to_string.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Ecs/World.h"
#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/NotCopied.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Scenes/RefJson.h"
#include "Game/Authoring/AnimationStates.h"
#include "Game/Components/AnimationsRef.h"

namespace Game {

// Carries the authored state → animations table of an object into AnimationsRef<T>.
// The first row of a state wins; later rows of that state are reported and skipped.
template <class T>
class AnimationsAuthoring : public Arvix::ECS::ArAuthoring<> {
public:
    void Setup(ecs::Entity& entity) override {
        for (const AnimationStates<T>& row : animations) {
            if (_maps.all->contains(row.state) || _maps.in->contains(row.state) || _maps.out->contains(row.state)) {
                engine::Log::Error("Already has animation with key: {}", StateName(row.state));
                continue;
            }
            bool empty = row.animation.empty();
            // True for a row with no animations or with at least one unnamed. This only warns: the
            // row is still stored, unnamed entries included.
            for (const Game::Animation& a : row.animation) empty = empty || a.anim.empty();
            if (empty) engine::Log::Warning("Animation Is Empty");

            for (const Game::Animation& a : row.animation) {
                // A row with "idle" as Loop and "raise" as In puts {idle, true} in the main list
                // and {raise, false} in the in list. None goes to the main list with false, and a
                // type outside the four is dropped.
                switch (a.type) {
                    case AnimationType::None:
                    case AnimationType::Loop:
                        _animList.push_back({a.anim, a.type == AnimationType::Loop});
                        break;
                    case AnimationType::In:
                        _inAnimList.push_back({a.anim, false});
                        break;
                    case AnimationType::Out:
                        _outAnimList.push_back({a.anim, false});
                        break;
                    default:
                        break;
                }
            }
            (*_maps.all)[row.state] = _animList;
            // The in and out maps get a key only when they have animations. The main map gets one
            // for every accepted row, even with an empty list, and that is enough to mark the
            // state as taken.
            if (!_inAnimList.empty()) (*_maps.in)[row.state] = _inAnimList;
            if (!_outAnimList.empty()) (*_maps.out)[row.state] = _outAnimList;
            // Without clearing, the next state would also receive this row's animations.
            _animList.clear();
            _inAnimList.clear();
            _outAnimList.clear();
        }
        ecs::World* world = ecs::World::Find(entity.WorldId);
        // The maps are already filled by now; without a world they simply reach no entity.
        if (world == nullptr) return;
        AnimationsRef<T> ref;
        ref.State = defaultState;
        // The previous state starts at the enum's zero value, whatever defaultState is.
        ref.PrevState = T{};
        ref.SkeletonAnimation = skeletonAnimation;
        // The pointers are shared, not the contents copied: the component and this object refer to
        // the same maps, which live until the last holder lets go.
        ref.AnimationStates = _maps.all;
        ref.InAnimationStates = _maps.in;
        ref.OutAnimationStates = _maps.out;
        world->Replace<AnimationsRef<T>>(entity, std::move(ref));
    }

    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    T defaultState{};
    std::vector<AnimationStates<T>> animations;

protected:
    // Protected, so the template serves only as a base for concrete authoring classes.
    AnimationsAuthoring() = default;

    // A value without an enumerator (content may hold any number) is shown as its number.
    static std::string StateName(T state) {
        if (const char* name = boost::describe::enum_to_string(state, nullptr)) return name;
        return std::to_string(static_cast<std::underlying_type_t<T>>(state));
    }

private:
    // The maps a conversion builds; a copy builds its own when it converts.
    struct StateMaps {
        // Allocated together with the struct, which is why Setup uses the maps without a null
        // check.
        std::shared_ptr<AnimationStateMap<T>> all = std::make_shared<AnimationStateMap<T>>();
        std::shared_ptr<AnimationStateMap<T>> in = std::make_shared<AnimationStateMap<T>>();
        std::shared_ptr<AnimationStateMap<T>> out = std::make_shared<AnimationStateMap<T>>();
    };

    engine::NotCopied<AnimationEntryList> _animList;
    engine::NotCopied<AnimationEntryList> _inAnimList;
    engine::NotCopied<AnimationEntryList> _outAnimList;
    engine::NotCopied<StateMaps> _maps;

    BOOST_DESCRIBE_CLASS(AnimationsAuthoring, (Arvix::ECS::ArAuthoring<>),
                         (skeletonAnimation, defaultState, animations), (), ())
};

} // namespace Game
