#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "Arvix/Core/ArDebug.h"
#include "Engine/Core/Log.h"
#include "Game/Context/SystemRegistry.h"
#include "Game/Context/SystemSchedule.h"
#include "ContextFixture.h"

namespace {

using context_test::ContextTest;
using Game::ScheduleSlot;

TEST(SystemSchedule, HoldsEveryListOnceAndInBlocks) {
    int fixed = 0, removals = 0, frame = 0;
    std::set<std::string_view> names;
    ScheduleSlot previous = ScheduleSlot::FixedUpdate;
    for (const Game::ScheduleEntry& entry : Game::SystemSchedule()) {
        EXPECT_TRUE(names.insert(entry.Name).second) << entry.Name << " is listed twice";
        EXPECT_GE(static_cast<int>(entry.Slot), static_cast<int>(previous)) << entry.Name << " is out of its block";
        previous = entry.Slot;
        EXPECT_EQ(entry.AddRemoval != nullptr, entry.Slot == ScheduleSlot::OneFrame) << entry.Name;
        (entry.Slot == ScheduleSlot::FixedUpdate ? fixed : entry.Slot == ScheduleSlot::OneFrame ? removals : frame)++;
    }
    EXPECT_EQ(fixed, 88);
    EXPECT_EQ(removals, 29);
    EXPECT_EQ(frame, 38);
}

TEST(SystemRegistry, RefusesNamesItCannotSchedule) {
    engine::Log::SetStderrEnabled(false);
    Game::SystemRegistry registry;
    auto factory = [] { return std::unique_ptr<ecs::ISystem>(); };
    struct Case {
        const char* name;
        bool accepted;
    } const cases[] = {
        {"RotatorSystem", true},
        {"RotatorSystem", false},  // the first registration stays
        {"RotatorSytem", false},   // misspelt: would never be built
        {"Contact", false},        // a removal step, not a system
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        EXPECT_EQ(registry.Register(c.name, factory), c.accepted) << c.name;
        EXPECT_EQ(log.Contains(c.name, engine::LogLevel::Error), !c.accepted) << c.name;
    }
    EXPECT_FALSE(registry.Register("EyesSystem", nullptr));
    EXPECT_NE(registry.Find("RotatorSystem"), nullptr);
    EXPECT_EQ(registry.Find("EyesSystem"), nullptr);
    engine::Log::SetStderrEnabled(true);
}

TEST_F(ContextTest, DebugBuildsNameTheSystemsNotBuiltYet) {
    Register("RotatorSystem");
    Game::ContextRoot* root = LoadContext();
    ASSERT_NE(root, nullptr);

    for (const bool debug : {true, false}) {
        Arvix::Core::ArDebug::SetDebug(debug);
        engine::LogCapture log;
        root->InitECS(*Arvix::Core::ArContextRoot::Container());
        EXPECT_EQ(log.Contains("PhysicsRotateToSystem"), debug);
        EXPECT_EQ(log.Contains("EyesSystem"), debug);
        EXPECT_FALSE(log.Contains("RotatorSystem,")) << "a registered system is built";
        EXPECT_FALSE(log.Contains("AffectedByLaserMode")) << "removal steps are always built";
    }
}

} // namespace
