/*
 * Runs the player's animation choice, the placement of its graphic and the pupils of a pair of
 * eyes in a small world, and checks what each system leaves behind. Each test registers one
 * system, calls Start, builds its player and then steps the fixed or frame list by hand.
 * MakePlayer ties an entity to engine objects: markers, velocity and stick go in, and the results
 * are read from the animation state, track 0 of the skeleton, its time scale and its transform.
 * The stick and the gravity sign outlive a single player, so the tests that loop over cases set
 * both for each case.
 */
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "Arvix/ECS/TransformRef.h"
#include "Arvix/Generated/ArTags.h"
#include "Engine/Animation/AnimationTypes.h"
#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Animation/SkeletonRenderer.h"
#include "Engine/Core/Log.h"
#include "Engine/Math/Random.h"
#include "Engine/Objects/ObjectSystem.h"
#include "Engine/Scenes/Assets.h"
#include "Game/Components/AnimationsRef.h"
#include "Game/Components/BottomWideCollision.h"
#include "Game/Components/ConveyorMode.h"
#include "Game/Components/DamageEvent.h"
#include "Game/Components/Destroy.h"
#include "Game/Components/ExplosionEffect.h"
#include "Game/Components/Eyes.h"
#include "Game/Components/FacingDirection.h"
#include "Game/Components/FinishEvent.h"
#include "Game/Components/JumpCooldown.h"
#include "Game/Components/JumpHelpCooldown.h"
#include "Game/Components/PlayerPush.h"
#include "Game/Components/PushCooldown.h"
#include "Game/Components/SkeletonAnimationRef.h"
#include "Game/Components/UninterruptibleSkeletonAnimation.h"
#include "Game/Systems/FixedUpdate/PlayerAnimationsSystem.h"
#include "Game/Systems/Update/EyesSystem.h"
#include "Game/Systems/Update/PlayerGraphicRotationSystem.h"
#include "PlayerBallFixture.h"
#include "Support/ContentTest.h"

namespace {

using Game::PlayerAnimationState;
using State = PlayerAnimationState;
using Animations = Game::AnimationsRef<PlayerAnimationState>;
using system_test::Tag;
using system_test::Tagger;

// The player's own skeleton from content, so every animation a state names must exist in it.
constexpr const char* PlayerSkeleton = "5aae5afe-c59c-4c50-8d66-92ba7186b904";

// The pointers only borrow: body is the ball's object, while skeleton and renderer sit on its
// child. The entity and the objects are removed separately, so a test that disposes of a player
// deletes the entity, destroys the body and uses none of these afterwards.
struct Player {
    ecs::Entity entity;
    engine::GameObject* body = nullptr;
    engine::SkeletonAnimation* skeleton = nullptr;
    engine::SkeletonRenderer* renderer = nullptr;
};

class PlayerVisuals : public testing_support::ContentTestOf<system_test::PlayerBallTest> {
protected:
    // The base set-up comes first, as the rest builds on it. The animation types are registered
    // before MakePlayer adds skeleton components, and the random generator is seeded anew so that
    // a draw between several entries comes out the same whichever test ran before.
    void SetUp() override {
        ContentTestOf::SetUp();
        engine::RegisterAnimationTypes();
        engine::Random::Seed(0);
    }

    // Idle is the one state here with two entries, so it is where a choice between entries can be
    // seen. The map is handed out shared and const, so a test that needs gaps in it has to make
    // its own copy first.
    static std::shared_ptr<const Game::AnimationStateMap<State>> Map() {
        auto map = std::make_shared<Game::AnimationStateMap<State>>();
        (*map)[State::Idle] = {{"idle", true}, {"idle_look", false}};
        (*map)[State::Walk] = {{"walk", true}};
        (*map)[State::FastRun] = {{"fast_run", true}};
        (*map)[State::JumpUp] = {{"jump_up", false}};
        (*map)[State::JumpDown] = {{"jump_down", false}};
        (*map)[State::LongJumpUp] = {{"long_jump_up", false}};
        (*map)[State::Hit] = {{"hit", false}};
        (*map)[State::Death] = {{"death", false}};
        (*map)[State::Fall] = {{"fall", true}};
        (*map)[State::Push] = {{"push", true}};
        (*map)[State::Victory] = {{"victory", true}};
        return map;
    }

