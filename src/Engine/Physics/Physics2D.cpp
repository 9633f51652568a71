/*
 * Answers ray and overlap queries against the Box2D world and holds the settings that go with
 * them. A query checks its input, lets a Box2D callback gather candidates into a static list, cuts
 * them down to one entry per collider, sorts them and writes as many as the caller's span holds.
 * The static lists keep their capacity between calls, so queries must not be nested or run on two
 * threads at once. Settings live in a store that works without a world, and gravity and layer
 * rules are passed on when a world exists.
 */
#include "Engine/Physics/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Log.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Internal/WorldImpl.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody2D.h"

namespace engine {

using physics_detail::ColliderOf;
using physics_detail::FromB2;
using physics_detail::ToB2;
using physics_detail::World;

namespace {

// The three loose fields start as copies from current and can then change on their own. SetGravity
// and the query switches write only them, so Settings() still shows the applied values, and the
// next ApplySettings overwrites what the setters changed.
struct SettingsStore {
    PhysicsSettings project;
    PhysicsSettings current;
    Vector2 gravity;
    bool hitsTriggers = true;
    bool startsInColliders = true;

    void UseCurrent() {
        gravity = current.gravity;
        hitsTriggers = current.queriesHitTriggers;
        startsInColliders = current.queriesStartInColliders;
    }
};

// Read once for the run; every engine starts from it.
const PhysicsSettings& ProjectSettings() {
    static const PhysicsSettings project = [] {
        auto path = std::filesystem::path(GAME_CONTENT_DIR) / "project" / "physics.json";
        auto loaded = PhysicsSettings::Load(path);
        // A file that cannot be loaded leaves the run on the defaults.
        return loaded ? *loaded : PhysicsSettings::Defaults();
    }();
    return project;
}

struct SettingsState : CurrentState<SettingsState> {
    static constexpr const char* AreaName = "the physics settings";
    // A new state starts from the project's settings, not from those applied in another state.
    SettingsState() {
        store.project = ProjectSettings();
        store.current = store.project;
        store.UseCurrent();
    }
    SettingsStore store;
};

SettingsStore& Store() { return SettingsState::Get().store; }

bool CheckFinite(std::string_view query, Vector2 value) {
    if (physics_detail::Finite(value)) return true;
    Log::Error("Physics2D::{}: ({}, {}) is not finite; no query made", query, value.x, value.y);
    return false;
}

// Refuses only NaN. Infinity passes: Raycast clamps an infinite distance to MaxCastDistance, while
// OverlapCircle and OverlapBox turn down an infinite radius or angle themselves, with 0 and no
// message.
bool CheckFinite(std::string_view query, float value) {
    if (!std::isnan(value)) return true;
    Log::Error("Physics2D::{}: a value is NaN; no query made", query);
    return false;
}

// Bit n stands for layer n: mask 9 accepts layers 0 and 3, since 9 >> 3 is odd, and refuses layer
// 1, since 9 >> 1 is 4.
bool InMask(const Collider2D& collider, int layerMask) {
    return ((static_cast<std::uint32_t>(layerMask) >> collider.gameObject()->layer()) & 1u) != 0;
}

// Found hits before sorting; one per collider survives.
struct RayHit {
    // A raw pointer, held only while one query runs; results leave as Ref.
    Collider2D* collider;
    b2Vec2 point;
    b2Vec2 normal;
    // Share of the cast length, 0 at the origin and 1 at the far end.
    float fraction;
};

std::vector<RayHit>& RayHits() {
    static std::vector<RayHit> hits;
    return hits;
}

// Used by the overlap queries and by Raycast's test of the start point, so each clears it before
// filling it.
std::vector<Collider2D*>& OverlapHits() {
    static std::vector<Collider2D*> hits;
    return hits;
}

class RayCollector final : public b2RayCastCallback {
public:
    RayCollector(int mask, bool triggers) : _mask(mask), _triggers(triggers) {}
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        Collider2D* collider = ColliderOf(fixture);
        // For Box2D, -1 means to go on as if this fixture were not there. Returning 0 would end
        // the cast, and returning the fraction would shorten the ray to this hit.
        if (!collider || !InMask(*collider, _mask) || (fixture->IsSensor() && !_triggers)) return -1.0f;
        // A collider made of several fixtures can be listed once for each; Raycast keeps the
        // nearest.
        RayHits().push_back({collider, point, normal, fraction});
        return 1.0f; // every hit, not only the nearest
    }

private:
    int _mask;
    bool _triggers;
};

// Fixtures whose proxies overlap a box and pass the exact test.
template <class Test>
class BoxCollector final : public b2QueryCallback {
public:
    BoxCollector(int mask, bool triggers, Test test) : _mask(mask), _triggers(triggers), _test(test) {}
    bool ReportFixture(b2Fixture* fixture) override {
        Collider2D* collider = ColliderOf(fixture);
        // True asks Box2D for the next fixture; false would end the whole query.
        if (!collider || !InMask(*collider, _mask) || (fixture->IsSensor() && !_triggers)) return true;
        if (_test(*fixture)) OverlapHits().push_back(collider);
        return true;
    }

private:
    int _mask;
    bool _triggers;
    Test _test;
};

// Sorting by id puts repeats of a collider side by side, as std::unique needs, and makes the order
// independent of Box2D's tree. Ids 7, 3, 7 become 3, 7, and a span of one gets only 3. The return
// value is the number written, which may be less than the number found.
int WriteOverlaps(std::span<Ref<Collider2D>> results) {
    auto& hits = OverlapHits();
    std::sort(hits.begin(), hits.end(),
              [](const Collider2D* a, const Collider2D* b) { return a->GetInstanceId() < b->GetInstanceId(); });
    hits.erase(std::unique(hits.begin(), hits.end()), hits.end());
    std::size_t count = std::min(hits.size(), results.size());
    for (std::size_t i = 0; i < count; ++i) results[i] = Ref<Collider2D>(hits[i]);
    hits.clear();
    return static_cast<int>(count);
}

int OverlapShape(const b2Shape& shape, int layerMask, std::span<Ref<Collider2D>> results) {
    if (results.empty() || !PhysicsWorld::Exists()) return 0;
    auto& world = World();
    // The query shape is already given in world coordinates, so it is placed with the identity
    // transform.
    b2Transform identity;
    identity.SetIdentity();
    b2AABB box;
    // Child 0 is the whole shape, as the circles and polygons passed in have just one.
    shape.ComputeAABB(&box, identity, 0);
    OverlapHits().clear();
    BoxCollector collector(layerMask, Physics2D::QueryHitsTriggers(), [&](b2Fixture& fixture) {
        const b2Transform& xf = fixture.GetBody()->GetTransform();
        // A chain has one child for each of its edges, so children are tried until one overlaps.
        for (int child = 0; child < fixture.GetShape()->GetChildCount(); ++child)
            if (b2TestOverlap(&shape, 0, fixture.GetShape(), child, identity, xf)) return true;
        return false;
    });
    world.world->QueryAABB(&collector, box);
    return WriteOverlaps(results);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Settings and switches

const PhysicsSettings& Physics2D::Settings() { return Store().current; }

float Physics2D::defaultContactOffset() { return b2_polygonRadius; }

bool Physics2D::LoadSettings(const std::filesystem::path& path) {
    auto loaded = PhysicsSettings::Load(path);
    // On failure the settings in use stay as they were.
    if (!loaded) return false;
    ApplySettings(*loaded);
    return true;
}

void Physics2D::ApplySettings(const PhysicsSettings& settings) {
    SettingsStore& store = Store();
    // The store is written ahead of the world, so whatever the calls below read through Settings()
    // is already new.
    store.current = settings;
    store.UseCurrent();
    if (!PhysicsWorld::Exists()) return;
    auto& world = World();
    world.world->SetGravity(ToB2(store.gravity));
    world.RefilterAll();
    for (std::size_t i = 0; i < world.registry.colliders.size(); ++i)
        world.RefreshMaterial(*world.registry.colliders[i]->owner);
}

std::unique_ptr<AreaState> Physics2D::NewState() { return std::make_unique<SettingsState>(); }

Vector2 Physics2D::gravity() { return Store().gravity; }

void Physics2D::SetGravity(Vector2 value) {
    if (!physics_detail::Finite(value)) {
        Log::Error("Physics2D: gravity ({}, {}) is not finite; ignored", value.x, value.y);
        return;
    }
    Store().gravity = value;
    if (!PhysicsWorld::Exists()) return;
    auto& world = World();
    world.world->SetGravity(ToB2(value));
    // Resting bodies must notice the new pull.
    for (b2Body* body = world.world->GetBodyList(); body; body = body->GetNext()) body->SetAwake(true);
}

bool Physics2D::QueryHitsTriggers() { return Store().hitsTriggers; }
void Physics2D::SetQueryHitsTriggers(bool value) { Store().hitsTriggers = value; }
bool Physics2D::QueryStartsInColliders() { return Store().startsInColliders; }
void Physics2D::SetQueryStartsInColliders(bool value) { Store().startsInColliders = value; }

// The initialisers read the old switches before the body sets the new ones, and the destructor
// puts the old ones back. Nested scopes must therefore end in reverse order, as local variables
// do.
Physics2D::QuerySettingsScope::QuerySettingsScope(bool hitsTriggers, bool startsInColliders)
    : _hitsTriggers(QueryHitsTriggers()), _startsInColliders(QueryStartsInColliders()) {
    SetQueryHitsTriggers(hitsTriggers);
    SetQueryStartsInColliders(startsInColliders);
}

Physics2D::QuerySettingsScope::~QuerySettingsScope() {
    SetQueryHitsTriggers(_hitsTriggers);
    SetQueryStartsInColliders(_startsInColliders);
}

// ---------------------------------------------------------------------------------------------
// Layers and pair rules

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) { return !Settings().LayersCollide(layerA, layerB); }

int Physics2D::GetLayerCollisionMask(int layer) {
    // An unknown layer gets an empty mask, so it collides with nothing.
    if (layer < 0 || layer >= PhysicsSettings::LayerCount) return 0;
    return static_cast<int>(Settings().collisionMasks[static_cast<std::size_t>(layer)]);
}

void Physics2D::IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore) {
    if (!a || !b || a == b) {
        Log::Error("Physics2D::IgnoreCollision needs two different colliders");
        return;
    }
    auto& world = World();
    std::uint64_t key = physics_detail::WorldImpl::IgnoreKey(*a, *b);
    // Both calls tell whether the set really changed, so repeating a request does not filter the
    // collider's contacts again.
    bool changed = ignore ? world.ignoredPairs.insert(key).second : world.ignoredPairs.erase(key) > 0;
    // Re-filtering ends a contact that is now ignored, or lets a pair that is allowed again meet.
    if (changed) world.Refilter(*a);
}

