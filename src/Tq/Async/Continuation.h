#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "Engine/Objects/Object.h"
#include "Engine/Objects/Ref.h"

namespace Tq::Async {

namespace detail {

template <class T>
struct IsEngineRef : std::false_type {};
template <class T>
struct IsEngineRef<engine::Ref<T>> : std::true_type {};

// The engine object a coroutine parameter stands for: the object itself, a pointer to it or a
// checked handle. Anything else names no owner.
template <class T>
engine::Object* OwnerOf(T& value) {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_base_of_v<engine::Object, U>) {
        return const_cast<engine::Object*>(static_cast<const engine::Object*>(&value));
    } else if constexpr (std::is_pointer_v<U> &&
                         std::is_base_of_v<engine::Object, std::remove_cv_t<std::remove_pointer_t<U>>>) {
        return const_cast<engine::Object*>(static_cast<const engine::Object*>(value));
    } else if constexpr (IsEngineRef<U>::value) {
        return value.get();
    } else {
        return nullptr;
    }
}

} // namespace detail

// The end of an owner that is not an engine object (a service), shared with its coroutines: a
// coroutine that takes the token as a parameter is dropped instead of resumed once `End` ran, so
// its body never re-checks the owner after a wait. Copies share one state.
class Lifetime {
public:
    Lifetime() : _alive(std::make_shared<bool>(true)) {}
    void End() { *_alive = false; }
    bool Alive() const { return *_alive; }

private:
    std::shared_ptr<bool> _alive;
};

// What every coroutine of this package carries besides its result: the engine object it belongs
// to. Once that object is destroyed (or marked for destruction) the coroutine is never resumed
// again; it is dropped instead, which runs its locals' destructors.
class PromiseBase {
public:
    PromiseBase() = default;
    // A member coroutine of a component, or one whose first parameter is an engine object (or a
    // pointer or handle to one), belongs to that object.
    // A `Lifetime` among the parameters binds it too.
    template <class First, class... Rest>
    explicit PromiseBase(First& first, Rest&... rest) {
        BindOwner(detail::OwnerOf(first));
        BindLifetime(first);
        (BindLifetime(rest), ...);
    }

    // A null owner leaves the coroutine unowned.
    void BindOwner(engine::Object* owner) { _owner = engine::Ref<engine::Object>(owner); }
    bool OwnerAlive() const {
        if (_lifetime && !_lifetime->Alive()) return false;
        if (!_owner.WasSet()) return true;
        engine::Object* owner = _owner.get();
        return owner && !owner->IsDestroying();
    }

private:
    template <class T>
    void BindLifetime(T& parameter) {
        if constexpr (std::is_same_v<std::remove_cv_t<T>, Lifetime>) _lifetime = parameter;
    }

    engine::Ref<engine::Object> _owner;
    std::optional<Lifetime> _lifetime;
};

// The one thing every queue of the package holds: either a suspended coroutine, which it owns,
// or a plain callback. Running it resumes the coroutine, unless the coroutine's owner has gone,
// in which case the coroutine is dropped. A continuation destroyed without running drops its
// coroutine too, so a wait that can never end frees what it holds.
class Continuation {
public:
    Continuation() = default;
    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, Continuation> && std::is_invocable_v<F&>)
        Continuation(F&& callback)
        : _callback(std::forward<F>(callback)) {}

    template <class P>
    static Continuation Of(std::coroutine_handle<P> handle) {
        Continuation continuation;
        continuation._handle = handle;
        if constexpr (std::is_base_of_v<PromiseBase, P>) continuation._promise = &handle.promise();
        return continuation;
    }

    Continuation(Continuation&& other) noexcept
        : _handle(std::exchange(other._handle, nullptr)),
          _promise(std::exchange(other._promise, nullptr)),
          _callback(std::move(other._callback)) {
        other._callback = nullptr;
    }
    Continuation& operator=(Continuation&& other) noexcept {
        if (this != &other) {
            Drop();
            _handle = std::exchange(other._handle, nullptr);
            _promise = std::exchange(other._promise, nullptr);
            _callback = std::move(other._callback);
            other._callback = nullptr;
        }
        return *this;
    }
    Continuation(const Continuation&) = delete;
    Continuation& operator=(const Continuation&) = delete;
    ~Continuation() { Drop(); }

    explicit operator bool() const { return _handle || _callback; }
    bool IsCoroutine() const { return static_cast<bool>(_handle); }
    // True when running it would only drop its coroutine: the owner is gone.
    bool Abandoned() const { return _handle && _promise && !_promise->OwnerAlive(); }

    // Runs it once; it is empty afterwards. A plain callback's failure reaches the caller.
    void operator()() {
        if (_handle) {
            auto handle = std::exchange(_handle, nullptr);
            PromiseBase* promise = std::exchange(_promise, nullptr);
            if (promise && !promise->OwnerAlive()) {
                handle.destroy();
            } else {
                handle.resume();
            }
        } else if (_callback) {
            auto callback = std::move(_callback);
            _callback = nullptr;
            callback();
        }
    }

    // For symmetric transfer: the coroutine to resume next. An abandoned coroutine is dropped and
    // a callback is run here; both give the no-op coroutine.
    std::coroutine_handle<> Take() noexcept {
        if (_handle) {
            auto handle = std::exchange(_handle, nullptr);
            PromiseBase* promise = std::exchange(_promise, nullptr);
            if (!promise || promise->OwnerAlive()) return handle;
            handle.destroy();
        } else if (_callback) {
            auto callback = std::move(_callback);
            _callback = nullptr;
            callback();
        }
        return std::noop_coroutine();
    }

    // Hands the coroutine back to the caller, who resumes it some other way; nothing is run or dropped.
    std::coroutine_handle<> Release() noexcept {
        _promise = nullptr;
        _callback = nullptr;
        return std::exchange(_handle, nullptr);
    }

    // Gives up the coroutine without resuming it (its frame is destroyed) or forgets the callback.
    void Drop() noexcept {
        if (auto handle = std::exchange(_handle, nullptr)) {
            _promise = nullptr;
            handle.destroy();
        }
        _callback = nullptr;
    }

private:
    std::coroutine_handle<> _handle;
    PromiseBase* _promise = nullptr;
    std::function<void()> _callback;
};

// `co_await BindOwner(this)` inside a coroutine (a lambda, say) that is not a member of the
// object whose state it uses: from then on it is dropped once that object is gone. Never suspends.
struct BindOwner {
    engine::Object* owner = nullptr;

    explicit BindOwner(engine::Object* owner_) : owner(owner_) {}
    template <class T>
    explicit BindOwner(const engine::Ref<T>& ref) : owner(ref.get()) {}

    bool await_ready() const noexcept { return false; }
    template <class P>
    bool await_suspend(std::coroutine_handle<P> handle) noexcept {
        if constexpr (std::is_base_of_v<PromiseBase, P>) handle.promise().BindOwner(owner);
        return false;
    }
    void await_resume() const noexcept {}
};

} // namespace Tq::Async
