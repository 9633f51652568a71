/*
 * Checks what a component copy carries over and what it leaves behind. A typed suite runs one
 * field comparison over the list of described components, and the tests after it cover what that
 * comparison does not: listeners, identity, life state, registry entries, hierarchy links and the
 * RectTransform's own format. Component copies are made through Clone and have no game object, so
 * they are examined directly and destroyed by their owning pointer. The last test exercises the
 * NotCopied wrapper by itself, with a struct and with a raw pointer.
 */
#include "Support/CopyCheck.h"
#include "Support/EngineTest.h"

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include <algorithm>
#include <memory>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Animation/SkeletonRenderer.h"
#include "Engine/Audio/AudioEmitter.h"
#include "Engine/Core/NotCopied.h"
#include "Engine/CameraRig/CameraRig.h"
#include "Engine/CameraRig/CameraRigRails.h"
#include "Engine/Flow/BehaviourTreeOwner.h"
#include "Engine/Flow/StateMachineOwner.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/DestroyAfter.h"
#include "Engine/Graphics/LineRenderer.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Physics/BoxCollider2D.h"
#include "Engine/Physics/CircleCollider2D.h"
#include "Engine/Physics/EdgeCollider2D.h"
#include "Engine/Physics/HingeJoint2D.h"
#include "Engine/Physics/PhysicsMaterial2D.h"
#include "Engine/Physics/PlatformEffector2D.h"
#include "Engine/Physics/PolygonCollider2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/HitTester.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollArea.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/UiImage.h"