    // The player as its prefab builds it: the skeleton on the body's child "Graphics" at (0, -0.5).
    Player MakePlayer(engine::Vector2 position = {0, 0}, State state = State::Idle,
                      std::shared_ptr<const Game::AnimationStateMap<State>> map = Map()) {
        Player p;
        p.entity = PlayerBall(position);
        // PlayerBall must already have put a TransformRef on the entity, as the result of Get is
        // used directly.
        p.body = World().Get<Arvix::ECS::TransformRef>(p.entity)->Transform->gameObject();
        engine::GameObject* graphics = engine::GameObject::Create("Graphics");
        graphics->transform()->SetParent(p.body->transform(), false);
        // Half a unit is the ball's radius: a body at (2, 3) has its graphic at (2, 2.5) as long
        // as it has not rolled.
        graphics->transform()->SetLocalPosition({0, -0.5f, 0});
        p.skeleton = graphics->AddComponent<engine::SkeletonAnimation>();
        p.skeleton->skeletonData.id = PlayerSkeleton;
        p.renderer = graphics->AddComponent<engine::SkeletonRenderer>();
        World().Replace<Game::SkeletonAnimationRef>(p.entity, {p.skeleton, p.renderer});
        // The current and the previous state both begin as the given one, and no animation is
        // started. Track 0 therefore stays empty until a system plays something, which is how the
        // tests tell a changed state from an untouched one.
        World().Replace<Animations>(p.entity, {state, state, p.skeleton, std::move(map), nullptr, nullptr});
        World().Replace<Game::FacingDirection>(p.entity, {Game::Direction::Right});
        return p;
    }
    // This is the live component, so a write through it changes what the next step sees.
    Animations& Anim(const Player& p) { return *World().Get<Animations>(p.entity); }
    // An empty string means nothing has been set on track 0, which is how a player leaves
    // MakePlayer.
    std::string Playing(const Player& p) {
        engine::TrackEntryRef entry = p.skeleton->animationState().GetCurrent(0);
        return entry ? entry->Animation().Name : "";
    }
    void WalkSettings() {
        // With these values a speed of 3 lies halfway between 1 and 5, which gives 0.5 + 0.5 *
        // (1.5 - 0.5) = 1. The spin limit of 0.1 is in radians per second, about 5.73 degrees,
        // while the cases write spin in degrees: 5.7 counts as still and 6.0 as rolling.
        Game(R"({"runAngularVelocity": 0.1, "minVelocityWalk": 1, "maxVelocityWalk": 5,
                 "minWalkMultiplier": 0.5, "maxWalkMultiplier": 1.5})");
    }
};

// The tag decides what a push does to the animation: the spring and conveyor tags lead to
// LongJumpUp, while an empty tag leaves the choice to the later rules, such as the fall.
Game::PushCooldown PushBy(const Arvix::Tags::ArTag& tag, engine::Vector2 direction = {1, 0}) {
    Game::PushCooldown push;
    push.Duration = 1;
    push.Direction = direction;
    push.Tag = tag;
    return push;
}

