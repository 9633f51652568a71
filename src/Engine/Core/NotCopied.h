#pragma once

#include <type_traits>
#include <utility>

namespace engine {

// A member that copies do not carry: a copy starts with a fresh T, and copy-assigning leaves the
// assigned-to side its own (its listeners stay subscribed); moving moves. A class keeps its
// run-time state (instances, listeners, counters) in one of these, so its copy can stay defaulted
// and a field added later is copied without anyone listing it. It is a T in every other respect;
// group loose scalars into a small struct whose defaults are the fresh state.
template <class T>
class NotCopied : public T {
    static_assert(std::is_class_v<T> && !std::is_final_v<T>, "NotCopied holds a non-final class type");

public:
    using T::T;

    NotCopied() = default;
    NotCopied(const NotCopied&) : T() {}
    NotCopied(NotCopied&&) = default;
    NotCopied& operator=(const NotCopied&) { return *this; }
    NotCopied& operator=(NotCopied&&) = default;
    // Assigning a value (or anything T takes) is T's own assignment.
    template <class U>
    requires(!std::is_same_v<std::remove_cvref_t<U>, NotCopied> && std::is_assignable_v<T&, U>) NotCopied& operator=(
        U&& value) {
        static_cast<T&>(*this) = std::forward<U>(value);
        return *this;
    }
};

} // namespace engine
