#pragma once

#include <boost/describe/class.hpp>

#include "Engine/Core/NotCopied.h"
#include "Engine/Objects/ComponentOf.h"

namespace engine {

// Destroys its object once `seconds` of scaled time have passed while it was enabled on an active
// object, so nothing happens while the game is paused at time scale 0.
class DestroyAfter final : public ComponentOf<DestroyAfter> {
public:
    float seconds = 1.0f;

    float elapsed() const { return _count.elapsed; }

    std::string_view TypeName() const override { return "DestroyAfter"; }
    void OnFrame() override;

    BOOST_DESCRIBE_CLASS(DestroyAfter, (), (seconds), (), ())

private:
    // A copy starts its own count.
    struct Count {
        float elapsed = 0.0f;
    };
    NotCopied<Count> _count;
};

} // namespace engine