// One physics step of the animation choice: the state the player was in, the markers on it,
// the body's motion, the stick and the gravity, and the state chosen.
TEST_F(PlayerVisuals, AnimationStateFollowsMarkersMotionInputAndGrounding) {
    // Markers are held as functions that put a component on an entity, so one table can mix
    // component types. The last field defaults to false, so only the rows that end with the marker
    // need to give it.
    struct Case {
        const char* name;
        State from;
        std::vector<Tagger> markers;
        engine::Vector2 velocity;
        float spin; // degrees per second
        bool grounded;
        float input;
        float gravitySign;
        State expected;
        bool uninterruptibleAfter = false;
    };
    const Tagger groundedTag = Tag(Game::BottomWideCollision{});
    // The rows also pin the order of the rules: Death stays whatever else is set, FinishEvent and
    // Destroy each beat DamageEvent, and ConveyorMode beats JumpCooldown. Others sit on either
    // side of a limit: descending at 1.5 is a fall and at 0.9 is not, and a speed equal to the
    // minimum of 1 does not walk. Falling means a negative world y even when gravity points up.
    const Case cases[] = {
        {"death is final",
         State::Death,
         {Tag(Game::FinishEvent{}), Tag(Game::Destroy{})},
         {0, -5},
         0,
         false,
         1,
         -1,
         State::Death},
        {"finish wins over a hit",
         State::Walk,
         {Tag(Game::FinishEvent{}), Tag(Game::DamageEvent{})},
         {3, 0},
         0,
         true,
         1,
         -1,
         State::Victory},
        {"destroy plays death",
         State::Hit,
         {Tag(Game::Destroy{}), Tag(Game::DamageEvent{})},
         {0, 0},
         0,
         true,
         0,
         -1,
         State::Death},
        {"hit while falling", State::Fall, {Tag(Game::DamageEvent{})}, {0, -4}, 0, false, 0, -1, State::Hit, true},
        {"explosion hits too", State::Idle, {Tag(Game::ExplosionEffect{})}, {0, 0}, 0, true, 0, -1, State::Hit, true},
        {"conveyor runs fast",
         State::Walk,
         {Tag(Game::ConveyorMode{}), Tag(Game::JumpCooldown{1})},
         {6, 0},
         0,
         true,
         1,
         -1,
         State::FastRun},
        {"spring push",
         State::Fall,
         {Tag(PushBy(Arvix::Generated::ArTags::Objects_x_Spring))},
         {0, -3},
         0,
         false,
         0,
         -1,
         State::LongJumpUp},
        {"conveyor push",
         State::Idle,
         {Tag(PushBy(Arvix::Generated::ArTags::Objects_x_Conveyor))},
         {0, 3},
         0,
         false,
         0,
         -1,
         State::LongJumpUp},
        {"untagged push falls on", State::Idle, {Tag(PushBy({}))}, {0, -3}, 0, false, 0, -1, State::Fall},
        {"uninterruptible holds",
         State::JumpDown,
         {Tag(Game::UninterruptibleSkeletonAnimation{}), Tag(Game::JumpCooldown{1})},
         {4, -3},
         0,
         false,
         1,
         -1,
         State::JumpDown,
         true},
        {"jump cooldown", State::Walk, {Tag(Game::JumpCooldown{1})}, {2, 4}, 0, true, 1, -1, State::JumpUp},
        {"falling in the air", State::JumpUp, {}, {0, -1.5f}, 0, false, 1, -1, State::Fall},
        {"slow descent is no fall", State::JumpUp, {}, {0, -0.9f}, 0, false, 0, -1, State::JumpUp},
        {"jump help counts as ground",
         State::JumpUp,
         {Tag(Game::JumpHelpCooldown{0.2f})},
         {0, -3},
         0,
         false,
         0,
         -1,
         State::Idle},
        {"world y under gravity up", State::JumpUp, {}, {0, -2}, 0, false, 0, 1, State::Fall},
        {"rising under gravity up is no fall", State::JumpUp, {}, {0, 2}, 0, false, 0, 1, State::JumpUp},
        {"pressed in the air", State::JumpUp, {}, {3, 0}, 0, false, 1, -1, State::JumpUp},
        {"push against a box",
         State::Walk,
         {groundedTag, Tag(Game::PlayerPush{})},
         {0.2f, 0},
         0,
         true,
         1,
         -1,
         State::Push},
        {"walk above the minimum", State::Idle, {groundedTag}, {-3, 0}, 0, true, -1, -1, State::Walk},
        {"no walk at the minimum", State::Idle, {groundedTag}, {1, 0}, 0, true, 1, -1, State::Idle},
        {"walk under gravity up", State::Idle, {groundedTag}, {3, 0}, 0, true, 1, 1, State::Walk},
        {"landing from a fall", State::Fall, {groundedTag}, {2, 0}, 0, true, 0, -1, State::JumpDown, true},
        {"landing pressed walks", State::Fall, {groundedTag}, {2, 0}, 0, true, 1, -1, State::Walk},
        {"still ball idles", State::Walk, {groundedTag}, {2, 0}, 5.7f, true, 0, -1, State::Idle},
        {"rolling ball keeps its state", State::Walk, {groundedTag}, {2, 0}, 6.0f, true, 0, -1, State::Walk},
    };
    WalkSettings();
    AddFixed<Game::PlayerAnimationsSystem>();
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The sign belongs to the root that all rows share, so without this the row before would
        // decide it.
        root->gravity.SetSign(c.gravitySign);
        Player p = MakePlayer({0, 0}, c.from);
        for (const Tagger& marker : c.markers) marker(World(), p.entity);
        // A row with markers gets exactly those, and its grounded flag adds nothing to them. A row
        // that needs ground beside another marker therefore lists groundedTag itself, as the box
        // row does.
        if (c.grounded && c.markers.empty()) Tag(Game::BottomWideCollision{})(World(), p.entity);
        Body(p.entity).SetVelocity(c.velocity);
        Body(p.entity).SetAngularVelocity(c.spin);
        SetInput(c.input);

        // A single step shows the choice made from exactly the inputs above, before a later step
        // could follow on from the new state.
        RunFixedOnce();

        const Animations& animations = Anim(p);
        EXPECT_EQ(animations.State, c.expected);
        // The previous state and the track are expected to be written only on a change. Fall with
        // a DamageEvent becomes Hit, with Fall as the previous state and an entry playing; a Walk
        // that stays Walk leaves the track as empty as MakePlayer left it.
        if (c.expected != c.from) {
            EXPECT_EQ(animations.PrevState, c.from);
            EXPECT_FALSE(Playing(p).empty()) << "a changed state plays one of its entries";
        } else {
            EXPECT_EQ(Playing(p), "") << "an unchanged state leaves the track alone";
        }
        // Hit and the landing JumpDown put the marker on, and a state held by the marker keeps it.
        // The comparison runs for every row, so a stray marker on another state fails too.
        EXPECT_EQ(World().Has<Game::UninterruptibleSkeletonAnimation>(p.entity), c.uninterruptibleAfter);
        // Both halves go, because the next row places its player at the same origin and must be
        // the only one there.
        World().DelEntity(p.entity);
        engine::Destroy(p.body);
    }
}