bool Physics2D::GetIgnoreCollision(const Collider2D* a, const Collider2D* b) {
    // The set of ignored pairs belongs to the world, so without one the answer is false.
    if (!a || !b || !PhysicsWorld::Exists()) return false;
    return World().ignoredPairs.contains(physics_detail::WorldImpl::IgnoreKey(*a, *b));
}

// ---------------------------------------------------------------------------------------------
// Queries

int Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask,
                       std::span<RaycastHit2D> results) {
    if (!CheckFinite("Raycast", origin) || !CheckFinite("Raycast", direction) || !CheckFinite("Raycast", distance))
        return 0;
    if (results.empty() || !PhysicsWorld::Exists()) return 0;
    float length = direction.magnitude();
    // So short a direction gives no usable heading and would make the division below unreliable.
    if (length <= 1e-5f) return 0;
    // Unit length makes castLength a distance in world units: (3, 4) becomes (0.6, 0.8).
    b2Vec2 d(direction.x / length, direction.y / length);
    // A negative distance becomes 0, which leaves only the test of the start point.
    float castLength = Mathf::Clamp(distance, 0.0f, MaxCastDistance);
    auto& world = World();
    auto& hits = RayHits();
    hits.clear();
    b2Vec2 p1 = ToB2(origin);
    // Box2D asserts that a ray has some length, so a zero cast must not reach it.
    if (castLength > 0.0f) {
        RayCollector collector(layerMask, QueryHitsTriggers());
        world.world->RayCast(&collector, p1, p1 + castLength * d);
    }
    if (QueryStartsInColliders()) {
        // Box2D reports no hit for a ray that starts inside a shape; a point test finds those.
        b2AABB box;
        // A box of one slop to each side is enough to find candidates; TestPoint then decides
        // exactly. Chains have no inside, so it is false for them.
        box.lowerBound = p1 - b2Vec2(b2_linearSlop, b2_linearSlop);
        box.upperBound = p1 + b2Vec2(b2_linearSlop, b2_linearSlop);
        OverlapHits().clear();
        BoxCollector collector(layerMask, QueryHitsTriggers(),
                               [&](b2Fixture& fixture) { return fixture.TestPoint(p1); });
        world.world->QueryAABB(&collector, box);
        // A collider around the origin counts as hit at once: fraction 0, at the origin itself,
        // with a normal pointing back along the ray.
        for (Collider2D* collider : OverlapHits()) hits.push_back({collider, p1, -d, 0.0f});
        OverlapHits().clear();
    }
    // One hit per collider, its nearest; then nearest first, ties by creation order.
    std::sort(hits.begin(), hits.end(), [](const RayHit& a, const RayHit& b) {
        // The first sort groups hits by collider with the nearest in front, as std::unique keeps
        // the first of each run. Collider 4 at 0.5 and 0.2 and collider 2 at 0.3 become 2 at 0.3,
        // 4 at 0.2, 4 at 0.5. The last one is dropped, and the second sort puts 4 ahead of 2.
        if (a.collider != b.collider) return a.collider->GetInstanceId() < b.collider->GetInstanceId();
        return a.fraction < b.fraction;
    });
    hits.erase(std::unique(hits.begin(), hits.end(),
                           [](const RayHit& a, const RayHit& b) { return a.collider == b.collider; }),
               hits.end());
    std::sort(hits.begin(), hits.end(), [](const RayHit& a, const RayHit& b) {
        if (a.fraction != b.fraction) return a.fraction < b.fraction;
        return a.collider->GetInstanceId() < b.collider->GetInstanceId();
    });
    // Cut only after the final sort, so a short span receives the nearest hits.
    std::size_t count = std::min(hits.size(), results.size());
    for (std::size_t i = 0; i < count; ++i) {
        const RayHit& hit = hits[i];
        RaycastHit2D& out = results[i];
        out.collider = Ref<Collider2D>(hit.collider);
        out.rigidbody = Ref<Rigidbody2D>(hit.collider->attachedRigidbody());
        out.point = FromB2(hit.point);
        out.normal = FromB2(hit.normal);
        out.fraction = hit.fraction;
        // Measured along the clamped cast: a fraction of 0.25 on a length of 8 is 2.
        out.distance = hit.fraction * castLength;
        out.isTrigger = hit.collider->isTrigger();
    }
    hits.clear();
    return static_cast<int>(count);
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    RaycastHit2D hit;
    // One slot is enough because the nearest hit comes first. With no hit the default-constructed
    // result is returned.
    Raycast(origin, direction, distance, layerMask, std::span<RaycastHit2D>(&hit, 1));
    return hit;
}

