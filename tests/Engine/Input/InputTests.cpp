/*
 * Drives the Input functions the way a platform layer would, with key presses, pointer events and
 * focus loss, and checks what a game reads back. BeginFrame starts a frame: it ends the one-frame
 * facts, such as a key going down or the queued pointer events, while held keys and pressed
 * pointers carry on. Axes are worked out from held keys through a table that a JSON file can
 * replace as a whole, and an override can hide the keys. This state belongs to the current engine
 * context, so a new or nested Engine starts with its own.
 */
#include <filesystem>
#include <limits>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Input/Input.h"
#include "Support/EngineTest.h"

namespace engine {
namespace {

class InputTest : public testing_support::EngineTest {
protected:
    // Presses without releasing, so the keys stay down for the rest of the test unless something
    // resets or releases them.
    static void Hold(std::initializer_list<KeyCode> keys) {
        for (auto key : keys) Input::PressKey(key);
    }
};

// Copies the span into a vector, which keeps its contents when later input changes the queue.
std::vector<PointerEvent> Events() {
    const auto span = Input::PointerEvents();
    return {span.begin(), span.end()};
}

// A vector can be compared with an expected list directly, which a span does not offer.
std::vector<int> Pressed() {
    const auto span = Input::PressedPointers();
    return {span.begin(), span.end()};
}

// --- axes ---

TEST_F(InputTest, DefaultAxesFollowHeldKeys) {
    struct Case {
        std::vector<KeyCode> held;
        float horizontal;
        float vertical;
    };
    // An axis asks whether a side has a held key, not how many: A with LeftArrow is still -1, not
    // -2. Keys on both sides cancel to 0. Space counts as up next to W and UpArrow, so S with
    // Space gives 0.
    const Case cases[] = {
        {{}, 0, 0},
        {{KeyCode::LeftArrow}, -1, 0},
        {{KeyCode::A}, -1, 0},
        {{KeyCode::RightArrow}, 1, 0},
        {{KeyCode::D}, 1, 0},
        {{KeyCode::LeftArrow, KeyCode::RightArrow}, 0, 0},
        {{KeyCode::A, KeyCode::RightArrow}, 0, 0},
        {{KeyCode::A, KeyCode::LeftArrow}, -1, 0},
        {{KeyCode::DownArrow}, 0, -1},
        {{KeyCode::S}, 0, -1},
        {{KeyCode::UpArrow}, 0, 1},
        {{KeyCode::W}, 0, 1},
        {{KeyCode::Space}, 0, 1},
        {{KeyCode::S, KeyCode::Space}, 0, 0},
        {{KeyCode::D, KeyCode::W}, 1, 1},
        {{KeyCode::Q, KeyCode::Return}, 0, 0},
    };
    for (const auto& c : cases) {
        // Drops the keys held by the previous case, which would otherwise add to this one.
        Input::Reset();
        for (auto key : c.held) Input::PressKey(key);
        std::string keys;
        for (auto key : c.held) keys += std::string(ToString(key)) + " ";
        EXPECT_EQ(Input::Axis("Horizontal"), c.horizontal) << keys;
        EXPECT_EQ(Input::Axis("Vertical"), c.vertical) << keys;
    }
}

TEST_F(InputTest, OverrideReplacesKeysWhileSet) {
    Hold({KeyCode::RightArrow});
    Input::SetAxisOverride("Horizontal", -0.25f);
    EXPECT_EQ(Input::Axis("Horizontal"), -0.25f);
    EXPECT_EQ(Input::Axis("Vertical"), 0.0f) << "only the named axis is overridden";

    Input::SetAxisOverride("Horizontal", 0.0f);
    EXPECT_EQ(Input::Axis("Horizontal"), 0.0f) << "an override of 0 still hides the held key";

    // Values outside -1 to 1 are clamped, so 3 reads as 1 and -3 as -1.
    Input::SetAxisOverride("Horizontal", 3.0f);
    EXPECT_EQ(Input::Axis("Horizontal"), 1.0f);
    Input::SetAxisOverride("Horizontal", -3.0f);
    EXPECT_EQ(Input::Axis("Horizontal"), -1.0f);

    // An empty optional removes the override, unlike 0, and RightArrow, held since the start,
    // counts again.
    Input::SetAxisOverride("Horizontal", std::nullopt);
    EXPECT_EQ(Input::Axis("Horizontal"), 1.0f);
}

TEST_F(InputTest, BadOverridesAreIgnoredWithAWarning) {
    LogCapture log;
    Input::SetAxisOverride("Horizontal", 0.5f);
    // NaN is refused rather than stored, so the earlier 0.5 stays in force.
    Input::SetAxisOverride("Horizontal", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(Input::Axis("Horizontal"), 0.5f);
    EXPECT_TRUE(log.Contains("Horizontal", LogLevel::Warning));

    // An override for a name missing from the axis table does not create that axis.
    Input::SetAxisOverride("Jump", 1.0f);
    EXPECT_EQ(Input::Axis("Jump"), 0.0f);
    EXPECT_TRUE(log.Contains("Jump", LogLevel::Warning));
}

TEST_F(InputTest, UnknownAxisReadsZeroAndIsReportedOnce) {
    const bool debug = Log::DebugEnabled();
    // The report is made at debug level, so debug output must be on to capture it. The old setting
    // is put back below; the checks in between do not leave the function when they fail.
    Log::SetDebugEnabled(true);
    LogCapture log;
    EXPECT_EQ(Input::Axis("Horizontal "), 0.0f);
    EXPECT_EQ(Input::Axis("Horizontal "), 0.0f);
    EXPECT_EQ(Input::Axis("horizontal"), 0.0f);
    Log::SetDebugEnabled(debug);
    // Names must match exactly, including case and the trailing space. Three reads use two
    // different wrong names, which makes two messages.
    EXPECT_EQ(log.Count(LogLevel::Debug), 2u) << log.Joined();
    EXPECT_TRUE(log.Contains("'horizontal'"));
}

// --- keys ---

TEST_F(InputTest, KeyDownHeldUpAcrossFrames) {
    // Each BeginFrame below clears the down and up marks of the frame before, while the set of
    // held keys stays.
    Input::BeginFrame(1);
    Input::PressKey(KeyCode::A);
    EXPECT_TRUE(Input::KeyDown(KeyCode::A));
    EXPECT_TRUE(Input::KeyHeld(KeyCode::A));
    EXPECT_FALSE(Input::KeyUp(KeyCode::A));
    EXPECT_FALSE(Input::KeyDown(KeyCode::B));

    Input::BeginFrame(2);
    Input::PressKey(KeyCode::A); // a repeat from the platform
    // The key is already held, so pressing it again is not a new key down.
    EXPECT_FALSE(Input::KeyDown(KeyCode::A));
    EXPECT_TRUE(Input::KeyHeld(KeyCode::A));

    Input::BeginFrame(3);
    Input::ReleaseKey(KeyCode::A);
    EXPECT_TRUE(Input::KeyUp(KeyCode::A));
    EXPECT_FALSE(Input::KeyHeld(KeyCode::A));
    EXPECT_FALSE(Input::AnyKeyHeld());

    Input::BeginFrame(4);
    Input::ReleaseKey(KeyCode::A);
    EXPECT_FALSE(Input::KeyUp(KeyCode::A)) << "a key that is not held cannot be released";
}

TEST_F(InputTest, TapWithinOneFrameIsSeenAsDownAndUp) {
    Input::BeginFrame(1);
    Input::PressKey(KeyCode::Escape);
    Input::ReleaseKey(KeyCode::Escape);
    // Down and up are recorded as events of the frame, apart from the held state. A tap shorter
    // than a frame is therefore seen although the key is no longer held.
    EXPECT_TRUE(Input::KeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::KeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::KeyHeld(KeyCode::Escape));
}

TEST_F(InputTest, AnyKeyHeldCountsMouseButtonsButNotNone) {
    // None is ignored as a key, so pressing it leaves nothing held.
    Input::PressKey(KeyCode::None);
    EXPECT_FALSE(Input::AnyKeyHeld());
    EXPECT_FALSE(Input::KeyHeld(KeyCode::None));
    Input::PressKey(KeyCode::Mouse1);
    EXPECT_TRUE(Input::AnyKeyHeld());
}

// --- pointers ---

TEST_F(InputTest, PointerEventsQueueInArrivalOrderForOneFrame) {
    Input::BeginFrame(7);
    // The last value is the frame number; the 0 given here is replaced by the current frame, 7.
    Input::PushPointer({-1, PointerKind::Press, {10, 20}, 0});
    Input::PushPointer({0, PointerKind::Press, {300, 40}, 0});
    Input::PushPointer({-1, PointerKind::Move, {15, 20}, 0});
    Input::PushPointer({0, PointerKind::Release, {310, 40}, 0});

    const auto events = Events();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].id, -1);
    EXPECT_EQ(events[1].id, 0);
    EXPECT_EQ(events[2].kind, PointerKind::Move);
    EXPECT_EQ(events[2].position, Vector2(15, 20));
    EXPECT_EQ(events[3].kind, PointerKind::Release);
    for (const auto& e : events) EXPECT_EQ(e.frame, 7) << "stamped with the frame it arrived in";
    // Pointer 0 was released within the frame, which leaves pointer -1.
    EXPECT_EQ(Pressed(), std::vector<int>{-1});

