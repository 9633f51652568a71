/*
 * Drives the audio system frame by frame with a small test bank and checks what is heard, which
 * result each call returns and what the journal records. Instances, one-shots, buses and emitters
 * all end up in the one list of playing sounds, so most tests act, run some frames and read that
 * list back. Time passes only through RunFrames, at 60 frames a second, so frame counts stand for
 * event lengths and fade times. The last tests leave playback aside and cover how banks and event
 * references are parsed.
 */
#include "Support/EngineTest.h"

#include <string>
#include <vector>

#include "Engine/Audio/AudioEmitter.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Audio/AudioTypes.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Scenes/AssetIndex.h"

namespace {

using engine::AudioResult;
using engine::AudioSystem;
using engine::EventInstance;
using engine::EventReference;
using engine::StopMode;

// The text must be a well-formed id, because the parse result is dereferenced without a check.
EventReference Ref(const char* text) { return *EventReference::Parse(text); }

// These ids have to match events in the test bank. The frame counts below also depend on that
// bank: Music loops, Coin lasts 0.25 s, and one pass of Roll is over within 61 frames.
const EventReference Music = Ref("11111111-2222-3333-4444-555555555555");
const EventReference Coin = Ref("aaaaaaaa-0000-0000-0000-000000000001");
const EventReference Roll = Ref("aaaaaaaa-0000-0000-0000-000000000002");

class AudioTests : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::RegisterAudioTypes();
        // Loaded last, so that the test bank takes the place of the bank the engine started with.
        // A failure here is fatal, and the test body is then not run.
        ASSERT_TRUE(AudioSystem::LoadBank(GAME_TEST_DATA_DIR "/Audio/bank.json"));
    }

    // "Call event result" lines of the journal.
    static std::vector<std::string> Calls() {
        std::vector<std::string> lines;
        // Empty arguments are dropped together with their space, but an empty target is not. A
        // call on a dead handle therefore reads "Stop  mode=Now invalid handle", with two spaces.
        for (const auto& call : AudioSystem::Journal())
            lines.push_back(call.call + " " + call.target + (call.arguments.empty() ? "" : " " + call.arguments) + " " +
                            std::string(engine::ToString(call.result)));
        return lines;
    }
    // Counts sounds still being heard, not instances: a released instance stays in the count until
    // its sound ends, and a created one that was not started is not in it.
    static std::size_t PlayingCount() { return AudioSystem::Playing().size(); }
};

TEST_F(AudioTests, InstanceLifeCycleAndTwiceStoppedOrReleasedIsHarmless) {
    EventInstance music = AudioSystem::CreateInstance(Music);
    ASSERT_TRUE(music.IsValid());
    EXPECT_NE(music.handle(), 0u);
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_EQ(music.SetParameterLabel("location", "Cave"), AudioResult::Ok);
    EXPECT_EQ(music.Start(), AudioResult::Ok);
    EXPECT_TRUE(music.IsPlaying());
    RunFrames(10);
    EXPECT_TRUE(music.IsPlaying()) << "a loop plays on";

    EXPECT_EQ(music.Stop(StopMode::FadeOut), AudioResult::Ok);
    // The fade needs 30 frames, so after 20 the sound is still there and still counts as playing.
    RunFrames(20); // 0.33 s into a 0.5 s fade
    EXPECT_TRUE(music.IsPlaying());
    ASSERT_EQ(PlayingCount(), 1u);
    EXPECT_TRUE(AudioSystem::Playing()[0].fadingOut);
    // Releasing gives up the handle but does not cut the sound. From here on only the system's own
    // list can show the fade.
    EXPECT_EQ(music.Release(), AudioResult::Ok);
    EXPECT_FALSE(music.IsValid());
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_EQ(PlayingCount(), 1u) << "the fade goes on after the release";
    // 20 + 11 = 31 frames, about 0.52 s, which is one frame past the end of the fade.
    RunFrames(11);
    EXPECT_EQ(PlayingCount(), 0u);

    // Calls through a released handle, or through an instance that was never created, return a
    // result and change nothing, so callers need not track whether they have already released.
    EXPECT_EQ(music.Stop(StopMode::Now), AudioResult::InvalidHandle);
    EXPECT_EQ(music.Release(), AudioResult::InvalidHandle);
    EXPECT_EQ(music.Start(), AudioResult::InvalidHandle);
    EXPECT_EQ(EventInstance().Release(), AudioResult::InvalidHandle);

    // Compared as a whole, so order and count matter too. Failed calls are recorded as well, with
    // an empty target, while queries such as IsPlaying and IsValid leave no line.
    const std::vector<std::string> expected{
        "CreateInstance event:/Music/Level ok",
        "SetParameterLabel event:/Music/Level location=Cave ok",
        "Start event:/Music/Level ok",
        "Stop event:/Music/Level mode=FadeOut ok",
        "Release event:/Music/Level ok",
        "Stop  mode=Now invalid handle",
        "Release  invalid handle",
        "Start  invalid handle",
        "Release  invalid handle",
    };
    EXPECT_EQ(Calls(), expected);
}

