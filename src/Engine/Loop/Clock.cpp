/*
 * Serves the loop's time from the steady clock or from a virtual time that moves only when a frame
 * is advanced. One flag in the shared state picks the source for both the monotonic and the local
 * readings. Switching either way also moves the start point, so elapsed time begins again from
 * zero.
 */
#include "Engine/Loop/Clock.h"

#include <ctime>

namespace engine {
namespace {

struct ClockState : CurrentState<ClockState> {
    static constexpr const char* AreaName = "Clock";
    bool isVirtual = false;
    Clock::Duration frame = std::chrono::nanoseconds(16'666'667);
    Clock::TimePoint virtualNow{};
    Clock::TimePoint start = std::chrono::time_point_cast<Clock::Duration>(std::chrono::steady_clock::now());
    // Local wall time when the virtual clock started; virtual local time runs on from there.
    std::int64_t virtualLocalStart = 0;
};

std::int64_t RealLocalNowTicks();

ClockState& State() { return ClockState::Get(); }

} // namespace

Clock::TimePoint Clock::Monotonic() {
    auto& s = State();
    if (s.isVirtual) return s.virtualNow;
    return std::chrono::time_point_cast<Duration>(std::chrono::steady_clock::now());
}

std::int64_t Clock::LocalNowTicks() {
    const auto& s = State();
    // Divides the whole elapsed time, not each frame's, so truncation never adds up: 60 frames of
    // 16,666,667 ns make 1,000,000,020 ns, hence 10,000,000 ticks, where 60 times 166,666 would
    // give 9,999,960.
    if (s.isVirtual) return s.virtualLocalStart + (s.virtualNow - TimePoint{}).count() / 100;
    return RealLocalNowTicks();
}

namespace {

std::int64_t RealLocalNowTicks() {
    using namespace std::chrono;
    auto now = system_clock::now();
    // The time_t holds whole seconds and serves only to look up the UTC offset; the fraction
    // survives in `now`.
    std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // Offset of local time from UTC, so the ticks read as local wall time.
    auto offset = seconds(local.tm_gmtoff);
    constexpr std::int64_t kTicksTo1970 = 621355968000000000LL;
    auto sinceEpoch = duration_cast<nanoseconds>(now.time_since_epoch() + offset).count();
    return kTicksTo1970 + sinceEpoch / 100;
}

} // namespace

void Clock::UseVirtual(Duration frameDuration) {
    auto& s = State();
    s.isVirtual = true;
    s.frame = frameDuration;
    s.virtualNow = TimePoint{};
    s.start = s.virtualNow;
    s.virtualLocalStart = RealLocalNowTicks();
}

void Clock::UseReal() {
    auto& s = State();
    s.isVirtual = false;
    // The old start belongs to the virtual timeline and means nothing against steady clock
    // readings.
    s.start = std::chrono::time_point_cast<Duration>(std::chrono::steady_clock::now());
}

bool Clock::IsVirtual() { return State().isVirtual; }
Clock::Duration Clock::VirtualFrameDuration() { return State().frame; }

void Clock::AdvanceVirtualFrame() {
    auto& s = State();
    if (s.isVirtual) s.virtualNow += s.frame;
}

Clock::Duration Clock::SinceStart() { return Monotonic() - State().start; }

std::unique_ptr<AreaState> Clock::NewState() { return std::make_unique<ClockState>(); }

} // namespace engine
