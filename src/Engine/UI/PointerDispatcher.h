#pragma once

#include <memory>
#include <span>
#include <vector>

#include "Engine/Input/PointerEvent.h"
#include "Engine/Objects/Component.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"
#include "Engine/UI/PointerEventData.h"

namespace engine {

// Turns pointer events into element events and keeps each pressed pointer captured by the
// handlers its press found. Pointers are independent of each other.
//
// Press: enter, then down to the nearest down handler of the hit element. Every move: enter and
// exit as the hit changes, begin drag on the first move, then drag. Release: up to the up
// handlers found at the press, a click when the release hit's nearest click handler is the one
// the press found, end drag, exit. A cancel releases without a click. Releases (up, end drag)
// reach the captured handlers whatever their state; every other event only live ones.
class PointerDispatcher {
public:
    void Handle(const PointerEvent& event);
    // Releases, without a click, the handlers whose object went inactive or is being destroyed.
    void ReleaseLost();
    // Releases, without a click, every captured pointer not in `pressed`.
    void ReleaseUnpressed(std::span<const int> pressed);
    bool IsCaptured(int pointerId) const;
    // Forgets every capture without telling anyone.
    void Clear() { _captures.clear(); }

private:
    struct Capture {
        int pointerId = 0;
        Vector2 position{};
        Vector2 pressPosition{};
        std::vector<Ref<Component>> dragHandlers;
        std::vector<Ref<Component>> upHandlers;
        Ref<GameObject> clickObject;
        std::vector<Ref<GameObject>> hovered; // the hit object and its ancestors, deepest first
        bool dragging = false;
    };

    Capture* Find(int pointerId);
    void Press(int pointerId, Vector2 position);
    void Move(int pointerId, Vector2 position);
    void Finish(int pointerId, Vector2 position, bool allowClick);
    void UpdateHover(int pointerId, const PointerEventData& data);

    // unique_ptr so that a handler's re-entrant release never moves a capture being worked on.
    std::vector<std::unique_ptr<Capture>> _captures;
};

} // namespace engine
