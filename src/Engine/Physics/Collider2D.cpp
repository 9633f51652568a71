/*
 * Keeps the Box2D fixtures of colliders in step with their objects. A collider describes its
 * outline through BuildShapes, and FixtureBuilder converts that into fixtures on the nearest
 * usable rigidbody above it, or on the shared ground body. Enabling attaches and disabling
 * detaches, while shape edits rebuild the fixtures in place and material edits just rewrite their
 * values. The per-collider state ties all of this together: it records the host, the fixtures and
 * the placement they were built from. It is created on first enable and its address is stored in
 * the fixtures, so they must be destroyed before it is.
 */
#include "Engine/Physics/Collider2D.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/ObjectSystem.h"
#include "Engine/Physics/Internal/WorldImpl.h"
#include "Engine/Physics/Physics2D.h"
#include "Engine/Physics/PhysicsMaterial2D.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/PlatformEffector2D.h"
#include "Engine/Physics/Rigidbody2D.h"

namespace engine {

using physics_detail::ColliderState;
using physics_detail::FromB2;
using physics_detail::ToB2;
using physics_detail::World;

namespace physics_detail {

// Turns a collider's shape description into fixtures on its host body, mapping points from the
// collider object's space into the host body's frame.
class FixtureBuilder final : public ColliderShapeSink {
public:
    // A null hostTransform means the ground body: the host frame then stays the identity and
    // points end up in world coordinates.
    FixtureBuilder(Collider2D& collider, b2Body* host, const Transform* hostTransform, float friction,
                   float restitution)
        : _collider(collider), _host(host), _object(*collider.transform()) {
        // When collider and body share an object, position and rotation already live in the body,
        // so ToHost has just the scale to apply.
        _sameObject = hostTransform == &_object;
        _scale = _object.lossyScale();
        if (hostTransform && !_sameObject) {
            Vector3 p = hostTransform->position();
            _hostFrame.Set(b2Vec2(p.x, p.y), TransformAngleZ(*hostTransform));
        }
        _def.friction = friction;
        _def.restitution = restitution;
        _def.isSensor = collider._isTrigger;
        // Triggers carry no mass, so they do not shift the centre of mass.
        _def.density = collider._isTrigger ? 0.0f : 1.0f;
        // Lets a fixture found in a contact lead back to its collider's state.
        _def.userData.pointer = reinterpret_cast<std::uintptr_t>(collider._state.get());
    }

    void Build() { _collider.BuildShapes(*this); }

    void AddCircle(Vector2 center, float radius) override {
        // A circle cannot become an ellipse, so one axis decides: radius 0.5 at scale (-3, 2)
        // gives 1.5.
        float scaled = radius * std::max(std::fabs(_scale.x), std::fabs(_scale.y));
        if (!std::isfinite(scaled) || scaled <= 0.5f * b2_linearSlop) {
            Degenerate("circle radius");
            return;
        }
        b2CircleShape shape;
        shape.m_p = ToHost(center);
        shape.m_radius = scaled;
        if (!WithinExtent(shape.m_p, scaled)) return OutOfRange("circle");
        Create(shape);
    }

    // Leaves out a polygon whose point count Box2D cannot take, that collapses at the current
    // scale or that reaches too far; each case is reported and adds no fixture.
    void AddPolygon(std::span<const Vector2> points) override {
        if (points.size() < 3 || points.size() > b2_maxPolygonVertices) {
            Degenerate("polygon point count");
            return;
        }
        b2Vec2 vertices[b2_maxPolygonVertices];
        int count = 0;
        for (Vector2 p : points) {
            b2Vec2 v = ToHost(p);
            if (!WithinExtent(v)) return OutOfRange("polygon");
            // Points closer than Box2D welds them would leave it a different outline.
            bool duplicate = false;
            // Compares with all points kept so far, not just the previous one, so a last point
            // that closes the outline on the first is dropped too.
            for (int i = 0; i < count; ++i)
                if (b2DistanceSquared(v, vertices[i]) < 0.25f * b2_linearSlop * b2_linearSlop) duplicate = true;
            if (!duplicate) vertices[count++] = v;
        }
        // The shoelace sum gives twice the signed area, so a unit square yields 2 when
        // counter-clockwise and -2 when clockwise.
        float area = 0.0f;
        for (int i = 0; i < count; ++i) area += b2Cross(vertices[i], vertices[(i + 1) % count]);
        if (count < 3 || !std::isfinite(area) || std::fabs(area) < 1e-8f) {
            Degenerate("polygon area");
            return;
        }
        // A mirrored scale such as (-1, 1) flips the winding; reversing makes it counter-clockwise
        // again.
        if (area < 0.0f) std::reverse(vertices, vertices + count);
        b2PolygonShape shape;
        shape.Set(vertices, count);
        Create(shape);
    }

