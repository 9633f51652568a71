#include "Engine/Physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "Engine/Core/Log.h"
#include "Engine/Loop/MainLoop.h"
#include "Engine/Loop/Time.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Objects/ObjectSystem.h"
#include "Engine/Physics/HingeJoint2D.h"
#include "Engine/Physics/Internal/WorldImpl.h"
#include "Engine/Physics/Physics2D.h"
#include "Engine/Physics/PlatformEffector2D.h"

namespace engine {
namespace {

// Where the current engine keeps its world, made on first use.
struct WorldSlot : CurrentState<WorldSlot> {
    static constexpr const char* AreaName = "the physics world";
    // reset() empties the slot before the world goes, so nothing reaches a world being torn down.
    ~WorldSlot() override { world.reset(); }
    std::unique_ptr<PhysicsWorld> world;
};

constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 3;
constexpr std::uint32_t NoPoint = 0xffffffffu;

enum Phase { Exit = 0, Enter = 1, Stay = 2 };

} // namespace

// ---------------------------------------------------------------------------------------------
// PhysicsWorld

PhysicsWorld::PhysicsWorld() : _impl(std::make_unique<physics_detail::WorldImpl>()) {
    auto& loop = MainLoop::Get();
    _syncHook = loop.AddHook(LoopStage::BeforeSimulation, 0, [this] { SyncTransforms(); });
    _simulationHook = loop.AddHook(LoopStage::Simulation, 0, [this] { Simulate(); });
    _contactsHook = loop.AddHook(LoopStage::Contacts, 0, [this] { ProcessContacts(); });
}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Get() {
    WorldSlot& slot = WorldSlot::Get();
    if (!slot.world) slot.world.reset(new PhysicsWorld());
    return *slot.world;
}

bool PhysicsWorld::Exists() {
    const WorldSlot* slot = WorldSlot::Find();
    return slot && slot->world;
}

std::unique_ptr<AreaState> PhysicsWorld::NewState() { return std::make_unique<WorldSlot>(); }

void PhysicsWorld::SyncTransforms() { _impl->SyncTransforms(); }
void PhysicsWorld::Simulate() { _impl->Simulate(); }
void PhysicsWorld::ProcessContacts() { _impl->ProcessContacts(); }

void PhysicsWorld::Step() {
    SyncTransforms();
    Simulate();
    ProcessContacts();
}

std::int64_t PhysicsWorld::StepCount() const { return _impl->stepCount; }

namespace physics_detail {

WorldImpl& World() { return PhysicsWorld::Get().impl(); }

bool Finite(Vector2 value) { return std::isfinite(value.x) && std::isfinite(value.y); }
bool Finite(float value) { return std::isfinite(value); }

float TransformAngleZ(const Transform& transform) { return transform.eulerAngles().z * Mathf::Deg2Rad; }

// ---------------------------------------------------------------------------------------------
// Lifetime

WorldImpl::WorldImpl() { CreateWorld(); }

WorldImpl::~WorldImpl() { DestroyWorld(); }

void WorldImpl::CreateWorld() {
    world = std::make_unique<b2World>(ToB2(Physics2D::gravity()));
    world->SetContactFilter(this);
    world->SetDestructionListener(this);
    world->SetContactListener(this);
    b2BodyDef def;
    def.type = b2_staticBody;
    ground = world->CreateBody(&def);
}

void WorldImpl::DestroyWorld() {
    // Components that are still around forget their Box2D objects; the world frees them all.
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
        collider->ownHandlers.Reset();
        collider->bodyHandlers.Reset();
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
    ignoredPairs.clear();
    effectorCount = 0;
    oneWayBlocked.clear();
    oneWaySeen.clear();
    touching.clear();
    points.clear();
    pairs.clear();
    freePairs.clear();
    pairIndex.Clear();
    changedPairs.clear();
    touchingPairs.clear();
    handlerPairs.clear();
    handlerPairsAt = ~0ull;
    enteredPairs.clear();
    exitPairs.clear();
    leaving.clear();
    snapshotNeeded = false;
    reattachList.clear();
    collision = Collision2D{};
    stepCount = 0;
    ground = nullptr;
    world.reset();
}

// ---------------------------------------------------------------------------------------------
// Registries

void WorldImpl::AddBody(BodyState& state) {
    state.worldIndex = bodies.size();
    bodies.push_back(&state);
}

void WorldImpl::RemoveBody(BodyState& state) {
    // A body destroyed in the step it was moved must not be touched by the next sync.
    std::erase(movedBodies, &state);
    if (state.inMoveList) {
        std::erase(moveRequests, &state);
        state.inMoveList = false;
    }
    std::size_t index = state.worldIndex;
    if (index >= bodies.size() || bodies[index] != &state) return;
    bodies[index] = bodies.back();
    bodies[index]->worldIndex = index;
    bodies.pop_back();
}

void WorldImpl::AddCollider(ColliderState& state) {
    if (state.inWorld) return;
    state.inWorld = true;
    state.worldIndex = colliders.size();
    colliders.push_back(&state);
}

void WorldImpl::RemoveCollider(ColliderState& state) {
    if (!state.inWorld) return;
    state.inWorld = false;
    std::size_t index = state.worldIndex;
    if (index >= colliders.size() || colliders[index] != &state) return;
    colliders[index] = colliders.back();
    colliders[index]->worldIndex = index;
    colliders.pop_back();
}

void WorldImpl::AddJoint(HingeJoint2D& joint, JointState& state) {
    if (state.inWorld) return;
    state.inWorld = true;
    state.worldIndex = joints.size();
    joints.emplace_back(&joint, &state);
}

void WorldImpl::RemoveJoint(JointState& state) {
    if (!state.inWorld) return;
    state.inWorld = false;
    std::size_t index = state.worldIndex;
    if (index >= joints.size() || joints[index].second != &state) return;
    joints[index] = joints.back();
    joints[index].second->worldIndex = index;
    joints.pop_back();
}

void WorldImpl::RequestMove(BodyState& state) {
    if (state.inMoveList) return;
    state.inMoveList = true;
    moveRequests.push_back(&state);
}

void WorldImpl::CancelMove(BodyState& state) {
    state.hasMoveTarget = false;
    state.hasRotationTarget = false;
    if (!state.inMoveList) return;
    state.inMoveList = false;
    std::erase(moveRequests, &state);
}

// ---------------------------------------------------------------------------------------------
// Box2D callbacks

bool WorldImpl::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
    const ColliderState* a = StateOf(fixtureA);
    const ColliderState* b = StateOf(fixtureB);
    if (!a || !b) return true;
    // The layers as of the last sync; a layer change re-filters there.
    if (!Physics2D::Settings().LayersCollide(a->layer, b->layer)) return false;
    if (!ignoredPairs.empty() && ignoredPairs.contains(PairKey(a->id, b->id, false))) return false;
    return true;
}

namespace {

bool WithinArc(const PlatformEffector2D& effector, const b2Vec2& normal) {
    Vector3 up3 = effector.transform()->up();
    Vector2 up = Vector2(up3.x, up3.y).normalized();
    float halfArc = Mathf::Clamp(effector.surfaceArc(), 0.0f, 360.0f) * 0.5f * Mathf::Deg2Rad;
    float cosine = normal.x * up.x + normal.y * up.y;
    return cosine >= std::cos(halfArc) - 1e-4f;
}

} // namespace

void WorldImpl::PreSolve(b2Contact* contact, const b2Manifold* oldManifold) {
    (void)oldManifold;
    if (effectorCount == 0) return;
    const ColliderState* a = StateOf(contact->GetFixtureA());
    const ColliderState* b = StateOf(contact->GetFixtureB());
    const PlatformEffector2D* effectorA = a ? a->effector : nullptr;
    const PlatformEffector2D* effectorB = b ? b->effector : nullptr;
    if (!effectorA && !effectorB) return;
    if (oneWayBlocked.contains(contact)) {
        contact->SetEnabled(false);
        return;
    }
    bool first = oneWaySeen.insert(contact).second;
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    // The manifold normal runs from A to B: from the surface toward the partner when A is the surface.
    bool allowed = true;
    if (effectorA && !WithinArc(*effectorA, manifold.normal)) allowed = false;
    if (effectorB && !WithinArc(*effectorB, -manifold.normal)) allowed = false;
    if (!allowed) {
        contact->SetEnabled(false);
        if (first) oneWayBlocked.insert(contact);
    }
}

void WorldImpl::BeginContact(b2Contact* contact) {
    b2Fixture* fixtureA = contact->GetFixtureA();
    b2Fixture* fixtureB = contact->GetFixtureB();
    bool trigger = fixtureA->IsSensor() || fixtureB->IsSensor();
    std::uint32_t index = PairFor(*StateOf(fixtureA), *StateOf(fixtureB), trigger);
    ++pairs[index].touching;
    MarkChanged(index);
}

void WorldImpl::EndContact(b2Contact* contact) {
    if (effectorCount > 0) {
        oneWaySeen.erase(contact);
        oneWayBlocked.erase(contact);
    }
    b2Fixture* fixtureA = contact->GetFixtureA();
    b2Fixture* fixtureB = contact->GetFixtureB();
    bool trigger = fixtureA->IsSensor() || fixtureB->IsSensor();
    // Contacts always end before their colliders change epoch, so the current record is theirs.
    std::uint32_t index = pairIndex.Find(PairKey(StateOf(fixtureA)->id, StateOf(fixtureB)->id, trigger));
    if (index == PairMap::None) return;
    PairRecord& pair = pairs[index];
    if (pair.touching > 0) --pair.touching;
    MarkChanged(index);
}

void WorldImpl::SayGoodbye(b2Joint* joint) {
    auto* component = reinterpret_cast<HingeJoint2D*>(joint->GetUserData().pointer);
    if (!component || !component->_state) return;
    component->_state->joint = nullptr;
    component->_state->pending = false;
    RemoveJoint(*component->_state);
    // The joint went with a body: the component goes too (its handles read null after the flush).
    Destroy(component);
}

void WorldImpl::SayGoodbye(b2Fixture* fixture) {
    Collider2D* collider = ColliderOf(fixture);
    if (!collider || !collider->_state) return;
    ColliderState& state = *collider->_state;
    std::erase(state.fixtures, fixture);
    if (state.fixtures.empty()) {
        if (state.body && state.body->_state) std::erase(state.body->_state->colliders, collider);
        RemoveCollider(state);
        state.body = nullptr;
        state.host = nullptr;
        ++state.epoch;
    }
}

void WorldImpl::EffectorChanged(int delta) {
    effectorCount = std::max(0, effectorCount + delta);
    if (effectorCount == 0) {
        oneWayBlocked.clear();
        oneWaySeen.clear();
    }
}

// ---------------------------------------------------------------------------------------------
// Fixed step: sync

std::uint64_t WorldImpl::PlacementVersion(const ColliderState& state) const {
    const Transform* stop = state.body ? state.body->transform() : nullptr;
    std::uint64_t version = 0;
    for (const Transform* t = state.owner->transform(); t && t != stop; t = t->parent())
        version = std::max(version, t->Version());
    return version;
}

void WorldImpl::TeleportFromTransform(BodyState& state) {
    PreserveSnapshot();
    Transform& transform = *state.transform;
    Vector3 position = transform.position();
    float angle = TransformAngleZ(transform);
    float current = state.body->GetAngle();
    // Keep the accumulated turns when the transform shows the orientation the body already has.
    if (std::fabs(std::remainder(angle - current, 2.0f * Mathf::PI)) < 1e-4f) angle = current;
    state.body->SetTransform(b2Vec2(position.x, position.y), angle);
    state.body->SetAwake(true);
    state.syncedVersion = transform.WorldVersion();
    state.poseDirty = false;
    // A scale write rides along with the placement: shapes built at another scale are rebuilt.
    for (std::size_t i = 0; i < state.colliders.size(); ++i) {
        Collider2D* collider = state.colliders[i];
        if (collider->transform()->lossyScale() != collider->_state->builtScale) RebuildCollider(*collider);
    }
}

void WorldImpl::SyncTransforms() {
    // The last step's records are no longer anyone's to read.
    snapshotNeeded = false;
    for (BodyState* state : movedBodies) state->useStepVelocity = false;
    movedBodies.clear();

    for (std::size_t i = 0; i < joints.size(); ++i)
        if (joints[i].second->pending) joints[i].first->Rebuild();

    reattachList.clear();
    const bool layersChanged = GameObject::LastLayerChange() != layerChangesSeen;
    layerChangesSeen = GameObject::LastLayerChange();
    bool refiltered = false;
    for (ColliderState* state : colliders) {
        if (layersChanged) {
            int layer = state->owner->gameObject()->layer();
            if (layer != state->layer) {
                state->layer = layer;
                for (b2Fixture* fixture : state->fixtures) fixture->Refilter();
                refiltered = true;
            }
        }
        if (state->watchPlacement && PlacementVersion(*state) != state->placementVersion)
            reattachList.push_back(state->owner);
    }
    if (refiltered) FindNewContacts();
    for (Collider2D* collider : reattachList) ReattachCollider(*collider);
    reattachList.clear();

    for (BodyState* state : bodies) {
        if (state->body && state->transform->WorldVersion() != state->syncedVersion) TeleportFromTransform(*state);
    }

    const float dt = Time::StepDuration();
    for (BodyState* state : moveRequests) {
        b2Body* body = state->body;
        if (!body || (!state->hasMoveTarget && !state->hasRotationTarget)) continue;
        b2Vec2 position = body->GetPosition();
        float angle = body->GetAngle();
        if (body->GetType() == b2_staticBody) {
            // Nothing moves a static body; it is placed.
            body->SetTransform(state->hasMoveTarget ? state->moveTarget : position,
                               state->hasRotationTarget ? state->rotationTarget : angle);
            state->poseDirty = true;
            state->hasMoveTarget = state->hasRotationTarget = false;
            continue;
        }
        state->moving = true;
        state->movedLinear = state->hasMoveTarget;
        state->movedAngular = state->hasRotationTarget;
        state->restoreVelocity = body->GetLinearVelocity();
        state->restoreAngularVelocity = body->GetAngularVelocity();
        if (state->movedLinear) body->SetLinearVelocity((1.0f / dt) * (state->moveTarget - position));
        if (state->movedAngular) body->SetAngularVelocity((state->rotationTarget - angle) / dt);
        body->SetAwake(true);
    }
}

// ---------------------------------------------------------------------------------------------
// Fixed step: simulation

void WorldImpl::WriteBack(BodyState& state) {
    Transform& transform = *state.transform;
    const b2Vec2& position = state.body->GetPosition();
    float z = transform.position().z;
    transform.SetPosition(Vector3(position.x, position.y, z));
    // Quaternion::Euler(0, 0, degrees), with one sine and cosine.
    float half = state.body->GetAngle() * Mathf::Rad2Deg * Mathf::Deg2Rad * 0.5f;
    transform.SetRotation(Quaternion(0.0f, 0.0f, std::sin(half), std::cos(half)));
    state.poseDirty = false;
}

void WorldImpl::Simulate() {
    if (dispatching) {
        Log::Error("Physics: a step was asked for inside a collision callback; ignored");
        return;
    }
    world->Step(Time::StepDuration(), VelocityIterations, PositionIterations);
    ++stepCount;

    movedBodies.clear();
    for (BodyState* state : moveRequests) {
        state->inMoveList = false;
        b2Body* body = state->body;
        if (!body || !state->moving) {
            state->hasMoveTarget = state->hasRotationTarget = false;
            continue;
        }
        state->useStepVelocity = true;
        state->stepVelocity = body->GetLinearVelocity();
        state->stepAngularVelocity = body->GetAngularVelocity();
        body->SetTransform(state->movedLinear ? state->moveTarget : body->GetPosition(),
                           state->movedAngular ? state->rotationTarget : body->GetAngle());
        if (state->movedLinear) body->SetLinearVelocity(state->restoreVelocity);
        if (state->movedAngular) body->SetAngularVelocity(state->restoreAngularVelocity);
        state->moving = state->movedLinear = state->movedAngular = false;
        state->hasMoveTarget = state->hasRotationTarget = false;
        state->poseDirty = true;
        movedBodies.push_back(state);
    }
    moveRequests.clear();

    // Poses are written parents first: writing a parent also moves its children's placement.
    nestedBodies.clear();
    for (BodyState* state : bodies) {
        b2Body* body = state->body;
        if (!body || !body->IsEnabled()) continue;
        if (state->transform->parent()) {
            int depth = 0;
            for (const Transform* t = state->transform->parent(); t; t = t->parent()) ++depth;
            nestedBodies.emplace_back(depth, state);
            continue;
        }
        if (body->IsAwake() || state->poseDirty) {
            WriteBack(*state);
            state->syncedVersion = state->transform->WorldVersion();
        }
    }
    if (nestedBodies.empty()) return;
    std::sort(nestedBodies.begin(), nestedBodies.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [depth, state] : nestedBodies)
        if (state->body->IsAwake() || state->poseDirty) WriteBack(*state);
    // Only our own writes happened since the sync, so none of them counts as a teleport.
    for (auto& [depth, state] : nestedBodies) state->syncedVersion = state->transform->WorldVersion();
}

// ---------------------------------------------------------------------------------------------
// Fixed step: contacts

std::uint64_t WorldImpl::PairKey(std::int32_t a, std::int32_t b, bool trigger) {
    if (a > b) std::swap(a, b);
    std::uint64_t high = static_cast<std::uint32_t>(a) | (trigger ? 0x80000000u : 0u);
    return (high << 32) | static_cast<std::uint32_t>(b);
}

std::uint64_t WorldImpl::IgnoreKey(const Collider2D& a, const Collider2D& b) {
    return PairKey(a.GetInstanceId(), b.GetInstanceId(), false);
}

std::uint32_t WorldImpl::AllocatePair() {
    if (!freePairs.empty()) {
        std::uint32_t index = freePairs.back();
        freePairs.pop_back();
        return index;
    }
    pairs.emplace_back();
    leaving.push_back(0);
    return static_cast<std::uint32_t>(pairs.size() - 1);
}

void WorldImpl::FreePair(std::uint32_t index) {
    pairs[index] = PairRecord{};
    freePairs.push_back(index);
}

void WorldImpl::MarkChanged(std::uint32_t index) {
    // Changes between two snapshots belong to the coming one.
    PairRecord& pair = pairs[index];
    if (pair.changedStamp == stepStamp + 1) return;
    pair.changedStamp = stepStamp + 1;
    changedPairs.push_back(index);
}

std::uint32_t WorldImpl::PairFor(ColliderState& first, ColliderState& second, bool trigger) {
    ColliderState* side[2] = {&first, &second};
    if (first.id > second.id) std::swap(side[0], side[1]);
    std::uint64_t key = PairKey(side[0]->id, side[1]->id, trigger);
    std::uint32_t index = pairIndex.Find(key);
    if (index != PairMap::None) {
        PairRecord& pair = pairs[index];
        if (pair.epoch[0] == side[0]->epoch && pair.epoch[1] == side[1]->epoch) return index;
        // A collider left the simulation and came back: what it touched before has ended.
        pair.superseded = true;
        MarkChanged(index);
    }
    index = AllocatePair();
    PairRecord& pair = pairs[index];
    pair.key = key;
    pair.sequence = nextSequence++;
    for (int s = 0; s < 2; ++s) {
        pair.collider[s] = Ref<Collider2D>(side[s]->owner);
        pair.body[s] = Ref<Rigidbody2D>(side[s]->body);
        pair.colliderObject[s] = Ref<GameObject>(side[s]->owner->gameObject());
        pair.epoch[s] = side[s]->epoch;
    }
    pair.trigger = trigger;
    pairIndex.Set(key, index);
    return index;
}

bool WorldImpl::HasHandlers(ColliderState& state) {
    std::uint64_t now = GameObject::LastComponentsChange();
    if (state.handlersCheckedAt == now) return state.mayHaveHandlers;
    state.handlersCheckedAt = now;
    state.ownHandlers.Refresh(state.owner->gameObject());
    GameObject* bodyObject = state.body ? state.body->gameObject() : nullptr;
    bool bodyHas = false;
    if (bodyObject && bodyObject != state.owner->gameObject()) {
        state.bodyHandlers.Refresh(bodyObject);
        bodyHas = !state.bodyHandlers.handlers.empty();
    }
    state.mayHaveHandlers = !state.ownHandlers.handlers.empty() || bodyHas;
    return state.mayHaveHandlers;
}

bool WorldImpl::PairHasHandlers(const PairRecord& pair) {
    for (const Ref<Collider2D>& ref : pair.collider) {
        Collider2D* collider = ref.get();
        if (collider && collider->_state && HasHandlers(*collider->_state)) return true;
    }
    return false;
}

void WorldImpl::ProcessContacts() {
    if (dispatching) return;
    ++stepStamp;
    enteredPairs.clear();
    exitPairs.clear();
    // Only pairs that Box2D reported a change for can have begun or ended.
    for (std::uint32_t index : changedPairs) {
        PairRecord& pair = pairs[index];
        bool now = pair.touching > 0 && !pair.superseded;
        if (now && !pair.atSnapshot) {
            pair.atSnapshot = true;
            pair.enteredStamp = stepStamp;
            enteredPairs.push_back(index);
        } else if (!now && pair.atSnapshot) {
            pair.atSnapshot = false;
            exitPairs.push_back(index);
        } else if (!now) {
            // Touched and parted between two snapshots (or left for a newer record): nobody hears of it.
            if (pairIndex.Find(pair.key) == index) pairIndex.Erase(pair.key);
            FreePair(index);
        }
    }
    changedPairs.clear();
    auto bySequence = [this](std::uint32_t a, std::uint32_t b) { return pairs[a].sequence < pairs[b].sequence; };
    std::sort(enteredPairs.begin(), enteredPairs.end(), bySequence);
    std::sort(exitPairs.begin(), exitPairs.end(), bySequence);

    for (std::uint32_t index : exitPairs) {
        leaving[index] = 1;
        const PairRecord& pair = pairs[index];
        if (pairIndex.Find(pair.key) == index) pairIndex.Erase(pair.key);
    }
    auto isLeaving = [this](std::uint32_t index) { return leaving[index] != 0; };
    if (!exitPairs.empty()) std::erase_if(touchingPairs, isLeaving);
    // Every pair that begins is younger than every pair still touching, so appending keeps the order.
    touchingPairs.insert(touchingPairs.end(), enteredPairs.begin(), enteredPairs.end());

    // The pairs whose stays are dispatched: all of them again when any object's components changed.
    if (handlerPairsAt != GameObject::LastComponentsChange()) {
        handlerPairs.clear();
        for (std::uint32_t index : touchingPairs)
            if (PairHasHandlers(pairs[index])) handlerPairs.push_back(index);
        handlerPairsAt = GameObject::LastComponentsChange();
    } else {
        if (!exitPairs.empty()) std::erase_if(handlerPairs, isLeaving);
        for (std::uint32_t index : enteredPairs)
            if (PairHasHandlers(pairs[index])) handlerPairs.push_back(index);
    }
    for (std::uint32_t index : exitPairs) leaving[index] = 0;

    snapshotNeeded = true;
    Dispatch();
    for (std::uint32_t index : exitPairs) FreePair(index);
    exitPairs.clear();
}

namespace {

// The velocity of a body's surface at a point; moved bodies count with the velocity they moved at.
b2Vec2 SurfaceVelocity(const b2Body* body, const b2Vec2& point, bool anyMoved) {
    if (body->GetType() == b2_staticBody) return b2Vec2_zero;
    b2Vec2 v = body->GetLinearVelocity();
    float w = body->GetAngularVelocity();
    if (anyMoved) {
        if (const BodyState* state = BodyOf(body); state && state->useStepVelocity) {
            v = state->stepVelocity;
            w = state->stepAngularVelocity;
        }
    }
    return v + b2Cross(w, point - body->GetWorldCenter());
}

} // namespace

void WorldImpl::EnsureSnapshot() {
    if (snapshotStamp == stepStamp) return;
    snapshotStamp = stepStamp;
    points.clear();
    touching.clear();
    for (b2Contact* contact = world->GetContactList(); contact; contact = contact->GetNext())
        if (contact->IsTouching() && !contact->GetFixtureA()->IsSensor() && !contact->GetFixtureB()->IsSensor())
            touching.push_back(contact);
    // Box2D puts new contacts at the front of its list: walking it backwards is creation order.
    for (auto it = touching.rbegin(); it != touching.rend(); ++it) {
        b2Contact& contact = **it;
        std::uint32_t index = pairIndex.Find(
            PairKey(StateOf(contact.GetFixtureA())->id, StateOf(contact.GetFixtureB())->id, false));
        if (index == PairMap::None) continue;
        AddSnapshotPoints(contact, index);
    }
}

void WorldImpl::AddSnapshotPoints(b2Contact& contact, std::uint32_t pairIndexValue) {
    PairRecord& pair = pairs[pairIndexValue];
    if (pair.pointsStamp != snapshotStamp) {
        pair.pointsStamp = snapshotStamp;
        pair.firstPoint = pair.lastPoint = NoPoint;
        pair.enabled = false;
    }
    bool enabled = contact.IsEnabled();
    pair.enabled = pair.enabled || enabled;
    const b2Manifold* manifold = contact.GetManifold();
    int count = manifold->pointCount;
    if (count == 0) return;
    b2WorldManifold worldManifold;
    contact.GetWorldManifold(&worldManifold);
    const b2Fixture* fixtureA = contact.GetFixtureA();
    const b2Fixture* fixtureB = contact.GetFixtureB();
    // Records run from side 0 (the older collider) to side 1.
    bool flip = StateOf(fixtureA)->id > StateOf(fixtureB)->id;
    const b2Body* bodyA = fixtureA->GetBody();
    const b2Body* bodyB = fixtureB->GetBody();
    bool anyMoved = !movedBodies.empty();
    for (int i = 0; i < count; ++i) {
        const b2Vec2& p = worldManifold.points[i];
        b2Vec2 velocityA = SurfaceVelocity(bodyA, p, anyMoved);
        b2Vec2 velocityB = SurfaceVelocity(bodyB, p, anyMoved);
        auto pointIndex = static_cast<std::uint32_t>(points.size());
        SnapshotPoint& point = points.emplace_back();
        point.pair = pairIndexValue;
        point.point = FromB2(p);
        point.normal = FromB2(flip ? -worldManifold.normal : worldManifold.normal);
        point.relativeVelocity = FromB2(flip ? velocityA - velocityB : velocityB - velocityA);
        point.normalImpulse = manifold->points[i].normalImpulse;
        point.tangentImpulse = manifold->points[i].tangentImpulse;
        point.separation = worldManifold.separations[i];
        point.enabled = enabled;
        if (pair.lastPoint == NoPoint) {
            pair.firstPoint = pointIndex;
        } else {
            points[pair.lastPoint].nextInPair = pointIndex;
        }
        pair.lastPoint = pointIndex;
        // The bodies are all alive now: nothing is destroyed before the records are made.
        for (const b2Body* body : {bodyA, bodyB}) {
            BodyState* state = BodyOf(body);
            if (!state) continue;
            if (state->contactStamp != snapshotStamp) {
                state->contactPoints.clear();
                state->contactStamp = snapshotStamp;
            }
            state->contactPoints.push_back(pointIndex);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Callbacks

void HandlerCache::Refresh(const GameObject* target) {
    if (object == target && target && version == target->componentsVersion()) return;
    handlers.clear();
    object = target;
    version = target ? target->componentsVersion() : ~0ull;
    if (!target) return;
    for (std::size_t i = 0, n = target->componentCount(); i < n; ++i) {
        Component* component = target->GetComponentAt(i);
        if (auto* handler = dynamic_cast<ICollisionHandler2D*>(component))
            handlers.emplace_back(Ref<Component>(component), handler);
    }
}

namespace {

void AppendHandlersOf(const GameObject& object,
                      std::vector<std::pair<Ref<Component>, ICollisionHandler2D*>>& out) {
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

} // namespace

ContactPoint2D WorldImpl::ToContactPoint(const SnapshotPoint& point, int side) const {
    const PairRecord& pair = pairs[point.pair];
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

void WorldImpl::BuildCollision(const PairRecord& pair, int side, int phase) {
    int other = 1 - side;
    collision.collider = pair.collider[other];
    collision.rigidbody = pair.body[other];
    Rigidbody2D* partnerBody = pair.body[other].get();
    collision.gameObject = partnerBody ? Ref<GameObject>(partnerBody->gameObject()) : pair.colliderObject[other];
    collision.otherCollider = pair.collider[side];
    collision.otherRigidbody = pair.body[side];
    EnsureSnapshot();
    collision.enabled = pair.pointsStamp == snapshotStamp && pair.enabled;
    auto velocity = [](const Ref<Rigidbody2D>& ref) {
        const Rigidbody2D* body = ref.get();
        const BodyState* state = body ? body->_state.get() : nullptr;
        if (!state || !state->body || state->body->GetType() == b2_staticBody) return Vector2();
        return FromB2(state->LinearVelocity());
    };
    collision.relativeVelocity = velocity(pair.body[other]) - velocity(pair.body[side]);
    collision.contactCount = 0;
    if (phase == Exit || pair.pointsStamp != snapshotStamp) return;
    for (std::uint32_t i = pair.firstPoint; i != NoPoint && collision.contactCount < Collision2D::MaxContacts;
         i = points[i].nextInPair) {
        collision.contactBuffer[static_cast<std::size_t>(collision.contactCount++)] = ToContactPoint(points[i], side);
    }
}

void WorldImpl::DispatchSide(std::uint32_t pairIndexValue, int side, int phase) {
    const PairRecord& pair = pairs[pairIndexValue];
    dispatchHandlers.clear();
    Collider2D* own = pair.collider[side].get();
    Rigidbody2D* body = pair.body[side].get();
    GameObject* bodyObject = body ? body->gameObject() : nullptr;
    if (own && own->_state) {
        ColliderState& state = *own->_state;
        state.ownHandlers.Refresh(own->gameObject());
        dispatchHandlers.insert(dispatchHandlers.end(), state.ownHandlers.handlers.begin(),
                                state.ownHandlers.handlers.end());
        if (bodyObject && bodyObject != own->gameObject()) {
            state.bodyHandlers.Refresh(bodyObject);
            dispatchHandlers.insert(dispatchHandlers.end(), state.bodyHandlers.handlers.begin(),
                                    state.bodyHandlers.handlers.end());
        }
    } else if (GameObject* object = pair.colliderObject[side].get()) {
        // The collider itself is gone; its object still hears about it.
        AppendHandlersOf(*object, dispatchHandlers);
        if (bodyObject && bodyObject != object) AppendHandlersOf(*bodyObject, dispatchHandlers);
    }
    if (dispatchHandlers.empty()) return;

    bool built = false;
    for (std::size_t i = 0; i < dispatchHandlers.size(); ++i) {
        Component* component = dispatchHandlers[i].first.get();
        if (!component || !component->IsLive() || component->IsDestroying() ||
            !component->gameObject() || component->gameObject()->IsDestroying())
            continue;
        ICollisionHandler2D* handler = dispatchHandlers[i].second;
        const PairRecord& current = pairs[pairIndexValue];
        try {
            if (!current.trigger) {
                if (!built) {
                    BuildCollision(current, side, phase);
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

void WorldImpl::Dispatch() {
    dispatching = true;
    for (bool trigger : {false, true}) {
        // Exits go to every pair: its colliders may be gone, but their objects can still hear of it.
        for (std::uint32_t index : exitPairs) {
            if (pairs[index].trigger != trigger) continue;
            DispatchSide(index, 0, Exit);
            DispatchSide(index, 1, Exit);
        }
        for (std::uint32_t index : enteredPairs) {
            if (pairs[index].trigger != trigger) continue;
            DispatchSide(index, 0, Enter);
            DispatchSide(index, 1, Enter);
        }
        for (std::size_t i = 0; i < handlerPairs.size(); ++i) {
            std::uint32_t index = handlerPairs[i];
            const PairRecord& pair = pairs[index];
            if (pair.trigger != trigger || pair.enteredStamp == stepStamp) continue;
            DispatchSide(index, 0, Stay);
            DispatchSide(index, 1, Stay);
        }
    }
    dispatching = false;
    dispatchHandlers.clear();
}

} // namespace physics_detail
} // namespace engine
