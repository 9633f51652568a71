/*
 * Runs a Box2D world in step with the engine's transforms. Each fixed step has three stages,
 * called by loop hooks or by Step(): SyncTransforms pushes changed transforms and move targets
 * into the bodies, Simulate steps Box2D and writes the poses back, and ProcessContacts hands the
 * collected pairs to the dispatcher. Box2D's contact callbacks record into pairs, which the last
 * stage reads. Each body's syncedVersion ties the stages together: Simulate stores the version its
 * own writes produced, so the next sync takes a different one as a move made by outside code.
 */
#include "Engine/Physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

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
    // The slot is filled after the constructor returns, so code run by the constructor must not
    // call Get(), which would start building a second world.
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
    // The tables go first and the world last, because they refer to its bodies, fixtures and
    // contacts by raw pointer.
    registry.Clear();
    pairs.Clear();
    snapshot.Clear();
    dispatcher.Clear();
    ignoredPairs.clear();
    effectorCount = 0;
    oneWayBlocked.clear();
    oneWaySeen.clear();
    stepCount = 0;
    ground = nullptr;
    world.reset();
}

// ---------------------------------------------------------------------------------------------
// Box2D callbacks

bool WorldImpl::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
    const ColliderState* a = StateOf(fixtureA);
    const ColliderState* b = StateOf(fixtureB);
    // Without a ColliderState there is no layer or id to test, so the fixture is left to collide.
    if (!a || !b) return true;
    // The layers as of the last sync; a layer change re-filters there.
    if (!Physics2D::Settings().LayersCollide(a->layer, b->layer)) return false;
    if (!ignoredPairs.empty() && ignoredPairs.contains(PairTracker::Key(a->id, b->id, false))) return false;
    return true;
}

namespace {

// Tells whether the normal lies within half the surface arc on either side of the effector's up.
// An arc of 90 gives the limit cos(45°) = 0.707: a normal 30° off up (0.866) passes, one 60° off
// (0.5) doesn't. The 1e-4 margin keeps a normal right on the edge from failing through rounding.
bool WithinArc(const PlatformEffector2D& effector, const b2Vec2& normal) {
    Vector3 up3 = effector.transform()->up();
    Vector2 up = Vector2(up3.x, up3.y).normalized();
    float halfArc = Mathf::Clamp(effector.surfaceArc(), 0.0f, 360.0f) * 0.5f * Mathf::Deg2Rad;
    float cosine = normal.x * up.x + normal.y * up.y;
    return cosine >= std::cos(halfArc) - 1e-4f;
}

} // namespace

// Lets bodies pass through a platform from outside its arc. Box2D enables a contact again for the
// next step, so the refusal has to be repeated. If the first look fails, the contact is blocked
// until it ends: a body rising from below meets a normal pointing down, stays blocked while it
// overlaps the surface, and gets a fresh decision with its next contact. A contact that passed at
// first and fails later is disabled for that step alone.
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
    // One sensor is enough to make the pair a trigger pair. The flag is part of the key, so
    // EndContact must work it out the same way to find the record.
    bool trigger = fixtureA->IsSensor() || fixtureB->IsSensor();
    pairs.Began(pairs.PairFor(*StateOf(fixtureA), *StateOf(fixtureB), trigger), *contact);
}

void WorldImpl::EndContact(b2Contact* contact) {
    // Box2D reuses the memory of ended contacts, so an entry left behind could block an unrelated
    // new contact. With no effectors the sets are already empty.
    if (effectorCount > 0) {
        oneWaySeen.erase(contact);
        oneWayBlocked.erase(contact);
    }
    b2Fixture* fixtureA = contact->GetFixtureA();
    b2Fixture* fixtureB = contact->GetFixtureB();
    bool trigger = fixtureA->IsSensor() || fixtureB->IsSensor();
    // Contacts always end before their colliders change epoch, so the current record is theirs.
    std::uint32_t index = pairs.Find(PairTracker::Key(StateOf(fixtureA)->id, StateOf(fixtureB)->id, trigger));
    if (index != PairMap::None) pairs.Ended(index);
}