int Physics2D::OverlapCircle(Vector2 center, float radius, int layerMask, std::span<Ref<Collider2D>> results) {
    if (!CheckFinite("OverlapCircle", center) || !CheckFinite("OverlapCircle", radius)) return 0;
    // Radius 0 is allowed and tests a single point.
    if (!std::isfinite(radius) || radius < 0.0f) return 0;
    b2CircleShape circle;
    circle.m_p = ToB2(center);
    circle.m_radius = radius;
    return OverlapShape(circle, layerMask, results);
}

int Physics2D::OverlapBox(Vector2 center, Vector2 size, float angle, int layerMask,
                          std::span<Ref<Collider2D>> results) {
    if (!CheckFinite("OverlapBox", center) || !CheckFinite("OverlapBox", size) || !CheckFinite("OverlapBox", angle))
        return 0;
    // The size was checked for infinity above, but the float check of the angle stops only NaN.
    if (!std::isfinite(angle) || size.x <= 0.0f || size.y <= 0.0f) return 0;
    b2PolygonShape box;
    // SetAsBox takes half extents and radians: size (2, 1) at 90 degrees is passed as 1, 0.5 and
    // about 1.571.
    box.SetAsBox(0.5f * size.x, 0.5f * size.y, ToB2(center), angle * Mathf::Deg2Rad);
    // A query box carries no skin: only the body shapes' own skin counts.
    box.m_radius = 0.0f;
    return OverlapShape(box, layerMask, results);
}

