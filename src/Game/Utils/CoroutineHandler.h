#pragma once

#include <memory>
#include <string_view>

#include "Engine/Objects/ComponentOf.h"
#include "Engine/Objects/Ref.h"

namespace Game {

// A host for routines that static code starts when it has no behaviour of its own. The newest
// one created (also one placed in a scene) is the host; Instance makes a persistent one when
// there is none alive.
class CoroutineHandler final : public engine::ComponentOf<CoroutineHandler> {
public:
    // The current host; a new object "CoroutineHandler", kept across scene loads, when the last
    // one was destroyed or is being destroyed.
    static CoroutineHandler* Instance();

    void OnCreate() override;
    std::string_view TypeName() const override { return "CoroutineHandler"; }

private:
    static inline engine::Ref<CoroutineHandler> instance;
};

} // namespace Game