    // The new frame empties the event queue but not the list of pressed pointers.
    Input::BeginFrame(8);
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(Pressed(), std::vector<int>{-1}) << "a pressed pointer stays pressed across frames";
}

TEST_F(InputTest, PointerEventsOutOfSequenceAreDropped) {
    LogCapture log;
    // Pointer 2 was not pressed, so its move and release are dropped. Pointer 1 is pressed twice
    // and the second press is dropped too, which makes three warnings and leaves the event at (1,
    // 1).
    Input::PushPointer({2, PointerKind::Move, {1, 1}, 0});
    Input::PushPointer({2, PointerKind::Release, {1, 1}, 0});
    Input::PushPointer({1, PointerKind::Press, {1, 1}, 0});
    Input::PushPointer({1, PointerKind::Press, {5, 5}, 0});
    ASSERT_EQ(Events().size(), 1u);
    EXPECT_EQ(Events()[0].position, Vector2(1, 1));
    EXPECT_EQ(log.Count(LogLevel::Warning), 3u) << log.Joined();
}

// --- focus ---

TEST_F(InputTest, LosingFocusCancelsPointersAndReleasesKeys) {
    Input::BeginFrame(1);
    Input::PushPointer({0, PointerKind::Press, {100, 100}, 0});
    Input::PushPointer({-1, PointerKind::Press, {5, 5}, 0});
    Input::PushPointer({0, PointerKind::Move, {120, 90}, 0});
    Hold({KeyCode::RightArrow, KeyCode::Space});

    // Starting a new frame first clears the queue, so the events read below are just those made by
    // losing focus.
    Input::BeginFrame(2);
    Input::LoseFocus();

    const auto events = Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].id, 0);
    EXPECT_EQ(events[0].kind, PointerKind::Cancel);
    EXPECT_EQ(events[0].position, Vector2(120, 90)) << "cancelled where it last was";
    EXPECT_EQ(events[0].frame, 2);
    // The cancels come here in the order the pointers were pressed: 0, then -1.
    EXPECT_EQ(events[1].id, -1);
    EXPECT_EQ(events[1].kind, PointerKind::Cancel);
    EXPECT_TRUE(Pressed().empty());

    // Keys released by losing focus report a key up like a normal release, so code waiting for one
    // is not left hanging.
    EXPECT_TRUE(Input::KeyUp(KeyCode::RightArrow));
    EXPECT_TRUE(Input::KeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::AnyKeyHeld());
    EXPECT_EQ(Input::Axis("Horizontal"), 0.0f);

    Input::BeginFrame(3);
    // Had the key still counted as held, this press would be taken for a repeat and give no key
    // down.
    Input::PressKey(KeyCode::RightArrow);
    EXPECT_TRUE(Input::KeyDown(KeyCode::RightArrow)) << "keys go down again after focus returns";
}

