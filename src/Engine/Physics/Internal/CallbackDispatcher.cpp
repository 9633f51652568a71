#include "Engine/Physics/Internal/CallbackDispatcher.h"

#include <exception>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Physics/Internal/WorldImpl.h"

namespace engine::physics_detail {
namespace {

constexpr std::uint32_t NoPoint = 0xffffffffu;

enum Phase { Exit = 0, Enter = 1, Stay = 2 };

void AppendHandlersOf(const GameObject& object, HandlerList& out) {
    for (std::size_t i = 0, n = object.componentCount(); i < n; ++i) {
        Component* component = object.GetComponentAt(i);
        if (auto* handler = dynamic_cast<ICollisionHandler2D*>(component))
            out.emplace_back(Ref<Component>(component), handler);
    }
}

const char* HookName(bool trigger, int phase) {
    static const char* const names[2][3] = {
        {"OnCollisionExit2D", "OnCollisionEnter2D", "OnCollisionStay2D"},
        {"OnTriggerExit2D", "OnTriggerEnter2D", "OnTriggerStay2D"},
    };
    return names[trigger ? 1 : 0][phase];
}

// Fetching ahead what the stay callbacks of a pair read, one stage per link of the chain: the
// record, then the states and objects it names, then the receiver lists and the bodies, then the
// first receivers. A prefetch never faults, so a stale address costs only a wasted fetch; nothing
// is read through a handle that does not resolve. In line by force: a function doing nothing but
// prefetches counts as pure to the optimiser, which then drops the calls.
#define PREFETCH_STAGE [[gnu::always_inline]] inline
// The first 128 bytes of an object, wherever its lines begin.
PREFETCH_STAGE void Prefetch(const void* address) {
    if (!address) return;
    const char* start = static_cast<const char*>(address);
    __builtin_prefetch(start);
    __builtin_prefetch(start + 64);
    __builtin_prefetch(start + 127);
}

PREFETCH_STAGE void PrefetchRecord(const PairRecord& pair) { Prefetch(&pair); }

PREFETCH_STAGE void PrefetchStates(const PairRecord& pair) {
    for (int side = 0; side < 2; ++side) {
        if (const ColliderState* state = pair.colliderState[side]) {
            __builtin_prefetch(&state->ownHandlers);
            __builtin_prefetch(&state->ownHandlers.handlers);
        }
        Prefetch(pair.colliderObject[side].get());
        Prefetch(pair.bodyState[side]);
    }
}

PREFETCH_STAGE void PrefetchLists(const PairRecord& pair) {
    for (int side = 0; side < 2; ++side) {
        if (const ColliderState* state = pair.LiveColliderState(side))
            __builtin_prefetch(state->ownHandlers.handlers.data());
        if (const BodyState* body = pair.LiveBodyState(side)) Prefetch(body->body);
    }
}

PREFETCH_STAGE void PrefetchReceivers(const PairRecord& pair) {
    for (int side = 0; side < 2; ++side) {
        const ColliderState* state = pair.LiveColliderState(side);
        if (!state || state->ownHandlers.handlers.empty()) continue;
        __builtin_prefetch(state->ownHandlers.handlers.front().first.get());
    }
}
#undef PREFETCH_STAGE

} // namespace

void HandlerCache::Reread(const GameObject* target) {
    checkedAt = GameObject::LastComponentsChange();
    if (object == target && target && version == target->componentsVersion()) return;
    handlers.clear();
    object = target;
    version = target ? target->componentsVersion() : ~0ull;
    if (target) AppendHandlersOf(*target, handlers);
}

bool CallbackDispatcher::HasHandlers(ColliderState& state) {
    const GameObject* own = state.owner->gameObject();
    const GameObject* bodyObject = state.body ? state.body->gameObject() : nullptr;
    if (bodyObject == own) bodyObject = nullptr;
    std::uint64_t ownVersion = own->componentsVersion();
    std::uint64_t bodyVersion = bodyObject ? bodyObject->componentsVersion() : 0;
    if (state.handlersChecked && state.handlersOwnVersion == ownVersion && state.handlersBodyObject == bodyObject &&
        state.handlersBodyVersion == bodyVersion)
        return state.mayHaveHandlers;
    state.handlersChecked = true;
    state.handlersOwnVersion = ownVersion;
    state.handlersBodyObject = bodyObject;
    state.handlersBodyVersion = bodyVersion;
    state.ownHandlers.Refresh(own);
    bool bodyHas = false;
    if (bodyObject) {
        state.bodyHandlers.Refresh(bodyObject);
        bodyHas = !state.bodyHandlers.handlers.empty();
    }
    state.mayHaveHandlers = !state.ownHandlers.handlers.empty() || bodyHas;
    return state.mayHaveHandlers;
}

bool CallbackDispatcher::PairHasHandlers(const PairRecord& pair) {
    // Both sides are checked, so every collider of a touching pair has its receivers on record.
    bool any = false;
    for (int side = 0; side < 2; ++side)
        if (ColliderState* state = pair.LiveColliderState(side); state && HasHandlers(*state)) any = true;
    return any;
}

void CallbackDispatcher::SelectPairs(const BodyRegistry& registry, PairTracker& tracker) {
    // When components changed somewhere, only the colliders whose own objects changed are read
    // again, and the list is made anew only when one of them gained its first or lost its last
    // receiver. A collider never checked is in no pair touching before this update.
    bool rebuild = false;
    if (componentsSeen != GameObject::LastComponentsChange()) {
        componentsSeen = GameObject::LastComponentsChange();
        for (ColliderState* state : registry.colliders) {
            bool checked = state->handlersChecked;
            bool before = state->mayHaveHandlers;
            if (HasHandlers(*state) != before && checked) rebuild = true;
        }
    }
    auto add = [this](const PairRecord& pair, std::uint32_t index) {
        if (PairHasHandlers(pair)) handlerPairs[pair.trigger ? 1 : 0].push_back(index);
    };
    if (rebuild) {
        for (std::vector<std::uint32_t>& list : handlerPairs) list.clear();
        for (std::uint32_t index : tracker.touching) add(tracker.pairs[index], index);
        return;
    }
    if (!tracker.exits.empty())
        for (std::vector<std::uint32_t>& list : handlerPairs)
            std::erase_if(list, [&tracker](std::uint32_t index) { return tracker.IsLeaving(index); });
    for (std::uint32_t index : tracker.entered) add(tracker.pairs[index], index);
}

void CallbackDispatcher::ColliderGoing(ColliderState& state) {
    for (int k = 0; k < 2; ++k) {
        HandlerList& list = k == 0 ? state.ownHandlers.handlers : state.bodyHandlers.handlers;
        for (const HandlerList*& walking : _walking) {
            if (walking != &list) continue;
            _rescued[k].swap(list);
            walking = &_rescued[k];
        }
    }
}

ContactPoint2D CallbackDispatcher::ToContactPoint(const PairTracker& tracker, const SnapshotPoint& point,
                                                  int side) const {
    const PairRecord& pair = tracker.pairs[point.pair];
    int other = 1 - side;
    ContactPoint2D out;
    out.point = point.point;
    // Stored from side 0 toward side 1; the reader wants it pointing at itself.
    out.normal = side == 0 ? -point.normal : point.normal;
    out.relativeVelocity = side == 0 ? point.relativeVelocity : -point.relativeVelocity;
    out.normalImpulse = point.normalImpulse;
    out.tangentImpulse = point.tangentImpulse;
    out.separation = point.separation;
    out.enabled = point.enabled;
    out.collider = pair.collider[other];
    out.rigidbody = pair.body[other];
    out.otherCollider = pair.collider[side];
    out.otherRigidbody = pair.body[side];
    return out;
}

void CallbackDispatcher::CollectPairPoints(WorldImpl& world, std::uint32_t index) {
    if (_pointsPair == index && _pointsStamp == world.pairs.stamp) return;
    _pointsPair = index;
    _pointsStamp = world.pairs.stamp;
    _pairPoints.clear();
    _pairContacts.clear();
    _pointsFound = false;
    _pointsEnabled = false;
    const PairRecord& pair = world.pairs.pairs[index];
    const ColliderState* a = pair.LiveColliderState(0);
    const ColliderState* b = pair.LiveColliderState(1);
    if (!a || !b) return;
    bool anyMoved = !world.registry.movedBodies.empty();
    if (b2Contact* contact = pair.soleContact; contact && pair.touching == 1) {
        _pointsFound = true;
        _pointsEnabled = ContactSnapshot::AppendPoints(*contact, index, anyMoved, _pairPoints);
        return;
    }
    // The contacts of a dynamic body are few; those of the shared static body are the world's.
    auto rank = [](const b2Body* body) {
        return !body ? 0 : body->GetType() == b2_dynamicBody ? 3 : body->GetType() == b2_kinematicBody ? 2 : 1;
    };
    b2Body* host = rank(b->host) > rank(a->host) ? b->host : a->host;
    if (!host) return;
    for (b2ContactEdge* edge = host->GetContactList(); edge; edge = edge->next) {
        b2Contact* contact = edge->contact;
        if (!contact->IsTouching()) continue;
        const b2Fixture* fixtureA = contact->GetFixtureA();
        const b2Fixture* fixtureB = contact->GetFixtureB();
        if (fixtureA->IsSensor() || fixtureB->IsSensor()) continue;
        const ColliderState* stateA = StateOf(fixtureA);
        const ColliderState* stateB = StateOf(fixtureB);
        if ((stateA == a && stateB == b) || (stateA == b && stateB == a)) _pairContacts.push_back(contact);
    }
    // A body lists its contacts newest first, like the world: backwards is creation order.
    for (auto it = _pairContacts.rbegin(); it != _pairContacts.rend(); ++it) {
        _pointsFound = true;
        _pointsEnabled = ContactSnapshot::AppendPoints(**it, index, anyMoved, _pairPoints) || _pointsEnabled;
    }
}

void CallbackDispatcher::BuildCollision(WorldImpl& world, std::uint32_t index, int side, int phase) {
    const PairRecord& pair = world.pairs.pairs[index];
    int other = 1 - side;
    collision.collider = pair.collider[other];
    collision.rigidbody = pair.body[other];
    const BodyState* partnerBody = pair.LiveBodyState(other);
    collision.gameObject = partnerBody ? pair.bodyObject[other] : pair.colliderObject[other];
    collision.otherCollider = pair.collider[side];
    collision.otherRigidbody = pair.body[side];
    auto velocity = [](const BodyState* state) {
        if (!state || !state->body || state->body->GetType() == b2_staticBody) return Vector2();
        return FromB2(state->LinearVelocity());
    };
    collision.relativeVelocity = velocity(partnerBody) - velocity(pair.LiveBodyState(side));
    collision.contactCount = 0;
    // An exit's record is no longer the key index's, so it never has points.
    if (phase == Exit) {
        collision.enabled = false;
        return;
    }
    if (world.snapshot.IsCurrent(world.pairs)) {
        // Made already (read, or kept ahead of a change): the pair's points are in it.
        bool has = pair.pointsStamp == world.snapshot.stamp;
        collision.enabled = has && pair.enabled;
        if (!has) return;
        const std::vector<SnapshotPoint>& points = world.snapshot.points;
        for (std::uint32_t i = pair.firstPoint; i != NoPoint && collision.contactCount < Collision2D::MaxContacts;
             i = points[i].nextInPair)
            collision.contactBuffer[static_cast<std::size_t>(collision.contactCount++)] =
                ToContactPoint(world.pairs, points[i], side);
        return;
    }
    CollectPairPoints(world, index);
    collision.enabled = _pointsFound && _pointsEnabled;
    for (const SnapshotPoint& point : _pairPoints) {
        if (collision.contactCount >= Collision2D::MaxContacts) break;
        collision.contactBuffer[static_cast<std::size_t>(collision.contactCount++)] =
            ToContactPoint(world.pairs, point, side);
    }
}

void CallbackDispatcher::DispatchSide(WorldImpl& world, std::uint32_t index, int side, int phase) {
    const PairRecord& pair = world.pairs.pairs[index];
    // The components themselves are not read: the record names their states and objects, which
    // stay theirs for life (the fallbacks only run if an object's handle died before theirs).
    ColliderState* own = pair.LiveColliderState(side);
    // A body on the collider's own object adds no receivers, so it is not looked at.
    GameObject* bodyObject = nullptr;
    if (pair.bodyElsewhere[side]) {
        if (BodyState* body = pair.LiveBodyState(side)) {
            bodyObject = pair.bodyObject[side].get();
            if (!bodyObject) bodyObject = body->owner->gameObject();
        }
    }
    _walking[0] = _walking[1] = nullptr;
    if (own) {
        ColliderState& state = *own;
        GameObject* ownObject = pair.colliderObject[side].get();
        state.ownHandlers.Refresh(ownObject ? ownObject : state.owner->gameObject());
        _walking[0] = &state.ownHandlers.handlers;
        if (bodyObject) {
            state.bodyHandlers.Refresh(bodyObject);
            _walking[1] = &state.bodyHandlers.handlers;
        }
    } else if (GameObject* object = pair.colliderObject[side].get()) {
        // The collider itself is gone; its object still hears about it.
        _goneHandlers.clear();
        AppendHandlersOf(*object, _goneHandlers);
        if (bodyObject && bodyObject != object) AppendHandlersOf(*bodyObject, _goneHandlers);
        _walking[0] = &_goneHandlers;
    }

    // The lists are walked in place by index: a callback can neither refresh them nor (but by
    // destroying the collider, see ColliderGoing) free them.
    bool built = false;
    for (int k = 0; k < 2; ++k) {
        for (std::size_t i = 0; _walking[k] && i < _walking[k]->size(); ++i) {
            auto [ref, handler] = (*_walking[k])[i];
            Component* component = ref.get();
            if (!component || !component->IsLive() || component->IsDestroying() || !component->gameObject() ||
                component->gameObject()->IsDestroying())
                continue;
            const PairRecord& current = world.pairs.pairs[index];
            try {
                if (!current.trigger) {
                    if (!built) {
                        BuildCollision(world, index, side, phase);
                        built = true;
                    }
                    if (phase == Exit) handler->OnCollisionExit2D(collision);
                    else if (phase == Enter) handler->OnCollisionEnter2D(collision);
                    else handler->OnCollisionStay2D(collision);
                } else {
                    Collider2D* other = current.collider[1 - side].get();
                    if (phase == Exit) {
                        handler->OnTriggerExit2D(other);
                    } else if (other) {
                        if (phase == Enter) handler->OnTriggerEnter2D(*other);
                        else handler->OnTriggerStay2D(*other);
                    }
                }
            } catch (const std::exception& error) {
                Log::Exception(error, fmt::format("{} on '{}' in {}", component->TypeName(),
                                                  component->gameObject()->name(), HookName(current.trigger, phase)));
            }
        }
    }
    _walking[0] = _walking[1] = nullptr;
    _rescued[0].clear();
    _rescued[1].clear();
}

void CallbackDispatcher::Dispatch(WorldImpl& world) {
    dispatching = true;
    const PairTracker& tracker = world.pairs;
    for (bool trigger : {false, true}) {
        // Exits go to every pair: its colliders may be gone, but their objects can still hear of it.
        for (std::uint32_t index : tracker.exits) {
            if (tracker.pairs[index].trigger != trigger) continue;
            DispatchSide(world, index, 0, Exit);
            DispatchSide(world, index, 1, Exit);
        }
        for (std::uint32_t index : tracker.entered) {
            if (tracker.pairs[index].trigger != trigger) continue;
            DispatchSide(world, index, 0, Enter);
            DispatchSide(world, index, 1, Enter);
        }
        const std::vector<std::uint32_t>& stays = handlerPairs[trigger ? 1 : 0];
        for (std::size_t i = 0; i < stays.size(); ++i) {
            // The records and what they lead to are spread over memory: fetched a few pairs ahead.
            if (i + 8 < stays.size()) PrefetchRecord(tracker.pairs[stays[i + 8]]);
            if (i + 6 < stays.size()) PrefetchStates(tracker.pairs[stays[i + 6]]);
            if (i + 3 < stays.size()) PrefetchLists(tracker.pairs[stays[i + 3]]);
            if (i + 1 < stays.size()) PrefetchReceivers(tracker.pairs[stays[i + 1]]);
            std::uint32_t index = stays[i];
            if (tracker.pairs[index].enteredStamp == tracker.stamp) continue;
            DispatchSide(world, index, 0, Stay);
            DispatchSide(world, index, 1, Stay);
        }
    }
    dispatching = false;
    _goneHandlers.clear();
}

void CallbackDispatcher::Clear() {
    for (std::vector<std::uint32_t>& list : handlerPairs) list.clear();
    componentsSeen = ~0ull;
    collision = Collision2D{};
    _pairContacts.clear();
    _pairPoints.clear();
    _pointsPair = NoPoint;
    _goneHandlers.clear();
}

std::string CallbackDispatcher::Validate(const PairTracker& tracker) const {
    for (int kind = 0; kind < 2; ++kind) {
        std::uint64_t lastSequence = 0;
        for (std::uint32_t index : handlerPairs[kind]) {
            if (index >= tracker.pairs.size()) return fmt::format("handler pair {} is out of range", index);
            const PairRecord& pair = tracker.pairs[index];
            if (!pair.atSnapshot || pair.key == 0) return fmt::format("handler pair {} is not touching", index);
            if (pair.trigger != (kind == 1)) return fmt::format("handler pair {} is in the other kind's list", index);
            if (pair.sequence <= lastSequence) return fmt::format("handler pair {} is out of creation order", index);
            lastSequence = pair.sequence;
        }
    }
    // A callback reads the states through the record instead of the components.
    for (std::uint32_t index : tracker.touching) {
        const PairRecord& pair = tracker.pairs[index];
        for (int side = 0; side < 2; ++side) {
            const Collider2D* collider = pair.collider[side].get();
            if (collider && pair.colliderState[side] != collider->_state.get())
                return fmt::format("touching pair {} names another state than its collider's on side {}", index, side);
            const Rigidbody2D* body = pair.body[side].get();
            if (body && pair.bodyState[side] != body->_state.get())
                return fmt::format("touching pair {} names another state than its body's on side {}", index, side);
        }
    }
    if (dispatching) return "still marked dispatching after the update";
    return {};
}

} // namespace engine::physics_detail
