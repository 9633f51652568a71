#include "Game/Utils/Extensions/DelayedActions.h"

namespace Game::Extensions {
namespace detail {

void CheckHost(const engine::Behaviour* host) {
    if (!host) throw NullReferenceError("a routine needs a host behaviour, and the host is null");
}

} // namespace detail

namespace {

using Flags = FireCoroutine::Flags;

void Fire(std::function<void()>& onFire) {
    if (!onFire) throw NullReferenceError("FireAction: the action to fire is null");
    onFire();
}

// Each countdown takes its host first, which binds the routine to it.
Tq::Async::Routine FireFloatDelay(engine::Behaviour* host, std::shared_ptr<Flags> flags, float delay,
                                  std::function<void()> onFire) {
    (void)host;
    for (;;) {
        if (detail::Due(delay)) {
            Fire(onFire);
            co_return;
        }
        if (flags->killed) co_return;
        if (!flags->paused) delay -= engine::Time::FrameDelta();
        co_await Tq::Async::WaitNextFrame();
    }
}

Tq::Async::Routine FireFrameDelay(engine::Behaviour* host, std::shared_ptr<Flags> flags, std::int32_t frameDelay,
                                  std::function<void()> onFire) {
    (void)host;
    for (;;) {
        if (frameDelay <= 0) {
            Fire(onFire);
            co_return;
        }
        if (flags->killed) co_return;
        if (!flags->paused) --frameDelay;
        co_await Tq::Async::WaitNextFrame();
    }
}

} // namespace

FireCoroutine::FireCoroutine(engine::Behaviour* m, float delay, std::function<void()> onFire)
    : _monoBehaviour(m), _flags(std::make_shared<Flags>()) {
    detail::CheckHost(m);
    FireFloatDelay(m, _flags, delay, std::move(onFire));
}

FireCoroutine::FireCoroutine(engine::Behaviour* m, std::int32_t frameDelay, std::function<void()> onFire)
    : _monoBehaviour(m), _flags(std::make_shared<Flags>()) {
    detail::CheckHost(m);
    FireFrameDelay(m, _flags, frameDelay, std::move(onFire));
}

FireCoroutine FireAction(engine::Behaviour* m, float delay, std::function<void()> onFire) {
    return FireCoroutine(m, delay, std::move(onFire));
}

FireCoroutine FireAction(engine::Behaviour* m, std::int32_t frameDelay, std::function<void()> onFire) {
    return FireCoroutine(m, frameDelay, std::move(onFire));
}

bool PendingRoutine::StartOn(engine::Behaviour* host) {
    detail::CheckHost(host);
    if (!_start) return false;
    Start start = std::move(_start);
    _start = nullptr;
    start(*host);
    return true;
}

} // namespace Game::Extensions