TEST_F(AudioTests, SoundsEndByThemselvesOrWhenStopped) {
    EventInstance coin = AudioSystem::CreateInstance(Coin);
    coin.Start();
    RunFrames(14); // 0.23 s of 0.25
    EXPECT_TRUE(coin.IsPlaying());
    // The fifteenth frame brings the time to 15 / 60 = 0.25 s, the full length of the event.
    RunFrames(1);
    EXPECT_FALSE(coin.IsPlaying());
    EXPECT_TRUE(coin.IsValid()) << "an ended instance can be started again";
    EXPECT_EQ(coin.Start(), AudioResult::Ok);
    EXPECT_TRUE(coin.IsPlaying());

    // Released while playing: it plays to its end, then it is gone.
    coin.Release();
    EXPECT_EQ(PlayingCount(), 1u);
    RunFrames(15);
    EXPECT_EQ(PlayingCount(), 0u);

    EventInstance roll = AudioSystem::CreateInstance(Roll);
    roll.Start();
    // Unlike a fade, this takes effect within the call, so no frame is run before the checks.
    roll.Stop(StopMode::Now);
    EXPECT_FALSE(roll.IsPlaying());
    EXPECT_EQ(PlayingCount(), 0u);
}

// A handle has to stay dead even when a newer instance could occupy the same storage. Otherwise a
// late Start or Release by the old owner would act on somebody else's sound.
TEST_F(AudioTests, AReusedSlotIsNotReachedThroughAnOldHandle) {
    EventInstance first = AudioSystem::CreateInstance(Roll);
    first.Release();
    EventInstance second = AudioSystem::CreateInstance(Roll);
    ASSERT_NE(first.handle(), second.handle());
    EXPECT_EQ(first.Start(), AudioResult::InvalidHandle);
    EXPECT_EQ(first.Release(), AudioResult::InvalidHandle);
    // The failed calls through the first handle must have left the second instance untouched:
    // still valid and not started.
    EXPECT_TRUE(second.IsValid());
    EXPECT_FALSE(second.IsPlaying());
    RestartEngine();
    // The restart drops the test bank, so it has to be loaded again before Roll can be created.
    ASSERT_TRUE(AudioSystem::LoadBank(GAME_TEST_DATA_DIR "/Audio/bank.json"));
    // Created before the old handle is checked, so that there is a live instance in the new engine
    // which a stale handle could be mistaken for.
    EventInstance third = AudioSystem::CreateInstance(Roll);
    EXPECT_FALSE(second.IsValid()) << "nor through a handle from an earlier engine";
    EXPECT_TRUE(third.IsValid());
}

// Names and labels are compared with case: "Location" fails as a parameter and "forest" as a
// label, each with its own result.
TEST_F(AudioTests, ParameterLabelsMustBeKnown) {
    struct Case {
        const char* parameter;
        const char* label;
        AudioResult expected;
    };
    EventInstance music = AudioSystem::CreateInstance(Music);
    for (const Case& c :
         {Case{"location", "Forest", AudioResult::Ok}, Case{"Location", "Forest", AudioResult::ParameterNotFound},
          Case{"location", "forest", AudioResult::LabelNotFound}}) {
        SCOPED_TRACE(std::string(c.parameter) + "=" + c.label);
        // A fresh capture for each case, so the count below covers one call only: no warning on
        // success, exactly one on failure.
        engine::LogCapture log;
        EXPECT_EQ(music.SetParameterLabel(c.parameter, c.label), c.expected);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), c.expected == AudioResult::Ok ? 0u : 1u);
    }
    music.Release();
    EXPECT_EQ(music.SetParameterLabel("location", "Forest"), AudioResult::InvalidHandle);
}

