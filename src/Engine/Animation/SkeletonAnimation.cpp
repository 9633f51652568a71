#include "Engine/Animation/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Engine/Animation/AnimationPhase.h"
#include "Engine/Core/Log.h"
#include "Engine/Loop/Time.h"
#include "Engine/Objects/GameObject.h"

namespace engine {
namespace {

struct SkeletonList {
    std::vector<Ref<SkeletonAnimation>> live;
    std::vector<Ref<SkeletonAnimation>> pass;
};

SkeletonList& List() {
    static SkeletonList list;
    return list;
}

} // namespace

void SkeletonAnimation::OnEnable() {
    AnimationPhase::EnsureInstalled();
    List().live.emplace_back(this);
}

void SkeletonAnimation::OnDisable() {
    auto& live = List().live;
    auto it = std::find_if(live.begin(), live.end(), [this](const Ref<SkeletonAnimation>& r) { return r.get() == this; });
    if (it != live.end()) live.erase(it);
}

void SkeletonAnimation::UpdateAll() {
    auto& list = List();
    std::erase_if(list.live, [](const Ref<SkeletonAnimation>& r) { return !r; });
    // A handler may enable, disable or create skeletons: walk the list as it was.
    list.pass.assign(list.live.begin(), list.live.end());
    const float frame = Time::FrameDelta();
    for (const auto& ref : list.pass) {
        SkeletonAnimation* skeleton = ref.get();
        if (!skeleton || !skeleton->IsLive() || skeleton->IsDestroying()) continue;
        const float scale = std::isfinite(skeleton->timeScale) && skeleton->timeScale > 0.0f ? skeleton->timeScale : 0.0f;
        try {
            skeleton->_state.Update(frame * scale);
        } catch (const std::exception& error) {
            Log::Exception(error, fmt::format("skeleton animation of '{}'", skeleton->gameObject()->name()));
        }
    }
    list.pass.clear();
}

} // namespace engine
