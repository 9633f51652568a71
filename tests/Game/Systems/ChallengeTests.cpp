/*
 * Tests the coin, enemy and time challenges, first driven by hand and then through the system that
 * starts and ends them with a level. Challenges are loaded from game content and their models
 * overwritten, so a test sets the target it needs. Coin and enemy counts come from the bag in the
 * world, while the time challenge counts down frame time. In the system tests a fake levels
 * service supplies the challenge list and raises load, restart and unload; a load or restart takes
 * effect on the next frame, an unload at once.
 */
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "Arvix/Generated/ArTags.h"
#include "Engine/Loop/Clock.h"
#include "Engine/Scenes/Assets.h"
#include "Game/Challenges/ChallengeData.h"
#include "Game/Components/Bag.h"
#include "Game/Components/Coin.h"
#include "Game/Components/DynamicCoinGenerator.h"
#include "Game/Components/Enemy.h"
#include "Game/Objects/BagItem.h"
#include "Game/Services/Levels/ILevelsService.h"
#include "Game/Services/Levels/LevelsDatabase.h"
#include "Game/Services/Levels/LevelsTypes.h"
#include "Game/Systems/Update/ChallengesSystem.h"
#include "Support/LevelsServiceStub.h"
#include "Support/ContentTest.h"
#include "SystemFixture.h"

namespace {

using Game::ChallengeDataBase;
using Game::CoinChallengeData;
using Game::EnemyChallengeData;
using Game::TimeChallengeData;

// The level 1 challenges of content: coins, time (120 s) and enemies.
constexpr const char* Coins = "cada5e31-1cd1-49da-9164-1c511137faa3";
constexpr const char* Time = "69e568e9-5ecc-4a93-93f8-c27d36bf3178";
constexpr const char* Enemies = "85900d69-5d58-4d4a-b0cf-eebbe0e00b4a";

// The levels service as the challenges see it: one level whose data carries the challenges, and
// the level events.
class FakeLevels final : public test_support::LevelsServiceStub {
public:
    // Returned by copy whatever index is asked for, so a test must fill it in before it raises the
    // load event.
    Game::LevelData level;

    Game::LevelData GetLevelData(std::int32_t) const override { return level; }
};

class Challenges : public testing_support::ContentTestOf<system_test::SystemTest> {
protected:
    // Registration comes after the content is set up and before a test loads its first challenge
    // by type.
    void SetUp() override {
        ContentTestOf::SetUp();
        Game::RegisterChallengeTypes();
    }