namespace {

using testing_support::EngineTest;

// Empty on purpose: a typed suite needs a class template as its fixture, and deriving from
// EngineTest gives the test for each type its own engine set-up.
template <class T>
class ComponentCopy : public EngineTest {};

// Every engine component whose authored fields are described (the physics components describe
// their private settings for this). The copy is made the way
// Instantiate makes it, through Clone.
using DescribedComponents =
    ::testing::Types<engine::Animator, engine::AudioEmitter, engine::BehaviourTreeOwner, engine::Button, engine::Camera,
                     engine::CameraRig, engine::CameraRigRails, engine::Canvas, engine::CanvasGroup,
                     engine::DestroyAfter, engine::HitTester, engine::LineRenderer, engine::ParticleSystem,
                     engine::ScrollArea, engine::SkeletonAnimation, engine::SkeletonRenderer, engine::SpriteRenderer,
                     engine::StateMachineOwner, engine::Text, engine::Toggle, engine::UiImage, engine::Rigidbody2D,
                     engine::BoxCollider2D, engine::CircleCollider2D, engine::EdgeCollider2D, engine::PolygonCollider2D,
                     engine::HingeJoint2D, engine::PlatformEffector2D, engine::Transform>;
// Makes one instance of the test below for each type in the list, so a newly described component
// is covered by adding it there.
TYPED_TEST_SUITE(ComponentCopy, DescribedComponents);

TYPED_TEST(ComponentCopy, CarriesEveryAuthoredField) { testing_support::ExpectCopyCarriesDescribedFields<TypeParam>(); }

// The run-time state the copies leave behind, beside the authored fields they carry.
TEST(ComponentCopyRunTimeState, CopiesStartWithoutListenersCountsOrRuns) {
    // The toggle and the click event are plain locals here, outside the engine fixture and without
    // a game object.
    engine::Toggle toggle;
    int heard = 0;
    auto subscription = toggle.onValueChanged.Subscribe([&](bool) { ++heard; });
    auto toggleCopy = toggle.Clone();
    static_cast<engine::Toggle&>(*toggleCopy).SetIsOn(false);
    EXPECT_EQ(heard, 0) << "a copy of a toggle has no listeners";
    EXPECT_EQ(static_cast<engine::Toggle&>(*toggleCopy).onValueChanged.SubscriberCount(), 0u);

    engine::ClickEvent click;
    auto clickSubscription = click.Subscribe([] {});
    // One default call stands for the authored side of the event and the subscription for the
    // run-time side. The copy must show 1 call and 0 listeners, so the two sides are told apart.
    click.calls().Add({});
    const engine::ClickEvent clickCopy = click;
    EXPECT_EQ(clickCopy.ListenerCount(), 0u);
    EXPECT_EQ(clickCopy.calls().size(), 1u);
    engine::ClickEvent assigned;
    // Both events have one listener before the assignment, so a count of 1 afterwards rules out
    // dropping the listener (0) as well as adding click's to it (2).
    auto assignedSubscription = assigned.Subscribe([] {});
    assigned = click;
    EXPECT_EQ(assigned.ListenerCount(), 1u) << "assigning keeps the assigned-to side's listeners, and only those";
    EXPECT_EQ(assigned.calls().size(), 1u);
}

// What every component copy leaves behind: a copy is a new object that has not lived yet.
class ComponentCopyRunTime : public EngineTest {};

TEST_F(ComponentCopyRunTime, ACopyIsANewComponentThatHasRunNoHook) {
    auto* original = engine::GameObject::Create("Original")->AddComponent<engine::SpriteRenderer>();
    // These two preconditions give the checks on the copy their meaning: the original is live and
    // has a creation number, so an unset life and a 0 in the copy cannot simply have been carried
    // over.
    ASSERT_TRUE(original->IsLive());
    ASSERT_NE(original->CreationSequence(), 0u);
    // Taken after the original exists, so the later comparisons are relative: one more while the
    // copy lives, and the same number again once it is gone.
    const std::size_t renderers = engine::Renderer::All().size();

    std::unique_ptr<engine::Component> clone = original->Clone();
    const auto& copy = static_cast<const engine::SpriteRenderer&>(*clone);
    EXPECT_NE(copy.GetInstanceId(), original->GetInstanceId());
    EXPECT_NE(copy.HandleSlot(), original->HandleSlot());
    // Goes from pointer to handle and back: the handle made from the copy must resolve to the
    // copy, not to the original it was cloned from.
    EXPECT_EQ(engine::Ref<engine::Component>(clone.get()).get(), clone.get()) << "a handle of its own";
    EXPECT_EQ(copy.gameObject(), nullptr);
    EXPECT_EQ(copy.life(), engine::ComponentLife{});
    EXPECT_EQ(copy.CreationSequence(), 0u);
    EXPECT_EQ(copy.Hooks(), original->Hooks()) << "the hooks its type overrides are the type's";

    // Counts appearances instead of asking whether the renderer is present, so a renderer listed
    // twice would show up as 2.
    auto listed = [](const engine::Renderer* renderer) {
        const auto all = engine::Renderer::All();
        return std::count(all.begin(), all.end(), renderer);
    };
    EXPECT_EQ(engine::Renderer::All().size(), renderers + 1);
    EXPECT_EQ(listed(&copy), 1);
    // Destroying the copy must take out the copy's own entry. Checking the original as well as the
    // total catches the case where the wrong one of the two was removed.
    clone.reset();
    EXPECT_EQ(engine::Renderer::All().size(), renderers);
    EXPECT_EQ(listed(original), 1);
}

// A RectTransform is read and written by its own format rather than a description: its copy writes
// everything its original writes.
TEST_F(ComponentCopyRunTime, ARectTransformCopyCarriesEveryFieldItsFormatWrites) {
    auto original = engine::MakeComponent<engine::RectTransform>();
    // Written before anything is read into the component, so this is the text of a RectTransform
    // with all its defaults.
    const std::string fresh = boost::json::serialize(engine::Write(*original));
    engine::ReadContext context("copy check");
    engine::Read(boost::json::parse(R"({"anchorMin": {"x": 0.1, "y": 0.2}, "anchorMax": {"x": 0.7, "y": 0.9},
                                        "pivot": {"x": 0, "y": 1}, "sizeDelta": {"x": 40, "y": 30},
                                        "anchoredPosition": {"x": 5, "y": -6}})"),
                 *original, context);
    const std::string authored = boost::json::serialize(engine::Write(*original));
    const boost::json::value freshFields = boost::json::parse(fresh);
    const boost::json::value authoredFields = boost::json::parse(authored);
    // Guards the test itself. A field still at its default would compare equal in the copy even if
    // Clone had skipped it, so each written field must differ from the fresh one. When the format
    // gains a field, this loop fails until the JSON above sets it.
    for (const auto& field : freshFields.as_object())
        EXPECT_NE(authoredFields.as_object().at(field.key()), field.value())
            << field.key() << ": the test could not give it a value of its own";

