#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "Engine/Animation/AnimatorController.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Scenes/Assets.h"

namespace engine {

// What an animator layer is playing. normalizedTime counts play throughs: 0.5 is half way through
// the first, and it keeps growing past 1.
struct AnimatorStateInfo {
    std::string name;
    float length = 0.0f;
    float normalizedTime = 0.0f;
    bool loop = false;
    float speed = 1.0f;

    bool IsName(std::string_view state) const { return name == state; }
};

// Plays the states of its controller, one per layer. Play switches at once, so CurrentState right
// after it reports the state just started. A live animator advances in the animation phase, on
// scaled frame time or, with unscaledTime, on real time (it keeps playing at time scale 0). It
// starts in the controller's first state.
class Animator final : public ComponentOf<Animator> {
public:
    static constexpr int MaxLayers = 16;

    AssetRef<AnimatorController> controller;
    bool unscaledTime = false;

    // A normalizedTime that is not finite counts as 0. An unknown state or a bad layer is an error
    // line and changes nothing.
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0.0f);
    // An empty info when the layer plays nothing.
    AnimatorStateInfo CurrentState(int layer = 0) const;

    std::string_view TypeName() const override { return "Animator"; }
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    // The animation phase: every live animator.
    static void UpdateAll();

    BOOST_DESCRIBE_CLASS(Animator, (), (controller, unscaledTime), (), ())

private:
    struct Layer {
        std::shared_ptr<const AnimatorState> state;
        double normalizedTime = 0.0;
    };
    void Advance(float delta);

    std::vector<Layer> _layers;
};

} // namespace engine
