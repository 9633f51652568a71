#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/AreaState.h"

namespace engine {

// The engine's state for one run: every area's state, made in dependency order when it is
// constructed and destroyed in reverse when it goes. The areas' static calls reach the current
// one; the app's main owns one, and each test makes a fresh one (tests/Support/EngineTest.h).
//
// Order made: application and screen, random source, clock, main-thread queue, input, preferences; scene
// registry, object system; game clocks, async scheduler, main loop; asset index,
// data assets, prefabs; sorting layers, debug lines; physics settings, physics world; interface;
// flow-graph assets and runner; tweens; audio; SDK stand-ins. At its end: the interface forgets
// its pointer captures (no release reaches a handler being torn down), every object goes (their
// components still reach the areas), then the attached state of the layers above (newest
// first), then the areas in reverse (the preferences save a pending change last of all).
class Engine : public CurrentState<Engine> {
public:
    static constexpr const char* AreaName = "the engine context";

    Engine();
    ~Engine() override;

    // State of a layer above the engine (the async loops), held until this engine ends.
    AreaState& Attach(std::unique_ptr<AreaState> state);

private:
    void DestroyAttached();

    std::vector<std::unique_ptr<AreaState>> _areas;
    std::vector<std::unique_ptr<AreaState>> _attached;
};

} // namespace engine