TEST_F(PlayerVisuals, WalkSpeedScalesTheWalkAndOtherStatesPlayAtNormalSpeed) {
    WalkSettings();
    AddFixed<Game::PlayerAnimationsSystem>();
    Start();
    Player p = MakePlayer();
    World().Replace<Game::BottomWideCollision>(p.entity, {});
    SetInput(1);
    // From the limits 1 and 5, a speed of 1.2 gives (1.2 - 1) / 4 = 0.05 and so 0.55. A speed of 6
    // is held at 1.5, and -5 counts by its size. One player serves all four, so the scale must
    // follow the speed even in steps where the state remains Walk.
    const std::pair<float, float> speeds[] = {{3, 1.0f}, {6, 1.5f}, {1.2f, 0.55f}, {-5, 1.5f}};
    for (auto [speed, scale] : speeds) {
        Body(p.entity).SetVelocity({speed, 0});
        RunFixedOnce();
        EXPECT_EQ(Anim(p).State, State::Walk);
        EXPECT_NEAR(p.skeleton->timeScale, scale, 1e-5f) << "at " << speed;
    }
    EXPECT_EQ(Playing(p), "walk");

    // The walk before this ended at a scale of 1.5, so a scale of 1 afterwards shows that it was
    // reset and not inherited. The ground marker is still on, and the jump cooldown is decided
    // ahead of the walk.
    World().Replace<Game::JumpCooldown>(p.entity, {1});
    RunFixedOnce();
    EXPECT_EQ(Playing(p), "jump_up");
    EXPECT_FLOAT_EQ(p.skeleton->timeScale, 1.0f);
}

