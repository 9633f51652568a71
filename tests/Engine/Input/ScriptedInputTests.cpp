/*
 * Tests the text format that plays back input by frame number. Parse turns lines into a script or
 * fills an error string; Apply then posts one frame's actions into the static Input state, which
 * the tests read back. Focus changes, console commands and the quit frame are not read from Input
 * but asked of the script itself. The error cases also cover Excerpt, which keeps quoted text
 * short.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Excerpt.h"
#include "Engine/Core/Log.h"
#include "Engine/Input/Input.h"
#include "Support/EngineTest.h"
#include "Engine/Input/ScriptedInput.h"

namespace engine {
namespace {

class ScriptedInputTest : public testing_support::EngineTest {
protected:
    // Parses a script that is expected to be valid. ASSERT macros only work in functions returning
    // void, so a failure is recorded with EXPECT and an empty script is returned, which avoids
    // dereferencing an empty optional.
    static ScriptedInput MustParse(std::string_view text) {
        std::string error;
        auto script = ScriptedInput::Parse(text, "test.input", error);
        EXPECT_TRUE(script.has_value()) << error;
        return script ? std::move(*script) : *ScriptedInput::Parse("", "empty", error);
    }

    // BeginFrame has to come first: KeyDown, KeyUp and the pointer events describe the current
    // frame, so actions applied before it would belong to the previous one.
    static void RunFrame(const ScriptedInput& script, int frame) {
        Input::BeginFrame(frame);
        script.Apply(frame);
    }
};

// The hold covers both of its end frames, so the key goes up at 71. The spacing inside the first
// console line is deliberate, because the command text must survive unchanged.
constexpr std::string_view Sample = R"(# frame  action   arguments
10-70   hold     RightArrow

80      axis     Horizontal 0.5
85      axis     Horizontal none
90      press    -1 100 200
91      move     -1 120 200.5
95      release  -1 120 200
100     focus    lost
101     focus    gained
120     console  LoadScene "Group/Name"   now
120     console  SetDebug true
130     quit
)";

TEST_F(ScriptedInputTest, SampleDrivesInputFrameByFrame) {
    const auto script = MustParse(Sample);
    EXPECT_EQ(script.QuitAt(), 130);
    EXPECT_EQ(script.LastFrame(), 130);

    // Each frame is run in turn, including those with no actions, to show that edges last one
    // frame and that held state carries over.
    for (int frame = 0; frame <= script.LastFrame(); ++frame) {
        RunFrame(script, frame);
        SCOPED_TRACE(frame);
        EXPECT_EQ(Input::KeyDown(KeyCode::RightArrow), frame == 10);
        EXPECT_EQ(Input::KeyHeld(KeyCode::RightArrow), frame >= 10 && frame <= 70);
        EXPECT_EQ(Input::KeyUp(KeyCode::RightArrow), frame == 71);

        // The held arrow key drives the axis to 1 for frames 10 to 70. The scripted 0.5 applies
        // from 80 until 'none' drops it at 85, and with no key held the axis falls back to 0.
        const float expectedAxis = frame >= 10 && frame <= 70 ? 1.0f : frame >= 80 && frame < 85 ? 0.5f : 0.0f;
        EXPECT_EQ(Input::Axis("Horizontal"), expectedAxis);

        const auto events = Input::PointerEvents();
        if (frame == 90 || frame == 91 || frame == 95) {
            // ASSERT rather than EXPECT, since events[0] is indexed here and again in the blocks
            // below.
            ASSERT_EQ(events.size(), 1u);
            EXPECT_EQ(events[0].id, -1);
            EXPECT_EQ(events[0].frame, frame);
        } else {
            EXPECT_TRUE(events.empty());
        }
        if (frame == 91) {
            EXPECT_EQ(events[0].kind, PointerKind::Move);
            EXPECT_EQ(events[0].position, Vector2(120, 200.5f));
        }
        if (frame == 95) {
            EXPECT_EQ(events[0].kind, PointerKind::Release);
        }

        // Three states: false for focus lost, true for gained, and nullopt when the frame changes
        // nothing.
        const std::optional<bool> focus = frame == 100   ? std::optional(false)
                                          : frame == 101 ? std::optional(true)
                                                         : std::nullopt;
        EXPECT_EQ(script.FocusChange(frame), focus);

        const auto commands = script.ConsoleCommands(frame);
        if (frame == 120) {
            // Both commands of frame 120 come back in file order, with the quotes and the three
            // spaces before 'now' kept.
            EXPECT_EQ(commands, (std::vector<std::string>{"LoadScene \"Group/Name\"   now", "SetDebug true"}));
        } else {
            EXPECT_TRUE(commands.empty());
        }
    }
}

TEST_F(ScriptedInputTest, FocusLossReleasesKeysAndCancelsPointers) {
    // Losing focus also lifts pointer 0 in the parser's bookkeeping. Otherwise the second press
    // would be rejected as a pointer that is still down.
    const auto script = MustParse("1 down A\n1 press 0 5 5\n2 focus lost\n2 press 0 6 6\n");
    RunFrame(script, 1);
    RunFrame(script, 2);
    const auto events = Input::PointerEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, PointerKind::Cancel);
    EXPECT_EQ(events[1].kind, PointerKind::Press) << "a press after the loss in the same frame is kept";
    EXPECT_TRUE(Input::KeyUp(KeyCode::A));
    EXPECT_FALSE(Input::KeyHeld(KeyCode::A));
}

TEST_F(ScriptedInputTest, LinesRunInFrameOrderThenFileOrder) {
    // The hold's release at frame 6 comes from line 2, before line 3's press in the same frame.
    const auto script = MustParse("6 up B\n2-5 hold A\n6 down A\n\r\n  # indented comment\r\n1 down B\r\n");
    // The line for frame 1 stands last in the text, after a blank line and an indented comment
    // with CRLF endings, yet it must run first.
    RunFrame(script, 1);
    EXPECT_TRUE(Input::KeyDown(KeyCode::B));
    RunFrame(script, 2);
    EXPECT_TRUE(Input::KeyDown(KeyCode::A));
    // Frames 3 to 5 are skipped; A stays held from frame 2 because nothing has released it yet.
    RunFrame(script, 6);
    // Up and down are both true in this frame: the hold's release comes first and the new press
    // follows, which leaves A held. In the opposite order A would end up released.
    EXPECT_TRUE(Input::KeyUp(KeyCode::A));
    EXPECT_TRUE(Input::KeyDown(KeyCode::A));
    EXPECT_TRUE(Input::KeyHeld(KeyCode::A));
    EXPECT_TRUE(Input::KeyUp(KeyCode::B));
    EXPECT_EQ(script.LastFrame(), 6);
}

TEST_F(ScriptedInputTest, EmptyScriptHasNothingToDo) {
    const auto script = MustParse("# nothing\n\n");
    // With -1 a loop from frame 0 through LastFrame() does not run at all.
    EXPECT_EQ(script.LastFrame(), -1);
    EXPECT_FALSE(script.QuitAt());
    RunFrame(script, 0);
    EXPECT_FALSE(Input::AnyKeyHeld());
}

TEST_F(ScriptedInputTest, ErrorsNameSourceLineAndFault) {
    struct Case {
        std::string text;
        std::string error;
    };
    const Case cases[] = {
        {"1 down A\n2 jump A\n", "test.input:2: unknown action 'jump'"},
        {"1 down Lft\n", "test.input:1: unknown key 'Lft'"},
        {"1 down None\n", "test.input:1: unknown key 'None'"},
        {"1 down\n", "test.input:1: missing key name"},
        {"1 down A B\n", "test.input:1: unexpected 'B'"},
        {"1\n", "test.input:1: missing action"},
        {"x down A\n", "test.input:1: 'x' is not a frame"},
        {"-5 down A\n", "test.input:1: '-5' is not a frame"},
        {"5- hold A\n", "test.input:1: '5-' is not a frame"},
        {"99999999999 down A\n", "test.input:1: frame number '99999999999' is too large"},
        {"1-3 down A\n", "test.input:1: a frame range is only allowed with 'hold'"},
        {"9-3 hold A\n", "test.input:1: frame range '9-3' ends before it starts"},
        {"1 axis Horizontal\n", "test.input:1: missing axis value"},
        {"1 axis Horizontal 1.5\n", "test.input:1: axis value '1.5'"},
        {"1 axis Horizontal nan\n", "test.input:1: axis value 'nan'"},
        {"1 axis Horizontal half\n", "test.input:1: axis value 'half'"},
        {"1 press -1 100\n", "test.input:1: 'press' needs a pointer id, x and y"},
        {"1 press -2 1 1\n", "test.input:1: pointer id '-2'"},
        {"1 press 0 1 inf\n", "test.input:1: y 'inf' is not a number"},
        {"1 press 0 1 1\n3 move 1 1 1\n", "test.input:2: pointer 1 is not down at frame 3, so it cannot move"},
        {"1 press 0 1 1\n2 focus lost\n3 release 0 1 1\n", "test.input:3: pointer 0 is not down at frame 3"},
        {"5 press 0 1 1\n1 press 0 1 1\n",
         "test.input:1: pointer 0 is pressed at frame 5 but is still down from line 2"},
        {"1 focus away\n", "test.input:1: focus needs 'lost' or 'gained'"},
        {"1 console\n", "test.input:1: console needs a command"},
        {"5 quit\n\n7 quit\n", "test.input:3: quit is already given at line 1"},
        {"5 quit now\n", "test.input:1: unexpected 'now'"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(ScriptedInput::Parse(c.text, "test.input", error).has_value()) << c.text;
        // rfind with position 0 can only match at the start, so this is a starts-with test that
        // allows extra detail after the prefix.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << "script: " << c.text << "\nerror: " << error;
    }
}

// A huge word in a script is quoted by a short prefix and its length, never whole.
TEST_F(ScriptedInputTest, ErrorsQuoteAShortPrefixOfAHugeWord) {
    const std::string huge(250000, 'Q');
    // Each script puts the huge word in a different slot: frame, action, key name, surplus word,
    // axis value and pointer id. Every one of these error paths has to shorten what it quotes.
    for (const std::string& text :
         {huge + " down A\n", "1 " + huge + "\n", "1 down " + huge + "\n", "1 down A " + huge + "\n",
          "1 axis H " + huge + "\n", "1 press " + huge + " 1 1\n"}) {
        std::string error;
        EXPECT_FALSE(ScriptedInput::Parse(text, "test.input", error).has_value());
        // The limit leaves room for the source name, line number and wording around the excerpt,
        // but is far below the 250000 bytes of the word.
        EXPECT_LT(error.size(), 300u) << error.substr(0, 300);
        // The count is the length of the whole word, not of the part cut off.
        EXPECT_NE(error.find("QQQ... (250000 bytes)"), std::string::npos) << error.substr(0, 300);
    }
}

// The last literal is split in two because a hex escape swallows all hex digits after it: joined
// up, \xbc and cd would read as one escape.
TEST(Excerpt, KeepsShortTextAndCutsLongTextOnACharacterBoundary) {
    EXPECT_EQ(Excerpt("short"), "short");
    EXPECT_EQ(Excerpt(std::string(60, 'a')), std::string(60, 'a'));
    // The limit counts bytes of kept text; the dots and the size note come on top of it.
    EXPECT_EQ(Excerpt("abcdef", 3), "abc... (6 bytes)");
    // "ü" is two bytes; a cut inside it backs up to before it.
    EXPECT_EQ(Excerpt("ab\xc3\xbc"
                      "cd",
                      3),
              "ab... (6 bytes)");
}

TEST_F(ScriptedInputTest, LoadReadsAFileAndNamesItInErrors) {
    const auto dir = std::filesystem::path(::testing::TempDir()) / "scripted_input";
    std::filesystem::create_directories(dir);
    const auto good = dir / "good.input";
    const auto bad = dir / "bad.input";
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before Load opens it.
    std::ofstream(good) << "3 down Escape\n";
    std::ofstream(bad) << "# header\n3 dwn Escape\n";

    std::string error;
    const auto script = ScriptedInput::Load(good, error);
    ASSERT_TRUE(script.has_value()) << error;
    RunFrame(*script, 3);
    EXPECT_TRUE(Input::KeyDown(KeyCode::Escape));

    EXPECT_FALSE(ScriptedInput::Load(bad, error).has_value());
    EXPECT_EQ(error.rfind(bad.string() + ":2: unknown action 'dwn'", 0), 0u) << error;

    EXPECT_FALSE(ScriptedInput::Load(dir / "missing.input", error).has_value());
    // A file that cannot be opened has no line to report, so only the presence of the path is
    // checked.
    EXPECT_NE(error.find((dir / "missing.input").string()), std::string::npos) << error;
}

} // namespace
} // namespace engine
