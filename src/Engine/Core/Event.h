#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Ends one subscription when dropped or when Unsubscribe is called. Movable, not copyable.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : _cancel(std::move(cancel)) {}
    Subscription(Subscription&& other) noexcept : _cancel(std::exchange(other._cancel, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Unsubscribe();
            _cancel = std::exchange(other._cancel, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Unsubscribe(); }

    void Unsubscribe() {
        if (auto cancel = std::exchange(_cancel, nullptr)) cancel();
    }
    // Keeps the subscription for the event's whole life.
    void Release() { _cancel = nullptr; }
    bool Active() const { return static_cast<bool>(_cancel); }

private:
    std::function<void()> _cancel;
};

// The one multicast of the project. Subscribers are called in subscription order over a snapshot
// taken when the raise begins: one added during a raise waits for the next raise, one removed
// during a raise is skipped if not yet reached. A throwing subscriber stops the later ones and
// the exception reaches the raiser. Raising copies no list (copy on write).
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;
    ~Event() {
        if (_state) _state->closed = true;
    }

    [[nodiscard]] Subscription Subscribe(Handler handler) {
        auto& state = State();
        auto entry = std::make_shared<Entry>(Entry{std::move(handler), true});
        auto next = std::make_shared<List>(*state.list);
        next->push_back(entry);
        state.list = std::move(next);
        std::weak_ptr<StateData> weak = _state;
        std::weak_ptr<Entry> weakEntry = entry;
        return Subscription([weak, weakEntry] {
            auto locked = weak.lock();
            auto target = weakEntry.lock();
            if (!locked || !target || locked->closed) return;
            target->alive = false;
            auto pruned = std::make_shared<List>();
            pruned->reserve(locked->list->size());
            for (auto& e : *locked->list)
                if (e != target) pruned->push_back(e);
            locked->list = std::move(pruned);
        });
    }

    template <class... CallArgs>
    void Raise(CallArgs&&... args) const {
        if (!_state) return;
        std::shared_ptr<const List> snapshot = _state->list;
        for (const auto& entry : *snapshot) {
            if (entry->alive) entry->handler(args...);
        }
    }

    std::size_t SubscriberCount() const { return _state ? _state->list->size() : 0; }
    void Clear() {
        if (!_state) return;
        for (auto& e : *_state->list) e->alive = false;
        _state->list = std::make_shared<List>();
    }

private:
    struct Entry {
        Handler handler;
        bool alive;
    };
    using List = std::vector<std::shared_ptr<Entry>>;
    struct StateData {
        std::shared_ptr<List> list = std::make_shared<List>();
        bool closed = false;
    };

    StateData& State() {
        if (!_state) _state = std::make_shared<StateData>();
        return *_state;
    }

    std::shared_ptr<StateData> _state;
};

} // namespace engine