TEST_F(PlayerVisuals, EqualWalkSpeedsGiveTheMinimumMultiplier) {
    // With both speeds at 2 the usual fraction would be (9 - 2) / 0. Equal limits need an answer
    // of their own, which is the minimum multiplier even for a speed far above them.
    Game(R"({"minVelocityWalk": 2, "maxVelocityWalk": 2, "minWalkMultiplier": 0.7, "maxWalkMultiplier": 2})");
    AddFixed<Game::PlayerAnimationsSystem>();
    Start();
    Player p = MakePlayer();
    World().Replace<Game::BottomWideCollision>(p.entity, {});
    SetInput(1);
    Body(p.entity).SetVelocity({9, 0});
    RunFixedOnce();
    EXPECT_FLOAT_EQ(p.skeleton->timeScale, 0.7f);
}

TEST_F(PlayerVisuals, AHitPlaysToItsEndAndTheRulesThatApplyThenTakeOver) {
    WalkSettings();
    AddFixed<Game::PlayerAnimationsSystem>();
    Start();
    Player p = MakePlayer({0, 0}, State::Fall);
    World().Replace<Game::DamageEvent>(p.entity, {});
    Body(p.entity).SetVelocity({0, -4});
    RunFixedOnce();
    EXPECT_EQ(Playing(p), "hit");
    // If the event stayed, the next step could choose Hit because of it. With the event gone, only
    // the uninterruptible marker can be what holds the state.
    World().Del<Game::DamageEvent>(p.entity);

    // Still falling: the hit is not interrupted by the fall rule.
    RunFixedOnce();
    EXPECT_EQ(Anim(p).State, State::Hit);

    // The cleanup of finished uninterruptible animations drops the marker; the fall rule applies.
    World().Del<Game::UninterruptibleSkeletonAnimation>(p.entity);
    RunFixedOnce();
    EXPECT_EQ(Anim(p).State, State::Fall);
    EXPECT_EQ(Anim(p).PrevState, State::Hit);
}

TEST_F(PlayerVisuals, AnIdleWhoseEntryCompletedDrawsANewIdleEntry) {
    AddFixed<Game::PlayerAnimationsSystem>();
    Start();
    // Starting from Walk makes the first step a change, which plays an Idle entry. A player
    // already in Idle with an empty track would get none, as the table's row at the minimum walk
    // speed shows.
    Player p = MakePlayer({0, 0}, State::Walk);
    World().Replace<Game::BottomWideCollision>(p.entity, {});
    RunFixedOnce();
    ASSERT_EQ(Anim(p).State, State::Idle);
    engine::TrackEntryRef first = p.skeleton->animationState().GetCurrent(0);
    ASSERT_TRUE(first);

    RunFixedOnce();
    EXPECT_EQ(p.skeleton->animationState().GetCurrent(0), first) << "an idle under way goes on";

    // This takes the track past the end of whichever entry was drawn, so the next step finds it
    // complete.
    p.skeleton->animationState().Update(first->Animation().Duration + 0.01f);
    RunFixedOnce();
    engine::TrackEntryRef second = p.skeleton->animationState().GetCurrent(0);
    ASSERT_TRUE(second);
    // Entries are compared and not names, as the second draw may pick the same animation again.
    EXPECT_NE(second, first);
    EXPECT_FALSE(second->IsComplete());
    // The first step recorded Walk as the previous state; the new draw puts Idle in its place
    // although the state itself does not change.
    EXPECT_EQ(Anim(p).PrevState, State::Idle);
}

