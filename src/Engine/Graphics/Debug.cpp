#include "Engine/Graphics/Debug.h"

#include <climits>

#include "Engine/Loop/MainLoop.h"

namespace engine {
namespace {

struct DebugState {
    std::vector<DebugLine> lines;
    std::vector<DebugLine> previous;
};

DebugState& S() {
    static DebugState state;
    return state;
}

// Registered on first use; last in the render stage, after every drawer has read the list.
void EnsureClearHook() {
    static Subscription hook = MainLoop::Get().AddHook(LoopStage::Render, INT_MAX, [] { Debug::EndFrame(); });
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

void Debug::ResetForTests() {
    S().lines.clear();
    S().previous.clear();
}

} // namespace engine
