#include <gtest/gtest.h>

#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "Arvix/Core/Guid.h"
#include "Arvix/Generated/ArEvents.h"
#include "Arvix/Generated/ArTags.h"
#include "Engine/Core/Log.h"
#include "LevelsFixture.h"

namespace {

using Arvix::Generated::ArEvents;
using Arvix::Generated::ArTags;
using engine::Prefs;
using levels_tests::LevelsTest;

class InventoryAndBagTest : public LevelsTest {
protected:
    void Take(const Arvix::Tags::ArTag& tag) {
        BagItems().push_back(Game::BagItem{Arvix::Core::Guid::NewGuid(), tag, false});
    }
    int CountTagged(const Arvix::Tags::ArTag& tag) {
        int count = 0;
        for (const auto& item : BagItems()) count += item.Tag == tag ? 1 : 0;
        return count;
    }
};

TEST_F(InventoryAndBagTest, FirstRunCountersAndHeartsClampedOnEveryWrite) {
    Start(ContentDatabase());
    EXPECT_EQ(inventory->CoinCounter(), 0);
    EXPECT_EQ(inventory->StarCounter(), 0);
    EXPECT_EQ(inventory->Hearts(), 3);
    EXPECT_EQ(inventory->BoostPrice(), 50);

    std::vector<int> announced;
    auto onHearts = inventory->OnSetHeartsAmount().Subscribe([&](int hearts) { announced.push_back(hearts); });
    const struct { int given, kept; } cases[] = {{150, 99}, {-4, 0}, {7, 7}, {99, 99}};
    for (const auto& c : cases) {
        inventory->SetHeart(c.given);
        EXPECT_EQ(inventory->Hearts(), c.kept);
        EXPECT_EQ(Prefs::GetInt("HEARTS"), c.kept);
    }
    EXPECT_EQ(announced, (std::vector<int>{99, 0, 7, 99}));

    Prefs::SetInt("Stars", 2);
    Start(ContentDatabase());
    EXPECT_EQ(inventory->BoostPrice(), 150);
    EXPECT_EQ(inventory->Hearts(), 99);
}

TEST_F(InventoryAndBagTest, StoredCountsOutOfRangeAreLoggedReplacedByDefaultsAndKeptAside) {
    const struct {
        const char* key;
        int stored, used;
    } cases[] = {{"HEARTS", -5, 3}, {"HEARTS", 250, 3}, {"Coins", -3, 0}, {"Stars", -1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        Prefs::DeleteAll();
        Prefs::SetInt(c.key, c.stored);
        engine::LogCapture log;
        Start(ContentDatabase());
        EXPECT_TRUE(
            log.Contains(std::string("\"") + c.key + "\" holds " + std::to_string(c.stored), engine::LogLevel::Error));
        const int used = std::string(c.key) == "HEARTS"  ? inventory->Hearts()
                         : std::string(c.key) == "Coins" ? inventory->CoinCounter()
                                                         : inventory->StarCounter();
        EXPECT_EQ(used, c.used);
        EXPECT_EQ(Prefs::GetInt(std::string(c.key) + ".damaged"), c.stored);
        EXPECT_EQ(Prefs::GetInt(c.key), c.stored); // not overwritten at start-up
    }

    // Text where a count belongs is kept aside as well, before the first write replaces it.
    Prefs::DeleteAll();
    Prefs::SetString("HEARTS", "five");
    engine::LogCapture log;
    Start(ContentDatabase());
    EXPECT_TRUE(log.Contains("\"HEARTS\" holds \"five\", not a whole number", engine::LogLevel::Error));
    EXPECT_EQ(inventory->Hearts(), 3);
    EXPECT_EQ(Prefs::GetString("HEARTS.damaged"), "five");
}

// A count of another type is kept with its real stored text, and a second damage never
// overwrites the first recovery copy.
TEST_F(InventoryAndBagTest, DamagedCountsKeepTheirStoredTextAndEveryEarlierCopy) {
    const struct {
        const char* text;
        void (*store)();
    } cases[] = {
        {"2.5", [] { Prefs::SetFloat("Coins", 2.5f); }},
        {"true", [] { Prefs::SetBool("Coins", true); }},
        {"[1, -2]",
         [] {
             Prefs::SetVector2("Coins", {1.0f, -2.0f});
         }},
    };
    Prefs::DeleteAll();
    const char* keys[] = {"Coins.damaged", "Coins.damaged.2", "Coins.damaged.3"};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].text);
        cases[i].store();
        engine::LogCapture log;
        Start(ContentDatabase());
        EXPECT_EQ(inventory->CoinCounter(), 0);
        EXPECT_EQ(Prefs::GetString(keys[i]), cases[i].text);
        EXPECT_TRUE(log.Contains(std::string("kept under \"") + keys[i] + "\"", engine::LogLevel::Error))
            << log.Joined();
    }
    EXPECT_EQ(Prefs::GetString("Coins.damaged"), "2.5") << "the first copy is still there";

    Prefs::SetInt("Coins", -1);
    Start(ContentDatabase());
    EXPECT_EQ(Prefs::GetInt("Coins.damaged.4"), -1) << "an out-of-range count is numbered the same way";
}

