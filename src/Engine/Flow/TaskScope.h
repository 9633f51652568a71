#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Engine/Core/Event.h"

namespace engine {

// What a task leaves behind in services and events: subscriptions, and callbacks handed to
// others. Closing the scope ends every subscription and turns every callback made by Bind into
// a no-op, so nothing a task set up can reach it after its graph stopped (or, for an action's
// run scope, after that run ended).
class TaskScope {
public:
    TaskScope() = default;
    TaskScope(const TaskScope&) = delete;
    TaskScope& operator=(const TaskScope&) = delete;
    ~TaskScope() { Close(); }

    // Kept until the scope closes; a subscription added to a closed scope ends at once.
    void Add(Subscription subscription);

    // A callable that forwards to `fn` while this scope is open, and does nothing afterwards.
    template <class F>
    auto Bind(F fn) const {
        return [token = std::weak_ptr<const bool>(_token), fn = std::move(fn)](auto&&... args) mutable {
            if (!token.expired()) fn(std::forward<decltype(args)>(args)...);
        };
    }

    bool IsOpen() const { return static_cast<bool>(_token); }
    void Close();
    // Opens a fresh scope; callbacks bound before the last Close stay dead.
    void Open();

private:
    std::shared_ptr<const bool> _token = std::make_shared<const bool>(true);
    std::vector<Subscription> _subscriptions;
};

} // namespace engine
