/*
 * Loads JSON scenes from the test content folder through the scene manager, then checks what the
 * physics components hold, what the log says about refused fields and how the bodies move. A test
 * starts on a fresh engine with the physics types registered and the content root set, begins an
 * asynchronous load and steps one frame, because the result may be read only once the operation is
 * done. Objects are then looked up by name, so the expected numbers are tied to the content files,
 * and paths such as objects[3].components[0] count positions in them. A LogCapture has to exist
 * before the load to receive its messages.
 */
#include "PhysicsTestSupport.h"

#include <filesystem>

#include "Engine/Physics/EdgeCollider2D.h"
#include "Engine/Physics/HingeJoint2D.h"
#include "Engine/Physics/PhysicsContent.h"
#include "Engine/Physics/PhysicsMaterial2D.h"
#include "Engine/Physics/PlatformEffector2D.h"
#include "Engine/Physics/PolygonCollider2D.h"
#include "Engine/Scenes/AssetIndex.h"
#include "Engine/Scenes/Assets.h"
#include "Engine/Scenes/SceneManager.h"

namespace {

using namespace engine;

// Also the asset content root set in SetUp, so scenes and the assets they name by id come from one
// tree.
const std::filesystem::path kContent = std::filesystem::path(GAME_TEST_DATA_DIR) / "Physics" / "content";

class PhysicsContent : public physics_test::PhysicsTest {
protected:
    // The base call creates the engine, so it has to run before anything is registered or
    // configured.
    void SetUp() override {
        PhysicsTest::SetUp();
        // Several scenes are wrong on purpose, so their messages are kept off stderr. LogCapture
        // still receives them, which the tests depend on.
        Log::SetStderrEnabled(false);
        RegisterPhysicsTypes();
        RegisterPhysicsTypes(); // a second call changes nothing
        AssetIndex::SetContentRoot(kContent);
    }
    void TearDown() override {
        // The engine goes first, so whatever it logs while being destroyed stays off stderr too;
        // then the output is back on for later tests.
        PhysicsTest::TearDown();
        Log::SetStderrEnabled(true);
    }
    // Loads the scene and runs the frame it completes in (one physics step).
    Scene Load() {
        auto operation = SceneManager::LoadSceneFileAsync(kContent / "scenes" / "bodies.json");
        Step();
        // EXPECT rather than ASSERT, because a fatal assertion can't be used in a function that
        // returns a value. After a failed load the code therefore still goes on to read the
        // result.
        EXPECT_TRUE(operation->isDone());
        EXPECT_FALSE(operation->failed()) << operation->error();
        return operation->result().scene;
    }
    // Looks at root objects only, not at their children, and returns the first match or null. A
    // test that dereferences the result at once relies on the name being in the scene file.
    static GameObject* Find(Scene scene, std::string_view name) {
        for (GameObject* object : scene.GetRootGameObjects())
            if (object->name() == name) return object;
        return nullptr;
    }
};

// The expected numbers differ from the defaults that the next test shows (mass 1, drag 0, radius
// 0.5, limits 0 to 359), so a field the reader skipped would fail here.
TEST_F(PhysicsContent, AuthoredSettingsReachTheComponents) {
    LogCapture log;
    Scene scene = Load();
    GameObject* ball = Find(scene, "Ball");
    GameObject* floor = Find(scene, "Floor");
    GameObject* anchor = Find(scene, "Anchor");
    // The checks below dereference all three, so a missing object ends the test here.
    ASSERT_TRUE(ball && floor && anchor);

    EXPECT_EQ(anchor->GetComponent<Rigidbody2D>()->bodyType(), RigidbodyType2D::Static);
    auto* body = ball->GetComponent<Rigidbody2D>();
    EXPECT_EQ(body->bodyType(), RigidbodyType2D::Dynamic);
    EXPECT_FLOAT_EQ(body->mass(), 2.0f);
    EXPECT_FLOAT_EQ(body->drag(), 0.5f);
    EXPECT_FLOAT_EQ(body->angularDrag(), 1.0f);
    EXPECT_FLOAT_EQ(body->gravityScale(), 0.5f);
    EXPECT_TRUE(body->freezeRotation());
    EXPECT_TRUE(body->isBullet());
    EXPECT_NEAR(body->centerOfMass().x, 0.1f, 1e-5f);
    ASSERT_NE(body->sharedMaterial(), nullptr);
    EXPECT_FLOAT_EQ(body->sharedMaterial()->friction(), 0.2f);
    EXPECT_FLOAT_EQ(body->sharedMaterial()->bounciness(), 0.8f);
    EXPECT_EQ(body->sharedMaterial()->name(), "Springy");

    auto* circle = ball->GetComponent<CircleCollider2D>();
    EXPECT_FLOAT_EQ(circle->radius(), 0.25f);
    EXPECT_FLOAT_EQ(circle->offset().y, 0.1f);
    EXPECT_EQ(circle->attachedRigidbody(), body);

    auto* hinge = ball->GetComponent<HingeJoint2D>();
    // Compared by identity: the reference must lead to the body of this scene's Anchor, not to
    // some body with equal settings.
    EXPECT_EQ(hinge->connectedBody().get(), anchor->GetComponent<Rigidbody2D>());
    EXPECT_FLOAT_EQ(hinge->anchor().y, 1.0f);
    EXPECT_TRUE(hinge->useLimits());
    EXPECT_FLOAT_EQ(hinge->lowerAngle(), -30.0f);
    EXPECT_FLOAT_EQ(hinge->upperAngle(), 30.0f);
    EXPECT_TRUE(hinge->useMotor());
    EXPECT_FLOAT_EQ(hinge->motorSpeed(), 90.0f);
    EXPECT_FLOAT_EQ(hinge->maxMotorTorque(), 50.0f);
    EXPECT_TRUE(hinge->IsInWorld());

    auto* box = floor->GetComponent<BoxCollider2D>();
    EXPECT_EQ(box->size(), Vector2(10.0f, 1.0f));
    ASSERT_NE(box->sharedMaterial(), nullptr);
    EXPECT_FLOAT_EQ(box->sharedMaterial()->friction(), 0.9f);
    EXPECT_FLOAT_EQ(box->sharedMaterial()->bounciness(), 0.1f);
    EXPECT_TRUE(box->IsInWorld());

    auto* polygon = floor->GetComponent<PolygonCollider2D>();
    // GetPath is called for indexes 0 and 1 below, so a wrong count has to stop the test first.
    ASSERT_EQ(polygon->pathCount(), 2);
    EXPECT_EQ(polygon->GetPath(0).size(), 3u);
    EXPECT_EQ(polygon->GetPath(1).size(), 4u);
    // Disabling keeps the authored paths readable on the component; only the world goes without
    // them.
    EXPECT_FALSE(polygon->enabled());
    EXPECT_FALSE(polygon->IsInWorld()) << "a collider authored as disabled has no shapes";

    auto* edge = floor->GetComponent<EdgeCollider2D>();
    EXPECT_EQ(edge->points().size(), 3u);
    EXPECT_TRUE(edge->isTrigger());
    // A comparison of pointers: two separate materials with the same friction and bounciness would
    // not pass.
    EXPECT_EQ(edge->sharedMaterial(), body->sharedMaterial()) << "one material per asset id";
    EXPECT_FLOAT_EQ(floor->GetComponent<PlatformEffector2D>()->surfaceArc(), 120.0f);

    // The same file holds the object Bad at objects[3], whose messages are expected, so the log
    // can't simply be checked for being empty. Only lines about other indexes count as failures.
    for (const auto& line : log.Lines())
        EXPECT_EQ(line.text.find("objects[1]"), std::string::npos) << "the good objects load cleanly: " << line.text;
    for (const auto& line : log.Lines())
        EXPECT_EQ(line.text.find("objects[2]"), std::string::npos) << "the good objects load cleanly: " << line.text;
}

// A refused field costs only itself: it is reported with its path and keeps its default, while the
// object and its other components are still created.
TEST_F(PhysicsContent, BadFieldsAreReportedWithFileAndPathAndKeepTheirDefaults) {
    LogCapture log;
    Scene scene = Load();
    GameObject* bad = Find(scene, "Bad");
    ASSERT_NE(bad, nullptr);
    // Joined into one string, so the messages are found in whatever order the reader reports them.
    const std::string all = log.Joined();
    // Each expected text continues this prefix with the component's index: 0 is the body, 1 the
    // circle, 2 the box, 3 the polygon and 4 the hinge. The first one becomes "bodies.json: object
    // 'Bad' objects[3].components[0].mass: -2 must be above 0".
    const std::string prefix = "bodies.json: object 'Bad' objects[3].components";
    for (const char* expected : {
             "[0].mass: -2 must be above 0",
             "[0].drag: inf is not finite",
             "[0].bodyType: unknown body type \"Floating\"",
             "[0].colour: Rigidbody2D has no field 'colour'",
             "[1].radius: 0 must be above 0",
             "[1].sharedMaterial: material asset e446892c-c486-4bec-bc48-69dce11414f0 could not be loaded",
             "[2].size: size (-1, 1) must be above 0",
             "[2].sharedMaterial.friction: friction -1 must be finite and not negative",
             "[3].points: 2 point(s) given, at least 3 are needed",
             "[4].connectedBody: object 'Floor' has no matching component",
             "[4].lowerAngle: the limits 40 to 10 have lower above upper",
         }) {
        EXPECT_NE(all.find(prefix + expected), std::string::npos) << expected << "\n" << all;
    }

    auto* body = bad->GetComponent<Rigidbody2D>();
    EXPECT_FLOAT_EQ(body->mass(), 1.0f) << "not the setter's substitute for a non-positive mass";
    EXPECT_FLOAT_EQ(body->drag(), 0.0f);
    EXPECT_EQ(body->bodyType(), RigidbodyType2D::Dynamic);
    EXPECT_FLOAT_EQ(bad->GetComponent<CircleCollider2D>()->radius(), 0.5f);
    EXPECT_EQ(bad->GetComponent<CircleCollider2D>()->sharedMaterial(), nullptr);
    EXPECT_EQ(bad->GetComponent<BoxCollider2D>()->size(), Vector2(1.0f, 1.0f));
    EXPECT_EQ(bad->GetComponent<BoxCollider2D>()->sharedMaterial(), nullptr)
        << "a half-bad inline material is not applied";
    // The two authored points were refused, so the path is still the default one with four
    // corners.
    EXPECT_EQ(bad->GetComponent<PolygonCollider2D>()->GetPath(0).size(), 4u);
    auto* hinge = bad->GetComponent<HingeJoint2D>();
    EXPECT_EQ(hinge->connectedBody().get(), nullptr);
    // Limits are accepted or refused as a pair. An upper angle of 10 would fit the default lower
    // angle of 0, yet with 40 to 10 neither is applied and the upper one stays at 359.
    EXPECT_FLOAT_EQ(hinge->lowerAngle(), 0.0f);
    EXPECT_FLOAT_EQ(hinge->upperAngle(), 359.0f);
}

// Huge but finite geometry never reaches the physics' assertions: the reader keeps the default
// for an authored value beyond the extent, and a shape the object's scale takes beyond it is left out.
TEST_F(PhysicsContent, HugeGeometryIsReportedAndKeptOutOfThePhysics) {
    LogCapture log;
    // Load() is tied to bodies.json, so the same steps are written out here. In a test body they
    // can use ASSERT and stop before the result of a failed load is read.
    auto operation = SceneManager::LoadSceneFileAsync(kContent / "scenes" / "huge.json");
    Step();
    ASSERT_TRUE(operation->isDone());
    ASSERT_FALSE(operation->failed()) << operation->error();
    Scene scene = operation->result().scene;
    const std::string all = log.Joined();
    for (const char* expected : {
             "huge.json: object 'Radius' objects[0].components[1].radius: 1e+23 is beyond the largest shape extent",
             "huge.json: object 'Size' objects[1].components[1].size: (1.8e+19, 1) is beyond the largest shape extent",
             "huge.json: object 'Offset' objects[2].components[1].offset: (0, 1e+30) is beyond the largest shape "
             "extent",
             "huge.json: object 'Points' objects[3].components[1].points[1]: the point is beyond the largest shape "
             "extent",
         })
        EXPECT_NE(all.find(expected), std::string::npos) << expected << "\n" << all;
    // The refused radius never reached the component, so it still has its default.
    EXPECT_FLOAT_EQ(Find(scene, "Radius")->GetComponent<CircleCollider2D>()->radius(), 0.5f);

    GameObject* scaled = Find(scene, "Scaled");
    for (const char* shape : {"huge.json: object 'Scaled' objects[4].components[1].radius: the circle reaches beyond",
                              "huge.json: object 'Scaled' objects[4].components[2].size: the polygon reaches beyond",
                              "huge.json: object 'Scaled' objects[4].components[3].points: the polygon reaches beyond",
                              "huge.json: object 'Scaled' objects[4].components[4].points: the edge reaches beyond"})
        EXPECT_TRUE(log.Contains(shape, LogLevel::Warning)) << shape << "\n" << all;
    ASSERT_NE(scaled, nullptr);
    Ref<Collider2D> found[4];
    // The query asks the physics world rather than the components, so a count of 0 means that no
    // shape was built around (50, 0).
    EXPECT_EQ(Physics2D::OverlapCircle({50.0f, 0.0f}, 1.0f, found), 0) << "those shapes are left out";

    // At 0.02 s a step, 50 steps make one second of simulated time.
    for (int i = 0; i < 50; ++i) Step();
    GameObject* fine = Find(scene, "Fine");
    EXPECT_LT(fine->transform()->position().y, 3.0f) << "the rest of the scene simulates on";
    // A small circle at the transform's position finds exactly one collider, so the body is still
    // in the world and transform and physics agree on where it is. The buffer has room for four,
    // so a second collider would show up in the count.
    EXPECT_EQ(Physics2D::OverlapCircle({fine->transform()->position().x, fine->transform()->position().y}, 0.1f, found),
              1);
}

// Bodies placed or weighted beyond what Box2D's arithmetic holds are reported with the file, the
// object and the field; the value is left out and the rest of the scene simulates on.
TEST_F(PhysicsContent, HugeBodiesAndShapesTooSmallToBuildAreReportedAndKeptOutOfThePhysics) {
    LogCapture log;
    auto operation = SceneManager::LoadSceneFileAsync(kContent / "scenes" / "huge-bodies.json");
    Step();
    ASSERT_TRUE(operation->isDone());
    ASSERT_FALSE(operation->failed()) << operation->error();
    Scene scene = operation->result().scene;
    const std::string all = log.Joined();
    // Values such as 3e+38 are still finite, as the largest float is about 3.4e+38. A check for
    // infinity and NaN alone would let them through, hence the separate limits for coordinates and
    // mass.
    for (const char* expected : {
             "huge-bodies.json: object 'Far' objects[0].transform.position: (1e+30, 0) is beyond the largest body "
             "coordinate",
             "huge-bodies.json: object 'FarAbove' objects[1].transform.position: (0, 3e+38) is beyond the largest body "
             "coordinate",
             "huge-bodies.json: object 'Heavy' objects[2].components[0].mass: 3e+38 is beyond the largest body mass",
             "huge-bodies.json: object 'Tiny' objects[5].components[1].points: polygon area is degenerate at the "
             "object's scale",
         })
        EXPECT_TRUE(log.Contains(expected, LogLevel::Warning)) << expected << "\n" << all;
    // The position is refused as a whole and the object stays at the origin; it is not clamped to
    // the limit.
    EXPECT_EQ(Find(scene, "Far")->transform()->position(), Vector3(0.0f, 0.0f, 0.0f)) << "the default position";
    EXPECT_FLOAT_EQ(Find(scene, "Heavy")->GetComponent<Rigidbody2D>()->mass(), 1.0f) << "the default mass";

    for (int i = 0; i < 50; ++i) Step();
    GameObject* fine = Find(scene, "Fine");
    EXPECT_LT(fine->transform()->position().y, 3.0f) << "the rest of the scene simulates on";
}

// Speeds and places a game system asks for beyond the range are refused like non-finite ones.
TEST_F(PhysicsContent, BodySettersRefuseValuesBeyondTheRange) {
    Scene scene = Load();
    Rigidbody2D* ball = Find(scene, "Ball")->GetComponent<Rigidbody2D>();
    // Taken after the loading frame has already run a physics step, so the setters are compared
    // with the state they would overwrite, not with the authored one.
    const Vector2 position = ball->position();
    const Vector2 velocity = ball->velocity();
    // Starts after the load, whose own messages would otherwise mix with those of the setters.
    LogCapture log;
    // Twice the limit each time, yet finite, so only the range check can refuse these values.
    ball->SetVelocity({0.0f, 2.0f * Physics2D::MaxBodySpeed});
    ball->SetPosition({2.0f * Physics2D::MaxBodyCoordinate, 0.0f});
    ball->SetMass(2.0f * Physics2D::MaxBodyMass);
    EXPECT_EQ(ball->velocity(), velocity);
    EXPECT_EQ(ball->position(), position);
    // Still the mass from bodies.json.
    EXPECT_FLOAT_EQ(ball->mass(), 2.0f);
    // One error for each of the three refused calls.
    EXPECT_EQ(log.Count(LogLevel::Error), 3u) << log.Joined();
    // Nothing is compared afterwards; the steps only have to finish without tripping an assertion
    // in the physics.
    Step(10);
}

TEST_F(PhysicsContent, TheAuthoredHingeHoldsTheBall) {
    Scene scene = Load();
    Rigidbody2D* ball = Find(scene, "Ball")->GetComponent<Rigidbody2D>();
    // 25 steps are half a second. If gravity is 9.81, a free ball with this one's gravity scale of
    // 0.5 would drop about 0.6 in that time (less a little for drag), far more than the tolerance
    // of 0.05 below.
    Step(25);
    EXPECT_NEAR(ball->position().y, 5.0f, 0.05f) << "hung from the static anchor, not falling";
}

} // namespace
