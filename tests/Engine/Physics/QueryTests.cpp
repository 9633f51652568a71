/*
 * Checks the ray casts and overlap queries of Physics2D on small scenes of balls and boxes built
 * in code. A query fills the caller's buffer and returns how many hits it wrote; the helpers cut
 * the buffer to that count and turn hits into object names, so results compare as ordered lists.
 * Rays are expected to report by distance, overlaps by creation order. The query switches are
 * static settings shared by all queries, and some tests leave them changed, so two tests check the
 * default before they rely on it.
 */
#include <array>
#include <cmath>
#include <functional>

#include "PhysicsTestSupport.h"

namespace physics_test {
namespace {

class QueryTest : public PhysicsTest {
protected:
    // Unit boxes on the x axis, made in the order given.
    BoxCollider2D* Box(const std::string& name, float x) { return Ground(name, {x, 0.0f}, {1.0f, 1.0f}); }

    // A hit without a collider shows as "-", so an empty slot counted as a hit fails the
    // comparison instead of crashing.
    static std::vector<std::string> Names(std::span<const RaycastHit2D> hits) {
        std::vector<std::string> names;
        for (const RaycastHit2D& hit : hits) names.push_back(hit.collider ? hit.collider->gameObject()->name() : "-");
        return names;
    }
    static std::vector<std::string> Names(std::span<const Ref<Collider2D>> hits) {
        std::vector<std::string> names;
        for (const Ref<Collider2D>& hit : hits) names.push_back(hit ? hit->gameObject()->name() : "-");
        return names;
    }
    static std::vector<std::string> Cast(Vector2 origin, Vector2 direction, float distance = Mathf::Infinity,
                                         int mask = Physics2D::DefaultRaycastLayers) {
        // Room for eight hits: with more colliders on the ray the list would be cut short without
        // notice.
        std::array<RaycastHit2D, 8> hits;
        int count = Physics2D::Raycast(origin, direction, distance, mask, hits);
        return Names(std::span<const RaycastHit2D>(hits.data(), static_cast<std::size_t>(count)));
    }
};

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The boxes are made in the order Middle, Near, Far, so a result in creation order could not pass
// for one sorted by distance.
TEST_F(QueryTest, RayReportsEveryHitNearestFirst) {
    Box("Middle", 5.0f);
    Box("Near", 2.0f);
    Box("Far", 8.0f);
    std::array<RaycastHit2D, 8> hits;
    // The direction has length 2, but the distances below come out in world units, so its length
    // must not scale them or the reach of 100.
    ASSERT_EQ(Physics2D::Raycast({0.0f, 0.0f}, {2.0f, 0.0f}, 100.0f, hits), 3);
    EXPECT_THAT(Names(std::span<const RaycastHit2D>(hits.data(), 3)), ElementsAre("Near", "Middle", "Far"));
    // Near is centred at 2 and one unit wide, so its face is at 2 - 0.5 = 1.5. The fraction is
    // relative to the reach: 1.5 / 100 = 0.015.
    EXPECT_NEAR(hits[0].distance, 1.5f, 1e-4f);
    EXPECT_NEAR(hits[0].fraction, 0.015f, 1e-6f);
    EXPECT_EQ(hits[0].point, Vector2(1.5f, 0.0f));
    EXPECT_EQ(hits[0].normal, Vector2(-1.0f, 0.0f));
    EXPECT_NEAR(hits[2].distance, 7.5f, 1e-3f);

    // The buffer bounds the count; a length bounds the reach.
    std::array<RaycastHit2D, 2> two;
    EXPECT_EQ(Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 100.0f, two), 2);
    EXPECT_THAT(Names(two), ElementsAre("Near", "Middle"));
    // The ray ends at 5, past Middle's face at 4.5 and short of Far's at 7.5.
    EXPECT_THAT(Cast({0.0f, 0.0f}, {1.0f, 0.0f}, 5.0f), ElementsAre("Near", "Middle"));
    // Without a buffer the cast returns the closest hit. A miss is a result with an empty
    // collider, as the ray to the left shows, so callers have to test it before use.
    RaycastHit2D closest = Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f});
    EXPECT_EQ(closest.collider->gameObject()->name(), "Near");
    EXPECT_EQ(Physics2D::Raycast({0.0f, 0.0f}, {-1.0f, 0.0f}).collider.get(), nullptr);
}

TEST_F(QueryTest, TiesGoByCreationOrder) {
    // Both boxes are centred at x = 3 and are 2 wide, so the ray meets both at x = 2. Only their
    // heights differ.
    Ground("First", {3.0f, 0.0f}, {2.0f, 1.0f});
    Ground("Second", {3.0f, 0.0f}, {2.0f, 3.0f});
    EXPECT_THAT(Cast({0.0f, 0.0f}, {1.0f, 0.0f}), ElementsAre("First", "Second"));
}

