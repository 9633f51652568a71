/*
 * Runs console lines against commands that only record how they were called, so a test can compare
 * the parsed arguments as text. The fixture starts the SDK and registers four commands with
 * different argument lists; tests then reach them either directly through Execute and Complete or,
 * outside headless mode, through simulated keys and typed text. Refused lines are checked through
 * the warnings they log as well as the false result. The keyboard tests depend on whole frames,
 * since a key press is delivered during a frame's platform events.
 */
#include <stdexcept>

#include "Engine/Input/Input.h"
#include "Engine/Loop/Application.h"
#include "Engine/Sdk/DebugConsole.h"
#include "SdkTest.h"

namespace {

using namespace engine;

class DebugConsoleTest : public sdk_tests::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        Start();
        DebugConsole::Register("SetDebug", {ConsoleArgType::Bool}, Recorder("SetDebug"));
        // The extra function supplies completions for the argument. SetDebug has none, which the
        // completion test relies on.
        DebugConsole::Register("LoadScene", {ConsoleArgType::String}, Recorder("LoadScene"), [] {
            return std::vector<std::string>{"Levels/Level 1", "Levels/Level 2", "Menus/Main"};
        });
        DebugConsole::Register("Give", {ConsoleArgType::String, ConsoleArgType::Int}, Recorder("Give"));
        DebugConsole::Register("ShowVersion", {}, Recorder("ShowVersion"));
    }

    // Builds a command that appends its name and each argument, tagged with its type, to ran: Give
    // with coins and 5 becomes "Give string:coins int:5". The tag shows which type the parser
    // chose, not just the text. The command holds this, so it may run only while the fixture is
    // alive.
    DebugConsole::Command Recorder(std::string name) {
        return [this, name](const std::vector<ConsoleArg>& arguments) {
            std::string call = name;
            for (const auto& argument : arguments) {
                call += " ";
                std::visit(
                    [&](const auto& v) {
                        using V = std::decay_t<decltype(v)>;
                        // bool needs its own branch: std::to_string would accept it too, and true
                        // would be recorded as "int:1".
                        if constexpr (std::is_same_v<V, bool>) call += v ? "bool:true" : "bool:false";
                        else if constexpr (std::is_same_v<V, std::string>) call += "string:" + v;
                        else call += "int:" + std::to_string(v);
                    },
                    argument);
            }
            ran.push_back(call);
        };
    }

    // The key goes down during the next frame's platform events, as the window's would, and is
    // released after it.
    void Tap(KeyCode key) {
        auto press = MainLoop::Get().AddHook(LoopStage::PlatformEvents, 0, [key] { Input::PressKey(key); });
        RunFrames(1);
        // Without this, each later frame would press the key again.
        press.Unsubscribe();
        Input::ReleaseKey(key);
    }

    // One entry per command run, in order. It stays empty when a line is refused, which is how
    // tests show that nothing ran.
    std::vector<std::string> ran;
};

TEST_F(DebugConsoleTest, ParsesArgumentsByType) {
    struct Case {
        const char* line;
        const char* expected;
    };
    // Names match without regard to case but are recorded as registered, blanks and tabs around
    // words are skipped, and 1 counts as true. Inside quotes a backslash escapes a quote or
    // another backslash, and an empty pair of quotes is still an argument. -2147483648 is the
    // smallest 32-bit int and must not be refused.
    const Case cases[] = {
        {"SetDebug true", "SetDebug bool:true"},
        {"setdebug FALSE", "SetDebug bool:false"},
        {"  SetDebug\t1 ", "SetDebug bool:true"},
        {R"(LoadScene "Levels/Level 1")", "LoadScene string:Levels/Level 1"},
        {R"(LoadScene "say \"hi\" \\o/")", R"(LoadScene string:say "hi" \o/)"},
        {R"(LoadScene "")", "LoadScene string:"},
        {"Give coins -2147483648", "Give string:coins int:-2147483648"},
        {"ShowVersion", "ShowVersion"},
    };
    for (const auto& c : cases) {
        // Every case expects exactly one entry, so the previous one has to go.
        ran.clear();
        EXPECT_TRUE(DebugConsole::Execute(c.line)) << c.line;
        EXPECT_EQ(ran, std::vector<std::string>{c.expected}) << c.line;
    }
}

