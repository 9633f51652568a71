#pragma once

#include <string>

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include "Arvix/NodeCanvas/ArActionTaskOf.h"
#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Animation/TrackEntry.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Objects/Transform.h"

namespace Game {

enum class BlendType { Set = 1, Add = 2 };
BOOST_DESCRIBE_ENUM(BlendType, Set, Add)

// Plays a skeleton animation of the agent: replaces the track's animation (Set) or queues it after
// the current one (Add). With waitForFinish a non-looping animation ends the task at exitTime of
// its duration; a looping one then never ends it.
class PlayAnimationSpineActionTask final : public Arvix::NodeCanvas::ArActionTaskOf<engine::Transform> {
public:
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    std::string animationClip;
    int layer = 0;
    bool loop = false;
    bool waitForFinish = false;
    float exitTime = 0.85f;
    float timeScale = 1.0f;
    BlendType blendType = BlendType::Set;
    float lastTrackEventThreshold = 1.0f;

    void Init(Arvix::Core::IArContainer*) override {}
    std::string Info() const override { return "Play " + animationClip; }

    const engine::TrackEntryRef& Entry() const { return trackEntry; }

protected:
    std::optional<std::string> OnInit() override;
    void OnExecute() override;
    void OnUpdate() override;

private:
    void EndWhenDone();

    engine::AnimationState* spineAnimationState = nullptr;
    engine::TrackEntryRef trackEntry;
    float desiredExitTime = 0.0f;

    BOOST_DESCRIBE_CLASS(PlayAnimationSpineActionTask, (Arvix::NodeCanvas::ArActionTaskOf<engine::Transform>),
                         (skeletonAnimation, animationClip, layer, loop, waitForFinish, exitTime, timeScale, blendType,
                          lastTrackEventThreshold),
                         (), ())
};

} // namespace Game