TEST_F(QueryTest, LayerMaskSelectsTheLayersHit) {
    // The layers change after the colliders exist, so a query has to see the object's current
    // layer and not the one it was created with.
    Box("Near", 2.0f)->gameObject()->SetLayer(LayerMask::NameToLayer("Water"));
    Box("Hidden", 4.0f)->gameObject()->SetLayer(LayerMask::NameToLayer("Ignore Raycast"));
    Box("Far", 6.0f);
    // No mask is given, and the default leaves out "Ignore Raycast" but keeps "Water". Hidden
    // turns up only with AllLayers.
    EXPECT_THAT(Cast({0.0f, 0.0f}, {1.0f, 0.0f}), ElementsAre("Near", "Far"));
    EXPECT_THAT(Cast({0.0f, 0.0f}, {1.0f, 0.0f}, Mathf::Infinity, LayerMask::GetMask("Water")), ElementsAre("Near"));
    EXPECT_THAT(Cast({0.0f, 0.0f}, {1.0f, 0.0f}, Mathf::Infinity, Physics2D::AllLayers),
                ElementsAre("Near", "Hidden", "Far"));
}

TEST_F(QueryTest, TriggersAreHitOnlyWhileTheSwitchIsOn) {
    EXPECT_TRUE(Physics2D::QueryHitsTriggers()); // the project default
    Box("Zone", 2.0f)->SetIsTrigger(true);
    Box("Wall", 4.0f);
    std::array<RaycastHit2D, 4> hits;
    ASSERT_EQ(Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 10.0f, hits), 2);
    EXPECT_TRUE(hits[0].isTrigger);
    EXPECT_FALSE(hits[1].isTrigger);
    Physics2D::SetQueryHitsTriggers(false);
    EXPECT_THAT(Cast({0.0f, 0.0f}, {1.0f, 0.0f}), ElementsAre("Wall"));
    std::array<Ref<Collider2D>, 4> overlaps;
    // Zone covers x from 1.5 to 2.5, so this circle lies inside it; the switch applies to overlaps
    // as well as to rays.
    EXPECT_EQ(Physics2D::OverlapCircle({2.0f, 0.0f}, 0.2f, overlaps), 0);
}

TEST_F(QueryTest, RayStartingInsideAColliderFollowsTheSwitch) {
    EXPECT_TRUE(Physics2D::QueryStartsInColliders()); // the project default
    Ball("Inside", {0.0f, 0.0f}, 1.0f)->SetGravityScale(0.0f);
    Box("Wall", 4.0f);
    std::array<RaycastHit2D, 4> hits;
    // The start is about 0.22 from the centre of a ball with radius 1, so the cast begins inside
    // it.
    ASSERT_EQ(Physics2D::Raycast({0.2f, 0.1f}, {0.0f, -3.0f}, 10.0f, hits), 1);
    EXPECT_EQ(hits[0].collider->gameObject()->name(), "Inside");
    EXPECT_FLOAT_EQ(hits[0].fraction, 0.0f);
    EXPECT_FLOAT_EQ(hits[0].distance, 0.0f);
    EXPECT_EQ(hits[0].point, Vector2(0.2f, 0.1f));
    // There is no surface at the start point, so the normal is the reversed direction at unit
    // length: (0, -3) gives (0, 1).
    EXPECT_EQ(hits[0].normal, Vector2(0.0f, 1.0f));
    EXPECT_TRUE(hits[0].rigidbody);

    EXPECT_THAT(Cast({0.0f, 0.0f}, {1.0f, 0.0f}), ElementsAre("Inside", "Wall"));
    Physics2D::SetQueryStartsInColliders(false);
    // With the switch off the ball is left out entirely; the ray doesn't report it on its way out
    // either.
    EXPECT_THAT(Cast({0.0f, 0.0f}, {1.0f, 0.0f}), ElementsAre("Wall"));
}

TEST_F(QueryTest, SettingsScopeRestoresWhatWasThere) {
    // Set away from the default first, so that restoring the earlier value can be told from
    // resetting to the default.
    Physics2D::SetQueryHitsTriggers(false);
    {
        Physics2D::QuerySettingsScope scope(true, false);
        EXPECT_TRUE(Physics2D::QueryHitsTriggers());
        EXPECT_FALSE(Physics2D::QueryStartsInColliders());
        {
            // Each scope puts back what it found when it was made, so nested scopes have to end in
            // reverse order, as these blocks ensure.
            Physics2D::QuerySettingsScope inner(false, true);
            EXPECT_FALSE(Physics2D::QueryHitsTriggers());
        }
        EXPECT_TRUE(Physics2D::QueryHitsTriggers());
    }
    EXPECT_FALSE(Physics2D::QueryHitsTriggers());
    EXPECT_TRUE(Physics2D::QueryStartsInColliders());
}

