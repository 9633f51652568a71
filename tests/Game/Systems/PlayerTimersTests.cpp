/*
 * Checks the frame-list countdowns frame by frame on a virtual clock: how much each subtracts, in
 * which frame its component is deleted, and what the end of a push does to the input.
 * StartCountdowns adds all five systems and starts them, and the tests then put timer components
 * on entities and run frames. The input service is shared by all entities, so the push tests
 * switch it off before they look for it being given back.
 */
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Game/Components/BottomCollision.h"
#include "Game/Components/CollisionsDetection.h"
#include "Game/Components/Destroy.h"
#include "Game/Components/DisableUnlandedMovement.h"
#include "Game/Components/FinishEvent.h"
#include "Game/Components/JumpCooldown.h"
#include "Game/Components/JumpHelpCooldown.h"
#include "Game/Components/Player.h"
#include "Game/Components/PlayerStuckHelpEffectCooldown.h"
#include "Game/Components/PushCooldown.h"
#include "Game/Systems/Update/DisableUnlandedMovementCooldownSystem.h"
#include "Game/Systems/Update/JumpCooldownSystem.h"
#include "Game/Systems/Update/JumpHelpCooldownSystem.h"
#include "Game/Systems/Update/PlayerStuckHelpEffectCooldownSystem.h"
#include "Game/Systems/Update/PushCooldownSystem.h"
#include "SystemFixture.h"