// --- axis file ---

class AxisFileTest : public InputTest {
protected:
    std::filesystem::path Write(const std::string& text) {
        const auto dir = std::filesystem::path(::testing::TempDir()) / "input_axes";
        std::filesystem::create_directories(dir);
        // The file is named after the running test, so tests do not overwrite each other's files.
        // Cases within one test share the name and replace the text.
        const auto file =
            dir / (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".json");
        // Binary mode writes the text unchanged, and the unnamed stream is closed when the
        // statement ends, before the file is loaded.
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }
};

TEST_F(AxisFileTest, ShippedFileGivesTheBuiltInAxes) {
    LogCapture log;
    // The shipped file must agree with the built-in table, so A and Space are expected to act as
    // they do without a file.
    ASSERT_TRUE(Input::LoadAxes(std::filesystem::path(GAME_CONTENT_DIR) / "project" / "input.json")) << log.Joined();
    Hold({KeyCode::A, KeyCode::Space});
    EXPECT_EQ(Input::Axis("Horizontal"), -1.0f);
    EXPECT_EQ(Input::Axis("Vertical"), 1.0f);
}

TEST_F(AxisFileTest, FileReplacesTheAxisTable) {
    // Zoom gives only a positive side; a side may be left out.
    const auto file = Write(R"({"axes": {
        "Horizontal": {"negative": ["J"], "positive": ["L"]},
        "Zoom": {"positive": ["Mouse2"]}
    }})");
    ASSERT_TRUE(Input::LoadAxes(file));
    // A and W are bound in the built-in table but not in this file. If the tables were merged, A
    // would cancel L and W would move Vertical.
    Hold({KeyCode::A, KeyCode::L, KeyCode::Mouse2, KeyCode::W});
    EXPECT_EQ(Input::Axis("Horizontal"), 1.0f) << "A no longer counts";
    EXPECT_EQ(Input::Axis("Zoom"), 1.0f);
    EXPECT_EQ(Input::Axis("Vertical"), 0.0f) << "axes missing from the file are gone";
}

