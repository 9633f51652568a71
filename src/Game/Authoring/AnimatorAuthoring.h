#pragma once

#include <string>
#include <string_view>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Ecs/Entity.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Scenes/RefJson.h"
#include "Game/Authoring/RemapPrivateRefs.h"

namespace Game {

// Writes AnimatorRef with the assigned animator (or the object's own, kept in the field). A non-zero
// start frame starts state animState on layer 0 at startAnimFrame / allAnimFrames; without a
// positive frame count that time has no meaning, so the state is not started and a warning names
// the object.
class AnimatorAuthoring final : public engine::ComponentOf<AnimatorAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    void Setup(ecs::Entity& entity) override;
    void RemapRefs(const engine::RefRemap& remap) override {
        ComponentOf::RemapRefs(remap);
        detail::RemapPrivateRefs(*this, remap);
    }

    int StartAnimFrame() const { return startAnimFrame; }
    void SetStartAnimFrame(int value) { startAnimFrame = value; }
    int AllAnimFrames() const { return allAnimFrames; }
    std::string_view TypeName() const override { return "AnimatorAuthoring"; }

private:
    engine::Ref<engine::Animator> animator;
    std::string animState;
    int startAnimFrame = 0;
    int allAnimFrames = 0;

    BOOST_DESCRIBE_CLASS(AnimatorAuthoring, (), (), (), (animator, animState, startAnimFrame, allAnimFrames))
};

} // namespace Game