// Box2D calls this when a joint goes because one of its bodies was destroyed, not when
// DestroyJoint is called. Clearing joint and pending leaves the component without a dead pointer
// and keeps the next sync from rebuilding it.
void WorldImpl::SayGoodbye(b2Joint* joint) {
    auto* component = reinterpret_cast<HingeJoint2D*>(joint->GetUserData().pointer);
    if (!component || !component->_state) return;
    component->_state->joint = nullptr;
    component->_state->pending = false;
    registry.RemoveJoint(*component->_state);
    // The joint went with a body: the component goes too (its handles read null after the flush).
    Destroy(component);
}

// Box2D calls this for each fixture of a body being destroyed, after the body's contacts have
// ended. A collider made of three fixtures loses them one by one and is detached on the third
// call, where the raised epoch marks the end of this attachment.
void WorldImpl::SayGoodbye(b2Fixture* fixture) {
    Collider2D* collider = ColliderOf(fixture);
    if (!collider || !collider->_state) return;
    ColliderState& state = *collider->_state;
    std::erase(state.fixtures, fixture);
    if (state.fixtures.empty()) {
        if (state.body && state.body->_state) std::erase(state.body->_state->colliders, collider);
        registry.RemoveCollider(state);
        state.body = nullptr;
        state.host = nullptr;
        ++state.epoch;
    }
}

void WorldImpl::EffectorChanged(int delta) {
    effectorCount = std::max(0, effectorCount + delta);
    // With no effectors left, PreSolve and EndContact skip the sets, so stale contact pointers
    // must not remain in them.
    if (effectorCount == 0) {
        oneWayBlocked.clear();
        oneWaySeen.clear();
    }
}

// ---------------------------------------------------------------------------------------------
// Fixed step: sync

