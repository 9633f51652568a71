/*
 * Exercises the transform hierarchy through freshly created objects: composing a parent's
 * placement into a child's, reading angles back, turning by an up vector, and reparenting. Each
 * test writes local or world values and compares what the transform derives from them, with a
 * tolerance of 1e-4 for most vectors. Values carry over from one write to the next within a test,
 * so the order of statements matters.
 */
#include "Support/EngineTest.h"

#include "Engine/Math/Mathf.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;
using testing_support::EngineTest;

namespace {

class TransformTest : public EngineTest {};

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(TransformTest, WorldPlacementComposesParentRotationAndScale) {
    auto* parent = GameObject::Create("P")->transform();
    auto* child = GameObject::Create("C")->transform();
    parent->SetPosition({10, 0, 0});
    parent->SetLocalEulerAngles({0, 0, 90});
    parent->SetLocalScale({2, 2, 1});
    child->SetParent(parent, false);
    child->SetLocalPosition({1, 0, 0});
    // The parent scales (1, 0, 0) to (2, 0, 0), turns it by 90 degrees to (0, 2, 0), then adds its
    // position, giving (10, 2, 0).
    ExpectNear(child->position(), {10, 2, 0});
    ExpectNear(child->InverseTransformPoint({10, 2, 0}), {0, 0, 0});
    ExpectNear(parent->InverseTransformPoint(child->position()), {1, 0, 0});
    ExpectNear(child->right(), {0, 1, 0});

    // Keeping the world placement through a detach.
    child->SetParent(nullptr, true);
    ExpectNear(child->position(), {10, 2, 0});
    ExpectNear(child->lossyScale(), {2, 2, 1});
    EXPECT_EQ(child->gameObject()->sceneData()->roots.back(), child->gameObject());
}

TEST_F(TransformTest, EulerAnglesReadBackAsWrittenUntilRotatedOtherwise) {
    auto* t = GameObject::Create("T")->transform();
    t->SetLocalEulerAngles({0, 180, 0});
    ExpectNear(t->localEulerAngles(), {0, 180, 0});
    t->SetLocalEulerAngles({0, 0, -90});
    ExpectNear(t->eulerAngles(), {0, 0, -90});
    // Writing a quaternion drops the remembered Euler input, so the same orientation now reads as
    // 270 instead of -90.
    t->SetRotation(Quaternion::Euler(0, 0, -90));
    ExpectNear(t->eulerAngles(), {0, 0, 270});
}

TEST_F(TransformTest, SetUpRotatesAboutZOnlyAndIgnoresZeroVectors) {
    auto* t = GameObject::Create("T")->transform();
    struct Case {
        Vector3 up;
        float z;
    } cases[] = {{{0, 1, 0}, 0}, {{-1, 0, 0}, 90}, {{0, -1, 0}, 180}, {{1, 0, 0}, 270}, {{0, 0, 0}, 270}};
    // The cases share one transform: the closing zero vector expects 270 because that is what the
    // case before it left behind.
    for (const auto& c : cases) {
        t->SetUp(c.up);
        EXPECT_NEAR(t->eulerAngles().z, c.z, 1e-3f) << c.up.x << "," << c.up.y;
        EXPECT_NEAR(t->eulerAngles().x, 0.0f, 1e-3f);
    }
}

TEST_F(TransformTest, ReparentingUnderADescendantIsRefused) {
    auto* a = GameObject::Create("A")->transform();
    auto* b = GameObject::Create("B")->transform();
    b->SetParent(a);
    engine::LogCapture log;
    a->SetParent(b);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_TRUE(log.Contains("descendant", engine::LogLevel::Error));
}

TEST_F(TransformTest, SiblingOrderAndWorldVersion) {
    auto* p = GameObject::Create("P")->transform();
    auto* a = GameObject::Create("A")->transform();
    auto* b = GameObject::Create("B")->transform();
    a->SetParent(p);
    b->SetParent(p);
    a->SetAsLastSibling();
    // Moving A to the end leaves B at index 0, although A was attached first.
    EXPECT_EQ(p->GetChild(0), b);
    EXPECT_EQ(p->Find("A"), a);
    auto before = a->WorldVersion();
    p->SetPosition({1, 1, 0});
    EXPECT_GT(a->WorldVersion(), before) << "a parent's move changes the child's world placement";
}

} // namespace