TEST_F(AudioTests, OneShotsPlayOnceAtTheirPositionAndUnknownEventsDoNothing) {
    EXPECT_EQ(AudioSystem::PlayOneShot(Coin, {1, 2, 0}), AudioResult::Ok);
    auto playing = AudioSystem::Playing();
    ASSERT_EQ(playing.size(), 1u);
    EXPECT_EQ(playing[0].event, "event:/Sfx/Coin");
    EXPECT_EQ(playing[0].position, engine::Vector3(1, 2, 0));
    // A one-shot has no instance that a caller could hold, which shows as handle 0. It can't be
    // stopped through a handle and ends by itself.
    EXPECT_EQ(playing[0].instance, 0u);
    RunFrames(15);
    EXPECT_EQ(PlayingCount(), 0u);

    // A looping event played as a one-shot still plays only once.
    AudioSystem::PlayOneShot(Roll, {});
    // 61 frames are about 1.02 s, enough for one pass of the event; a loop would still be in the
    // list.
    RunFrames(61);
    EXPECT_EQ(PlayingCount(), 0u);

    engine::LogCapture log;
    // An unset reference gives the same result as an unknown one but stays silent, so an object
    // without a sound does not fill the log.
    EXPECT_EQ(AudioSystem::PlayOneShot(EventReference{}, {}), AudioResult::EventNotFound);
    EXPECT_FALSE(AudioSystem::CreateInstance(EventReference{}).IsValid());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u) << "an unset event is no fault";
    const EventReference unknown = Ref("99999999-0000-0000-0000-000000000000");
    EXPECT_EQ(AudioSystem::PlayOneShot(unknown, {}), AudioResult::EventNotFound);
    EXPECT_FALSE(AudioSystem::CreateInstance(unknown).IsValid());
    // The one-shot and the instance both failed on the same id, yet together they log a single
    // warning.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u) << "reported once";
    EXPECT_TRUE(log.Contains("99999999-0000-0000-0000-000000000000"));
    EXPECT_EQ(PlayingCount(), 0u);
    // With no event found there is no name to record, so the journal falls back to the text of the
    // id.
    EXPECT_EQ(AudioSystem::Journal().back().target, "99999999-0000-0000-0000-000000000000");
}

TEST_F(AudioTests, AttachedInstancesFollowTheirTransformUntilItDies) {
    engine::GameObject* barrel = engine::GameObject::Create("Barrel");
    barrel->transform()->SetPosition({3, 0, 0});
    EventInstance roll = AudioSystem::CreateInstance(Roll);
    EXPECT_EQ(AudioSystem::Attach(roll, barrel->transform()), AudioResult::Ok);
    roll.Start();
    barrel->transform()->SetPosition({5, 1, 0});
    // The position is picked up while a frame runs, so the move made after Start shows only after
    // this.
    RunFrames(1);
    EXPECT_EQ(AudioSystem::Playing()[0].position, engine::Vector3(5, 1, 0));
    // No frame runs between this move and the destruction, so x = 6 is never picked up and the
    // sound has to stay at x = 5.
    barrel->transform()->SetPosition({6, 1, 0});
    engine::Destroy(barrel);
    RunFrames(2);
    ASSERT_TRUE(roll.IsPlaying()) << "the sound outlives its transform";
    EXPECT_EQ(AudioSystem::Playing()[0].position, engine::Vector3(5, 1, 0)) << "where it was last seen";
    roll.Release();
    // The released instance is what decides the result here, even though the transform is null as
    // well.
    EXPECT_EQ(AudioSystem::Attach(roll, nullptr), AudioResult::InvalidHandle);
}