TEST_F(AxisFileTest, BadFileIsReportedWithItsFieldAndChangesNothing) {
    struct Case {
        std::string text;
        std::string field;
        // The number of error lines expected; cases that leave it out get 1.
        std::size_t errors = 1;
    };
    // The field text is a part of the message that must appear. List entries are numbered from 0,
    // so the second key of the negative list is negative[1]. A misspelled member is an error of
    // its own and is not skipped.
    const Case cases[] = {
        {R"({"axes": {"Horizontal": {"negative": ["LeftArrow", "Lft"]}}})",
         "axes.Horizontal.negative[1]: unknown key 'Lft'"},
        {R"({"axes": {"Horizontal": {"negative": ["None"]}}})", "axes.Horizontal.negative[0]"},
        {R"({"axes": {"Horizontal": {"positive": [3]}}})", "axes.Horizontal.positive[0]"},
        {R"({"axes": {"Horizontal": {"positive": "D"}}})", "axes.Horizontal.positive"},
        {R"({"axes": {"Horizontal": {"postive": ["D"]}}})", "axes.Horizontal.postive: unknown member"},
        {R"({"axes": {"Horizontal": ["D"]}})", "axes.Horizontal"},
        {R"({"axes": {"": {}}})", "axis name is empty"},
        {R"({"axes": []})", "axes"},
        {R"({"axis": {}})", "axis: unknown member", 2}, // and "axes" is missing
        {R"({})", "axes: is missing"},
        {R"([1])", "<root>"},
        {R"({"axes": {)", ".json:1:"}, // the parser's line and column
    };
    for (const auto& c : cases) {
        // Releases the D pressed at the end of the previous case before the next file is tried.
        Input::Reset();
        const auto file = Write(c.text);
        LogCapture log;
        EXPECT_FALSE(Input::LoadAxes(file)) << c.text;
        EXPECT_EQ(log.Count(LogLevel::Error), c.errors) << c.text;
        // The file's path is in the message, so a reader of the log knows which file to open.
        EXPECT_TRUE(log.Contains(file.string(), LogLevel::Error)) << log.Joined();
        EXPECT_TRUE(log.Contains(c.field, LogLevel::Error)) << log.Joined();
        Input::PressKey(KeyCode::D);
        EXPECT_EQ(Input::Axis("Horizontal"), 1.0f) << "built-in axes kept after: " << c.text;
    }
}

