// The player's movement in the design guide scene (flat ground, a slope, a step, a gap with a
// groove, a jump zone, walls), run headless through the real main loop with scripted keys, as
// `game --scene content/scenes/debug/design-guide.json --input script.txt` would run it.
#include "Support/EngineTest.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "Arvix/ECS/ArEntityMappingService.h"
#include "Arvix/ECS/IArWorldsService.h"
#include "Arvix/Core/ArContextRoot.h"
#include "Ecs/World.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/ObjectSystem.h"
#include "Engine/Objects/Scene.h"
#include "Engine/Physics/Physics2D.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Platform/Runner.h"
#include "Engine/Prefs/Prefs.h"
#include "Engine/Scenes/AssetIndex.h"
#include "Engine/Scenes/Assets.h"
#include "Engine/Scenes/Prefabs.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/Sdk/Sdk.h"
#include "Game/Components/BottomWideCollision.h"
#include "Game/Components/PlayerStuckHelpEffectCooldown.h"
#include "Game/Context/GameRegistration.h"
#include "Game/Context/GameSystems.h"
#include "Game/Context/SystemRegistry.h"
#include "Tq/Async/UnityLoops.h"

namespace {

namespace fs = std::filesystem;

const fs::path kScene = fs::path(GAME_CONTENT_DIR) / "scenes" / "debug" / "design-guide.json";
const std::string kInterfaceScene = "10f882e5-401e-4aa9-9b04-b6e3e36401c8"; // content/scenes/ui.json

// The player as one frame left it.
struct Sample {
    int frame = 0;
    engine::Vector2 position{};
    engine::Vector2 velocity{};
    bool grounded = false;    // a wide contact from below
    bool stuckHelped = false; // the stuck help's cooldown runs
};

class Movement : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Game::RegisterGameTypes();
        Game::RegisterGameSystems(Game::SystemRegistry::Global());
        Game::StartAsyncLoops();
        dataDir = fs::temp_directory_path() / ("movement-" + std::to_string(::getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dataDir);
        fs::create_directories(dataDir);
    }
    void TearDown() override {
        EngineTest::TearDown();
        fs::remove_all(dataDir);
    }

    // Runs the scene for `frames` frames under the script (docs/scripted-input.md) and samples
    // the player after every frame.
    std::vector<Sample> Play(const std::string& script, int frames, const fs::path& scene = kScene) {
        Fresh();
        const fs::path file = dataDir / "script.txt";
        std::ofstream(file) << script;
        engine::RunOptions options;
        options.headless = true;
        options.dataDir = dataDir;
        options.scene = scene;
        options.inputFile = file;
        options.seed = 0;
        engine::Runner runner(options);
        std::string error;
        EXPECT_TRUE(runner.Start(error)) << error;
        std::vector<Sample> samples;
        for (int frame = 0; frame < frames && runner.Frame(); ++frame) samples.push_back(Read(frame));
        uiOpen = false;
        for (engine::Scene loaded : engine::SceneRegistry::LoadedScenes())
            uiOpen = uiOpen || loaded.assetId() == kInterfaceScene;
        objectCount = engine::ObjectSystem::Get().ObjectCount();
        runner.Finish();
        return samples;
    }

    // Each run starts from a clean engine, as a new process would.
    void Fresh() {
        RestartEngine();
        Arvix::ECS::ArEntityMappingService::Clean();
        engine::Application::SetHeadless(true);
        engine::Clock::UseVirtual(std::chrono::nanoseconds(16'666'667));
        Game::StartAsyncLoops();
    }

    static Sample Read(int frame) {
        Sample sample{.frame = frame};
        engine::GameObject* player = nullptr;
        for (engine::Scene scene : engine::SceneRegistry::LoadedScenes())
            for (engine::GameObject* object : scene.GetRootGameObjects())
                if (object->name() == "Player") player = object;
        if (!player) return sample;
        const auto* body = player->GetComponent<engine::Rigidbody2D>();
        if (!body) return sample;
        sample.position = body->position();
        sample.velocity = body->velocity();
        ecs::Entity entity;
        auto* container = Arvix::Core::ArContextRoot::Container();
        auto* worlds = container ? container->Resolve<Arvix::ECS::IArWorldsService>() : nullptr;
        if (worlds && Arvix::ECS::ArEntityMappingService::GetEntity(player, entity)) {
            sample.grounded = worlds->Default().Has<Game::BottomWideCollision>(entity);
            sample.stuckHelped = worlds->Default().Has<Game::PlayerStuckHelpEffectCooldown>(entity);
        }
        return sample;
    }