namespace {

using system_test::SystemTest;

// Frames of exactly 1/20 s: 0.05 and its multiples up to 0.1 are exact in single precision.
constexpr auto Frame = std::chrono::milliseconds(50);

// The virtual clock makes a frame last the same time on any machine, so the expected remainders
// can be written as plain numbers.
class PlayerTimers : public SystemTest {
protected:
    void SetUp() override {
        SystemTest::SetUp();
        engine::Clock::UseVirtual(Frame);
    }
    // All countdowns of the frame list, in schedule order.
    void StartCountdowns() {
        AddFrame<Game::DisableUnlandedMovementCooldownSystem>();
        AddFrame<Game::JumpCooldownSystem>();
        AddFrame<Game::JumpHelpCooldownSystem>();
        AddFrame<Game::PushCooldownSystem>();
        AddFrame<Game::PlayerStuckHelpEffectCooldownSystem>();
        // Comes after the systems are added. The entities and their timers can be made later, as
        // the tests below do.
        Start();
    }
};

// One timer kind: how to add it with a value and read what is left (nothing once deleted).
struct Timer {
    std::string name;
    // Both functions hide the component type, which lets one table of cases mix different timers.
    std::function<void(ecs::World&, ecs::Entity, float)> add;
    std::function<std::optional<float>(ecs::World&, ecs::Entity)> left;
};

// The counted field is a template argument, so the two functions capture nothing and one
// definition serves components that name the field differently.
template <class T, float T::*Field>
Timer Of(std::string name) {
    return Timer{std::move(name),
                 [](ecs::World& world, ecs::Entity e, float value) {
                     // Value-initialised, so the fields other than the counted one hold their
                     // defaults.
                     T timer{};
                     timer.*Field = value;
                     world.Replace<T>(e, timer);
                 },
                 [](ecs::World& world, ecs::Entity e) -> std::optional<float> {
                     const T* timer = world.Get<T>(e);
                     // A missing component becomes an empty result, which keeps "deleted" apart
                     // from "0 left".
                     return timer ? std::optional<float>(timer->*Field) : std::nullopt;
                 }};
}

// The three rules differ at zero. From 0.1, the jump cooldown goes 0.05, 0, -0.05 and is deleted
// in frame 3, because 0 is not below 0. The jump help cooldown is deleted in frame 2, as soon as
// it reaches 0. The stuck effect is tested before it is reduced, so from 0.03 it is still there
// with -0.02 after frame 1 and goes in frame 2.
TEST_F(PlayerTimers, CountdownsSubtractTheFrameAndEndByTheirOwnRule) {
    const Timer jump = Of<Game::JumpCooldown, &Game::JumpCooldown::Duration>("JumpCooldown");
    const Timer help = Of<Game::JumpHelpCooldown, &Game::JumpHelpCooldown::Cooldown>("JumpHelpCooldown");
    const Timer unlanded =
        Of<Game::DisableUnlandedMovement, &Game::DisableUnlandedMovement::Cooldown>("DisableUnlandedMovement");
    const Timer stuck = Of<Game::PlayerStuckHelpEffectCooldown, &Game::PlayerStuckHelpEffectCooldown::Cooldown>(
        "PlayerStuckHelpEffectCooldown");
    const std::optional<float> gone;
    struct Case {
        // A reference to one of the timers above, which therefore have to outlive the table.
        const Timer& timer;
        float start;
        // What is left after frames 1, 2 and 3 (none: deleted in that frame).
        std::optional<float> after[3];
    } cases[] = {
        // Strictly below 0: a cooldown of exactly the elapsed time is kept one frame longer.
        {jump, 0.1f, {0.05f, 0.0f, gone}},
        {jump, 0.05f, {0.0f, gone, gone}},
        {help, 0.1f, {0.05f, gone, gone}},
        {unlanded, 0.1f, {0.05f, gone, gone}},
        {unlanded, 0.12f, {0.07f, 0.02f, gone}},
        // Tested before it is counted: deleted in the frame after the one in which it reached 0.
        {stuck, 0.1f, {0.05f, 0.0f, gone}},
        {stuck, 0.0f, {gone, gone, gone}},
        {stuck, 0.03f, {-0.02f, gone, gone}},
    };
    StartCountdowns();
    std::vector<ecs::Entity> entities;
    for (const Case& c : cases) {
        // One entity for each case, since several cases use the same component type and would
        // overwrite each other. Its index is the same as that of the case.
        entities.push_back(World().NewEntity());
        c.timer.add(World(), entities.back(), c.start);
    }
    for (int frame = 0; frame < 3; ++frame) {
        RunFrames(1);
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            const Case& c = cases[i];
            const std::optional<float> left = c.timer.left(World(), entities[i]);
            const std::string where =
                c.timer.name + " from " + std::to_string(c.start) + ", frame " + std::to_string(frame + 1);
            // Presence is compared first and stops the test on a mismatch, so the expected value
            // read below is known to exist.
            ASSERT_EQ(left.has_value(), c.after[frame].has_value()) << where;
            if (left) {
                EXPECT_NEAR(*left, *c.after[frame], 1e-6f) << where;
            }
        }
    }
}

// At half speed a frame counts 0.025 s, so three frames leave 0.09 - 0.075 = 0.015 and the fourth
// goes below 0. Counted in unscaled time, the timer would be gone in the second frame.
TEST_F(PlayerTimers, CountdownsRunOnScaledTime) {
    StartCountdowns();
    const ecs::Entity e = World().NewEntity();
    World().Replace<Game::JumpHelpCooldown>(e, Game::JumpHelpCooldown{0.09f});
    root->time.SetScale(0.5f);
    RunFrames(3);
    ASSERT_TRUE(World().Has<Game::JumpHelpCooldown>(e)) << "three half-speed frames are 0.075 s";
    EXPECT_NEAR(World().Get<Game::JumpHelpCooldown>(e)->Cooldown, 0.015f, 1e-6f);
    RunFrames(1);
    EXPECT_FALSE(World().Has<Game::JumpHelpCooldown>(e));
}