    // One object exists per asset, so loading an id again gives the same challenge. That is how a
    // test can change a model, or watch the state, of the very object the system runs.
    template <class T>
    T& Load(const char* id) {
        T* challenge = engine::Assets::Load<T>(id);
        EXPECT_NE(challenge, nullptr) << id;
        return *challenge;
    }
    // Each coin, enemy and generator gets an entity of its own. The list holds one CoinCount per
    // generator, so {3, 5} makes two generators worth eight coins.
    void Place(int coins, int enemies, std::vector<int> generators = {}) {
        for (int i = 0; i < coins; ++i) World().Replace<Game::Coin>(World().NewEntity(), {});
        for (int i = 0; i < enemies; ++i) World().Replace<Game::Enemy>(World().NewEntity(), {});
        for (int count : generators) {
            Game::DynamicCoinGenerator generator;
            generator.CoinCount = count;
            World().Replace<Game::DynamicCoinGenerator>(World().NewEntity(), generator);
        }
    }
    // Collects first and deletes afterwards, so that no filter is changed while it is being
    // walked. Place gives an entity just one of the three components, so none is listed twice.
    void Clean() {
        std::vector<ecs::Entity> placed;
        for (ecs::Entity e : World().Filter<ecs::Inc<Game::Coin>>()) placed.push_back(e);
        for (ecs::Entity e : World().Filter<ecs::Inc<Game::Enemy>>()) placed.push_back(e);
        for (ecs::Entity e : World().Filter<ecs::Inc<Game::DynamicCoinGenerator>>()) placed.push_back(e);
        for (ecs::Entity e : placed) World().DelEntity(e);
    }
    // The level's bag, as the bag service keeps it.
    std::vector<Game::BagItem>& MakeBag() {
        // The reference leads to the list held by the component, so items a test pushes or erases
        // are seen by the next Run without storing the bag again.
        const ecs::Entity entity = World().NewEntity();
        World().Replace<Game::Bag>(entity, {});
        return *World().Get<Game::Bag>(entity)->BagItems;
    }
    static Game::BagItem Item(const Arvix::Tags::ArTag& tag, bool saved = false) {
        Game::BagItem item;
        item.Tag = tag;
        item.Saved = saved;
        return item;
    }
    // Hides the fixture's own Start() without arguments, which is why the system tests below have
    // to write SystemTest::Start().
    void Start(ChallengeDataBase& challenge) { challenge.Init(&root->worlds, nullptr); }
};

// The share grows with the level number: 0.5 at level 1 and 0.7 at level 3. Coin targets count
// placed coins plus what the generators will add; enemy targets count enemies only.
TEST_F(Challenges, AutomaticTargetsAreAShareOfWhatTheLevelHolds) {
    struct Case {
        const char* name;
        bool coins;
        bool autoSet;
        int levelNum, authored;
        int placedCoins, placedEnemies;
        std::vector<int> generators;
        int target;
    };
    // Halves round to the even neighbour: 5 enemies give 2.5 and so 2, 7 give 3.5 and so 4. An
    // exact 10.5 would give 10, but 0.7 x 15 lands slightly above it in floating point and gives
    // 11. The last row shows that an automatic target replaces the authored 7 even when it comes
    // out as 0.
    const Case cases[] = {
        {"0.7 x 15 is just above 10.5", true, true, 3, 0, 10, 4, {5}, 11},
        {"generators add their coins", true, true, 1, 0, 2, 0, {3, 5}, 5},
        {"enemies: 2.5 rounds to 2", false, true, 1, 0, 3, 5, {}, 2},
        {"enemies: 3.5 rounds to 4", false, true, 1, 0, 0, 7, {4}, 4},
        {"autoSet false keeps the authored target", true, false, 3, 9, 40, 0, {}, 9},
        {"nothing to collect", true, true, 2, 7, 0, 0, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Entities from the row before would otherwise be counted into this row's target.
        Clean();
        Place(c.placedCoins, c.placedEnemies, c.generators);
        Game::CountChallengeModel model{c.autoSet, c.levelNum, c.authored};
        if (c.coins) {
            auto& challenge = Load<CoinChallengeData>(Coins);
            challenge.challengeModel = model;
            Start(challenge);
            EXPECT_EQ(challenge.TargetValue(), c.target);
            EXPECT_EQ(challenge.TargetValueString(), std::to_string(c.target));
        } else {
            auto& challenge = Load<EnemyChallengeData>(Enemies);
            challenge.challengeModel = model;
            Start(challenge);
            EXPECT_EQ(challenge.TargetValue(), c.target);
        }
    }
    // A level number far beyond any level cannot overflow the target.
    EXPECT_EQ(Game::detail::AutomaticTarget(std::numeric_limits<std::int32_t>::max(), 1000), 2147483520);
    // The bound above, 2147483520, is 2^31 - 128, the largest float below 2^31, so the conversion
    // to a 32-bit integer stays in range. At the other end a negative level number gives 0, not a
    // negative target.
    EXPECT_EQ(Game::detail::AutomaticTarget(-100, 10), 0);
}

// Follows two challenges over one shared bag. Values are worked out anew in each Run, so a
// challenge that was complete can become incomplete again when items leave the bag.
TEST_F(Challenges, CountsFollowTheBagAndATargetOfZeroIsMetWithAFullBar) {
    auto& coins = Load<CoinChallengeData>(Coins);
    // The fields are autoSet, level number and target; with autoSet off the target stays at the 3
    // given here.
    coins.challengeModel = {false, 1, 3};
    auto& enemies = Load<EnemyChallengeData>(Enemies);
    enemies.challengeModel = {false, 1, 2};
    std::vector<Game::BagItem>& bag = MakeBag();
    Start(coins);
    Start(enemies);

    coins.Run();
    enemies.Run();
    EXPECT_EQ(coins.CurrentValueString(), "0");
    EXPECT_EQ(coins.RemainderValueString(), "3");
    EXPECT_FLOAT_EQ(coins.PercentCompleteValue(), 0.0f);
    EXPECT_FALSE(coins.IsComplete());

    using Arvix::Generated::ArTags;
    bag.push_back(Item(ArTags::Pickable_x_Coin, true));
    bag.push_back(Item(ArTags::Pickable_x_Coin));
    bag.push_back(Item(ArTags::Pickable_x_Star));
    bag.push_back(Item(ArTags::Enemy_x_Gunner));
    bag.push_back(Item(ArTags::Enemy_x_Melee));
    bag.push_back(Item(ArTags::Enemy_x_Boss));
    coins.Run();
    enemies.Run();
    EXPECT_EQ(coins.CurrentValue(), 2) << "saved or not, stars aside";
    EXPECT_EQ(coins.RemainderValueString(), "1");
    EXPECT_NEAR(coins.PercentCompleteValue(), 2.0f / 3.0f, 1e-6f);
    EXPECT_FALSE(coins.IsComplete());
    EXPECT_EQ(enemies.CurrentValue(), 2) << "gunners and melee, not bosses";
    EXPECT_TRUE(enemies.IsComplete());
    EXPECT_FLOAT_EQ(enemies.PercentCompleteValue(), 1.0f);

    // Four coins against a target of 3: the plain results would be a remainder of -1 and a bar of
    // 4/3.
    bag.push_back(Item(ArTags::Pickable_x_Coin));
    bag.push_back(Item(ArTags::Pickable_x_Coin));
    coins.Run();
    EXPECT_TRUE(coins.IsComplete());
    EXPECT_EQ(coins.RemainderValueString(), "0") << "never below zero";
    EXPECT_FLOAT_EQ(coins.PercentCompleteValue(), 1.0f) << "clamped";

    // A death drops the unsaved items: the count follows.
    std::erase_if(bag, [](const Game::BagItem& item) { return !item.Saved; });
    coins.Run();
    EXPECT_EQ(coins.CurrentValue(), 1);
    EXPECT_FALSE(coins.IsComplete());

    // Changed after Start on purpose of the next Run, which must use the model's current target;
    // zero out of zero counts as done.
    coins.challengeModel.targetValue = 0;
    bag.clear();
    coins.Run();
    EXPECT_TRUE(coins.IsComplete());
    EXPECT_FLOAT_EQ(coins.PercentCompleteValue(), 1.0f) << "no division by zero";

    coins.Destroy();
    EXPECT_FALSE(coins.IsInit());
    EXPECT_EQ(coins.CurrentValue(), 0);
}

// There is no bag entity here at all, which is different from an empty bag. Run must cope with
// that and leave the count at its starting 0.
TEST_F(Challenges, WithoutABagCountsKeepTheirLastValues) {
    auto& coins = Load<CoinChallengeData>(Coins);
    coins.challengeModel = {false, 1, 3};
    Start(coins);
    coins.Run();
    EXPECT_EQ(coins.CurrentValue(), 0);
    EXPECT_FALSE(coins.IsComplete());
}

// The time challenge works the other way round from the counting ones: it is complete as long as
// time is left and fails at zero, while its bar shows the share of time used up.
TEST_F(Challenges, TimeCountsDownUnpausedFrameTimeAndFailsWhenItRunsOut) {
    auto& time = Load<TimeChallengeData>(Time);
    time.challengeModel.targetValue = 90;
    // The service is set before Start and is the one paused further down, so the challenge sees
    // the pause.
    time.SetTimeService(&root->time);
    Start(time);
    EXPECT_EQ(time.TargetValueString(), "01:30");
    EXPECT_EQ(time.CurrentValueString(), "01:30");
    // Frames of 1/8 s, so that sums of frame times are exact.
    engine::Clock::UseVirtual(
        std::chrono::duration_cast<engine::Clock::Duration>(std::chrono::duration<double>(0.125)));
    // Running the challenge from a driver component puts each Run inside a real frame, where the
    // frame time is valid.
    auto* driver = engine::GameObject::Create("Challenge")->AddComponent<system_test::Driver>();
    driver->frame = [&] { time.Run(); };
    // 240 x 0.125 = 30 s, which leaves 60 of 90 and a bar of 1/3. Exact sums matter because the
    // text cuts off fractions: 59.99 s left would read "00:59".
    RunFrames(240); // 30 s
    EXPECT_EQ(time.CurrentValueString(), "01:00") << time.CurrentValue();
    EXPECT_EQ(time.RemainderValueString(), "01:00");
    EXPECT_NEAR(time.PercentCompleteValue(), 1.0f / 3.0f, 1e-3f);
    EXPECT_TRUE(time.IsComplete()) << "time is left";

    root->time.SetPause(true);
    RunFrames(80);
    EXPECT_FLOAT_EQ(time.CurrentValue(), 60.0f) << "paused time does not count";
    root->time.SetPause(false);

    // 490 x 0.125 = 61.25 s, more than the 60 s left, so the value has to stop at 0 instead of
    // turning negative.
    RunFrames(490);
    EXPECT_EQ(time.CurrentValueString(), "00:00");
    EXPECT_FLOAT_EQ(time.CurrentValue(), 0.0f);
    EXPECT_FALSE(time.IsComplete());
    EXPECT_FLOAT_EQ(time.PercentCompleteValue(), 1.0f);
}

// 3700 s is 61 minutes and 40 seconds; whole hours are dropped, which leaves 01:40. Fractions are
// cut off, not rounded, and negative times show as zero.
TEST_F(Challenges, TimeStringsShowMinutesOfTheHourAndAZeroTargetFailsAtOnce) {
    EXPECT_EQ(Game::detail::MinutesSeconds(3700), "01:40");
    EXPECT_EQ(Game::detail::MinutesSeconds(59.99f), "00:59");
    EXPECT_EQ(Game::detail::MinutesSeconds(-3), "00:00");

    auto& time = Load<TimeChallengeData>(Time);
    time.challengeModel.targetValue = 0;
    Start(time);
    time.Run();
    EXPECT_FALSE(time.IsComplete());
    EXPECT_FLOAT_EQ(time.PercentCompleteValue(), 1.0f) << "no division by zero";
}

// The system starts the active level's challenges once its entities exist, runs them every frame
// and ends them with the level.
TEST_F(Challenges, TheSystemStartsChallengesWithTheLevelRunsThemAndEndsThemWithIt) {
    FakeLevels levels;
    levels.level.SetChallenges({engine::AssetRef<ChallengeDataBase>{Coins}, engine::AssetRef<ChallengeDataBase>{},
                                engine::AssetRef<ChallengeDataBase>{Time}});
    auto& coins = Load<CoinChallengeData>(Coins);
    // Only the level number is set, giving a share of 0.5; the other fields stay as the content
    // has them.
    coins.challengeModel.levelNum = 1;
    auto& time = Load<TimeChallengeData>(Time);
    ASSERT_EQ(levels.level.Challenges().size(), 2u) << "an empty reference is left out";

    AddFrame<Game::ChallengesSystem>();
    // The service is injected before Start, so the system has it by the time the level events are
    // raised.
    frame->Inject(levels);
    SystemTest::Start();
    RunFrameListOnce();
    EXPECT_FALSE(coins.IsInit()) << "nothing runs before a level loads";

    std::vector<Game::BagItem>& bag = MakeBag();
    // Starting inside the load event would count no coins and give a target of 0. The system waits
    // for the next frame, and by then the ten coins exist.
    levels.levelLoad.Raise(0);
    Place(10, 0); // the level's objects become entities after the load event
    RunFrameListOnce();
    ASSERT_TRUE(coins.IsInit());
    ASSERT_TRUE(time.IsInit());
    EXPECT_EQ(coins.TargetValue(), 5) << "0.5 x the 10 coins placed";
    EXPECT_NEAR(time.CurrentValue(), 120.0f - engine::Time::FrameDelta(), 1e-4f) << "run in the same frame";

    bag.push_back(Item(Arvix::Generated::ArTags::Pickable_x_Coin));
    RunFrameListOnce();
    EXPECT_EQ(coins.CurrentValue(), 1);

    // A restart starts them afresh: the count is re-read and completion cleared.
    coins.SetIsComplete(true);
    // Completion was set by hand just before, so the check below can tell a fresh start from a
    // leftover flag. The restart ends the challenge within the event itself; the new start comes
    // with the next frame.
    levels.levelRestart.Raise(0);
    EXPECT_FALSE(coins.IsInit());
    RunFrameListOnce();
    EXPECT_TRUE(coins.IsInit());
    EXPECT_FALSE(coins.IsComplete());

    levels.levelUnload.Raise(0);
    EXPECT_FALSE(coins.IsInit());
    EXPECT_FALSE(time.IsInit());
    // The remaining time is noted after the unload, so one more frame would lower it if the
    // challenge were still being run.
    const float left = time.CurrentValue();
    RunFrameListOnce();
    EXPECT_FLOAT_EQ(time.CurrentValue(), left) << "an ended challenge is not run";
}

TEST_F(Challenges, ChallengesDroppedByTheAssetStoreAreNotTouchedAgain) {
    // The challenges load into a store of their own, which then lets them go.
    std::unique_ptr<engine::AreaState> store = engine::Assets::NewState();
    FakeLevels levels;
    levels.level.SetChallenges({engine::AssetRef<ChallengeDataBase>{Time}});
    AddFrame<Game::ChallengesSystem>();
    frame->Inject(levels);
    SystemTest::Start();
    levels.levelLoad.Raise(0);
    RunFrameListOnce();
    ASSERT_TRUE(Load<TimeChallengeData>(Time).IsInit());
    store.reset();               // the started challenge is gone
    levels.levelUnload.Raise(0); // and ending it must not reach it
    // The system's own teardown is a second place that could reach the lost challenge, so it is
    // run here, while the levels service it was given still exists.
    frame->Destroy();
    frame.reset();
}

// Checks the shipped data instead of code: the challenges of the first real level, their order and
// their texts.
TEST_F(Challenges, TheFirstLevelOfContentCarriesCoinTimeAndEnemyChallenges) {
    Game::RegisterLevelsTypes();
    const auto* database = engine::Assets::Load<Game::LevelsDatabase>("e3f1c0a6-58b2-4d7e-9a41-6c2d8b05f7e9");
    ASSERT_NE(database, nullptr);
    ASSERT_EQ(database->LocationContainers().size(), 1u);
    const auto& levels = database->LocationContainers()[0].levelData;
    // The size checks stop the test early, because the lines after them index into these lists.
    ASSERT_GE(levels.size(), 2u);
    EXPECT_TRUE(levels[0].Challenges().empty()) << "the tutorial has none";
    const Game::ChallengeList challenges = levels[1].Challenges();
    ASSERT_EQ(challenges.size(), 3u);
    EXPECT_NE(dynamic_cast<CoinChallengeData*>(challenges[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<TimeChallengeData*>(challenges[1].get()), nullptr);
    EXPECT_NE(dynamic_cast<EnemyChallengeData*>(challenges[2].get()), nullptr);
    for (const auto& challenge : challenges) {
        // The description must hold a "%d", the printf-style place for a number.
        EXPECT_NE(challenge->GetData().description.find("%d"), std::string::npos);
        EXPECT_FALSE(challenge->GetData().remainderDescription.empty());
    }
    EXPECT_EQ(levels[1].Challenges()[0], challenges[0]) << "one object per asset";
}

} // namespace
