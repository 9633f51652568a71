#include "Support/CopyCheck.h"
#include "Support/EngineTest.h"

#include <memory>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Animation/SkeletonRenderer.h"
#include "Engine/Audio/AudioEmitter.h"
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
#include "Engine/UI/ScrollArea.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/UiImage.h"

namespace {

using testing_support::EngineTest;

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
                     engine::HingeJoint2D, engine::PlatformEffector2D>;
TYPED_TEST_SUITE(ComponentCopy, DescribedComponents);

TYPED_TEST(ComponentCopy, CarriesEveryAuthoredField) { testing_support::ExpectCopyCarriesDescribedFields<TypeParam>(); }

// The run-time state the copies leave behind, beside the authored fields they carry.
TEST(ComponentCopyRunTimeState, CopiesStartWithoutListenersCountsOrRuns) {
    engine::Toggle toggle;
    int heard = 0;
    auto subscription = toggle.onValueChanged.Subscribe([&](bool) { ++heard; });
    auto toggleCopy = toggle.Clone();
    static_cast<engine::Toggle&>(*toggleCopy).SetIsOn(false);
    EXPECT_EQ(heard, 0) << "a copy of a toggle has no listeners";
    EXPECT_EQ(static_cast<engine::Toggle&>(*toggleCopy).onValueChanged.SubscriberCount(), 0u);

    engine::ClickEvent click;
    auto clickSubscription = click.Subscribe([] {});
    click.calls().Add({});
    const engine::ClickEvent clickCopy = click;
    EXPECT_EQ(clickCopy.ListenerCount(), 0u);
    EXPECT_EQ(clickCopy.calls().size(), 1u);
    engine::ClickEvent assigned;
    auto assignedSubscription = assigned.Subscribe([] {});
    assigned = click;
    EXPECT_EQ(assigned.ListenerCount(), 1u) << "assigning keeps the assigned-to side's listeners, and only those";
    EXPECT_EQ(assigned.calls().size(), 1u);
}

} // namespace