TEST_F(InventoryAndBagTest, CoinsAndTheBoostPriceSaturateInsteadOfOverflowing) {
    constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
    const struct {
        std::int32_t stored, added, kept;
    } cases[] = {{Max - 5, 10, Max}, {Max, Max, Max}, {0, Max, Max}, {5, -10, -5}, {0, Min, Min}, {10, -3, 7}};
    for (const auto& c : cases) {
        Prefs::DeleteAll();
        Prefs::SetInt("Coins", c.stored);
        Start(ContentDatabase());
        inventory->AddCoin(c.added);
        EXPECT_EQ(inventory->CoinCounter(), c.kept) << c.stored << " + " << c.added;
        EXPECT_EQ(Prefs::GetInt("Coins"), c.kept);
    }
    const struct {
        std::int32_t stars, price;
    } prices[] = {{Max, Max}, {Max / 50, Max}, {Max / 50 - 1, (Max / 50 - 1) * 50 + 50}};
    for (const auto& p : prices) {
        Prefs::DeleteAll();
        Prefs::SetInt("Stars", p.stars);
        Start(ContentDatabase());
        EXPECT_EQ(inventory->BoostPrice(), p.price) << p.stars;
    }
}

TEST_F(InventoryAndBagTest, CheckpointSecuresDeathDropsAndCompletionPaysTheCoins) {
    Prefs::SetInt("Coins", 10);
    Start(ContentDatabase());
    ASSERT_EQ(worlds.Default().Filter<ecs::Inc<Game::Bag>>().Count(), 1);
    Take(ArTags::Pickable_x_Coin);
    Take(ArTags::Pickable_x_Coin);
    events.Broadcast(ArEvents::Game_x_Reached_Checkpoint);
    Take(ArTags::Pickable_x_Coin);
    Take(ArTags::Enemy_x_Melee);
    events.Broadcast(ArEvents::Game_x_Player_Death);
    ASSERT_EQ(BagItems().size(), 2u);
    EXPECT_TRUE(BagItems()[0].Saved && BagItems()[1].Saved);

    levels->OnLevelCompleted().Raise(0);
    EXPECT_EQ(inventory->CoinCounter(), 12);
    EXPECT_EQ(inventory->PrevCoinCounter, 10);
    EXPECT_EQ(Prefs::GetInt("Coins"), 12);
    EXPECT_EQ(BagItems().size(), 2u); // kept until the next load or unload

    // An empty bag still writes the unchanged count.
    BagItems().clear();
    Prefs::DeleteKey("Coins");
    levels->OnLevelCompleted().Raise(0);
    EXPECT_EQ(inventory->PrevCoinCounter, 12);
    EXPECT_EQ(Prefs::GetInt("Coins", -1), 12);
}

TEST_F(InventoryAndBagTest, LevelLoadRestartAndUnloadEmptyTheBagSavedItemsIncluded) {
    Start(ContentDatabase());
    auto& restart = levels->OnLevelRestart();
    auto& load = levels->OnLevelLoad();
    auto& unload = levels->OnLevelUnload();
    for (engine::Event<std::int32_t>* event : {&restart, &load, &unload}) {
        Take(ArTags::Pickable_x_Coin);
        events.Broadcast(ArEvents::Game_x_Reached_Checkpoint);
        Take(ArTags::Pickable_x_Coin);
        event->Raise(0);
        EXPECT_TRUE(BagItems().empty());
    }
    // A sub-level restart by itself leaves the bag alone.
    levels->LoadLevel();
    Settle();
    Take(ArTags::Pickable_x_Coin);
    levels->RestartSubLevel();
    Settle();
    EXPECT_EQ(CountTagged(ArTags::Pickable_x_Coin), 1);
}

} // namespace
