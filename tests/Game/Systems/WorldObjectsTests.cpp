// Rotators and fades, phase and drop platforms, visibility against the camera, and shadows.
#include <cmath>

#include "Arvix/ECS/GameObjectRef.h"
#include "Ecs/World.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Loop/Time.h"
#include "Game/Authoring/DropPlatformAuthoring.h"
#include "Game/Authoring/SpriteRendererAuthoring.h"
#include "Game/Authoring/VisibilityBoundsAuthoring.h"
#include "Game/Components/Collider2DRef.h"
#include "Game/Components/DropPlatform.h"
#include "Game/Components/FadeTo.h"
#include "Game/Components/IsVisible.h"
#include "Game/Components/PhasePlatform.h"
#include "Game/Components/Rigidbody2DRef.h"
#include "Game/Components/RotateTo.h"
#include "Game/Components/Shadow.h"
#include "Game/Components/SpriteRendererRef.h"
#include "Game/Systems/FixedUpdate/DropPlatformSystem.h"
#include "Game/Systems/FixedUpdate/PhysicsRotateToSystem.h"
#include "Game/Systems/FixedUpdate/ShadowSystem.h"
#include "Game/Systems/Update/FadeToSystem.h"
#include "Game/Systems/Update/PhasePlatformSystem.h"
#include "Game/Systems/Update/RotateToSystem.h"
#include "Game/Systems/Update/VisibilityBoundsUpdateSystem.h"
#include "Game/Systems/Update/VisibilityCheckSystem.h"
#include "PathMoversSupport.h"