    std::unique_ptr<engine::Component> clone = original->Clone();
    EXPECT_EQ(boost::json::serialize(engine::Write(static_cast<const engine::RectTransform&>(*clone))), authored);
}

TEST_F(ComponentCopyRunTime, ATransformCopyStandsOutsideAnyHierarchyUnwritten) {
    auto* parent = engine::GameObject::Create("Parent");
    auto* child = engine::GameObject::Create("Child");
    child->transform()->SetParent(parent->transform());
    parent->transform()->SetLocalPosition({1.0f, 2.0f, 3.0f});
    // The move has to have raised the version, or the 0 expected of the copy would prove nothing
    // for the parent.
    ASSERT_NE(parent->transform()->Version(), 0u);

    // Both ends of the link are cloned: the parent has a child to lose and the child has a parent
    // to lose, so each of the null and zero checks meets an original where the value was set.
    for (const engine::Transform* original : {parent->transform(), child->transform()}) {
        SCOPED_TRACE(original->gameObject()->name());
        std::unique_ptr<engine::Component> clone = original->Clone();
        const auto& copy = static_cast<const engine::Transform&>(*clone);
        EXPECT_EQ(copy.parent(), nullptr);
        EXPECT_EQ(copy.childCount(), 0);
        EXPECT_EQ(copy.Version(), 0u);
    }
    // Cloning the child must not enter the copy in the parent's list: the count stays 1 and does
    // not become 2.
    EXPECT_EQ(parent->transform()->childCount(), 1);
}

// The member that keeps run-time state out of copies, in both its forms.
TEST(NotCopied, CopiesStartFreshWhileAssigningAndMovingKeepTheValue) {
    // The default is {1} and not an empty list, so a value built afresh can be told from one that
    // was merely emptied.
    struct Counts {
        std::vector<int> seen{1};
    };
    engine::NotCopied<Counts> counts;
    counts.seen.push_back(2);
    const engine::NotCopied<Counts> copied = counts;
    EXPECT_EQ(copied.seen, std::vector<int>{1}) << "a copy is a fresh value, with its defaults";
    engine::NotCopied<Counts> assigned;
    assigned.seen.push_back(3);
    // The source holds {1} and the target {1, 3}. Copy-assignment leaves the target alone, unlike
    // the assignment of a plain Counts further down, which replaces it.
    assigned = copied;
    EXPECT_EQ(assigned.seen, (std::vector<int>{1, 3})) << "copy-assigning keeps the assigned-to side's own";
    assigned = Counts{{7}};
    EXPECT_EQ(assigned.seen, std::vector<int>{7}) << "assigning a value is the value's assignment";
    // Moving takes the value along: the result is {1, 2}, where a copy of the same object gave
    // {1}.
    const engine::NotCopied<Counts> moved = std::move(counts);
    EXPECT_EQ(moved.seen, (std::vector<int>{1, 2}));

    int target = 5;
    // With a pointer the fresh value is null, so a copy does not share the original's target.
    // Assigning a plain address still sets it.
    engine::NotCopied<int*> pointer = &target;
    EXPECT_EQ(*pointer, 5);
    const engine::NotCopied<int*> pointerCopy = pointer;
    EXPECT_EQ(pointerCopy, nullptr);
    engine::NotCopied<int*> pointerAssigned;
    pointerAssigned = pointer;
    EXPECT_EQ(pointerAssigned, nullptr);
    pointerAssigned = &target;
    EXPECT_EQ(pointerAssigned.get(), &target);
}

} // namespace
