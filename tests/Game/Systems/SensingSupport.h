#pragma once

// Helpers for the tests of contact sides and body sensing: a probe that sees the physics-step
// list's state where it stands, and a runner that counts physics steps rather than frames.

#include <functional>

#include "Ecs/IRunSystem.h"
#include "Engine/Loop/Clock.h"
#include "Game/Authoring/Rigidbody2DAuthoring.h"
#include "SystemFixture.h"

namespace sensing_test {

// Calls `onRun` at its place in the physics-step list: put it after the systems under test and
// before the one-frame removals to see what this step wrote.
class Probe final : public ecs::IRunSystem {
public:
    std::function<void()> onRun;
    int runs = 0;
    void Run() override {
        ++runs;
        if (onRun) onRun();
    }
};

class SensingTest : public system_test::SystemTest {
protected:
    void SetUp() override {
        SystemTest::SetUp();
        // One physics step per frame, so a step count maps onto frames without remainder.
        engine::Clock::UseVirtual(std::chrono::milliseconds(20));
    }

    // Adds the probe to the physics-step list (call after the systems it watches).
    Probe& AddProbe() { return *(probe = &AddFixed<Probe>()); }

    // Runs the main loop until the physics-step list (and the simulation after it) ran `steps`
    // more times.
    void RunSteps(int steps) {
        ASSERT_NE(probe, nullptr) << "add the probe first";
        const int target = probe->runs + steps;
        for (int frame = 0; probe->runs < target && frame < 4 * steps + 4; ++frame) RunFrames(1);
        ASSERT_EQ(probe->runs, target) << "the physics-step list did not run as often as asked";
    }

    // The object's body gets its entity through the body's authoring converter.
    static Game::Rigidbody2DAuthoring* WithBody(engine::GameObject* object) {
        auto* authoring = object->AddComponent<Game::Rigidbody2DAuthoring>();
        authoring->SetRigidbody2D(object->GetComponent<engine::Rigidbody2D>());
        return authoring;
    }

    Probe* probe = nullptr;
};

} // namespace sensing_test
