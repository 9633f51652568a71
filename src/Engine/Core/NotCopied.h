#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

// A member that copies do not carry: a copy starts with a fresh T, and copy-assigning leaves the
// assigned-to side its own (its listeners stay subscribed); moving moves. A class keeps its
// run-time state (instances, listeners, counters) in one of these, so its copy can stay defaulted
// and a field added later is copied without anyone listing it. It is a T in every other respect;
// group loose scalars into a small struct whose defaults are the fresh state. A pointer (a link
// made at run time, such as an injected service) has its own form below, which starts null.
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

// A pointer that copies do not carry: a copy starts null. It reads and is written as the pointer.
template <class T>
class NotCopied<T*> {
public:
    NotCopied() = default;
    NotCopied(T* value) : _value(value) {}
    NotCopied(const NotCopied&) {}
    NotCopied(NotCopied&&) = default;
    NotCopied& operator=(const NotCopied&) { return *this; }
    NotCopied& operator=(NotCopied&&) = default;
    NotCopied& operator=(T* value) {
        _value = value;
        return *this;
    }

    operator T*() const { return _value; }
    T* operator->() const { return _value; }
    T& operator*() const { return *_value; }
    T* get() const { return _value; }

private:
    T* _value = nullptr;
};

// Run-time state made for its owner (it is given the owner, as a list entry or an animation state
// is): a base of Owner rather than a member, so that it knows the owner, and each copy gets a
// fresh T made for the copy. T is built before Owner's members, so it may keep the owner's address
// but not read it yet. A private base needs Owner to befriend it.
template <class Owner, class T>
class NotCopiedFor {
protected:
    NotCopiedFor() : _state(static_cast<Owner&>(*this)) {}
    NotCopiedFor(const NotCopiedFor&) : NotCopiedFor() {}
    NotCopiedFor& operator=(const NotCopiedFor&) { return *this; }
    ~NotCopiedFor() = default;

    T& ownState() { return _state; }
    const T& ownState() const { return _state; }

private:
    T _state;
};

// A shared object that copies do not share: a copy owns a copy of it (null copies as null). For an
// authored value that run-time code holds by pointer or changes in place (a list that a copied
// hierarchy remaps, waypoints placed at conversion), so that a copy never reaches into the
// original's. It is the shared_ptr in every other respect.
template <class T>
class DeepCopied : public std::shared_ptr<T> {
public:
    DeepCopied() = default;
    DeepCopied(std::shared_ptr<T> value) : std::shared_ptr<T>(std::move(value)) {}
    DeepCopied(const DeepCopied& other) : std::shared_ptr<T>(other ? std::make_shared<T>(*other) : nullptr) {}
    DeepCopied(DeepCopied&&) = default;
    DeepCopied& operator=(const DeepCopied& other) {
        if (this != &other) std::shared_ptr<T>::operator=(DeepCopied(other));
        return *this;
    }
    DeepCopied& operator=(DeepCopied&&) = default;
    DeepCopied& operator=(std::shared_ptr<T> value) {
        std::shared_ptr<T>::operator=(std::move(value));
        return *this;
    }
};

} // namespace engine