TEST_F(DebugConsoleTest, MalformedLinesPrintWhyAndRunNothing) {
    struct Case {
        const char* line;
        const char* message;
    };
    // 2147483648 is one more than the largest 32-bit int, and 12abc shows that a number at the
    // start of a word is not enough. The last two cases separate a quote that is left open from
    // one that closes with text directly after it.
    const Case cases[] = {
        {"Teleport 1 2", "unknown command 'Teleport'"},
        {"SetDebug", "'SetDebug' takes 1 argument (bool), 0 given"},
        {"ShowVersion now", "'ShowVersion' takes no arguments, 1 given"},
        {"Give coins", "'Give' takes 2 arguments (string, int), 1 given"},
        {"SetDebug maybe", "'SetDebug' argument 1: 'maybe' is not a bool"},
        {"Give coins 2147483648", "'Give' argument 2: '2147483648' is not an int"},
        {"Give coins 12abc", "'Give' argument 2: '12abc' is not an int"},
        {R"(LoadScene "Levels/Level 1)", "a quote is not closed"},
        {R"(LoadScene "Levels"x)", "a blank must follow the closing quote"},
    };
    for (const auto& c : cases) {
        // A capture per case keeps a message from an earlier line from satisfying this one.
        LogCapture log;
        EXPECT_FALSE(DebugConsole::Execute(c.line)) << c.line;
        EXPECT_TRUE(log.Contains(std::string("Console: ") + c.message, LogLevel::Warning)) << c.line << "\n"
                                                                                           << log.Joined();
    }
    EXPECT_TRUE(ran.empty());
    // A blank line has no command to run and also reports false.
    EXPECT_FALSE(DebugConsole::Execute("   "));
}

TEST_F(DebugConsoleTest, AThrowingCommandIsLoggedAndTheConsoleGoesOn) {
    DebugConsole::Register("TestException", {},
                           [](const auto&) { throw std::runtime_error("test exception please ignore"); });
    LogCapture log;
    // The exception stops inside Execute, which logs it and returns false; the command after it
    // shows the console is still usable.
    EXPECT_FALSE(DebugConsole::Execute("TestException"));
    EXPECT_TRUE(log.Contains("test exception please ignore", LogLevel::Exception));
    EXPECT_TRUE(DebugConsole::Execute("ShowVersion"));
}

TEST_F(DebugConsoleTest, RegisterReplacesUnregisterRemoves) {
    // A name with a blank could not be told from a command followed by an argument, so it is
    // refused, as is an empty one.
    EXPECT_FALSE(DebugConsole::Register("two words", {}, Recorder("x")));
    EXPECT_FALSE(DebugConsole::Register("", {}, Recorder("x")));
    // Differs from the registered name only in case, so it replaces that command instead of adding
    // a second one.
    EXPECT_TRUE(DebugConsole::Register("showversion", {}, Recorder("Replacement")));
    EXPECT_TRUE(DebugConsole::Execute("ShowVersion"));
    EXPECT_EQ(ran, std::vector<std::string>{"Replacement"});
    DebugConsole::Unregister("SHOWVERSION");
    EXPECT_FALSE(DebugConsole::IsRegistered("ShowVersion"));
    // The names that remain are listed in the order they were registered.
    EXPECT_EQ(DebugConsole::CommandNames(), (std::vector<std::string>{"SetDebug", "LoadScene", "Give"}));
}

TEST_F(DebugConsoleTest, CompletesCommandsThenArguments) {
    // Matching is by prefix and ignores case, so "s" finds two commands but not LoadScene, which
    // merely contains the letter.
    EXPECT_EQ(DebugConsole::Complete("s"), (std::vector<std::string>{"SetDebug", "ShowVersion"}));
    // The blank after the name moves completion on to the argument; with nothing typed yet, the
    // whole list is offered.
    EXPECT_EQ(DebugConsole::Complete("LoadScene "),
              (std::vector<std::string>{"Levels/Level 1", "Levels/Level 2", "Menus/Main"}));
    // The open quote is not part of the prefix: only lev is compared, again without case.
    EXPECT_EQ(DebugConsole::Complete("LoadScene \"lev"),
              (std::vector<std::string>{"Levels/Level 1", "Levels/Level 2"}));
    EXPECT_EQ(DebugConsole::Complete("LoadScene M"), (std::vector<std::string>{"Menus/Main"}));
    EXPECT_TRUE(DebugConsole::Complete("SetDebug ").empty());
}