namespace {

using Arvix::Mathfx::TweenAnimationCurve;
using Arvix::Mathfx::TweenLoopType;
using engine::Vector2;

// Shared fixture for the scenes below. Only systems a test adds itself are meant to run, so a test
// that needs a state such as IsVisible without its system sets that component by hand.
class WorldObjects : public system_test::SystemTest {
protected:
    // An entity with a sprite renderer reference, alpha 1.
    ecs::Entity Sprite(engine::SpriteRenderer*& renderer) {
        // The renderer goes into the authoring component before Convert, because conversion is the
        // point where the object's authoring data becomes entity components. The caller's pointer
        // is filled as well, so a test can read the alpha straight from the renderer.
        engine::GameObject* object = engine::GameObject::Create("Sprite");
        renderer = object->AddComponent<engine::SpriteRenderer>();
        object->AddComponent<Game::SpriteRendererAuthoring>()->Set(renderer);
        return Convert(object);
    }
};

// Neither component gets a duration, so progress as elapsed divided by duration would be 0 / 0 on
// the paused frame. Both loop types are Repeat, which also covers the restart of a loop that has
// no length. The expected results are the end values: alpha 0.25 and 90 degrees.
TEST_F(WorldObjects, ZeroDurationsJumpToTheEndInsteadOfWritingNaN) {
    engine::SpriteRenderer* renderer = nullptr;
    const ecs::Entity fading = Sprite(renderer);
    Game::FadeTo fade;
    fade.Value = 0.25f;
    fade.StartValue = 1.0f;
    fade.LoopType = TweenLoopType::Repeat;
    World().Replace<Game::FadeTo>(fading, fade);

    engine::GameObject* turning = engine::GameObject::Create("Turning");
    const ecs::Entity turner = Convert(turning);
    Game::RotateTo rotate;
    rotate.EndValue = {0, 0, 90};
    rotate.LoopType = TweenLoopType::Repeat;
    World().Replace<Game::RotateTo>(turner, rotate);

    // This platform has a body, so its turn is checked through the body's rotation and the
    // fixed-step system, while the plain object above is checked through its transform and the
    // frame system.
    engine::GameObject* platform = path_test::KinematicPlatform();
    const ecs::Entity spinner = Convert(platform);
    World().Replace<Game::RotateTo>(spinner, rotate);

    AddFixed<Game::PhysicsRotateToSystem>();
    AddFrame<Game::RotateToSystem>();
    AddFrame<Game::FadeToSystem>();
    Start();
    // Paused: no time passes, so elapsed time and wait are both 0.
    engine::Time::SetScale(0.0f);
    RunFrameListOnce();
    RunFixedOnce();
    EXPECT_FLOAT_EQ(turning->transform()->eulerAngles().z, 90.0f);
    // The scale is static state, not part of the world, so it has to go back to 1 before the
    // following frames can advance time.
    engine::Time::SetScale(1.0f);
    RunFrames(3);
    EXPECT_FLOAT_EQ(renderer->color.a, 0.25f);
    EXPECT_NEAR(platform->GetComponent<engine::Rigidbody2D>()->rotation(), 90.0f, 1e-3f);
}

// At 60 frames per second, 57 frames are 0.95 s, just inside the 1 s delay. After 72 frames 0.2 s
// of the 0.5 s fade has passed, so alpha is 1 - 0.2 / 0.5 = 0.6. After 92 frames, about 1.53 s,
// the fade is over and its component must be gone.
TEST_F(WorldObjects, FadeWaitsForItsDelayThenEasesAndEnds) {
    engine::SpriteRenderer* renderer = nullptr;
    const ecs::Entity entity = Sprite(renderer);
    Game::FadeTo fade;
    fade.AnimationCurve = TweenAnimationCurve::Lerp;
    fade.Value = 0.0f;
    fade.Time = 0.5f;
    fade.DelayTime = 1.0f;
    fade.StartValue = 1.0f;
    // 0.7 differs from both the start value 1 and the end value 0, so any write during the delay
    // would show.
    renderer->color.a = 0.7f;
    World().Replace<Game::FadeTo>(entity, fade);
    AddFrame<Game::FadeToSystem>();
    Start();
    RunFrames(57);
    EXPECT_FLOAT_EQ(renderer->color.a, 0.7f) << "untouched during the delay";
    RunFrames(15); // 1.2 s
    EXPECT_NEAR(renderer->color.a, 0.6f, 0.05f);
    RunFrames(20);
    EXPECT_FALSE(World().Has<Game::FadeTo>(entity));
    EXPECT_NEAR(renderer->color.a, 0.0f, 1e-5f);
}

// The cycle is 2 s solid, then 1 s not simulated, with 0.5 s fades at the end of each part. Frame
// 105 is 1.75 s, halfway through fading out, so alpha is 0.5 and the body still collides. Frame
// 165 is 2.75 s, halfway through fading in, with the same alpha but no collision yet: the phase
// decides that, not the alpha.
TEST_F(WorldObjects, PhasePlatformFadesAndStopsCollidingOnItsCycle) {
    engine::SpriteRenderer* renderer = nullptr;
    const ecs::Entity entity = Sprite(renderer);
    engine::GameObject* object = renderer->gameObject();
    auto* body = object->AddComponent<engine::Rigidbody2D>();
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    World().Replace<Game::Rigidbody2DRef>(entity, Game::Rigidbody2DRef{body});
    World().Replace<Game::PhasePlatform>(entity, Game::PhasePlatform{2.0f, 1.0f, 0.5f, {renderer}, 0.0f});
    AddFrame<Game::PhasePlatformSystem>();
    Start();
    struct Sample {
        int frame; // 60 per second
        float alpha;
        bool simulated;
    };
    // One frame moves a fading alpha by 1 / 30, about 0.033, so the tolerance of 0.04 absorbs a
    // frame of difference. Samples sit on both sides of the 2 s and 3 s switches. Frames must
    // rise, since the loop runs just the difference to the previous sample.
    const Sample samples[] = {{60, 1.0f, true},    {105, 0.5f, true},  {119, 0.03f, true}, {121, 0.03f, false},
                              {150, 0.03f, false}, {165, 0.5f, false}, {181, 1.0f, true},  {200, 1.0f, true}};
    int frame = 0;
    for (const Sample& s : samples) {
        RunFrames(s.frame - frame);
        frame = s.frame;
        EXPECT_NEAR(renderer->color.a, s.alpha, 0.04f) << "frame " << s.frame;
        EXPECT_EQ(body->simulated(), s.simulated) << "frame " << s.frame;
    }
}

class DropPlatforms : public WorldObjects {
protected:
    // The platform stands at (2, 1), in transform and body alike, before it is converted, and both
    // tests expect it back there. The entity gets no IsVisible, so each test begins with the
    // platform out of view.
    void SetUp() override {
        WorldObjects::SetUp();
        object = path_test::KinematicPlatform("Drop");
        object->transform()->SetPosition({2, 1, 0});
        body = object->GetComponent<engine::Rigidbody2D>();
        body->SetPosition({2, 1});
        auto* drop = object->AddComponent<Game::DropPlatformAuthoring>();
        drop->timeToDrop = 0.2f;
        drop->timeToReset = 0.0f;
        entity = Convert(object);
        AddFixed<Game::DropPlatformSystem>();
        Start();
    }
    // Looks the component up on each call instead of keeping a reference, as tests add and remove
    // components in between. The entity must still carry DropPlatform, since the result is
    // dereferenced unchecked.
    Game::DropPlatform& Platform() { return *World().Get<Game::DropPlatform>(entity); }

