#include "Engine/Flow/TaskScope.h"

namespace engine {

void TaskScope::Add(Subscription subscription) {
    if (!IsOpen()) {
        subscription.Unsubscribe();
        return;
    }
    _subscriptions.push_back(std::move(subscription));
}

void TaskScope::Close() {
    _token.reset();
    // A subscription's cancel may add to the scope; it finds the scope closed.
    auto subscriptions = std::move(_subscriptions);
    _subscriptions.clear();
    for (auto& subscription : subscriptions) subscription.Unsubscribe();
}

void TaskScope::Open() {
    if (!_token) _token = std::make_shared<const bool>(true);
}

} // namespace engine