TEST_F(PlayerVisuals, AStateWithoutEntriesKeepsTheTrackAndIsReportedOnce) {
    auto map = std::make_shared<Game::AnimationStateMap<State>>(*Map());
    // The map gets two kinds of gap: Fall loses its key, while Push keeps one with an empty list.
    map->erase(State::Fall);
    (*map)[State::Push] = {};
    AddFixed<Game::PlayerAnimationsSystem>();
    Start();
    Player p = MakePlayer({0, 0}, State::JumpUp, map);
    // With an animation on the track, a system that cleared it would be noticed by the empty name.
    p.skeleton->animationState().SetAnimation(0, "jump_up", false);
    engine::LogCapture log;
    Body(p.entity).SetVelocity({0, -3});
    RunFixedOnce();
    RunFixedOnce();
    EXPECT_EQ(Anim(p).State, State::Fall) << "the state is still recorded";
    EXPECT_EQ(Playing(p), "jump_up");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u) << log.Joined();

    // An empty list is the same fault.
    Anim(p).State = State::Idle;
    // Ground, PlayerPush and a pressed stick together lead to Push, as in the table. The log
    // capture is still the same one, so the count goes from 1 to 2, one report for each state
    // without entries.
    World().Replace<Game::BottomWideCollision>(p.entity, {});
    World().Replace<Game::PlayerPush>(p.entity, {});
    SetInput(1);
    RunFixedOnce();
    EXPECT_EQ(Anim(p).State, State::Push);
    EXPECT_EQ(Playing(p), "jump_up");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2u) << log.Joined();
}

TEST_F(PlayerVisuals, TheDyingCharacterIsDrawnOverTheLevelEvenWithoutARenderer) {
    AddFixed<Game::PlayerAnimationsSystem>();
    Start();
    Player p = MakePlayer();
    World().Replace<Game::Destroy>(p.entity, {});
    RunFixedOnce();
    EXPECT_EQ(p.renderer->sortingLayerName, "Default+1");
    EXPECT_EQ(p.renderer->sortingOrder, 120);
    EXPECT_EQ(Playing(p), "death");

    Player bare = MakePlayer({5, 0});
    // Only the reference is cleared; the renderer component stays on the object. Reaching Death
    // shows that the state change does not depend on having a renderer to reorder.
    World().Get<Game::SkeletonAnimationRef>(bare.entity)->MeshRenderer = nullptr;
    World().Replace<Game::Destroy>(bare.entity, {});
    RunFixedOnce();
    EXPECT_EQ(Anim(bare).State, State::Death);
}

// The frame's graphic placement: upright against gravity, one radius below the centre in world
// y, facing the stick or the push.
TEST_F(PlayerVisuals, GraphicStandsAgainstGravityUnderTheCentreAndFacesTheStickOrPush) {
    struct Case {
        const char* name;
        float gravitySign;
        float input;
        std::optional<engine::Vector2> push;
        Game::Direction facing;
        float scaleSign;
    };
    // The stick must exceed 0.1 in size to count. A push is judged along the standing graphic's
    // own right: with gravity up that points to world -x, so a push of (-2, 0) faces Right. The
    // stick is not turned round, and -1 faces Left either way up.
    const Case cases[] = {
        {"no input keeps facing", -1, 0, {}, Game::Direction::Right, 1},
        {"0.1 is no input", -1, -0.1f, {}, Game::Direction::Right, 1},
        {"-0.11 turns left", -1, -0.11f, {}, Game::Direction::Left, -1},
        {"right", -1, 0.5f, {}, Game::Direction::Right, 1},
        {"push left wins over the stick", -1, 1, engine::Vector2{-3, 1}, Game::Direction::Left, -1},
        {"push along gravity's right", -1, -1, engine::Vector2{2, 0}, Game::Direction::Right, 1},
        {"upside down, pushed along its right", 1, 0, engine::Vector2{-2, 0}, Game::Direction::Right, 1},
        {"upside down, stick left", 1, -1, {}, Game::Direction::Left, -1},
    };
    AddFrame<Game::PlayerGraphicRotationSystem>();
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        root->gravity.SetSign(c.gravitySign);
        Player p = MakePlayer({2, 3});
        p.body->transform()->SetEulerAngles({0, 0, 70}); // the ball has rolled
        // Left to the hierarchy, the roll would swing the child's offset from (0, -0.5) to about
        // (0.47, -0.17) and tilt it by 70 degrees, so the system has to place the graphic itself.
        // The scale of 1.5 shows that turning flips the sign and keeps the size.
        p.skeleton->transform()->SetLocalScale({1.5f, 1.5f, 1});
        if (c.push) World().Replace<Game::PushCooldown>(p.entity, PushBy({}, *c.push));
        SetInput(c.input);

        RunFrameListOnce();

        engine::Transform& graphic = *p.skeleton->transform();
        EXPECT_NEAR(graphic.position().x, 2.0f, 1e-4f);
        // The height is the same for both gravity signs: upside down, the graphic is turned over
        // but still sits at 3 - 0.5 = 2.5.
        EXPECT_NEAR(graphic.position().y, 2.5f, 1e-4f) << "one radius below the centre in world y";
        EXPECT_NEAR(graphic.up().y, -c.gravitySign, 1e-4f);
        EXPECT_NEAR(graphic.up().x, 0.0f, 1e-4f);
        EXPECT_FLOAT_EQ(graphic.localScale().x, 1.5f * c.scaleSign);
        EXPECT_EQ(World().Get<Game::FacingDirection>(p.entity)->Direction, c.facing);
        EXPECT_NEAR(p.body->transform()->position().y, 3.0f, 1e-5f) << "the body stays where it is";
        World().DelEntity(p.entity);
        engine::Destroy(p.body);
    }
}