    engine::GameObject* object = nullptr;
    engine::Rigidbody2D* body = nullptr;
    ecs::Entity entity;
};

TEST_F(DropPlatforms, HiddenOutOfViewItComesBackStillAndWithoutAGraphic) {
    // Triggered, its drop time comes while out of view: hidden at once, not lost.
    Platform().ActivateDrop = true;
    // A fall speed given up front makes the zero velocity check below meaningful. The 20 frames
    // last about 0.33 s, past the 0.2 s drop time.
    body->SetVelocity({0, -5});
    // With no reset time it comes back on the step after.
    RunFrames(20);
    EXPECT_FALSE(Platform().ActivateDrop);
    EXPECT_EQ(body->bodyType(), engine::RigidbodyType2D::Kinematic);
    EXPECT_EQ(body->velocity(), Vector2()) << "no fall velocity kept";
    EXPECT_TRUE(object->activeSelf());
    EXPECT_EQ(body->position(), Vector2(2, 1));
}

// The drop comes at 0.2 s, so 30 frames leave about 0.3 s of falling. No visibility system runs
// here, so removing IsVisible is what takes the platform out of view. The 62 frames after that,
// about 1.03 s, outlast the 1 s reset time.
TEST_F(DropPlatforms, InViewItFallsAndComesBackAtItsStart) {
    World().Replace<Game::IsVisible>(entity, Game::IsVisible{});
    Platform().TimeToReset = 1.0f;
    Platform().ActivateDrop = true;
    RunFrames(30);
    EXPECT_EQ(body->bodyType(), engine::RigidbodyType2D::Dynamic);
    EXPECT_LT(body->position().y, 0.9f) << "falling";
    World().Del<Game::IsVisible>(entity);
    RunFrames(2);
    EXPECT_FALSE(object->activeSelf()) << "hidden once out of view";
    EXPECT_EQ(body->velocity(), Vector2());
    RunFrames(60);
    EXPECT_TRUE(object->activeSelf());
    EXPECT_EQ(body->position(), Vector2(2, 1));
}

// An orthographic size of 5 is half the view's height, so the view ends at y = 5. The bounds are 2
// by 2 and reach 1 unit from the centre: at 5.5 their lower edge is 4.5, inside, and at 6.1 it is
// 5.1, outside. The cases at the right edge miss or overlap by 0.1 in the same way.
TEST_F(WorldObjects, VisibilityFollowsTheCameraView) {
    engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform()->SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 5.0f;

    engine::GameObject* object = engine::GameObject::Create("Seen");
    object->AddComponent<Game::VisibilityBoundsAuthoring>()->Set({2, 2}, {0, 0});
    const ecs::Entity entity = Convert(object);
    AddFrame<Game::VisibilityBoundsUpdateSystem>();
    AddFrame<Game::VisibilityCheckSystem>();
    Start();
    const float halfWidth = 5.0f * camera->aspect();
    struct Case {
        const char* what;
        engine::Vector3 at;
        bool visible;
    };
    const Case cases[] = {
        {"centre", {0, 0, 0}, true},
        {"half out at the top", {0, 5.5f, 0}, true},
        {"just beyond the top", {0, 6.1f, 0}, false},
        {"overlapping the right edge", {halfWidth + 0.9f, 0, 0}, true},
        {"beyond the right edge", {halfWidth + 1.1f, 0, 0}, false},
        {"back in view", {-1, -1, 0}, true},
    };
    // One entity goes through the cases in order, with a single frame each, so bounds and check
    // must both catch up within that frame. The last case shows that a lost IsVisible is given
    // back.
    for (const Case& c : cases) {
        object->transform()->SetPosition(c.at);
        RunFrames(1);
        EXPECT_EQ(World().Has<Game::IsVisible>(entity), c.visible) << c.what;
    }
}

// The ground's top is at y = 0 and the ball of radius 0.5 at y = 0.5 just touches it. At no height
// above ground neither minimum multiplier applies, so full scale and alpha are expected: collider
// width 1 over sprite width 1 gives scale 1.
TEST_F(WorldObjects, ShadowOfACasterOnTheGroundAndItsGuards) {
    path_test::ErrorCapture errors;
    Ground({0, -0.5f}, {20, 1});
    // The shadow: a 1-unit-wide sprite with its own entity.
    engine::GameObject* shadowObject = engine::GameObject::Create("Shadow");
    auto* renderer = shadowObject->AddComponent<engine::SpriteRenderer>();
    shadowObject->AddComponent<Game::SpriteRendererAuthoring>()->Set(renderer);
    auto* shadowView = shadowObject->AddComponent<Arvix::ECS::ArEntity>();
    Convert(shadowObject);

    engine::GameObject* caster = Ball({0, 0.5f}, 0.5f, "Caster");
    caster->AddComponent<Game::Rigidbody2DAuthoring>()->SetRigidbody2D(caster->GetComponent<engine::Rigidbody2D>());
    const ecs::Entity casterEntity = Convert(caster);
    Game::Shadow shadow;
    shadow.ShadowObject = shadowView;
    shadow.HeightRaycast = 3.0f;
    shadow.MaxAngleVisible = 30.0f;
    shadow.MinScaleMultiplier = 0.5f;
    shadow.MinAlphaMultiplier = 0.2f;
    shadow.FadeTime = 0.2f;
    World().Replace<Game::Shadow>(casterEntity, shadow);
    World().Replace<Game::IsVisible>(casterEntity, Game::IsVisible{});
    AddFixed<Game::ShadowSystem>();
    Start();

    // No collider reference yet: left alone, reported once.
    RunFrames(5);
    EXPECT_EQ(errors.lines.size(), 1u);
    EXPECT_TRUE(errors.Contains("no collider reference"));

    World().Replace<Game::Collider2DRef>(casterEntity,
                                         Game::Collider2DRef{caster->GetComponent<engine::CircleCollider2D>()});
    RunFrames(5);
    EXPECT_NEAR(shadowObject->transform()->position().x, 0.0f, 1e-3f);
    EXPECT_NEAR(shadowObject->transform()->position().y, 0.0f, 1e-3f);
    EXPECT_NEAR(shadowObject->transform()->localScale().x, 1.0f, 0.02f) << "as wide as the collider";
    EXPECT_NEAR(renderer->color.a, 1.0f, 0.02f);

    // A sprite of no width would give an infinite scale: left alone, reported once.
    renderer->sprite.rect.width = 0.0f;
    RunFrames(5);
    EXPECT_TRUE(std::isfinite(shadowObject->transform()->localScale().x));
    // The total counts both reports: one for the missing collider and one for the zero width, each
    // raised once although its condition lasted five frames.
    EXPECT_EQ(errors.lines.size(), 2u);

    World().Del<Game::IsVisible>(casterEntity);
    RunFrames(1);
    EXPECT_FALSE(shadowObject->activeSelf()) << "inactive while the caster is out of view";
}

} // namespace