    void AddChain(std::span<const Vector2> points) override {
        std::vector<b2Vec2> vertices;
        vertices.reserve(points.size());
        for (Vector2 p : points) {
            b2Vec2 v = ToHost(p);
            if (!WithinExtent(v)) return OutOfRange("edge");
            // Box2D asserts that neighbouring chain vertices are farther apart than this. Only
            // neighbours are compared, so a line may return to its starting point.
            if (!vertices.empty() && b2DistanceSquared(v, vertices.back()) <= b2_linearSlop * b2_linearSlop) continue;
            vertices.push_back(v);
        }
        if (vertices.size() < 2) {
            Degenerate("edge points");
            return;
        }
        // Box2D chains collide on one side only; a second chain running the other way makes the
        // line solid from both sides. Ghost vertices continue the ends straight on.
        auto makeChain = [&](const std::vector<b2Vec2>& v) {
            std::size_t n = v.size();
            // With v[0] = (0, 0) and v[1] = (1, 0) this is (-1, 0). The first two points must
            // exist, which the size check above ensures.
            b2Vec2 before = 2.0f * v[0] - v[1];
            b2Vec2 after = 2.0f * v[n - 1] - v[n - 2];
            b2ChainShape chain;
            chain.CreateChain(v.data(), static_cast<int32>(n), before, after);
            Create(chain);
        };
        makeChain(vertices);
        std::reverse(vertices.begin(), vertices.end());
        makeChain(vertices);
    }

    std::vector<b2Fixture*>& fixtures() { return _fixtures; }

private:
    // Goes through world space when the body sits on another object, then into the body's frame.
    // That frame holds position and rotation but no scale, as Box2D bodies have none.
    b2Vec2 ToHost(Vector2 local) const {
        if (_sameObject) return b2Vec2(local.x * _scale.x, local.y * _scale.y);
        Vector3 world = _object.TransformPoint(Vector3(local.x, local.y, 0.0f));
        return b2MulT(_hostFrame, b2Vec2(world.x, world.y));
    }

    void Create(const b2Shape& shape) {
        // The shape may be a local of the caller, because CreateFixture clones it. The pointer is
        // set anew for each call.
        _def.shape = &shape;
        _fixtures.push_back(_host->CreateFixture(&_def));
    }

    // Tests each axis on its own in the host's frame, so the limit is a square around the body's
    // origin, not a circle.
    static bool WithinExtent(b2Vec2 point, float radius = 0.0f) {
        const float limit = Physics2D::MaxShapeExtent;
        return std::fabs(point.x) + radius <= limit && std::fabs(point.y) + radius <= limit;
    }

    void OutOfRange(std::string_view what) {
        _collider.ReportShapeFault(
            fmt::format("the {} reaches beyond {} m of its body at the object's scale; that shape "
                        "is left out",
                        what, Physics2D::MaxShapeExtent));
    }

    void Degenerate(std::string_view what) {
        _collider.ReportShapeFault(fmt::format("{} is degenerate at the object's scale; that shape is left out", what));
    }

