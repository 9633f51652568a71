#pragma once

namespace engine {

// What one engine area keeps between calls. The engine context (Engine/Context/Engine.h) owns
// one of each area's and destroys them in reverse order of creation.
class AreaState {
public:
    AreaState() = default;
    AreaState(const AreaState&) = delete;
    AreaState& operator=(const AreaState&) = delete;
    virtual ~AreaState() = default;
};

namespace context_detail {
[[noreturn]] void NoEngine(const char* area);
}

// The live instance of an area's state, reached by the area's static calls. Constructing one
// makes it current; destroying it brings back the one it replaced, so contexts nest.
template <class T>
class CurrentState : public AreaState {
public:
    static T& Get() {
        if (!s_current) context_detail::NoEngine(T::AreaName);
        return static_cast<T&>(*s_current);
    }
    static T* Find() { return static_cast<T*>(s_current); }

protected:
    // Kept as the base: the derived part is not built yet when this runs.
    CurrentState() : _previous(s_current) { s_current = this; }
    ~CurrentState() override { s_current = _previous; }

private:
    static inline CurrentState* s_current = nullptr;
    CurrentState* _previous;
};

} // namespace engine
