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
        return *s_current;
    }
    static T* Find() { return s_current; }

protected:
    CurrentState() : _previous(s_current) { s_current = static_cast<T*>(this); }
    ~CurrentState() override { s_current = _previous; }

private:
    static inline T* s_current = nullptr;
    T* _previous;
};

} // namespace engine