    Collider2D& _collider;
    b2Body* _host;
    const Transform& _object;
    bool _sameObject = false;
    Vector3 _scale;
    b2Transform _hostFrame{b2Vec2(0.0f, 0.0f), b2Rot(0.0f)};
    b2FixtureDef _def;
    std::vector<b2Fixture*> _fixtures;
};

namespace {

// The collider's own material wins over the body's. Null means that neither has one, and
// MaterialValues then uses the project-wide defaults.
const PhysicsMaterial2D* EffectiveMaterial(const Collider2D& collider, const Rigidbody2D* body) {
    if (collider.sharedMaterial()) return collider.sharedMaterial().get();
    if (body && body->sharedMaterial()) return body->sharedMaterial().get();
    return nullptr;
}

void MaterialValues(const Collider2D& collider, const Rigidbody2D* body, float& friction, float& restitution) {
    if (const PhysicsMaterial2D* material = EffectiveMaterial(collider, body)) {
        friction = material->friction();
        restitution = material->bounciness();
    } else {
        const PhysicsSettings& settings = Physics2D::Settings();
        friction = settings.defaultFriction;
        restitution = settings.defaultBounciness;
    }
}

} // namespace

// Starts at the object itself and climbs. A body that is not live, is being destroyed or has no
// simulation body is passed over, and the search goes on to the next ancestor.
Rigidbody2D* WorldImpl::FindHostBody(const GameObject& object) {
    for (const Transform* t = object.transform(); t; t = t->parent()) {
        auto* body = t->gameObject()->GetComponent<Rigidbody2D>();
        if (body && body->IsLive() && !body->IsDestroying() && body->HasSimulationBody()) return body;
    }
    return nullptr;
}

void WorldImpl::AttachCollider(Collider2D& collider) {
    PreserveSnapshot();
    ColliderState& state = *collider._state;
    Rigidbody2D* body = FindHostBody(*collider.gameObject());
    b2Body* host = body ? body->_state->body : ground;
    float friction = 0.0f;
    float restitution = 0.0f;
    MaterialValues(collider, body, friction, restitution);
    state.layer = collider.gameObject()->layer();
    FixtureBuilder builder(collider, host, body ? body->transform() : nullptr, friction, restitution);
    builder.Build();
    state.fixtures = std::move(builder.fixtures());
    state.body = body;
    state.host = host;
    registry.AddCollider(state);
    // On the body's own object the shape moves along with the body. On a child object or on the
    // ground, writes to the transform can shift it relative to its host.
    state.watchPlacement = !body || body->gameObject() != collider.gameObject();
    // Version and scale record what the fixtures were built from, so RebuildCollider must refresh
    // both as well.
    state.placementVersion = PlacementVersion(state);
    state.builtScale = collider.transform()->lossyScale();
    auto* effector = collider.gameObject()->GetComponent<PlatformEffector2D>();
    state.effector = effector && effector->IsLive() ? effector : nullptr;
    state.ownHandlers.Invalidate();
    state.bodyHandlers.Invalidate();
    dispatcher.ColliderAttached();
    if (body) {
        // The collider joins the body's list before the mass is applied, so that the list already
        // matches the fixtures.
        body->_state->colliders.push_back(&collider);
        body->_state->ApplyMass();
    }
}

// Pass leaving as true when the collider really goes out of the world; it advances the epoch,
// which marks the earlier contact pairs as over. ReattachCollider passes false and decides that
// itself.
void WorldImpl::DetachCollider(Collider2D& collider, bool leaving) {
    PreserveSnapshot();
    ColliderState& state = *collider._state;
    if (state.host) {
        for (b2Fixture* fixture : state.fixtures) state.host->DestroyFixture(fixture);
    }
    // The pointers dangle once DestroyFixture has run, so the list is emptied at once.
    state.fixtures.clear();
    if (state.body && state.body->_state) {
        std::erase(state.body->_state->colliders, &collider);
        state.body->_state->ApplyMass();
    }
    registry.RemoveCollider(state);
    state.body = nullptr;
    state.host = nullptr;
    if (leaving) ++state.epoch;
}

// Replaces the fixtures but keeps host, registry entry and epoch, so a resized collider still
// counts as the same participant in its pairs.
void WorldImpl::RebuildCollider(Collider2D& collider) {
    ColliderState& state = *collider._state;
    if (!state.inWorld) return;
    PreserveSnapshot();
    for (b2Fixture* fixture : state.fixtures) state.host->DestroyFixture(fixture);
    state.fixtures.clear();
    float friction = 0.0f;
    float restitution = 0.0f;
    MaterialValues(collider, state.body, friction, restitution);
    FixtureBuilder builder(collider, state.host, state.body ? state.body->transform() : nullptr, friction, restitution);
    builder.Build();
    state.fixtures = std::move(builder.fixtures());
    state.placementVersion = PlacementVersion(state);
    state.builtScale = collider.transform()->lossyScale();
    if (state.body) state.body->_state->ApplyMass();
}

void WorldImpl::ReattachCollider(Collider2D& collider) {
    // Saved first because DetachCollider sets the body to null.
    Rigidbody2D* before = collider._state->body;
    DetachCollider(collider, false);
    AttachCollider(collider);
    // On another body the pairs it had are over.
    if (collider._state->body != before) ++collider._state->epoch;
}

// Writes the values into the existing fixtures instead of rebuilding them, which keeps their
// contacts alive.
void WorldImpl::RefreshMaterial(Collider2D& collider) {
    ColliderState& state = *collider._state;
    if (!state.inWorld) return;
    float friction = 0.0f;
    float restitution = 0.0f;
    MaterialValues(collider, state.body, friction, restitution);
    for (b2Fixture* fixture : state.fixtures) {
        fixture->SetFriction(friction);
        fixture->SetRestitution(restitution);
    }
    // Box2D mixes a contact's values only when it is made; touching contacts are mixed again, and
    // their bodies woken, since a body asleep on a slope would otherwise never feel the new grip.
    for (b2ContactEdge* edge = state.host->GetContactList(); edge; edge = edge->next) {
        b2Contact* contact = edge->contact;
        // The host's list also holds contacts of other colliders on the same body; those keep
        // their values.
        if (ColliderOf(contact->GetFixtureA()) != &collider && ColliderOf(contact->GetFixtureB()) != &collider)
            continue;
        contact->ResetFriction();
        contact->ResetRestitution();
        if (!contact->IsTouching()) continue;
        contact->GetFixtureA()->GetBody()->SetAwake(true);
        contact->GetFixtureB()->GetBody()->SetAwake(true);
    }
}

void WorldImpl::MaterialChanged(const PhysicsMaterial2D& material) {
    // Compares the material in effect, so a collider whose own material overrides the changed one
    // on its body is left alone.
    for (ColliderState* state : registry.colliders)
        if (EffectiveMaterial(*state->owner, state->body) == &material) RefreshMaterial(*state->owner);
}

// Refilter flags existing contacts for a new filter check and touches the proxies; FindNewContacts
// then creates pairs that have become allowed.
void WorldImpl::Refilter(Collider2D& collider) {
    if (!collider._state) return;
    for (b2Fixture* fixture : collider._state->fixtures) fixture->Refilter();
    FindNewContacts();
}

void WorldImpl::RefilterAll() {
    for (ColliderState* state : registry.colliders)
        for (b2Fixture* fixture : state->fixtures) fixture->Refilter();
    // One search after the loop serves all the fixtures.
    FindNewContacts();
}

// The cast is needed because b2World hands out its contact manager as const.
void WorldImpl::FindNewContacts() {
    // Box2D would only look for them at the end of the next step.
    const_cast<b2ContactManager&>(world->GetContactManager()).FindNewContacts();
}

} // namespace physics_detail

// ---------------------------------------------------------------------------------------------
// Collider2D

Collider2D::Collider2D() = default;

Collider2D::Collider2D(const Collider2D&) = default;

// Once the physics world is gone, its bodies and fixtures are too, so there is nothing to detach
// from. Otherwise the fixtures go first, while the state they point to still exists.
Collider2D::~Collider2D() {
    if (!_state || !PhysicsWorld::Exists()) return;
    if (_state->inWorld) World().DetachCollider(*this, true);
    World().dispatcher.ColliderGoing(*_state);
}

bool Collider2D::IsInWorld() const { return _state && _state->inWorld; }

void Collider2D::SetEnabled(bool value) {
    if (value == _enabled) return;
    _enabled = value;
    // Without an object the flag is just stored.
    if (gameObject()) ObjectSystem::Get().RefreshComponent(*this);
}

// The state survives OnDisable and is reused on the next enable. A second call while already in
// the world does nothing.
void Collider2D::OnEnable() {
    auto& world = World();
    if (!_state) {
        _state = std::make_unique<ColliderState>(*this);
        _state->id = GetInstanceId();
    }
    if (_state->inWorld) return;
    world.AttachCollider(*this);
}

void Collider2D::OnDisable() {
    if (!_state || !_state->inWorld) return;
    World().DetachCollider(*this, true);
}

void Collider2D::OnDestroy() {
    if (!PhysicsWorld::Exists()) return;
    auto& ignored = World().ignoredPairs;
    if (ignored.empty()) return;
    // Ids are never reused; dropping the rules just keeps the set small.
    std::uint32_t id = static_cast<std::uint32_t>(GetInstanceId());
    // A key packs two 32-bit ids into its halves. A rule joining 3 and 7 goes when either of those
    // colliders is destroyed.
    std::erase_if(ignored, [id](std::uint64_t key) {
        return static_cast<std::uint32_t>(key >> 32) == id || static_cast<std::uint32_t>(key) == id;
    });
}

// Out of the world there is nothing to rebuild; AttachCollider reads the current fields when the
// collider enters.
void Collider2D::ShapeChanged() {
    if (IsInWorld()) World().RebuildCollider(*this);
}

void Collider2D::ReportBadValue(std::string_view what) const {
    Log::Error("{} on '{}': {}", TypeName(), gameObject() ? gameObject()->name() : std::string("?"), what);
}

void Collider2D::SetContentOrigin(std::string source, std::string fieldPath) {
    _originSource = std::move(source);
    _originField = std::move(fieldPath);
}

// Content that loads on without the shape is a skipped fault, so a warning in the content style;
// a shape made in code keeps the collider's own error.
void Collider2D::ReportShapeFault(std::string_view what) const {
    // An empty source means no content origin was set.
    if (_originSource.empty()) return ReportBadValue(what);
    Log::Warning("{}: object '{}' {}: {}", _originSource, gameObject() ? gameObject()->name() : std::string("?"),
                 _originField, what);
}

void Collider2D::SetIsTrigger(bool value) {
    if (value == _isTrigger) return;
    _isTrigger = value;
    // The sensor flag and the density are fixed when a fixture is created, so the fixtures have to
    // be rebuilt.
    ShapeChanged();
}

void Collider2D::SetOffset(Vector2 value) {
    if (!physics_detail::Finite(value)) {
        ReportBadValue(fmt::format("offset ({}, {}) is not finite; ignored", value.x, value.y));
        return;
    }
    _offset = value;
    ShapeChanged();
}

void Collider2D::SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> material) {
    if (material == _sharedMaterial) return; // no re-mix, and no wake-up of what it touches
    _sharedMaterial = std::move(material);
    // Outside the world the new material is picked up by the next attach.
    if (IsInWorld()) World().RefreshMaterial(*this);
}