TEST_F(DebugConsoleTest, LogViewShowsTheEngineLogUntilCleared) {
    Log::Info("hello from the game");
    DebugConsole::Execute("Nope");
    auto lines = DebugConsole::Lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 3].text, "hello from the game");
    EXPECT_EQ(lines.back().text, "Console: unknown command 'Nope'");
    EXPECT_EQ(lines.back().level, LogLevel::Warning);
    DebugConsole::Clear();
    EXPECT_TRUE(DebugConsole::Lines().empty());
}

TEST_F(DebugConsoleTest, InAWindowBackQuoteOpensAndTheTextLineRuns) {
    // The key handling under test is inactive in headless mode, as a later test shows.
    Application::SetHeadless(false);
    int aboutToOpen = 0;
    auto hook = DebugConsole::AboutToOpen().Subscribe([&] {
        // Subscribers are told before the state changes, so the console must still report closed
        // here.
        EXPECT_FALSE(DebugConsole::IsOpen());
        ++aboutToOpen;
    });
    Tap(KeyCode::BackQuote);
    ASSERT_TRUE(DebugConsole::IsOpen());
    EXPECT_EQ(aboutToOpen, 1);

    // The leading back-quote is dropped, so Tab completes "Load" and adds a blank ready for the
    // argument.
    DebugConsole::TypeText("`Load"); // the toggling back-quote also arrives as text
    Tap(KeyCode::Tab);
    EXPECT_EQ(DebugConsole::InputLine(), "LoadScene ");
    // The last two bytes are one UTF-8 character. Removing a single byte would leave a broken 0xC3
    // behind and the recorded scene name would not match.
    DebugConsole::TypeText("Menus/Main\xC3\xA9");
    Tap(KeyCode::Backspace); // one whole character, not one byte
    Tap(KeyCode::Return);
    EXPECT_EQ(ran, std::vector<std::string>{"LoadScene string:Menus/Main"});
    EXPECT_EQ(DebugConsole::InputLine(), "");

    // The same key closes the console, and text typed from then on must not reach the input line.
    Tap(KeyCode::BackQuote);
    EXPECT_FALSE(DebugConsole::IsOpen());
    DebugConsole::TypeText("ignored while closed");
    EXPECT_EQ(DebugConsole::InputLine(), "");
}

TEST_F(DebugConsoleTest, TabQuotesACompletionWithBlanks) {
    Application::SetHeadless(false);
    DebugConsole::Open();
    DebugConsole::TypeText(R"(LoadScene "Levels/Level 2)");
    Tap(KeyCode::Tab);
    // Tab closes the quote and adds a blank. Without quotes, the blank in the scene name would
    // split it into two arguments and LoadScene would refuse the line.
    EXPECT_EQ(DebugConsole::InputLine(), R"(LoadScene "Levels/Level 2" )");
    Tap(KeyCode::Return);
    EXPECT_EQ(ran, std::vector<std::string>{"LoadScene string:Levels/Level 2"});
}

TEST_F(DebugConsoleTest, HeadlessTheKeyboardDoesNotOpenIt) {
    Tap(KeyCode::BackQuote);
    EXPECT_FALSE(DebugConsole::IsOpen());
}

TEST_F(DebugConsoleTest, FrameRateFollowsTheSmoothedFrameTime) {
    // Before a frame has run there is no frame time to work from, and the rate is 0 rather than a
    // division by zero.
    EXPECT_EQ(DebugConsole::FramesPerSecond(), 0);
    RunFrames(3);
    EXPECT_EQ(DebugConsole::FramesPerSecond(), 60);
}

} // namespace