    static float MaxAbsVx(const std::vector<Sample>& samples, int from, int to) {
        float best = 0.0f;
        for (int i = from; i < to && i < static_cast<int>(samples.size()); ++i)
            best = std::max(best, std::abs(samples[i].velocity.x));
        return best;
    }
    static float MaxY(const std::vector<Sample>& samples, int from, int to) {
        float best = -1e9f;
        for (int i = from; i < to && i < static_cast<int>(samples.size()); ++i)
            best = std::max(best, samples[i].position.y);
        return best;
    }
    // The first frame at or after `from` at which the player has left the ground.
    static int FirstAirborne(const std::vector<Sample>& samples, int from) {
        for (int i = from; i < static_cast<int>(samples.size()); ++i)
            if (!samples[i].grounded) return i;
        return -1;
    }

    fs::path dataDir;
    bool uiOpen = false;         // the interface scene was open at the end of the last run
    std::size_t objectCount = 0; // the objects alive at the end of the last run
};

// The tuning on flat ground, measured; docs/tuning.md gives the same figures. A change of feel
// shows here as a change of numbers.
constexpr float kTopSpeed = 8.0f;        // world units per second, the soft cap
constexpr float kJumpHeight = 2.87f;     // 7.5^2 / (2 * 9.81): the impulse jump from rest, without drag
constexpr float kZoneJumpHeight = 7.34f; // the jump zone's 12 units per second

TEST_F(Movement, TheBallRestsWhereItIsPlacedWithoutInput) {
    const auto samples = Play("", 60);
    ASSERT_EQ(samples.size(), 60u);
    EXPECT_FALSE(uiOpen) << "the showcase scene plays without the interface over it";
    EXPECT_TRUE(samples.back().grounded);
    EXPECT_NEAR(samples.back().position.x, -26.0f, 0.05f);
    EXPECT_NEAR(samples.back().velocity.magnitude(), 0.0f, 0.05f);
}

TEST_F(Movement, RollingRightGainsGroundUpToTheCapAndReleasingStopsTheBall) {
    // Held for one second from frame 10, then released on flat ground.
    const auto samples = Play("10-69 hold RightArrow\n", 180);
    ASSERT_EQ(samples.size(), 180u);
    const float top = MaxAbsVx(samples, 10, 71);
    EXPECT_GT(top, 0.8f * kTopSpeed) << "the ball reaches close to its top speed in a second";
    EXPECT_LE(top, kTopSpeed * 1.1f) << "and not far above the cap";
    EXPECT_GT(samples[70].position.x - samples[9].position.x, 3.0f) << "ground gained while held";
    EXPECT_LT(std::abs(samples.back().velocity.x), 0.1f) << "stopped within two seconds of the release";
    EXPECT_LT(samples.back().position.x, -1.0f) << "before the end of the flat floor";
    for (const Sample& sample : samples) ASSERT_GT(sample.position.y, -5.0f) << "never through the floor";
}

TEST_F(Movement, ReversingTurnsQuickly) {
    const auto samples = Play("10-49 hold RightArrow\n50-99 hold LeftArrow\n", 100);
    ASSERT_EQ(samples.size(), 100u);
    EXPECT_GT(samples[49].velocity.x, 2.0f);
    EXPECT_LT(samples[99].velocity.x, -2.0f) << "rolling left within the next 50 frames";
}

TEST_F(Movement, AJumpFromRestReachesTheTunedHeight) {
    const auto samples = Play("30-35 hold Space\n", 150);
    ASSERT_EQ(samples.size(), 150u);
    const float ground = samples[29].position.y;
    const float apex = MaxY(samples, 30, 150) - ground;
    EXPECT_NEAR(apex, kJumpHeight, 0.15f * kJumpHeight);
    EXPECT_TRUE(samples.back().grounded) << "landed again";
}