TEST_F(AxisFileTest, EveryFaultIsReportedAsFileAndPathAndNoneOfTheFileApplies) {
    const auto file = Write(R"({"axes": {
        "Horizontal": {"negative": ["Lft"], "positive": 3},
        "Jump": {"positive": ["Space"]}
    }})");
    LogCapture log;
    EXPECT_FALSE(Input::LoadAxes(file));
    // Loading does not stop at the first fault: the unknown key and the wrong type are both
    // reported in one go.
    EXPECT_EQ(log.Count(LogLevel::Error), 2u) << log.Joined();
    EXPECT_TRUE(log.Contains(file.string() + ": axes.Horizontal.negative[0]: unknown key 'Lft'", LogLevel::Error))
        << log.Joined();
    EXPECT_TRUE(log.Contains(file.string() + ": axes.Horizontal.positive: expected an array", LogLevel::Error))
        << log.Joined();
    // Space would move Jump if the valid part of the file had been applied, and D shows that the
    // built-in Horizontal is still there.
    Hold({KeyCode::Space, KeyCode::D});
    EXPECT_EQ(Input::Axis("Jump"), 0.0f) << "the good axis of a faulty file is not applied either";
    EXPECT_EQ(Input::Axis("Horizontal"), 1.0f);
}

TEST_F(AxisFileTest, MissingFileKeepsTheLoadedTable) {
    // Binds L, so that a 1 from Horizontal at the end shows this table outlived the failed load.
    ASSERT_TRUE(Input::LoadAxes(Write(R"({"axes": {"Horizontal": {"positive": ["L"]}}})")));
    LogCapture log;
    EXPECT_FALSE(Input::LoadAxes("/nonexistent/input.json"));
    EXPECT_TRUE(log.Contains("/nonexistent/input.json", LogLevel::Error));
    Hold({KeyCode::L});
    EXPECT_EQ(Input::Axis("Horizontal"), 1.0f);
}

// --- one engine context to the next ---

TEST_F(AxisFileTest, ANewContextStartsWithNothingHeldAndTheBuiltInAxes) {
    ASSERT_TRUE(Input::LoadAxes(Write(R"({"axes": {"Zoom": {"positive": ["Z"]}}})")));
    Hold({KeyCode::Z, KeyCode::LeftArrow});
    // The frame number is left out here, since the event is stamped on arrival.
    Input::PushPointer({1, PointerKind::Press, {4, 5}});
    Input::SetAxisOverride("Zoom", 0.5f);

    // Keys, pointers, the override and the loaded table are all set by now, so the restart has
    // something of each kind to clear.
    RestartEngine();

    EXPECT_FALSE(Input::AnyKeyHeld());
    EXPECT_FALSE(Input::KeyDown(KeyCode::Z));
    EXPECT_TRUE(Input::PressedPointers().empty());
    EXPECT_TRUE(Input::PointerEvents().empty());
    EXPECT_EQ(Input::Axis("Zoom"), 0.0f) << "the loaded table and its override are gone";
    // The built-in keys work again, although the file loaded above bound nothing but Z.
    Hold({KeyCode::D, KeyCode::Space});
    EXPECT_EQ(Input::Axis("Horizontal"), 1.0f);
    EXPECT_EQ(Input::Axis("Vertical"), 1.0f);
}

TEST_F(InputTest, ANestedContextHasItsOwnInputAndGivesTheOuterOneBack) {
    Hold({KeyCode::A});
    {
        // The inner engine becomes the current context for the Input calls until the closing brace
        // destroys it; the block is what makes the outer input come back.
        Engine inner;
        EXPECT_FALSE(Input::KeyHeld(KeyCode::A));
        Hold({KeyCode::D});
        EXPECT_EQ(Input::Axis("Horizontal"), 1.0f);
    }
    EXPECT_TRUE(Input::KeyHeld(KeyCode::A));
    // D was pressed in the inner context, and it must not leak into the outer one.
    EXPECT_FALSE(Input::KeyHeld(KeyCode::D));
}

} // namespace
} // namespace engine
