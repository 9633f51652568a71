#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

class Component;

// A component's life, as one value that only Apply changes. ObjectSystem makes each move just
// before the hook it names runs, so a hook already sees the state it announces.
//
// | when                                | hooks                                         | moves               |
// | ----------------------------------- | --------------------------------------------- | ------------------- |
// | created active (scene load, copy,   | OnCreate, then OnEnable if enabled,           | Create, Enable      |
// |   AddComponent on an active object) |   component by component                      |                     |
// | created inactive                    | nothing until the first activation, then as   | (stays Attached)    |
// |                                     |   above                                       |                     |
// | a creation batch (a scene file, a   | every object and component is built and every | (Attached until the |
// |   copied hierarchy)                 |   reference resolved first; then the hooks    |   batch completes)  |
// |                                     |   run in hierarchy order: parents before      |                     |
// |                                     |   children, components in order               |                     |
// | first flush point while live        | OnFirstFrame, once; deactivated before a      | QueueFirstFrame at  |
// |                                     |   flush point: waits for the next activation  |   Enable; then      |
// |                                     |                                               |   UnqueueFirstFrame |
// |                                     |                                               |   and RunFirstFrame |
// | each fixed step, frame, end of      | OnStep, OnFrame, OnLateFrame, for live        | (Live, not marked)  |
// |   frame                             |   behaviours by (ExecutionOrder, creation)    |                     |
// | deactivated, disabled               | OnDisable                                     | Disable             |
// | destroyed                           | marked at once (no more hooks, handle still   | Mark; at the flush  |
// |                                     |   alive); at the next destroy flush, depth    |   Disable, then     |
// |                                     |   first with children before parents: every   |   Finish            |
// |                                     |   OnDisable of the object, then every         |                     |
// |                                     |   OnDestroy, then the handles die             |                     |
//
// A behaviour is in the hook pass lists exactly while it is Created or Live. The Transform is
// made Created by its object, without OnCreate. Marking an object marks the components it has
// then; one added later, or a child moved under it later, is held back by the object's mark
// (every hook pass and refresh checks both) and still finishes with it. A component marked
// before it was ever created is created when its object activates before the flush (OnCreate,
// and OnDestroy at the flush), but never enabled.
class ComponentLife {
public:
    enum class Stage : std::uint8_t {
        Attached,  // on an object, no hook run yet
        Created,   // OnCreate ran; not live (disabled, or its object inactive)
        Live,      // OnEnable ran: enabled, on an object active in the hierarchy
        Destroyed, // done with by the destroy flush; its handle dies next
    };
    enum class FirstFrame : std::uint8_t {
        Unqueued, // not waiting: never live yet, or the flush found it inactive
        Queued,   // in the first-frame queue; stays so when deactivated before the flush
        Done,     // OnFirstFrame ran; it never runs again
    };
    enum class Move : std::uint8_t {
        Create,            // Attached -> Created
        Enable,            // Created, not marked -> Live
        Disable,           // Live -> Created (also for a marked one, at its destroy flush)
        QueueFirstFrame,   // Live, not marked, Unqueued -> Queued
        UnqueueFirstFrame, // Queued -> Unqueued: the flush reached it
        RunFirstFrame,     // Live, not marked, Unqueued -> Done
        Mark,              // not marked, not Destroyed -> marked
        Finish,            // Attached or Created -> Destroyed
    };

    Stage stage() const { return _stage; }
    FirstFrame firstFrame() const { return _firstFrame; }
    bool marked() const { return _marked; }
    bool IsLive() const { return _stage == Stage::Live; }
    bool WasCreated() const { return _stage == Stage::Created || _stage == Stage::Live; }

    // The state after `move`, or nothing when the move is illegal from `from`.
    static std::optional<ComponentLife> After(ComponentLife from, Move move);
    // Makes the move, or refuses an illegal one: asserts in debug builds, logs naming `owner`
    // otherwise, and leaves the state as it was. True when the move was made.
    bool Apply(Move move, const Component& owner);

    friend bool operator==(const ComponentLife&, const ComponentLife&) = default;

    // A state by its parts, for tests and messages.
    static ComponentLife Of(Stage stage, FirstFrame firstFrame = FirstFrame::Unqueued, bool marked = false) {
        ComponentLife life;
        life._stage = stage;
        life._firstFrame = firstFrame;
        life._marked = marked;
        return life;
    }

private:
    Stage _stage = Stage::Attached;
    FirstFrame _firstFrame = FirstFrame::Unqueued;
    bool _marked = false;
};

std::string_view ToString(ComponentLife::Stage stage);
std::string_view ToString(ComponentLife::FirstFrame firstFrame);
std::string_view ToString(ComponentLife::Move move);

// A scene object's own life: while it is built its components are held back from every hook;
// once marked, nothing on it changes state until its destroy flush. A load that fails half way
// marks objects that were never built to the end.
enum class ObjectLife : std::uint8_t { Building, Built, Marked };

// True (and `life` changed) for Building -> Built, Building -> Marked and Built -> Marked; an
// illegal move is refused as ComponentLife::Apply refuses one.
bool MoveObjectLife(ObjectLife& life, ObjectLife to, std::string_view owner);

} // namespace engine
