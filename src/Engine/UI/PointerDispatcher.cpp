/*
 * Turns pointer events into handler hooks, holding a Capture for each pressed pointer until it is
 * finished. A press finds handlers on the hit element or its ancestors and stores them, so later
 * drag and up hooks reach the same components wherever the pointer goes. Hooks may re-enter the
 * dispatcher or destroy objects. Captures are therefore listed before the press hooks and unlisted
 * before the finishing ones, handlers are held as Refs, and anything a hook could invalidate is
 * copied or looked up again.
 */
#include "Engine/UI/PointerDispatcher.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/PointerHandlers.h"
#include "Engine/UI/UiTree.h"

namespace engine {
namespace {

bool Usable(const Component& component) { return component.IsLive() && !component.IsDestroying(); }

// The handler has lost its hold: its object left the active hierarchy or is being destroyed.
bool Lost(const Component& component) {
    // Looks at the object's active state, not at whether the component itself is live, so merely
    // disabling a handler does not make it lost.
    return component.IsDestroying() || !component.gameObject() || !component.gameObject()->activeInHierarchy();
}

template <class... Kinds>
bool IsAnyOf(Component& component) {
    return (... || (dynamic_cast<Kinds*>(&component) != nullptr));
}

// Live components of one object that implement any of the kinds.
template <class... Kinds>
std::vector<Ref<Component>> LiveHandlersOn(const GameObject* object) {
    std::vector<Ref<Component>> found;
    if (!object) return found;
    for (std::size_t i = 0; i < object->componentCount(); ++i) {
        Component* component = object->GetComponentAt(i);
        if (Usable(*component) && IsAnyOf<Kinds...>(*component)) found.emplace_back(component);
    }
    return found;
}

// The nearest ancestor-or-self with a live component of the kind.
template <class Kind>
GameObject* NearestHandlerObject(GameObject* from) {
    // Only one object is chosen: handlers of the same kind further up are not called as well.
    for (Transform* t = from ? from->transform() : nullptr; t; t = t->parent()) {
        GameObject* object = t->gameObject();
        for (std::size_t i = 0; i < object->componentCount(); ++i) {
            Component* component = object->GetComponentAt(i);
            if (Usable(*component) && dynamic_cast<Kind*>(component)) return object;
        }
    }
    return nullptr;
}

// Calls one hook on each handler that implements Kind. The cast is needed because a drag list
// mixes components that may implement only one of the three drag interfaces. An exception is
// logged with the component, object and hook, and the remaining handlers still run.
template <class Kind, class Call>
void Deliver(const std::vector<Ref<Component>>& handlers, bool liveOnly, const char* hook, Call&& call) {
    for (const auto& ref : handlers) {
        Component* component = ref.get();
        // With liveOnly false, a disabled or dying component is still called as long as it exists.
        // Up and end-drag hooks use this, so a handler that saw the start also sees the end.
        if (!component || (liveOnly && !Usable(*component))) continue;
        auto* handler = dynamic_cast<Kind*>(component);
        if (!handler) continue;
        try {
            call(*handler);
        } catch (const std::exception& error) {
            const GameObject* object = component->gameObject();
            Log::Exception(error, fmt::format("{} on '{}' in {}", component->TypeName(),
                                              object ? object->name() : std::string("?"), hook));
        }
    }
}

PointerEventData MakeData(int pointerId, Vector2 position, Vector2 pressPosition) {
    PointerEventData data;
    data.pointerId = pointerId;
    data.position = position;
    data.pressPosition = pressPosition;
    data.currentHit.screenPosition = position;
    // Each call runs a fresh hit test at the given position. When nothing is hit, the hit object
    // stays unset, and the handler searches and the hover chain come out empty.
    if (Graphic* hit = UiTree::Collect().TopmostHit(position)) data.currentHit.gameObject = hit->gameObject();
    return data;
}

// Ordered from the object itself up to the root, which is also the order in which hover hooks run.
std::vector<Ref<GameObject>> ChainOf(GameObject* object) {
    std::vector<Ref<GameObject>> chain;
    for (Transform* t = object ? object->transform() : nullptr; t; t = t->parent()) chain.emplace_back(t->gameObject());
    return chain;
}

bool Contains(const std::vector<Ref<GameObject>>& chain, const GameObject* object) {
    return std::any_of(chain.begin(), chain.end(),
                       [object](const Ref<GameObject>& ref) { return ref.get() == object; });
}

} // namespace

PointerDispatcher::Capture* PointerDispatcher::Find(int pointerId) {
    // Captures are owned through unique_ptr, so the returned pointer survives growth of the list
    // but not the removal of its capture.
    for (auto& capture : _captures)
        if (capture->pointerId == pointerId) return capture.get();
    return nullptr;
}

bool PointerDispatcher::IsCaptured(int pointerId) const {
    return std::any_of(_captures.begin(), _captures.end(),
                       [pointerId](const auto& capture) { return capture->pointerId == pointerId; });
}

void PointerDispatcher::Handle(const PointerEvent& event) {
    switch (event.kind) {
        case PointerKind::Press:
            Press(event.id, event.position);
            break;
        case PointerKind::Move:
            Move(event.id, event.position);
            break;
        case PointerKind::Release:
            // Only a real release may click; a cancel runs the same ending without one.
            Finish(event.id, event.position, true);
            break;
        case PointerKind::Cancel:
            Finish(event.id, event.position, false);
            break;
    }
}

void PointerDispatcher::Press(int pointerId, Vector2 position) {
    // A press of a pointer still held here means its release was lost: let go of it first.
    if (Capture* stale = Find(pointerId)) Finish(pointerId, stale->position, false);

    const PointerEventData data = MakeData(pointerId, position, position);
    GameObject* hit = data.currentHit.gameObject.get();
    auto capture = std::make_unique<Capture>();
    capture->pointerId = pointerId;
    capture->position = position;
    capture->pressPosition = position;
    // The object is chosen by IDragHandler alone; begin and end handlers are then taken from that
    // same object. One that only implements IBeginDragHandler is never picked.
    capture->dragHandlers =
        LiveHandlersOn<IBeginDragHandler, IDragHandler, IEndDragHandler>(NearestHandlerObject<IDragHandler>(hit));
    capture->upHandlers = LiveHandlersOn<IPointerUpHandler>(NearestHandlerObject<IPointerUpHandler>(hit));
    // Stores the object, not its handlers: Finish compares it with the object under the release
    // and collects the click handlers then.
    capture->clickObject = NearestHandlerObject<IPointerClickHandler>(hit);
    const auto downHandlers = LiveHandlersOn<IPointerDownHandler>(NearestHandlerObject<IPointerDownHandler>(hit));
    // Captured before any hook runs, so a handler that deactivates something is released properly.
    _captures.push_back(std::move(capture));

    // Enter hooks run before the down hook. If one of them disables a down handler, the live check
    // in Deliver skips it.
    UpdateHover(pointerId, data);
    Deliver<IPointerDownHandler>(downHandlers, true, "OnPointerDown",
                                 [&](IPointerDownHandler& handler) { handler.OnPointerDown(data); });
}

void PointerDispatcher::Move(int pointerId, Vector2 position) {
    Capture* capture = Find(pointerId);
    // Moves of a pointer that is not pressed are ignored, so hover hooks only run for a held
    // pointer.
    if (!capture) return;
    // Kept for endings that arrive without a position of their own, such as ReleaseLost and
    // ReleaseUnpressed.
    capture->position = position;
    const PointerEventData data = MakeData(pointerId, position, capture->pressPosition);
    UpdateHover(pointerId, data);

    // Hooks may release this pointer; look it up again after each.
    if (!(capture = Find(pointerId))) return;
    if (!capture->dragging) {
        // The first move starts the drag, whatever its distance. The flag is set before the hooks,
        // so a pointer finished from inside OnBeginDrag still gets its OnEndDrag.
        capture->dragging = true;
        // A copy, because a hook that finishes this pointer destroys the capture and its list
        // while Deliver is iterating.
        const auto handlers = capture->dragHandlers;
        Deliver<IBeginDragHandler>(handlers, true, "OnBeginDrag",
                                   [&](IBeginDragHandler& handler) { handler.OnBeginDrag(data); });
        if (!(capture = Find(pointerId))) return;
    }
    const auto handlers = capture->dragHandlers;
    Deliver<IDragHandler>(handlers, true, "OnDrag", [&](IDragHandler& handler) { handler.OnDrag(data); });
}

// Ends a capture in a fixed order: up, click, end drag, then exit for everything still hovered. An
// unknown pointer is ignored, so finishing twice is harmless.
void PointerDispatcher::Finish(int pointerId, Vector2 position, bool allowClick) {
    auto it = std::find_if(_captures.begin(), _captures.end(),
                           [pointerId](const auto& capture) { return capture->pointerId == pointerId; });
    if (it == _captures.end()) return;
    // Out of the list before any hook runs: the pointer is no longer held by anyone.
    std::unique_ptr<Capture> capture = std::move(*it);
    _captures.erase(it);

    const PointerEventData data = MakeData(pointerId, position, capture->pressPosition);
    Deliver<IPointerUpHandler>(capture->upHandlers, false, "OnPointerUp",
                               [&](IPointerUpHandler& handler) { handler.OnPointerUp(data); });
    GameObject* clickObject = capture->clickObject.get();
    // The release must resolve to the same click object as the press. Pressing a label inside a
    // button and releasing on the button's background still clicks, since both lead to the button.
    // The object is checked again here because an up hook may have deactivated it.
    if (allowClick && clickObject && clickObject->activeInHierarchy() && !clickObject->IsDestroying() &&
        NearestHandlerObject<IPointerClickHandler>(data.currentHit.gameObject.get()) == clickObject) {
        Deliver<IPointerClickHandler>(LiveHandlersOn<IPointerClickHandler>(clickObject), true, "OnClick",
                                      [&](IPointerClickHandler& handler) { handler.OnClick(data); });
    }
    // End-drag hooks are sent only if a move started the drag.
    if (capture->dragging) {
        Deliver<IEndDragHandler>(capture->dragHandlers, false, "OnEndDrag",
                                 [&](IEndDragHandler& handler) { handler.OnEndDrag(data); });
    }
    for (const auto& ref : capture->hovered) {
        Deliver<IPointerExitHandler>(LiveHandlersOn<IPointerExitHandler>(ref.get()), true, "OnPointerExit",
                                     [&](IPointerExitHandler& handler) { handler.OnPointerExit(data); });
    }
}

void PointerDispatcher::UpdateHover(int pointerId, const PointerEventData& data) {
    Capture* capture = Find(pointerId);
    if (!capture) return;
    // Compares the old and new ancestor chains. Going from label to icon within one button exits
    // the label and enters the icon; the button and everything above it are in both chains and get
    // no hook.
    std::vector<Ref<GameObject>> previous = std::move(capture->hovered);
    capture->hovered = ChainOf(data.currentHit.gameObject.get());
    // The new chain is stored before any hook runs and then walked as a copy, since a hook may
    // finish this pointer or update its hover again.
    const std::vector<Ref<GameObject>> current = capture->hovered;
    for (const auto& ref : previous) {
        if (!ref || Contains(current, ref.get())) continue;
        Deliver<IPointerExitHandler>(LiveHandlersOn<IPointerExitHandler>(ref.get()), true, "OnPointerExit",
                                     [&](IPointerExitHandler& handler) { handler.OnPointerExit(data); });
    }
    for (const auto& ref : current) {
        if (!ref || Contains(previous, ref.get())) continue;
        Deliver<IPointerEnterHandler>(LiveHandlersOn<IPointerEnterHandler>(ref.get()), true, "OnPointerEnter",
                                      [&](IPointerEnterHandler& handler) { handler.OnPointerEnter(data); });
    }
}

// Sends the closing hooks to handlers whose object went inactive or is being destroyed. The
// capture itself stays listed, so the pointer remains held and its surviving handlers carry on.
void PointerDispatcher::ReleaseLost() {
    std::vector<int> ids;
    // Ids are copied because hooks may add or remove captures during the loop; each one is looked
    // up again before use.
    for (const auto& capture : _captures) ids.push_back(capture->pointerId);
    for (int id : ids) {
        Capture* capture = Find(id);
        if (!capture) continue;
        std::vector<Ref<Component>> lostUp;
        std::vector<Ref<Component>> lostDrag;
        auto split = [](std::vector<Ref<Component>>& handlers, std::vector<Ref<Component>>& lost) {
            // Moves lost handlers out of the capture before they are called, so neither a nested
            // call nor the later Finish releases them twice. Refs that have gone null are dropped
            // with no hook.
            std::erase_if(handlers, [&lost](const Ref<Component>& ref) {
                Component* component = ref.get();
                if (!component) return true;
                if (!Lost(*component)) return false;
                lost.push_back(ref);
                return true;
            });
        };
        split(capture->upHandlers, lostUp);
        split(capture->dragHandlers, lostDrag);
        // A lost click object is forgotten for good: reactivating it before the release does not
        // bring the click back.
        if (GameObject* click = capture->clickObject.get();
            click && (!click->activeInHierarchy() || click->IsDestroying()))
            capture->clickObject = nullptr;
        // Without a started drag, lost drag handlers are just dropped, as they never got
        // OnBeginDrag.
        const bool endDrag = capture->dragging && !lostDrag.empty();
        if (lostUp.empty() && !endDrag) continue;

        // From here on only local copies are used, because the up hooks may destroy the capture.
        const PointerEventData data = MakeData(id, capture->position, capture->pressPosition);
        Deliver<IPointerUpHandler>(lostUp, false, "OnPointerUp",
                                   [&](IPointerUpHandler& handler) { handler.OnPointerUp(data); });
        if (endDrag) {
            Deliver<IEndDragHandler>(lostDrag, false, "OnEndDrag",
                                     [&](IEndDragHandler& handler) { handler.OnEndDrag(data); });
        }
    }
}

void PointerDispatcher::ReleaseUnpressed(std::span<const int> pressed) {
    // Gathered first because Finish erases from the list being walked. With pointers 1 and 2
    // captured and only 2 pressed, pointer 1 is finished at its last position without a click.
    std::vector<std::pair<int, Vector2>> gone;
    for (const auto& capture : _captures)
        if (std::find(pressed.begin(), pressed.end(), capture->pointerId) == pressed.end())
            gone.emplace_back(capture->pointerId, capture->position);
    for (const auto& [id, position] : gone) Finish(id, position, false);
}

} // namespace engine