TEST_F(AudioTests, MutedBusesMuteTheirSoundsAndUnknownBusesAreNotValid) {
    engine::Bus sfx = AudioSystem::GetBus("bus:/sfx");
    ASSERT_TRUE(sfx.IsValid());
    EXPECT_EQ(sfx.SetMute(true), AudioResult::Ok);
    EXPECT_TRUE(sfx.GetMute());
    EXPECT_FALSE(AudioSystem::GetBus("bus:/music").GetMute());
    AudioSystem::PlayOneShot(Coin, {});
    EventInstance music = AudioSystem::CreateInstance(Music);
    music.Start();
    auto playing = AudioSystem::Playing();
    ASSERT_EQ(playing.size(), 2u);
    // The order of the playing list is not assumed. With exactly two entries, if the first is not
    // the coin then the second must be.
    EXPECT_TRUE(playing[0].event == "event:/Sfx/Coin" ? playing[0].muted : playing[1].muted);
    EXPECT_FALSE(playing[0].event == "event:/Music/Level" ? playing[0].muted : playing[1].muted);

    engine::LogCapture log;
    engine::Bus voice = AudioSystem::GetBus("bus:/voice");
    EXPECT_FALSE(voice.IsValid());
    // An unknown bus still gives an object that can be called: setting reports an invalid handle
    // and reading answers false. The warning comes with the lookup.
    EXPECT_EQ(voice.SetMute(true), AudioResult::InvalidHandle);
    EXPECT_FALSE(voice.GetMute());
    EXPECT_TRUE(log.Contains("bus:/voice", engine::LogLevel::Warning));
}

TEST_F(AudioTests, EmitterPlaysOnItsObjectAndEndsWithIt) {
    engine::GameObject* radio = engine::GameObject::Create("Radio");
    auto* emitter = radio->AddComponent<engine::AudioEmitter>();
    emitter->eventReference = Roll;
    emitter->Play();
    EXPECT_TRUE(emitter->IsPlaying());
    emitter->Play();
    RunFrames(1);
    EXPECT_EQ(PlayingCount(), 1u) << "playing again ends the sound before";
    emitter->Stop();
    // The emitter stops reporting at once although its sound is still fading, whereas an
    // EventInstance counts as playing until its fade is over.
    EXPECT_FALSE(emitter->IsPlaying());
    EXPECT_TRUE(AudioSystem::Playing()[0].fadingOut);
    RunFrames(31);
    EXPECT_EQ(PlayingCount(), 0u);

    emitter->Play();
    engine::Destroy(radio);
    // One frame is far shorter than the half-second fade, so destroying the object must cut the
    // sound instead of fading it.
    RunFrames(1);
    EXPECT_EQ(PlayingCount(), 0u);
}

TEST_F(AudioTests, TheProjectBankHasTheEventsTheGameNames) {
    RestartEngine(); // the project content and its bank, not the test bank
    engine::LogCapture log;
    const auto* event = AudioSystem::GetEvent(Ref("204dca78-7f21-4eda-b41a-f2e96634fd4a"));
    ASSERT_NE(event, nullptr) << log.Joined();
    for (const char* bus : {"bus:/music", "bus:/sfx", "bus:/ambience"}) EXPECT_TRUE(AudioSystem::GetBus(bus).IsValid());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << log.Joined();
}