std::uint64_t WorldImpl::PlacementVersion(const ColliderState& state) const {
    // The walk stops below the body's transform, so moving the whole body isn't seen as the
    // collider shifting on it. With versions 5 on the collider, 9 on its parent and 12 on the body
    // above, the result is 9.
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
    // Box2D's angle keeps counting past a full turn, while the transform's doesn't. A body at
    // 6.383 and a transform showing 0.1 differ by one turn, remainder gives about 0, and 6.383 is
    // kept.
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

// Brings Box2D up to date before a step, in an order that matters: layers and attachment first,
// then teleports, then move targets, because a target's velocity is measured from the position the
// teleport leaves.
void WorldImpl::SyncTransforms() {
    // The last step's records are no longer anyone's to read.
    snapshot.open = false;
    for (BodyState* state : registry.movedBodies) state->useStepVelocity = false;
    registry.movedBodies.clear();
    auto& joints = registry.joints;
    auto& reattachList = registry.reattachList;
    auto& layerChangesSeen = registry.layerChangesSeen;

    // Goes by index and asks size() again each round, so a Rebuild that changes the list doesn't
    // leave an invalid iterator.
    for (std::size_t i = 0; i < joints.size(); ++i)
        if (joints[i].second->pending) joints[i].first->Rebuild();

    reattachList.clear();
    const bool layersChanged = GameObject::LastLayerChange() != layerChangesSeen;
    layerChangesSeen = GameObject::LastLayerChange();
    bool refiltered = false;
    for (ColliderState* state : registry.colliders) {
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
    // Gathered in the loop above and handled here, since reattaching may change registry.colliders
    // while it is being walked.
    for (Collider2D* collider : reattachList) ReattachCollider(*collider);
    reattachList.clear();

    for (BodyState* state : registry.bodies) {
        if (state->body && state->transform->WorldVersion() != state->syncedVersion) TeleportFromTransform(*state);
    }

    const float dt = Time::StepDuration();
    for (BodyState* state : registry.moveRequests) {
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
        // The target is reached by velocity, so the body pushes what it meets: from x = 1 to 1.5
        // in a step of 0.02 means 25 units per second. The body's own velocity is saved first and
        // put back by Simulate.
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
    // Callbacks run while the dispatcher works through its pairs; a step here would change them
    // underneath it.
    if (dispatcher.dispatching) {
        Log::Error("Physics: a step was asked for inside a collision callback; ignored");
        return;
    }
    world->Step(Time::StepDuration(), VelocityIterations, PositionIterations);
    ++stepCount;

    auto& movedBodies = registry.movedBodies;
    auto& nestedBodies = registry.nestedBodies;
    movedBodies.clear();
    for (BodyState* state : registry.moveRequests) {
        state->inMoveList = false;
        b2Body* body = state->body;
        if (!body || !state->moving) {
            state->hasMoveTarget = state->hasRotationTarget = false;
            continue;
        }
        // The velocity used in the step is kept apart until the next sync, because the body gets
        // its former one back below.
        state->useStepVelocity = true;
        state->stepVelocity = body->GetLinearVelocity();
        state->stepAngularVelocity = body->GetAngularVelocity();
        // Collisions may have stopped the body short or pushed it aside, so it is put exactly on
        // the target. A part that had no target keeps what the step gave it.
        body->SetTransform(state->movedLinear ? state->moveTarget : body->GetPosition(),
                           state->movedAngular ? state->rotationTarget : body->GetAngle());
        if (state->movedLinear) body->SetLinearVelocity(state->restoreVelocity);
        if (state->movedAngular) body->SetAngularVelocity(state->restoreAngularVelocity);
        state->moving = state->movedLinear = state->movedAngular = false;
        state->hasMoveTarget = state->hasRotationTarget = false;
        state->poseDirty = true;
        movedBodies.push_back(state);
    }
    registry.moveRequests.clear();

    // Poses are written parents first: writing a parent also moves its children's placement.
    nestedBodies.clear();
    for (BodyState* state : registry.bodies) {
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
            // A root body has no parent whose later write could change its version, so it can be
            // stored at once; nested ones wait for the last loop below.
            state->syncedVersion = state->transform->WorldVersion();
        }
    }
    if (nestedBodies.empty()) return;
    std::sort(nestedBodies.begin(), nestedBodies.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [depth, state] : nestedBodies)
        if (state->body->IsAwake() || state->poseDirty) WriteBack(*state);
    // Only our own writes happened since the sync, so none of them counts as a teleport.
    for (auto& [depth, state] : nestedBodies) state->syncedVersion = state->transform->WorldVersion();
}

// ---------------------------------------------------------------------------------------------
// Fixed step: contacts

std::uint64_t WorldImpl::IgnoreKey(const Collider2D& a, const Collider2D& b) {
    // ShouldCollide looks pairs up by ColliderState::id and the same false flag, so that id must
    // equal the instance id used here.
    return PairTracker::Key(a.GetInstanceId(), b.GetInstanceId(), false);
}

void WorldImpl::ProcessContacts() {
    // Inside a callback the outer call is still dispatching and will finish the pairs itself.
    if (dispatcher.dispatching) return;
    pairs.Update();
    dispatcher.SelectPairs(registry, pairs);
    // Stays open after the callbacks and is closed by the next SyncTransforms.
    snapshot.open = true;
    dispatcher.Dispatch(*this);
    pairs.Finish();
#ifdef GAME_PHYSICS_VALIDATE
    Validate();
#endif
}

// Compares the world's tables with one another and aborts on the first disagreement; the later
// checks are skipped once one has failed.
void WorldImpl::Validate() const {
    std::string error = registry.Validate();
    if (error.empty()) error = pairs.Validate();
    if (error.empty()) error = snapshot.Validate(pairs);
    if (error.empty()) error = dispatcher.Validate(pairs);
    if (error.empty()) return;
    const std::string line = fmt::format("Physics: the world's indexes disagree after step {}: {}", stepCount, error);
    Log::Error(line);
    // The log may be quiet (tests, headless runs); the reason must reach stderr before the abort.
    std::fprintf(stderr, "%s\n", line.c_str());
    std::abort();
}

} // namespace physics_detail
} // namespace engine
