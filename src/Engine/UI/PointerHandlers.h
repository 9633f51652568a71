#pragma once

#include "Engine/UI/PointerEventData.h"

namespace engine {

// Element event hooks. A component implements the ones it wants; each event goes to the live
// components of the nearest ancestor-or-self of the hit element that implements that kind.

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};

// Sent to the handlers found at the press, wherever the pointer is when it lifts (or is
// cancelled, or they are deactivated while holding it).
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};

// A release over the same handler object the press found.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnClick(const PointerEventData& data) = 0;
};

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& data) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& data) = 0;
};

// The drag handler object is the nearest one implementing IDragHandler; it also receives the
// begin and end hooks it implements. The threshold is 0: the first move begins the drag.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& data) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& data) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& data) = 0;
};

} // namespace engine