TEST_F(Movement, AHeldJumpDoesNotJumpAgainDuringItsCooldownOrInTheAir) {
    const auto samples = Play("30-70 hold Space\n", 71);
    ASSERT_EQ(samples.size(), 71u);
    int rises = 0;
    for (std::size_t i = 31; i < samples.size(); ++i)
        if (samples[i].velocity.y > 1.0f && samples[i - 1].velocity.y <= 0.5f) ++rises;
    EXPECT_LE(rises, 1) << "one take-off while airborne";
}

TEST_F(Movement, TheJumpZoneLaunchesHigher) {
    // The zone lies on the floor just right of the start: roll into it, stop, jump.
    const auto rolled = Play("10-30 hold RightArrow\n", 150);
    ASSERT_EQ(rolled.size(), 150u);
    ASSERT_NEAR(rolled.back().position.x, -24.0f, 0.9f) << "the approach no longer ends in the zone: tune the script";
    const auto samples = Play("10-30 hold RightArrow\n150-155 hold Space\n", 300);
    ASSERT_EQ(samples.size(), 300u);
    const float ground = samples[149].position.y;
    EXPECT_GT(MaxY(samples, 150, 300) - ground, 0.8f * kZoneJumpHeight);
}

TEST_F(Movement, SteeringInTheAirMovesTheBallSideways) {
    const auto still = Play("30-35 hold Space\n", 80);
    const auto steered = Play("30-35 hold Space\n36-70 hold RightArrow\n", 80);
    ASSERT_EQ(still.size(), 80u);
    ASSERT_EQ(steered.size(), 80u);
    ASSERT_FALSE(steered[60].grounded);
    EXPECT_GT(steered[70].position.x - still[70].position.x, 1.0f);
}

TEST_F(Movement, ALateJumpIsAllowedJustAfterLeavingALedgeAndNotLater) {
    // Roll right over the gap and off the landing's far edge (x = 14) onto the lower floor.
    const std::string roll = "10-400 hold RightArrow\n";
    const auto base = Play(roll, 400);
    ASSERT_EQ(base.size(), 400u);
    int left = -1;
    for (int i = 1; i < 400 && left < 0; ++i)
        if (base[i - 1].position.x < 13.0f && base[i].position.x >= 13.0f) left = FirstAirborne(base, i);
    ASSERT_GT(left, 0) << "the ball never reached the landing's edge";
    ASSERT_LT(base[left].position.x, 15.0f);
    // The highest upward speed after the jump key is held from `frame` on, while still falling.
    auto jumpAt = [&](int frame) {
        const auto run =
            Play(roll + std::to_string(frame) + "-" + std::to_string(frame + 5) + " hold Space\n", frame + 12);
        float rise = -1e9f;
        for (int i = frame; i < static_cast<int>(run.size()); ++i) rise = std::max(rise, run[i].velocity.y);
        return rise;
    };
    EXPECT_GT(jumpAt(left + 3), 3.0f) << "three frames after leaving the edge";
    EXPECT_LT(jumpAt(left + 20), 0.0f) << "a third of a second later the allowance is over";
}

TEST_F(Movement, TheStuckHelpKicksTheBallOutOfTheGroove) {
    // Over the gap to the landing, back left into the gap, then right into the groove's bottom,
    // where the ball is wedged between its two sides.
    const auto samples = Play("10-300 hold RightArrow\n380-450 hold LeftArrow\n470-560 hold RightArrow\n", 560);
    ASSERT_EQ(samples.size(), 560u);
    bool helped = false;
    for (const Sample& sample : samples) helped = helped || sample.stuckHelped;
    EXPECT_TRUE(helped) << "the groove never triggered the stuck help";
}

// The figures of docs/tuning.md, measured on the flat floor of the design guide.
struct Tuning {
    float topSpeed;     // highest horizontal speed while the right arrow is held
    float timeToTop;    // seconds from the first held frame to 95 % of the top speed
    float stopDistance; // distance rolled after the release at top speed
    float jumpHeight;   // apex of a jump from rest
    float jumpLength;   // distance from take-off to landing, jumping at top speed
};
constexpr Tuning kTuning{8.0f, 0.4f, 0.55f, 2.8f, 11.8f};