TEST_F(PlayerVisuals, ASkeletonOnTheBodyItselfIsLeftAloneAndReportedOnce) {
    AddFrame<Game::PlayerGraphicRotationSystem>();
    Start();
    Player p = MakePlayer({0, 4});
    auto* own = p.body->AddComponent<engine::SkeletonAnimation>();
    // The reference now leads to the body itself, so placing the graphic would move the ball.
    World().Get<Game::SkeletonAnimationRef>(p.entity)->SkeletonAnimation = own;
    // The body gets a parent as well, so merely having a parent cannot be what tells a graphic
    // from a body.
    engine::GameObject* level = engine::GameObject::Create("Level");
    p.body->transform()->SetParent(level->transform(), true);
    // This stick would turn a processed player to the left, so a facing that is still Right shows
    // that the player was passed over.
    SetInput(-1);
    engine::LogCapture log;
    RunFrameListOnce();
    RunFrameListOnce();
    EXPECT_NEAR(p.body->transform()->position().y, 4.0f, 1e-5f) << "the body is not dragged down";
    EXPECT_EQ(World().Get<Game::FacingDirection>(p.entity)->Direction, Game::Direction::Right);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u) << log.Joined();
}

TEST_F(PlayerVisuals, PupilsLookTowardsTheFirstPlayerUpToTheirReach) {
    AddFrame<Game::EyesSystem>();
    Start();
    engine::GameObject* eye = engine::GameObject::Create("Eye");
    eye->transform()->SetPosition({1, 2, 0});
    engine::GameObject* pupil = engine::GameObject::Create("Pupil");
    pupil->transform()->SetParent(eye->transform(), false);
    // The pupil starts off centre, so one that was reset to the centre could not pass for one left
    // alone.
    pupil->transform()->SetLocalPosition({0.05f, 0.05f, 0});
    const ecs::Entity eyes = World().NewEntity();
    World().Replace<Game::Eyes>(eyes, {0.1f, 0.2f, pupil->transform()});
    // The look direction starts at the eye. Measured from the pupil at (1.05, 2.05), a player at
    // (11, 2) would give a slight downward part and miss the tolerance below.
    World().Replace<Arvix::ECS::TransformRef>(eyes, {eye->transform()});

    RunFrameListOnce();
    EXPECT_NEAR(pupil->transform()->localPosition().x, 0.05f, 1e-6f) << "no player: the pupil stays";

    Player p = MakePlayer({11, 2});
    RunFrameListOnce();
    EXPECT_NEAR(pupil->transform()->localPosition().x, 0.2f, 1e-5f);
    EXPECT_NEAR(pupil->transform()->localPosition().y, 0.0f, 1e-5f);

    // The player is now 1 below the eye instead of 10 to its right. Both results agree with 0.1
    // per unit of distance held at 0.2: 10 * 0.1 is cut to 0.2, while 1 * 0.1 stays as it is.
    p.body->transform()->SetPosition({1, 1, 0});
    RunFrameListOnce();
    EXPECT_NEAR(pupil->transform()->localPosition().x, 0.0f, 1e-5f);
    EXPECT_NEAR(pupil->transform()->localPosition().y, -0.1f, 1e-5f);
}

} // namespace
