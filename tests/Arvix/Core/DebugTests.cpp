/*
 * Captures what reaches the engine log and checks message formatting, context objects, the on/off
 * switch and the event the switch raises. The switch is static state shared by the tests, so the
 * fixture turns it on before each body and again afterwards; a test that leaves it off cannot
 * silence the next one. Log output collects in the fixture's capture, and the tests read it back
 * by position.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Arvix/Core/ArDebug.h"
#include "Engine/Core/Log.h"
#include "Engine/Graphics/Debug.h"
#include "Engine/Objects/GameObject.h"
#include "Support/EngineTest.h"

namespace {

using Arvix::Core::ArDebug;

class Debug : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ArDebug::SetDebug(true);
    }
    void TearDown() override {
        ArDebug::SetDebug(true);
        EngineTest::TearDown();
    }
    // Keeps capture order, so an index here names the same entry as that index in log.Lines().
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& line : log.Lines()) texts.push_back(line.text);
        return texts;
    }
    engine::LogCapture log;
};

TEST_F(Debug, FormatFormsFillNumberedPlaceholdersOnlyWhenGivenArguments) {
    ArDebug::Log("level {0} of {1}", 3, "World");
    // Without arguments the text is not treated as a format, so the unmatched brace comes through
    // unchanged.
    ArDebug::Log("raw {0} {");
    ArDebug::LogWarning("value {0}", 1.5f);
    ArDebug::LogError("{1}", 1); // a format that does not fit is written, never thrown
    ArDebug::Log(42);
    ASSERT_EQ(log.Lines().size(), 5u);
    EXPECT_EQ(Texts()[0], "level 3 of World");
    EXPECT_EQ(Texts()[1], "raw {0} {");
    EXPECT_EQ(log.Lines()[2].level, engine::LogLevel::Warning);
    EXPECT_EQ(Texts()[2], "value 1.5");
    EXPECT_EQ(log.Lines()[3].level, engine::LogLevel::Error);
    // Index 1 asks for a second argument and only one was given. Searching backwards from position
    // 0 makes this a starts-with test, which leaves the wording of the error open.
    EXPECT_EQ(Texts()[3].rfind("{1} (format error", 0), 0u) << Texts()[3];
    EXPECT_EQ(Texts()[4], "42");
}

TEST_F(Debug, ContextFormsNameTheObject) {
    engine::GameObject* player = engine::GameObject::Create("Player");
    ArDebug::Log(player, "landed at {0}", 2);
    ArDebug::LogException(std::runtime_error("boom"), player);
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(Texts()[0], "landed at 2 (context: Player)");
    EXPECT_EQ(log.Lines()[1].level, engine::LogLevel::Exception);
    EXPECT_NE(Texts()[1].find("boom"), std::string::npos);
    EXPECT_NE(Texts()[1].find("Player"), std::string::npos);
}

TEST_F(Debug, TheSwitchSilencesLogsAndRays) {
    // Drawn while the switch is still on, so this is the single line expected in the last check.
    ArDebug::DrawRay({0, 0, 0}, {1, 0, 0});
    ArDebug::SetDebug(false);
    ArDebug::Log("hidden {0}", 1);
    ArDebug::LogError("hidden");
    ArDebug::LogException(std::runtime_error("hidden"));
    ArDebug::DrawRay({0, 0, 0}, {0, 1, 0}, engine::Color::white);
    ArDebug::Break();
    EXPECT_TRUE(log.Lines().empty()) << log.Joined();
    EXPECT_EQ(engine::Debug::Lines().size(), 1u);
}

TEST_F(Debug, SetDebugRaisesAfterEveryChangeAndNothingWithoutAValue) {
    std::vector<std::string> seen;
    // Comparing IsDebug() with the delivered value adds " stale" if the event is ever raised
    // before the switch has changed.
    auto first = ArDebug::OnDebugStateSet().Subscribe([&](bool value) {
        seen.push_back(std::string("first ") + (value ? "on" : "off") + (ArDebug::IsDebug() == value ? "" : " stale"));
    });
    auto second = ArDebug::OnDebugStateSet().Subscribe([&](bool) { seen.push_back("second"); });

    ArDebug::SetDebug();
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(ArDebug::IsDebug());
    // SetUp already turned the switch on, so this call changes nothing and must still notify.
    ArDebug::SetDebug(true);
    ArDebug::SetDebug(false);
    EXPECT_EQ(seen, (std::vector<std::string>{"first on", "second", "first off", "second"}))
        << "raised even when unchanged, after the switch changed, in subscription order";
}

} // namespace