// Null both while out of the world and when the collider sits on the ground body.
Rigidbody2D* Collider2D::attachedRigidbody() const { return _state && _state->inWorld ? _state->body : nullptr; }

// Works from the simulation body's transform, so a transform write that has not reached the body
// does not show. Returns a default Bounds when there are no fixtures.
Bounds Collider2D::bounds() const {
    Bounds out;
    if (!IsInWorld() || _state->fixtures.empty()) return out;
    // Starts inside out so that the first point sets both corners: a circle at (2, 3) with radius
    // 1 gives (1, 2) and (3, 4).
    b2Vec2 lower(b2_maxFloat, b2_maxFloat);
    b2Vec2 upper(-b2_maxFloat, -b2_maxFloat);
    auto add = [&](const b2Vec2& p, float r) {
        lower = b2Min(lower, b2Vec2(p.x - r, p.y - r));
        upper = b2Max(upper, b2Vec2(p.x + r, p.y + r));
    };
    for (const b2Fixture* fixture : _state->fixtures) {
        const b2Transform& xf = fixture->GetBody()->GetTransform();
        const b2Shape* shape = fixture->GetShape();
        // The shapes' own outlines, without Box2D's polygon skin or its fattened proxies.
        switch (shape->GetType()) {
            case b2Shape::e_circle: {
                const auto* circle = static_cast<const b2CircleShape*>(shape);
                add(b2Mul(xf, circle->m_p), circle->m_radius);
                break;
            }
            case b2Shape::e_polygon: {
                const auto* polygon = static_cast<const b2PolygonShape*>(shape);
                for (int i = 0; i < polygon->m_count; ++i) add(b2Mul(xf, polygon->m_vertices[i]), 0.0f);
                break;
            }
            case b2Shape::e_chain: {
                const auto* chain = static_cast<const b2ChainShape*>(shape);
                for (int i = 0; i < chain->m_count; ++i) add(b2Mul(xf, chain->m_vertices[i]), 0.0f);
                break;
            }
            case b2Shape::e_edge: {
                const auto* edge = static_cast<const b2EdgeShape*>(shape);
                add(b2Mul(xf, edge->m_vertex1), 0.0f);
                add(b2Mul(xf, edge->m_vertex2), 0.0f);
                break;
            }
            default:
                break;
        }
    }
    // The box is flat, with the object's z on both sides.
    float z = transform()->position().z;
    out.SetMinMax(Vector3(lower.x, lower.y, z), Vector3(upper.x, upper.y, z));
    return out;
}

// Chain fixtures enclose no area and never contain a point, so a collider made of chains alone
// returns false.
bool Collider2D::OverlapPoint(Vector2 worldPoint) const {
    if (!IsInWorld() || !physics_detail::Finite(worldPoint)) return false;
    b2Vec2 p = ToB2(worldPoint);
    for (const b2Fixture* fixture : _state->fixtures)
        if (fixture->TestPoint(p)) return true;
    return false;
}

} // namespace engine
