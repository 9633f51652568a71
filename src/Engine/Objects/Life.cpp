/*
 * Decides which life moves are legal for components and scene objects, and makes the legal ones.
 * After works out the next component state on a copy, and Apply stores that result or logs the
 * refusal with the names the ToString functions give. MoveObjectLife does the same for an object's
 * three-step life in one call. In both, a refused move leaves the state untouched.
 */
#include "Engine/Objects/Life.h"

#include <cassert>

#include "Engine/Core/Log.h"
#include "Engine/Objects/GameObject.h"

namespace engine {

std::optional<ComponentLife> ComponentLife::After(ComponentLife from, Move move) {
    using enum Stage;
    ComponentLife to = from;
    switch (move) {
        case Move::Create:
            if (from._stage != Attached) return std::nullopt;
            to._stage = Created;
            return to;
        case Move::Enable:
            // Enable needs Created, so an Attached component has to make the Create move first.
            // The mark blocks it too: a component marked while disabled cannot go live again
            // before its flush.
            if (from._stage != Created || from._marked) return std::nullopt;
            to._stage = Live;
            return to;
        case Move::Disable:
            // The mark isn't tested here, because the destroy flush has to take a marked Live
            // component down to Created before Finish will accept it.
            if (from._stage != Live) return std::nullopt;
            to._stage = Created;
            return to;
        case Move::QueueFirstFrame:
            if (from._stage != Live || from._marked || from._firstFrame != FirstFrame::Unqueued) return std::nullopt;
            to._firstFrame = FirstFrame::Queued;
            return to;
        case Move::UnqueueFirstFrame:
            if (from._stage == Destroyed || from._firstFrame != FirstFrame::Queued) return std::nullopt;
            to._firstFrame = FirstFrame::Unqueued;
            return to;
        case Move::RunFirstFrame:
            // The queue state must be left first: a Live, Queued component goes through
            // UnqueueFirstFrame to Unqueued, then through RunFirstFrame to Done. No move leads out
            // of Done, so OnFirstFrame can't be queued again.
            if (from._stage != Live || from._marked || from._firstFrame != FirstFrame::Unqueued) return std::nullopt;
            to._firstFrame = FirstFrame::Done;
            return to;
        case Move::Mark:
            if (from._stage == Destroyed || from._marked) return std::nullopt;
            to._marked = true;
            return to;
        case Move::Finish:
            if (from._stage == Live || from._stage == Destroyed) return std::nullopt;
            to._stage = Destroyed;
            return to;
    }
    return std::nullopt;
}

bool ComponentLife::Apply(Move move, const Component& owner) {
    if (std::optional<ComponentLife> next = After(*this, move)) {
        *this = *next;
        return true;
    }
    const GameObject* object = owner.gameObject();
    // Logged before the assert, so the message is written even when a debug build stops there.
    // With NDEBUG the assert is gone and the caller gets false.
    Log::Error("{} on '{}': illegal life move {} from {}{}, first frame {}", owner.TypeName(),
               object ? std::string_view(object->name()) : std::string_view("?"), ToString(move), ToString(_stage),
               _marked ? " (marked)" : "", ToString(_firstFrame));
    assert(!"illegal component life move");
    return false;
}

std::string_view ToString(ComponentLife::Stage stage) {
    switch (stage) {
        case ComponentLife::Stage::Attached:
            return "Attached";
        case ComponentLife::Stage::Created:
            return "Created";
        case ComponentLife::Stage::Live:
            return "Live";
        case ComponentLife::Stage::Destroyed:
            return "Destroyed";
    }
    return "?";
}

std::string_view ToString(ComponentLife::FirstFrame firstFrame) {
    switch (firstFrame) {
        case ComponentLife::FirstFrame::Unqueued:
            return "Unqueued";
        case ComponentLife::FirstFrame::Queued:
            return "Queued";
        case ComponentLife::FirstFrame::Done:
            return "Done";
    }
    return "?";
}

std::string_view ToString(ComponentLife::Move move) {
    switch (move) {
        case ComponentLife::Move::Create:
            return "Create";
        case ComponentLife::Move::Enable:
            return "Enable";
        case ComponentLife::Move::Disable:
            return "Disable";
        case ComponentLife::Move::QueueFirstFrame:
            return "QueueFirstFrame";
        case ComponentLife::Move::UnqueueFirstFrame:
            return "UnqueueFirstFrame";
        case ComponentLife::Move::RunFirstFrame:
            return "RunFirstFrame";
        case ComponentLife::Move::Mark:
            return "Mark";
        case ComponentLife::Move::Finish:
            return "Finish";
    }
    return "?";
}

bool MoveObjectLife(ObjectLife& life, ObjectLife to, std::string_view owner) {
    // No move leaves Marked, and Built to Built is refused, which is why CompleteCreation tests
    // for Building first.
    const bool legal = (life == ObjectLife::Building && to != ObjectLife::Building) ||
                       (life == ObjectLife::Built && to == ObjectLife::Marked);
    if (legal) {
        life = to;
        return true;
    }
    // Indexed by the enum's value, so the names must stand in the order of ObjectLife: Building 0,
    // Built 1, Marked 2.
    constexpr std::string_view names[] = {"Building", "Built", "Marked"};
    Log::Error("'{}': illegal object life move from {} to {}", owner, names[static_cast<int>(life)],
               names[static_cast<int>(to)]);
    assert(!"illegal object life move");
    return false;
}

} // namespace engine