// Each text holds one fault, and the error must name the file and the path to the faulty value,
// with indexes counted from 0. For a repeated id that is the second entry, events[1].id, not the
// first.
TEST_F(AudioTests, FaultyBanksAreReportedAndKeepTheBankInUse) {
    struct Case {
        const char* json;
        const char* where;
    };
    const Case cases[] = {
        {R"({"events": []})", "buses"},
        {R"({"buses": ["bus:/a"], "events": [{"id": "11111111-2222-3333-4444-555555555555", "name": "e", "bus": "bus:/b"}]})",
         "events[0].bus"},
        {R"({"buses": ["bus:/a"], "events": [{"id": "nope", "name": "e", "bus": "bus:/a"}]})", "events[0].id"},
        {R"({"buses": ["bus:/a"], "events": [{"id": "00000000-0000-0000-0000-000000000000", "name": "e", "bus": "bus:/a"}]})",
         "events[0].id"},
        {R"({"buses": ["bus:/a"], "events": [{"id": "11111111-2222-3333-4444-555555555555", "name": "e", "bus": "bus:/a"},
                                            {"id": "11111111-2222-3333-4444-555555555555", "name": "f", "bus": "bus:/a"}]})",
         "events[1].id"},
        {R"({"buses": ["bus:/a"], "events": [{"id": "11111111-2222-3333-4444-555555555555", "name": "e", "bus": "bus:/a", "length": -1}]})",
         "events[0].length"},
        {R"({"buses": ["bus:/a"], "events": [{"id": "11111111-2222-3333-4444-555555555555", "name": "e", "bus": "bus:/a",
                                             "parameters": [{"name": "p", "labels": ["x", 3]}]}]})",
         "events[0].parameters[0].labels[1]"},
        {R"({"buses": ["bus:/a", "bus:/a"], "events": []})", "buses[1]"},
        {R"({"buses": ["bus:/a"], "events": [{"id": "11111111-2222-3333-4444-555555555555", "name": "e", "bus": "bus:/a",
                                             "loop": "yes"}]})",
         "events[0].loop"},
        {R"({"buses": ["bus:/a"], "events": [{"id": "11111111-2222-3333-4444-555555555555", "name": "e", "bus": "bus:/a",
                                             "parameters": [{"name": "p"}]}]})",
         "events[0].parameters[0].labels: is missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        engine::LogCapture log;
        EXPECT_FALSE(engine::AudioBank::Parse(c.json, "audio.json"));
        // The path is matched right after the file name, so an error that blames an outer element
        // would not pass.
        EXPECT_TRUE(log.Contains(std::string("audio.json: ") + c.where, engine::LogLevel::Error)) << log.Joined();
    }
    engine::LogCapture log;
    EXPECT_FALSE(AudioSystem::LoadBank(GAME_TEST_DATA_DIR "/Audio/missing.json"));
    EXPECT_TRUE(log.Contains("missing.json", engine::LogLevel::Error)) << log.Joined();
    // A failed load must not clear anything first: the events of the test bank can still be found.
    EXPECT_NE(AudioSystem::GetEvent(Music), nullptr) << "the bank in use is kept";
}

TEST_F(AudioTests, EventReferencesReadAsGuidTextAndExposeFourParts) {
    const EventReference ref = Ref("204DCA78-7f21-4eda-b41a-f2e96634fd4a");
    EXPECT_EQ(ref.ToString(), "204dca78-7f21-4eda-b41a-f2e96634fd4a");
    // Each part takes eight hex digits in text order, across the hyphens: "7f21" and "4eda" make
    // 0x7f214eda. Upper case is read, but the text is written back in lower case.
    EXPECT_EQ(ref.Part(0), 0x204dca78u);
    EXPECT_EQ(ref.Part(1), 0x7f214edau);
    EXPECT_EQ(ref.Part(2), 0xb41af2e9u);
    EXPECT_EQ(ref.Part(3), 0x6634fd4au);
    EXPECT_FALSE(ref.IsNull());
    EXPECT_TRUE(EventReference{}.IsNull());
    // Among these are a text one digit short, one with a letter in place of a hyphen and one with
    // a digit that is not hexadecimal.
    for (const char* bad : {"", "204dca78-7f21-4eda-b41a-f2e96634fd4", "204dca78x7f21-4eda-b41a-f2e96634fd4a",
                            "g04dca78-7f21-4eda-b41a-f2e96634fd4a"})
        EXPECT_FALSE(EventReference::Parse(bad)) << bad;

    struct Case {
        const char* json;
        bool ok;
        bool null;
    };
    for (const Case& c : {Case{R"("204dca78-7f21-4eda-b41a-f2e96634fd4a")", true, false}, Case{"null", true, true},
                          Case{R"("")", true, true}, Case{R"("music")", false, false}, Case{"12", false, false}}) {
        SCOPED_TRACE(c.json);
        std::string error;
        auto json = engine::ParseJson(c.json, "level.json", error);
        ASSERT_TRUE(json);
        // Starts with a set value, so that a reference cleared by null can be told from one left
        // alone after an error.
        EventReference target = Coin;
        engine::ReadContext context("level.json");
        // Errors are then collected in the context without being logged, and the check below reads
        // them from there.
        context.logErrors = false;
        engine::Read(*json, target, context);
        EXPECT_EQ(context.errors.empty(), c.ok);
        EXPECT_EQ(target.IsNull(), c.null);
        if (!c.ok) {
            EXPECT_EQ(target, Coin) << "a bad value keeps the old one";
        }
    }
}

} // namespace
