#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "Arvix/Events/ArEvent.h"
#include "Arvix/Events/ArSignature.h"

namespace Arvix::Events {

namespace detail {

// A listener with its types erased: the service calls it with the broadcast's signature and one
// erased value per argument (see PassedAsPointer).
class ArListenerCore {
public:
    virtual ~ArListenerCore() = default;
    virtual void Invoke(const ArEvent& arEvent, const ArSignature& broadcast, const void* const* args) const = 0;
    // The same registration target: the same function object, free function, or object and method.
    virtual bool Same(const ArListenerCore& other) const = 0;
};

template <class T>
using Passed = std::conditional_t<PassedAsPointer<T>, T, const T&>;

// The listener's view of one erased argument: the broadcast's own value, or a pointer converted to
// the listener's pointer type.
template <class T>
Passed<T> Unpack(const ArArgumentType& broadcast, const void* value) {
    if constexpr (PassedAsPointer<T>) {
        if (broadcast.type == engine::TypeId::Of<T>()) return static_cast<T>(const_cast<void*>(value));
        return static_cast<T>(ConvertPointer(value, broadcast, ArgumentTypeOf<T>()));
    } else {
        return *static_cast<const T*>(value);
    }
}

template <class Derived, class... T>
class ArListenerBase : public ArListenerCore {
public:
    void Invoke(const ArEvent& arEvent, const ArSignature& broadcast, const void* const* args) const override {
        InvokeAt(arEvent, broadcast, args, std::index_sequence_for<T...>{});
    }

private:
    template <std::size_t... I>
    void InvokeAt(const ArEvent& arEvent, const ArSignature& broadcast, const void* const* args,
                  std::index_sequence<I...>) const {
        static_cast<const Derived*>(this)->Call(arEvent, Unpack<T>(broadcast.arguments[I], args[I])...);
    }
};

template <class... T>
class ArFunctionListener final : public ArListenerBase<ArFunctionListener<T...>, T...> {
public:
    explicit ArFunctionListener(std::function<void(const ArEvent&, const T&...)> function)
        : _function(std::move(function)) {}
    void Call(const ArEvent& arEvent, Passed<T>... args) const { _function(arEvent, args...); }
    // Copies of one callback share this core, so identity is the core itself.
    bool Same(const ArListenerCore& other) const override { return &other == this; }

private:
    std::function<void(const ArEvent&, const T&...)> _function;
};

template <class F, class... T>
class ArFreeFunctionListener final : public ArListenerBase<ArFreeFunctionListener<F, T...>, T...> {
public:
    explicit ArFreeFunctionListener(F function) : _function(function) {}
    void Call(const ArEvent& arEvent, Passed<T>... args) const { _function(arEvent, args...); }
    bool Same(const ArListenerCore& other) const override {
        const auto* free = dynamic_cast<const ArFreeFunctionListener*>(&other);
        return free && free->_function == _function;
    }

private:
    F _function;
};

template <class C, class M, class... T>
class ArMethodListener final : public ArListenerBase<ArMethodListener<C, M, T...>, T...> {
public:
    ArMethodListener(C* object, M method) : _object(object), _method(method) {}
    void Call(const ArEvent& arEvent, Passed<T>... args) const { std::invoke(_method, _object, arEvent, args...); }
    bool Same(const ArListenerCore& other) const override {
        const auto* bound = dynamic_cast<const ArMethodListener*>(&other);
        return bound && bound->_object == _object && bound->_method == _method;
    }

private:
    C* _object;
    M _method;
};

} // namespace detail

// A listener of the events service: called with the event being broadcast and one value of each
// argument type (at most four). Argument types are plain types; pointers to registered classes are
// contravariant (a listener for a base or interface pointer hears broadcasts of derived pointers).
//
// Removal finds a registration by identity: copies of one callback made from a function object are
// the same listener; callbacks made from the same free function, or from the same object and
// member function, are the same listener however often they are made. A default callback is empty
// and ignored by the service.
//
//     ArCallback<int> onScore([this](const ArEvent&, int score) { ... });
//     auto onDeath = ArCallback<>::Of(this, &BagService::OnPlayerDeath);
template <class... T>
class ArCallback {
    static_assert(sizeof...(T) <= 4, "a callback takes at most four arguments");

public:
    ArCallback() = default;
    ArCallback(std::nullptr_t) {}

    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, ArCallback> &&
             !std::is_same_v<std::remove_cvref_t<F>, std::nullptr_t> &&
             std::is_invocable_v<F&, const ArEvent&, detail::Passed<T>...>) ArCallback(F&& function) {
        using Plain = std::decay_t<F>;
        if constexpr (std::is_pointer_v<Plain> && std::is_function_v<std::remove_pointer_t<Plain>>) {
            if (function) _core = std::make_shared<detail::ArFreeFunctionListener<Plain, T...>>(function);
        } else if constexpr (std::is_constructible_v<bool, const Plain&>) {
            // std::function and the like: an empty one gives an empty callback.
            if (static_cast<bool>(function))
                _core = std::make_shared<detail::ArFunctionListener<T...>>(std::forward<F>(function));
        } else {
            _core = std::make_shared<detail::ArFunctionListener<T...>>(std::forward<F>(function));
        }
    }

    // A listener that calls object->*method; the same object and method give the same listener.
    // A null object gives an empty callback.
    template <class C, class M>
    requires std::is_member_function_pointer_v<M> && std::is_invocable_v<M, C*, const ArEvent&, detail::Passed<T>...>
    static ArCallback Of(C* object, M method) {
        ArCallback callback;
        if (object && method) callback._core = std::make_shared<detail::ArMethodListener<C, M, T...>>(object, method);
        return callback;
    }

    explicit operator bool() const { return static_cast<bool>(_core); }

    friend bool operator==(const ArCallback& a, const ArCallback& b) {
        if (!a._core || !b._core) return a._core == b._core;
        return a._core->Same(*b._core);
    }

    const std::shared_ptr<const detail::ArListenerCore>& Core() const { return _core; }

private:
    std::shared_ptr<const detail::ArListenerCore> _core;
};

} // namespace Arvix::Events
