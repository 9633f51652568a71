#include "Engine/Graphics/Debug.h"

#include <climits>

#include "Engine/Loop/MainLoop.h"

namespace engine {
namespace {

struct DebugState : CurrentState<DebugState> {
    static constexpr const char* AreaName = "the debug lines";
    std::vector<DebugLine> lines;
    std::vector<DebugLine> previous;
};

DebugState& S() { return DebugState::Get(); }

const char HookKey = 0;

// Registered on first use; last in the render stage, after every drawer has read the list.
void EnsureClearHook() {
    MainLoop::Get().AddLastingHook(&HookKey, LoopStage::Render, INT_MAX, [] { Debug::EndFrame(); });
}

} // namespace

void Debug::DrawLine(Vector3 start, Vector3 end, Color color) {
    EnsureClearHook();
    S().lines.push_back({start, end, color});
}

void Debug::DrawRay(Vector3 start, Vector3 direction, Color color) { DrawLine(start, start + direction, color); }

std::span<const DebugLine> Debug::Lines() { return S().lines; }

std::span<const DebugLine> Debug::PreviousFrameLines() { return S().previous; }

void Debug::EndFrame() {
    auto& state = S();
    // Swapping keeps both buffers' capacity: no allocation in steady state.
    state.previous.swap(state.lines);
    state.lines.clear();
}

std::unique_ptr<AreaState> Debug::NewState() { return std::make_unique<DebugState>(); }

} // namespace engine