// ---------------------------------------------------------------------------------------------
// Debug view

void Physics2D::CollectDebugShapes(std::vector<DebugShape>& out) {
    if (!PhysicsWorld::Exists()) return;
    auto& world = World();
    // Done first because the contact points drawn at the end are read from this snapshot.
    if (world.snapshot.open) world.EnsureSnapshot();
    const Color staticColor(0.5f, 0.9f, 0.5f);
    const Color kinematicColor(0.5f, 0.5f, 0.9f);
    const Color awakeColor(0.9f, 0.7f, 0.7f);
    const Color sleepingColor(0.6f, 0.6f, 0.6f);
    const Color disabledColor(0.5f, 0.5f, 0.3f);
    const Color triggerColor(1.0f, 0.9f, 0.2f);
    const Color contactColor(1.0f, 0.2f, 0.2f);
    const Color disabledContactColor(0.4f, 0.4f, 1.0f);

    for (const physics_detail::ColliderState* state : world.registry.colliders) {
        // An edge is two chains over the same points; draw it once.
        bool firstOfPair = false;
        for (const b2Fixture* fixture : state->fixtures) {
            const b2Body* body = fixture->GetBody();
            // The first match wins: a trigger on a disabled body shows the disabled colour, and a
            // trigger on an enabled body shows the trigger colour whatever its body type.
            Color color = !body->IsEnabled()                    ? disabledColor
                          : fixture->IsSensor()                 ? triggerColor
                          : body->GetType() == b2_staticBody    ? staticColor
                          : body->GetType() == b2_kinematicBody ? kinematicColor
                          : body->IsAwake()                     ? awakeColor
                                                                : sleepingColor;
            const b2Transform& xf = body->GetTransform();
            const b2Shape* shape = fixture->GetShape();
            DebugShape debug;
            debug.color = color;
            switch (shape->GetType()) {
                case b2Shape::e_circle: {
                    const auto* circle = static_cast<const b2CircleShape*>(shape);
                    b2Vec2 center = b2Mul(xf, circle->m_p);
                    debug.kind = DebugShape::Kind::Circle;
                    debug.radius = circle->m_radius;
                    // The second point lies on the rim along the body's own x axis, so the
                    // circle's rotation can be seen.
                    debug.points = {FromB2(center), FromB2(center + circle->m_radius * xf.q.GetXAxis())};
                    break;
                }
                case b2Shape::e_polygon: {
                    const auto* polygon = static_cast<const b2PolygonShape*>(shape);
                    debug.kind = DebugShape::Kind::Polygon;
                    for (int i = 0; i < polygon->m_count; ++i)
                        debug.points.push_back(FromB2(b2Mul(xf, polygon->m_vertices[i])));
                    break;
                }
                case b2Shape::e_chain: {
                    // The flag flips at each chain, so the first and third are drawn and the
                    // second and fourth are not. This relies on the two chains of an edge
                    // following each other in the collider's fixture list.
                    firstOfPair = !firstOfPair;
                    // Here continue belongs to the fixture loop, not the switch, so the unfinished
                    // shape is not added to the output.
                    if (!firstOfPair) continue;
                    const auto* chain = static_cast<const b2ChainShape*>(shape);
                    debug.kind = DebugShape::Kind::Polyline;
                    for (int i = 0; i < chain->m_count; ++i)
                        debug.points.push_back(FromB2(b2Mul(xf, chain->m_vertices[i])));
                    break;
                }
                default:
                    // Other shape kinds are left out of the view.
                    continue;
            }
            out.push_back(std::move(debug));
        }
    }
    for (const physics_detail::BodyState* state : world.registry.bodies) {
        // Centres of mass are shown for enabled dynamic bodies only; a state without a simulation
        // body is passed over.
        if (!state->body || !state->body->IsEnabled() || state->body->GetType() != b2_dynamicBody) continue;
        out.push_back({DebugShape::Kind::Point, awakeColor, {FromB2(state->body->GetWorldCenter())}, 0.0f});
    }
    // Without an open snapshot there are no contact points to show, but the shapes above are
    // already in the output.
    if (!world.snapshot.open) return;
    for (const physics_detail::SnapshotPoint& point : world.snapshot.points) {
        Color color = point.enabled ? contactColor : disabledContactColor;
        out.push_back({DebugShape::Kind::Point, color, {point.point}, 0.0f});
        // The normal is drawn 0.3 units long: from (1, 2) with normal (0, 1) the segment ends at
        // (1, 2.3).
        out.push_back({DebugShape::Kind::Segment, color, {point.point, point.point + 0.3f * point.normal}, 0.0f});
    }
}

} // namespace engine
