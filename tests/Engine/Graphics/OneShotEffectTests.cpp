/*
 * Checks the helper that plays an effect by copying a template object and letting the copy remove
 * itself. The copy is switched on and placed, and its lifetime comes from the longest particle
 * duration in its hierarchy, or from a fallback when it has no particles. Frames of 1/60 s are
 * then run to both sides of that moment.
 */
#include "GraphicsTest.h"

#include "Engine/Graphics/DestroyAfter.h"
#include "Engine/Graphics/OneShotEffect.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Objects/ObjectSystem.h"

namespace {

using engine::GameObject;
using engine::Ref;
using graphics_test::GraphicsTest;

using OneShotEffectTests = GraphicsTest;

// The template stays as it was; each copy lives as long as its longest burst, then goes.
TEST_F(OneShotEffectTests, CopyIsSwitchedOnPlacedAndGoesWhenItsLongestBurstEnds) {
    GameObject* effect = GameObject::Create("Hit VFX");
    effect->AddComponent<engine::ParticleSystem>()->duration = 0.1f;
    GameObject* child = GameObject::Create("Sparks");
    child->transform()->SetParent(effect->transform(), false);
    // Longer than the parent's 0.1 s, so a lifetime taken from the root alone would end the copy
    // too early.
    child->AddComponent<engine::ParticleSystem>()->duration = 0.25f;
    effect->SetActive(false);

    GameObject* copy = engine::InstantiateOneShotEffect(effect, {2, 3, 0});
    ASSERT_NE(copy, nullptr);
    Ref<GameObject> handle(copy);
    EXPECT_TRUE(copy->activeInHierarchy());
    EXPECT_EQ(copy->transform()->position(), engine::Vector3(2, 3, 0));
    EXPECT_FALSE(effect->activeSelf()) << "the template is left switched off";
    // The timer that removes the copy must not end up on the template, which would then destroy
    // itself.
    EXPECT_EQ(effect->GetComponent<engine::DestroyAfter>(), nullptr);

    RunFrames(13); // about 0.22 s: the longer burst still plays
    EXPECT_NE(handle.get(), nullptr);
    // Now 17 frames or about 0.28 s have passed, beyond the 0.25 s burst.
    RunFrames(4);
    EXPECT_EQ(handle.get(), nullptr);
    EXPECT_FALSE(effect->IsDestroying());
}

TEST_F(OneShotEffectTests, WithoutParticlesTheFallbackEndsItAndNoTemplateCreatesNothing) {
    GameObject* effect = GameObject::Create("Flash");
    // The fallback of 0.05 s is 3 frames, so the copy is gone well within the 5 run below.
    Ref<GameObject> copy(engine::InstantiateOneShotEffect(effect, {}, engine::Quaternion::identity, 0.05f));
    ASSERT_NE(copy.get(), nullptr);
    RunFrames(5);
    EXPECT_EQ(copy.get(), nullptr);

    EXPECT_EQ(engine::InstantiateOneShotEffect(nullptr, {}), nullptr);
    // Destruction is deferred, so the pointer can still be passed on the next line, where the
    // pending destroy alone must make the call refuse it.
    engine::Destroy(effect);
    EXPECT_EQ(engine::InstantiateOneShotEffect(effect, {}), nullptr) << "a template being destroyed";
}

} // namespace