TEST_F(QueryTest, CollidersOutOfTheWorldAreNeverHit) {
    struct Case {
        const char* name;
        std::function<void(Rigidbody2D&)> remove;
    };
    const Case cases[] = {
        {"collider disabled", [](Rigidbody2D& b) { b.GetComponent<Collider2D>()->SetEnabled(false); }},
        {"body not simulated", [](Rigidbody2D& b) { b.SetSimulated(false); }},
        {"object inactive", [](Rigidbody2D& b) { b.gameObject()->SetActive(false); }},
    };
    for (const Case& c : cases) {
        // Each case gets its own engine, so the target removed by the previous case is not around.
        Reset();
        Rigidbody2D* target = Ball("Target", {3.0f, 0.0f});
        target->SetGravityScale(0.0f);
        // Without a hit beforehand the empty result below would prove nothing.
        ASSERT_THAT(Cast({0.0f, 0.0f}, {1.0f, 0.0f}), ElementsAre("Target")) << c.name;
        c.remove(*target);
        EXPECT_THAT(Cast({0.0f, 0.0f}, {1.0f, 0.0f}), IsEmpty()) << c.name;
        std::array<Ref<Collider2D>, 4> overlaps;
        EXPECT_EQ(Physics2D::OverlapCircle({3.0f, 0.0f}, 1.0f, overlaps), 0) << c.name;
    }
}

TEST_F(QueryTest, OverlapsTestTheShapesAndKeepCreationOrder) {
    // Made first although it is farther from the query's centre: its edge is at 0.7 and that of
    // the box at 0.25. It still has to come first in the result.
    Ball("Later", {0.0f, 0.9f}, 0.2f)->SetGravityScale(0.0f);
    Ground("Earlier", {0.5f, 0.0f}, {0.5f, 0.5f});
    // Its box touches the query's box, its circle does not touch the query's circle.
    Ball("Corner", {1.3f, 1.3f}, 0.5f)->SetGravityScale(0.0f);
    // Corner's centre is about 1.84 from the origin, more than the two radii of 1 and 0.5
    // together, while its bounding box begins at 0.8 on both axes.
    std::array<Ref<Collider2D>, 8> hits;
    int count = Physics2D::OverlapCircle({0.0f, 0.0f}, 1.0f, hits);
    EXPECT_THAT(Names(std::span<const Ref<Collider2D>>(hits.data(), static_cast<std::size_t>(count))),
                ElementsAre("Later", "Earlier"));
    std::array<Ref<Collider2D>, 1> one;
    // Two colliders match, but the count never exceeds the size of the buffer.
    EXPECT_EQ(Physics2D::OverlapCircle({0.0f, 0.0f}, 1.0f, one), 1);

    // A box turned by 45 degrees reaches the corner ball along its diagonal.
    count = Physics2D::OverlapBox({0.0f, 0.0f}, {4.0f, 0.2f}, 45.0f, hits);
    // Half the length is 2, so the turned box reaches about (1.41, 1.41), past Corner's centre at
    // (1.3, 1.3). Later is about 0.64 from the diagonal, more than its radius of 0.2 plus the half
    // thickness of 0.1.
    EXPECT_THAT(Names(std::span<const Ref<Collider2D>>(hits.data(), static_cast<std::size_t>(count))),
                ElementsAre("Earlier", "Corner"));
}

TEST_F(QueryTest, BadQueryInputIsLoggedAndFindsNothing) {
    Box("Wall", 2.0f);
    LogCapture log;
    EXPECT_THAT(Cast({std::nanf(""), 0.0f}, {1.0f, 0.0f}), IsEmpty());
    EXPECT_THAT(Cast({0.0f, 0.0f}, {1.0f, 0.0f}, std::nanf("")), IsEmpty());
    std::array<Ref<Collider2D>, 2> hits;
    EXPECT_EQ(Physics2D::OverlapCircle({0.0f, Mathf::Infinity}, 1.0f, hits), 0);
    // Counted before the cast with a zero direction, so the test leaves open whether that one logs
    // anything.
    EXPECT_EQ(log.Count(LogLevel::Error), 3u);
    // A zero direction has no ray to cast.
    EXPECT_THAT(Cast({0.0f, 0.0f}, {0.0f, 0.0f}), IsEmpty());
}

} // namespace
} // namespace physics_test
