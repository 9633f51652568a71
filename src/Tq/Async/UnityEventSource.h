#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "Engine/Core/Event.h"
#include "Tq/Async/Continuation.h"
#include "Tq/Async/Exceptions.h"
#include "Tq/Async/IValueSource.h"
#include "Tq/Async/UnityEventSourceBase.h"

namespace Tq::Async {

namespace detail {

template <class... Args>
struct EventResult {
    static_assert(sizeof...(Args) <= 1, "only events with no argument or one argument can be awaited");
};
template <>
struct EventResult<> {
    using type = void;
};
template <class A>
struct EventResult<A> {
    using type = std::decay_t<A>;
};

} // namespace detail

// Turns the next firing of an engine event into a completion. Sources are pooled per event type:
// one is taken for each wait and given back once its result is read, or once the wait is
// abandoned (the awaiting coroutine's owner died, or the event itself was destroyed).
template <class... Args>
class UnityEventSource final : public UnityEventSourceBase,
                               public IValueSource<typename detail::EventResult<Args...>::type> {
public:
    using Result = typename detail::EventResult<Args...>::type;
    using EventType = engine::Event<Args...>;

    UnityEventSource(const UnityEventSource&) = delete;
    UnityEventSource& operator=(const UnityEventSource&) = delete;

    static UnityEventSource& Request(EventType& event) {
        auto& pool = Pool();
        UnityEventSource* source = nullptr;
        if (pool.empty()) {
            source = new UnityEventSource();
        } else {
            source = pool.back();
            pool.pop_back();
        }
        source->Initialize(event);
        return *source;
    }

    void Initialize(EventType& event) {
        _status = SourceStatus::Pending;
        _unityEvent = &event;
        _token = AllocateToken(s_globalToken);
    }

    void OnComplete(Continuation continuation) override {
        _continuation = std::move(continuation);
        if (_isListenerRegisted || !_unityEvent) return;
        // The handler holds the marker, so the marker dies with the event if the event goes first.
        auto marker = std::make_shared<char>();
        _eventAlive = marker;
        _listener = _unityEvent->Subscribe([this, marker](Args... args) { OnEvent(args...); });
        _isListenerRegisted = true;
        StartListening();
    }

    // Reads the result, then gives the source back to its pool.
    Result GetResult() override {
        if constexpr (std::is_void_v<Result>) {
            Dispose();
        } else {
            std::optional<Result> result = std::move(_result);
            Dispose();
            return result ? std::move(*result) : Result{};
        }
    }
    SourceStatus GetStatus() const override { return _status; }
    std::uint32_t Token() const override { return _token; }

    void Dispose() {
        if (_token == 0) throw ObjectDisposedException("UnityEventSource");
        RemoveListener();
        _continuation.Drop();
        if constexpr (!std::is_void_v<Result>) _result.reset();
        _token = 0;
        _unityEvent = nullptr;
        Pool().push_back(this);
    }

    static std::size_t PoolSize() { return Pool().size(); }
    static void SetTokenCounterForTests(std::uint32_t value) { s_globalToken = value; }

protected:
    bool IsAbandoned() const override { return _continuation.Abandoned() || _eventAlive.expired(); }
    void Abandon() override {
        Continuation dropped = std::move(_continuation);
        Dispose();
    }

private:
    UnityEventSource() = default;

    void OnEvent(Args... args) {
        // Only the first firing after registration counts.
        if (_status != SourceStatus::Pending || !_isListenerRegisted) return;
        if (_continuation.Abandoned()) {
            Abandon();
            return;
        }
        _status = SourceStatus::Succeeded;
        if constexpr (!std::is_void_v<Result>) _result.emplace(args...);
        RemoveListener();
        // Last: the resumed coroutine reads the result and may reuse this source at once.
        Continuation continuation = std::move(_continuation);
        continuation();
    }

    void RemoveListener() {
        if (!_isListenerRegisted) return;
        _isListenerRegisted = false;
        _listener.Unsubscribe();
        _eventAlive.reset();
        StopListening();
    }

    static std::vector<UnityEventSource*>& Pool() {
        // Never destroyed: pooled sources are reused for the whole run.
        static auto* pool = new std::vector<UnityEventSource*>();
        return *pool;
    }

    static inline std::uint32_t s_globalToken = 0;

    std::uint32_t _token = 0;
    SourceStatus _status = SourceStatus::Pending;
    EventType* _unityEvent = nullptr;
    Continuation _continuation;
    engine::Subscription _listener;
    std::weak_ptr<char> _eventAlive;
    struct Empty {};
    [[no_unique_address]] std::conditional_t<std::is_void_v<Result>, Empty, std::optional<Result>> _result{};
    bool _isListenerRegisted = false;
};

} // namespace Tq::Async
