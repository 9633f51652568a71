#pragma once

#include <cstdint>

#include "Engine/Loop/Clock.h"

namespace Tq::Async {

// Something a routine waits on, tested once per frame at the async pump. Awaiting one
// (`co_await WaitSeconds(2)`) hands it to the loop's routine host.
class YieldInstruction {
public:
    virtual ~YieldInstruction() = default;
    // The routine has just yielded it; waits that count from the yield start here.
    virtual void Begin() {}
    // True while the routine must go on waiting. First asked in the frame after Begin.
    virtual bool KeepWaiting() = 0;
};

// Waits on scaled game time: it does not advance at time scale 0 and slows under slow motion.
class WaitSeconds final : public YieldInstruction {
public:
    explicit WaitSeconds(float seconds) : _seconds(seconds) {}
    void Begin() override;
    bool KeepWaiting() override;

private:
    float _seconds;
    double _until = 0.0;
};

// Waits on real time, whatever the time scale.
class WaitRealSeconds final : public YieldInstruction {
public:
    explicit WaitRealSeconds(float seconds) : _seconds(seconds) {}
    void Begin() override;
    bool KeepWaiting() override;

private:
    float _seconds;
    engine::Clock::TimePoint _until{};
};

// Resumes in the next frame.
class WaitNextFrame final : public YieldInstruction {
public:
    bool KeepWaiting() override { return false; }
};

} // namespace Tq::Async