TEST_F(Movement, TheTuningOnFlatGroundGivesTheDocumentedFigures) {
    // Held from frame 10 to 69, released at 70.
    const auto roll = Play("10-69 hold RightArrow\n", 200);
    ASSERT_EQ(roll.size(), 200u);
    const float top = MaxAbsVx(roll, 10, 71);
    int reached = 10;
    while (reached < 70 && std::abs(roll[reached].velocity.x) < 0.95f * top) ++reached;
    int stopped = 70;
    while (stopped < 199 && std::abs(roll[stopped].velocity.x) > 0.05f) ++stopped;
    const float stopDistance = roll[stopped].position.x - roll[69].position.x;

    const auto jump = Play("30-35 hold Space\n", 120);
    ASSERT_EQ(jump.size(), 120u);
    const float height = MaxY(jump, 30, 120) - jump[29].position.y;

    // At speed (held from frame 10), jump at frame 50 and keep holding.
    const auto leap = Play("10-150 hold RightArrow\n50-55 hold Space\n", 150);
    ASSERT_EQ(leap.size(), 150u);
    int takeOff = 50;
    while (takeOff < 149 && leap[takeOff].grounded) ++takeOff;
    int landing = takeOff + 1;
    while (landing < 149 && !leap[landing].grounded) ++landing;
    const float length = leap[landing].position.x - leap[takeOff].position.x;

    const Tuning measured{top, (reached - 10) / 60.0f, stopDistance, height, length};
    std::printf(
        "tuning: top speed %.2f u/s, time to top %.2f s, stop distance %.2f u, jump height %.2f u, "
        "jump length %.2f u\n",
        measured.topSpeed, measured.timeToTop, measured.stopDistance, measured.jumpHeight, measured.jumpLength);
    EXPECT_NEAR(measured.topSpeed, kTuning.topSpeed, 0.1f * kTuning.topSpeed);
    EXPECT_NEAR(measured.timeToTop, kTuning.timeToTop, 0.1f);
    EXPECT_NEAR(measured.stopDistance, kTuning.stopDistance, 0.25f);
    EXPECT_NEAR(measured.jumpHeight, kTuning.jumpHeight, 0.1f * kTuning.jumpHeight);
    EXPECT_NEAR(measured.jumpLength, kTuning.jumpLength, 0.1f * kTuning.jumpLength);
}

TEST_F(Movement, TheSameInputGivesTheSameRunBitForBit) {
    const std::string script = "10-60 hold RightArrow\n70-75 hold Space\n80-100 hold LeftArrow\n";
    const auto first = Play(script, 150);
    const auto second = Play(script, 150);
    ASSERT_EQ(first.size(), 150u);
    ASSERT_EQ(second.size(), 150u);
    const Sample& a = first.back();
    const Sample& b = second.back();
    EXPECT_EQ(std::memcmp(&a.position, &b.position, sizeof a.position), 0);
    EXPECT_EQ(std::memcmp(&a.velocity, &b.velocity, sizeof a.velocity), 0);
    EXPECT_GT(std::abs(a.position.x + 26.0f), 0.5f) << "the run moved the ball";
}

// The generated stress scenes (scripts/generate-sandbox.py) open as sandboxes: each loads with
// all its objects, the ball rolls on it, and nothing is reported as an error on the way.
TEST_F(Movement, TheSandboxScenesLoadAndRunWithoutErrors) {
    const fs::path sandbox = fs::path(GAME_CONTENT_DIR) / "scenes" / "sandbox";
    for (const auto& [file, objects] : {std::pair<const char*, std::size_t>{"sandbox-1.json", 500},
                                        {"sandbox-2.json", 2000},
                                        {"sandbox-3.json", 4000}}) {
        SCOPED_TRACE(file);
        engine::LogCapture log;
        const auto samples = Play("5-40 hold RightArrow\n", 45, sandbox / file);
        ASSERT_EQ(samples.size(), 45u);
        EXPECT_GT(samples.back().position.x, -4.0f + 0.5f) << "the ball rolled right";
        EXPECT_GE(objectCount, objects) << "the scene's objects are live";
        // Run in one process after another test, the preference store first saves into that
        // test's folder, which is gone; that report is not this run's.
        std::vector<std::string> errors;
        for (const auto& line : log.Lines())
            if (line.level >= engine::LogLevel::Error &&
                !(line.text.starts_with("Prefs file") && line.text.find(dataDir.string()) == std::string::npos))
                errors.push_back(line.text);
        EXPECT_TRUE(errors.empty()) << log.Joined();
    }
}

} // namespace
