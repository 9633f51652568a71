/*
 * Tracks the bodies, colliders and joints in the world through raw pointers that it does not own.
 * Each state remembers its own slot, so removal swaps the last entry into the gap instead of
 * searching; list order therefore carries no meaning. Move requests sit in a separate list guarded
 * by a flag on the body. Clear cuts the remaining components loose from Box2D, and Validate checks
 * that lists, indices and back pointers agree.
 */
#include "Engine/Physics/Internal/BodyRegistry.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Physics/HingeJoint2D.h"

namespace engine::physics_detail {

// Has no guard against a second call, unlike AddCollider and AddJoint, so a body must be added
// once per stay in the list.
void BodyRegistry::AddBody(BodyState& state) {
    state.worldIndex = bodies.size();
    bodies.push_back(&state);
}

void BodyRegistry::RemoveBody(BodyState& state) {
    // A body destroyed in the step it was moved must not be touched by the next sync.
    std::erase(movedBodies, &state);
    if (state.inMoveList) {
        std::erase(moveRequests, &state);
        state.inMoveList = false;
    }
    std::size_t index = state.worldIndex;
    // Bodies carry no inWorld flag; comparing the slot with the state is what makes a repeated
    // removal, or one after Clear, harmless.
    if (index >= bodies.size() || bodies[index] != &state) return;
    // Removing A from [A, B, C] moves C to slot 0 and sets its index to 0, leaving [C, B]. When
    // the last entry is removed it is assigned to itself and then popped.
    bodies[index] = bodies.back();
    bodies[index]->worldIndex = index;
    bodies.pop_back();
}

void BodyRegistry::AddCollider(ColliderState& state) {
    if (state.inWorld) return;
    state.inWorld = true;
    state.worldIndex = colliders.size();
    colliders.push_back(&state);
}

void BodyRegistry::RemoveCollider(ColliderState& state) {
    // Lets a collider be removed again, or after Clear has reset the flag, without effect.
    if (!state.inWorld) return;
    state.inWorld = false;
    std::size_t index = state.worldIndex;
    if (index >= colliders.size() || colliders[index] != &state) return;
    colliders[index] = colliders.back();
    colliders[index]->worldIndex = index;
    colliders.pop_back();
}

void BodyRegistry::AddJoint(HingeJoint2D& joint, JointState& state) {
    if (state.inWorld) return;
    state.inWorld = true;
    state.worldIndex = joints.size();
    joints.emplace_back(&joint, &state);
}

void BodyRegistry::RemoveJoint(JointState& state) {
    if (!state.inWorld) return;
    state.inWorld = false;
    std::size_t index = state.worldIndex;
    // The state identifies the entry, as the component pointer is only carried along with it.
    if (index >= joints.size() || joints[index].second != &state) return;
    joints[index] = joints.back();
    joints[index].second->worldIndex = index;
    joints.pop_back();
}

// Lists the body once however many requests arrive; the targets live in the body state and are not
// touched here.
void BodyRegistry::RequestMove(BodyState& state) {
    if (state.inMoveList) return;
    state.inMoveList = true;
    moveRequests.push_back(&state);
}

// Drops both targets even when the body is not listed, and clears the flag so that a later
// RequestMove can list it again.
void BodyRegistry::CancelMove(BodyState& state) {
    state.hasMoveTarget = false;
    state.hasRotationTarget = false;
    if (!state.inMoveList) return;
    state.inMoveList = false;
    std::erase(moveRequests, &state);
}

// The states are reset before the lists are emptied, because the lists are the way to reach them.
// A component that outlives the world then finds null pointers: a hinge destroyed afterwards, for
// example, skips DestroyJoint.
void BodyRegistry::Clear() {
    for (BodyState* body : bodies) {
        body->body = nullptr;
        body->colliders.clear();
        body->contactPoints.clear();
        body->inMoveList = false;
    }
    for (ColliderState* collider : colliders) {
        collider->fixtures.clear();
        collider->inWorld = false;
        collider->body = nullptr;
        collider->host = nullptr;
        collider->ownHandlers.Clear();
        collider->bodyHandlers.Clear();
        collider->handlersChecked = false;
    }
    for (auto& [joint, state] : joints) {
        state->joint = nullptr;
        state->inWorld = false;
        state->pending = false;
    }
    bodies.clear();
    colliders.clear();
    joints.clear();
    moveRequests.clear();
    movedBodies.clear();
    reattachList.clear();
}

// Stops at the first mismatch and describes it; an empty string means that all checks passed.
std::string BodyRegistry::Validate() const {
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        const BodyState& body = *bodies[i];
        if (body.worldIndex != i) return fmt::format("body {} has index {}", i, body.worldIndex);
        if (body.body && BodyOf(body.body) != &body) return fmt::format("body {} is not its Box2D body's owner", i);
        // Attachment is checked from both ends: here each listed collider must name this body, and
        // further down each collider with a body must be in that body's list.
        for (const Collider2D* collider : body.colliders)
            if (!collider->_state || collider->_state->body != body.owner)
                return fmt::format("body {} lists a collider attached elsewhere", i);
    }
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        const ColliderState& collider = *colliders[i];
        if (collider.worldIndex != i || !collider.inWorld)
            return fmt::format("collider {} has index {} (in world: {})", i, collider.worldIndex, collider.inWorld);
        for (const b2Fixture* fixture : collider.fixtures) {
            if (StateOf(fixture) != &collider) return fmt::format("collider {} holds another collider's fixture", i);
            if (fixture->GetBody() != collider.host) return fmt::format("collider {} has a fixture off its host", i);
        }
        // Null for a collider on the shared static body, which has no list to search.
        if (collider.body) {
            const BodyState* body = collider.body->_state.get();
            if (!body ||
                std::find(body->colliders.begin(), body->colliders.end(), collider.owner) == body->colliders.end())
                return fmt::format("collider {} is missing from its body's list", i);
        }
    }
    for (std::size_t i = 0; i < joints.size(); ++i)
        if (joints[i].second->worldIndex != i || !joints[i].second->inWorld)
            return fmt::format("joint {} has index {}", i, joints[i].second->worldIndex);
    for (std::size_t i = 0; i < moveRequests.size(); ++i) {
        if (!moveRequests[i]->inMoveList) return fmt::format("move request {} is not marked listed", i);
        // Searches only behind entry i, which is enough to meet each pair once: of three entries,
        // 0 is compared with 1 and 2, then 1 with 2.
        if (std::find(moveRequests.begin() + static_cast<std::ptrdiff_t>(i) + 1, moveRequests.end(), moveRequests[i]) !=
            moveRequests.end())
            return fmt::format("move request {} is listed twice", i);
    }
    for (const BodyState* body : movedBodies)
        if (!body->useStepVelocity) return "a moved body lost its step velocity";
    return {};
}

} // namespace engine::physics_detail