// One frame of 0.05 s on a push of 0.05 s: the push has run out, what happens next depends on the
// entity.
TEST_F(PlayerTimers, AnEndedPushGivesTheControlBackOnlyToAPlayerThatIsStillPlaying) {
    // The flags choose which components the entity gets, and the last two fields are the state
    // expected after one frame. A push waits for ground only if it asks for it and the entity has
    // CollisionsDetection; without that component it ends at once. The input comes back when the
    // push ends on a player that is neither finished nor being destroyed.
    struct Case {
        const char* name;
        bool player;
        bool checkGround;
        bool collisionsDetection;
        bool grounded;
        bool finished;
        bool destroying;
        float duration;
        bool kept;
        bool inputOn;
    } cases[] = {
        {"player", true, false, false, false, false, false, 0.05f, false, true},
        {"not a player", false, false, false, false, false, false, 0.05f, false, false},
        {"not run out", true, false, false, false, false, false, 0.06f, true, false},
        {"waits for ground in the air", true, true, true, false, false, false, 0.05f, true, false},
        {"ground under it", true, true, true, true, false, false, 0.05f, false, true},
        {"cannot sense ground", true, true, false, false, false, false, 0.05f, false, true},
        {"ground not asked for", true, false, true, false, false, false, 0.05f, false, true},
        {"finished player", true, false, false, false, true, false, 0.05f, false, false},
        {"dying player", true, false, false, false, false, true, 0.05f, false, false},
    };
    StartCountdowns();
    for (const Case& c : cases) {
        const ecs::Entity e = World().NewEntity();
        World().Replace<Game::PushCooldown>(e, Game::PushCooldown{c.duration, {1, 0}, c.checkGround, {}});
        if (c.player) World().Replace<Game::Player>(e, Game::Player{});
        if (c.collisionsDetection) World().Replace<Game::CollisionsDetection>(e, Game::CollisionsDetection{});
        if (c.grounded) World().Replace<Game::BottomCollision>(e, Game::BottomCollision{});
        if (c.finished) World().Replace<Game::FinishEvent>(e, Game::FinishEvent{});
        // No system that carries out the destruction is in the list, so the component serves
        // purely as a mark that the player is dying.
        if (c.destroying) World().Replace<Game::Destroy>(e, Game::Destroy{1.0f, {}});
        // Reset for each case, because an input left on by the previous one would hide a push that
        // did not give control back.
        root->input.SetIsActive(false);
        RunFrames(1);
        EXPECT_EQ(World().Has<Game::PushCooldown>(e), c.kept) << c.name;
        EXPECT_EQ(root->input.IsActive(), c.inputOn) << c.name;
        // Removes pushes that were kept. The one from 0.06 has 0.01 left and would otherwise end
        // during the next case's frame and switch the input on there.
        World().DelEntity(e);
    }
}

// Running out does not stop the count: 0.1 minus four frames of 0.05 is -0.1, and the push is
// still there because the player has not landed.
TEST_F(PlayerTimers, APushThatWaitsForGroundKeepsCountingUntilThePlayerLands) {
    StartCountdowns();
    const ecs::Entity player = World().NewEntity();
    World().Replace<Game::Player>(player, Game::Player{});
    World().Replace<Game::CollisionsDetection>(player, Game::CollisionsDetection{});
    World().Replace<Game::PushCooldown>(player, Game::PushCooldown{0.1f, {0, 1}, true, {}});
    root->input.SetIsActive(false);
    RunFrames(4);
    ASSERT_TRUE(World().Has<Game::PushCooldown>(player));
    EXPECT_NEAR(World().Get<Game::PushCooldown>(player)->Duration, -0.1f, 1e-6f);
    EXPECT_FALSE(root->input.IsActive());
    // Landing is imitated by adding the component by hand, since the list holds just the
    // countdowns and nothing that detects collisions.
    World().Replace<Game::BottomCollision>(player, Game::BottomCollision{});
    RunFrames(1);
    EXPECT_FALSE(World().Has<Game::PushCooldown>(player));
    EXPECT_TRUE(root->input.IsActive()) << "control comes back in the first frame on the ground";
}

} // namespace
