/*
 * Plays animations on SkeletonAnimation components frame by frame and compares what the tracks
 * raise with exact lists of frame numbers. The fixture builds a skeleton from a data id, and
 * Record subscribes to its state so that events and completions land in one trace, in the order
 * they were raised. A test then sets or queues entries, runs frames and checks the trace and the
 * entry handles. Frames last 1/60 s, so an expected number is the first frame whose track time
 * reaches the moment in question. The last two tests turn to the skeleton data itself: a loaded
 * content asset, and faulty JSON that must leave existing data unchanged.
 */
#include "AnimationTest.h"

#include <string>
#include <vector>

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Animation/SkeletonData.h"
#include "Engine/Reflection/Json.h"

namespace {

using animation_test::AnimationTest;
using engine::SkeletonAnimation;
using engine::TrackEntryRef;

constexpr const char* Fighter = "8b3e5ba6-8dff-4748-be0f-b45f227e4cb9";
constexpr const char* Blended = "49de0357-914b-4442-bbea-eacde2d2ff95";
constexpr const char* SampleCharacter = "4178d9a9-0808-4d0c-a9e9-72f99b72c175";

class SkeletonTests : public AnimationTest {
protected:
    // Each skeleton sits on an object of its own, named "Fighter" whichever data id is given. A
    // test may change the id afterwards, and later requests are then resolved against the new one.
    SkeletonAnimation* MakeSkeleton(const char* dataId) {
        auto* skeleton = engine::GameObject::Create("Fighter")->AddComponent<SkeletonAnimation>();
        skeleton->skeletonData.id = dataId;
        return skeleton;
    }

    // Writes "frame:complete:animation" and "frame:event:animation:name" lines.
    void Record(SkeletonAnimation& skeleton) {
        // FrameCount runs on from case to case inside one test, so a test that records several
        // skeletons in a loop has to work out its expected frames from the current count.
        auto& state = skeleton.animationState();
        _subscriptions.push_back(
            state.onEvent.Subscribe([this](const TrackEntryRef& entry, const engine::SkeletonEvent& event) {
                // The animation name is taken from the entry that raised the event, not from the
                // current one. That is how an event of an entry that is mixing out can be told
                // from those of its successor.
                trace.push_back(std::to_string(engine::Time::FrameCount()) + ":event:" + entry->Animation().Name + ":" +
                                event.Name);
            }));
        _subscriptions.push_back(state.onComplete.Subscribe([this](const TrackEntryRef& entry) {
            trace.push_back(std::to_string(engine::Time::FrameCount()) + ":complete:" + entry->Animation().Name);
        }));
    }

    std::vector<std::string> trace;

private:
    // The handlers write to trace through the fixture, so the subscriptions are kept as long as
    // the fixture lives. Being declared after trace, they are also destroyed before it.
    std::vector<engine::Subscription> _subscriptions;
};

TEST_F(SkeletonTests, SetQueueAndCompleteFireInOrderAtTheAnimationStep) {
    SkeletonAnimation* skeleton = MakeSkeleton(Fighter);
    Record(*skeleton);
    auto& state = skeleton->animationState();
    TrackEntryRef attack = state.SetAnimation(0, "attack", false);
    // With a delay of 0, idle is queued for the end of the attack, not for the moment of the call.
    TrackEntryRef idle = state.AddAnimation(0, "idle", true, 0.0f);
    ASSERT_TRUE(attack && idle);
    EXPECT_EQ(state.GetCurrent(0), attack);
    EXPECT_TRUE(trace.empty()) << "nothing is raised inside the calls";

    RunFrames(18);
    EXPECT_EQ(state.GetCurrent(0), attack);
    RunFrame();
    // Frame 19 passes 0.31 s: the attack ends and the idle takes over with the rest of the frame.
    EXPECT_EQ(state.GetCurrent(0), idle);
    EXPECT_EQ(idle->MixingFrom(), attack);
    // The time past the end of the attack goes to the next entry: 19/60 - 0.31 leaves idle at
    // about 0.0067 s in the very frame it starts. Without this carry-over, each change in a queue
    // would make the following animations later.
    EXPECT_NEAR(idle->TrackTime(), 19 * Frame() - 0.31f, 1e-5f);
    RunFrames(30);

    // The order inside a frame matters as much as its number. In frame 19 the attack's last event
    // comes first, then its completion, then the first event of idle. In frame 49 idle stands at
    // about 49/60 - 0.31 = 0.507 s, and the end of its loop is raised before the breath of the
    // next one.
    const std::vector<std::string> expected{
        "7:event:attack:hit",   "19:event:attack:end", "19:complete:attack",
        "19:event:idle:breath", "49:complete:idle",    "49:event:idle:breath",
    };
    EXPECT_EQ(trace, expected);
    EXPECT_EQ(idle->MixingFrom(), nullptr) << "without a mix duration the mix ends at the next update";
}

// A loop of walk lasts 0.25 s, so its ends fall on frames 15 and 30. Land is queued after frame
// 20, when the first end has passed, and so has to wait for the second: walk is still current
// after frame 29.
TEST_F(SkeletonTests, QueuedAfterALoopingEntryStartsAtTheEndOfTheLoopUnderWay) {
    SkeletonAnimation* skeleton = MakeSkeleton(Fighter);
    Record(*skeleton);
    auto& state = skeleton->animationState();
    TrackEntryRef walk = state.SetAnimation(0, "walk", true);
    RunFrames(14);
    EXPECT_FALSE(walk->IsComplete());
    RunFrame();
    EXPECT_TRUE(walk->IsComplete()) << "complete at the end of the first loop";
    RunFrames(5); // 0.33 s: in the second loop
    EXPECT_TRUE(walk->IsComplete()) << "and it stays complete";
    TrackEntryRef land = state.AddAnimation(0, "land", false, 0.0f);
    RunFrames(9);
    EXPECT_EQ(state.GetCurrent(0), walk);
    RunFrame(); // frame 30 passes 0.5 s
    EXPECT_EQ(state.GetCurrent(0), land);
    EXPECT_FALSE(land->IsComplete());

    const std::vector<std::string> expected{"8:event:walk:step", "15:complete:walk", "23:event:walk:step",
                                            "30:complete:walk"};
    EXPECT_EQ(trace, expected);
}

TEST_F(SkeletonTests, HandlersMayReplaceTheEntryTheyAreRaisedFor) {
    SkeletonAnimation* skeleton = MakeSkeleton(Fighter);
    auto& state = skeleton->animationState();
    int completions = 0;
    // Runs for whichever entry completes: walk in frame 15, then land within the next 13 frames.
    // It replaces the entry on track 0 while that entry's completion is still being raised. Unlike
    // a queued entry, land gets none of the time left over in that frame.
    auto subscription = state.onComplete.Subscribe([&](const TrackEntryRef&) {
        ++completions;
        state.SetAnimation(0, "land", false);
    });
    state.SetAnimation(0, "walk", true);
    RunFrames(15);
    ASSERT_EQ(completions, 1);
    EXPECT_EQ(state.GetCurrent(0)->Animation().Name, "land");
    EXPECT_EQ(state.GetCurrent(0)->TrackTime(), 0.0f) << "the new entry starts moving at the next update";
    RunFrames(13);
    EXPECT_EQ(completions, 2);
}

TEST_F(SkeletonTests, BadRequestsLogChangeNothingAndReturnNull) {
    struct Case {
        const char* name;
        const char* dataId;
        int track;
        const char* animation;
        const char* logged;
    };
    // The unknown name differs from a real one only in its capital letter, so names are matched by
    // case. MaxTracks is the first index past the end, not the last usable track.
    const Case cases[] = {
        {"unknown animation", Fighter, 0, "Attack", "animation \"Attack\" not found"},
        {"negative track", Fighter, -1, "attack", "track -1"},
        {"track past the last", Fighter, engine::AnimationState::MaxTracks, "attack", "outside"},
        {"no skeleton data", "", 0, "attack", "no skeleton data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SkeletonAnimation* skeleton = MakeSkeleton(Fighter);
        auto& state = skeleton->animationState();
        TrackEntryRef walk = state.SetAnimation(0, "walk", true);
        // Changed only once walk is playing, because walk itself has to be found in the Fighter
        // data.
        skeleton->skeletonData.id = c.dataId;
        engine::LogCapture log;
        EXPECT_EQ(state.SetAnimation(c.track, c.animation, false), nullptr);
        EXPECT_EQ(state.AddAnimation(c.track, c.animation, false, 0.0f), nullptr);
        // SetAnimation and AddAnimation each log their own error, hence two for each case.
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
        EXPECT_TRUE(log.Contains(c.logged, engine::LogLevel::Error)) << log.Joined();
        EXPECT_EQ(state.GetCurrent(0), walk);
    }
}

// A copy's state is its own, made for it: no tracks of the original, and it reads the copy's data.
TEST_F(SkeletonTests, ACopyStartsWithEmptyTracksOfItsOwn) {
    SkeletonAnimation* original = MakeSkeleton(Fighter);
    TrackEntryRef walk = original->animationState().SetAnimation(0, "walk", true);
    engine::GameObject* copyObject = engine::Instantiate(original->gameObject());
    // The logged message names the object, so the copy needs a name of its own for the check below
    // to show which of the two skeletons complained.
    copyObject->SetName("Fighter copy");
    auto* copy = copyObject->GetComponent<SkeletonAnimation>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->animationState().GetCurrent(0), nullptr);

    copy->skeletonData.id = "";
    engine::LogCapture log;
    EXPECT_EQ(copy->animationState().SetAnimation(0, "walk", true), nullptr);
    EXPECT_TRUE(log.Contains("'Fighter copy': the skeleton has no skeleton data", engine::LogLevel::Error))
        << log.Joined();
    EXPECT_EQ(original->animationState().GetCurrent(0), walk);
}

TEST_F(SkeletonTests, MixingOutEntryFiresEventsOnlyBelowItsThreshold) {
    struct Case {
        float threshold;
        bool lateFires;
    };
    for (const Case& c : {Case{0.0f, false}, Case{0.5f, false}, Case{1.0f, true}}) {
        SCOPED_TRACE(c.threshold);
        trace.clear();
        SkeletonAnimation* skeleton = MakeSkeleton(Blended);
        Record(*skeleton);
        auto& state = skeleton->animationState();
        TrackEntryRef run = state.SetAnimation(0, "run", false);
        RunFrames(4);
        TrackEntryRef jump = state.SetAnimation(0, "jump", false);
        EXPECT_EQ(jump->MixDuration, 0.2f) << "the skeleton's default mix";
        ASSERT_EQ(jump->MixingFrom(), run);
        // Set after the mix has begun but before a frame runs on it, so one threshold holds for
        // the whole mix. The 0.2 s mix takes 12 frames: 6 frames bring it half way, and 16 take it
        // past its end.
        run->EventThreshold = c.threshold;
        RunFrames(6);
        EXPECT_EQ(jump->MixingFrom(), run) << "still mixing after 0.1 s";
        RunFrames(10);
        EXPECT_EQ(jump->MixingFrom(), nullptr);
        // The run went on playing under the mix: its late event lies at 0.25 s, 5/6 into the mix.
        EXPECT_GT(run->TrackTime(), 0.25f);
        // Each case runs 20 frames. The count less 16 is the fourth of them, the last before jump
        // is set, so the early event appears whatever the threshold is. The count less 5 is the
        // fifteenth, where run reaches 15/60 = 0.25 s.
        std::vector<std::string> expected{std::to_string(engine::Time::FrameCount() - 16) + ":event:run:early"};
        if (c.lateFires) expected.push_back(std::to_string(engine::Time::FrameCount() - 5) + ":event:run:late");
        EXPECT_EQ(trace, expected);
    }
}

TEST_F(SkeletonTests, TrackTimeFollowsEntryAndSkeletonScalesOnScaledFrameTime) {
    struct Case {
        const char* name;
        float skeletonScale;
        float entryScale;
        float timeScale;
        bool enabled;
        float seconds; // after 10 frames, in frames
    };
    // The expected time is 10 frames multiplied by the three scales, for example 10 * 0.5 * 4 =
    // 20. A negative scale counts as 0 and does not play the animation backwards.
    const Case cases[] = {
        {"plain", 1.0f, 1.0f, 1.0f, true, 10.0f},
        {"entry and skeleton scales multiply", 0.5f, 4.0f, 1.0f, true, 20.0f},
        {"slow motion", 1.0f, 1.0f, 0.5f, true, 5.0f},
        {"paused game", 1.0f, 1.0f, 0.0f, true, 0.0f},
        {"disabled skeleton holds still", 1.0f, 1.0f, 1.0f, false, 0.0f},
        {"negative skeleton scale holds still", -1.0f, 1.0f, 1.0f, true, 0.0f},
        {"negative entry scale holds still", 1.0f, -2.0f, 1.0f, true, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SkeletonAnimation* skeleton = MakeSkeleton(Fighter);
        skeleton->timeScale = c.skeletonScale;
        skeleton->SetEnabled(c.enabled);
        TrackEntryRef idle = skeleton->animationState().SetAnimation(0, "idle", true);
        idle->TimeScale = c.entryScale;
        engine::Time::SetScale(c.timeScale);
        RunFrames(10);
        EXPECT_NEAR(idle->TrackTime(), c.seconds * Frame(), 1e-5f);
        // The time scale belongs to the engine and not to the skeleton, so it is put back before
        // the next case. A failed EXPECT_NEAR does not leave the function, so this line is still
        // reached.
        engine::Time::SetScale(1.0f);
    }
}

TEST_F(SkeletonTests, DurationsAndEventsComeFromTheContentSkeleton) {
    // Has to come before Load, which looks up the asset by its id.
    engine::AssetIndex::SetContentRoot(GAME_CONTENT_DIR);
    const auto* data = engine::Assets::Load<engine::SkeletonData>(SampleCharacter);
    ASSERT_NE(data, nullptr);
    auto attack = data->FindAnimation("attack");
    ASSERT_NE(attack, nullptr);
    EXPECT_FLOAT_EQ(attack->Duration, 0.6f);
    ASSERT_EQ(attack->Events.size(), 2u);
    EXPECT_EQ(attack->Events[0].Name, "CanAttack");
    EXPECT_FLOAT_EQ(attack->Events[0].Time, 0.25f);
    EXPECT_EQ(attack->Events[1].Name, "EndAttack");

    SkeletonAnimation* skeleton = MakeSkeleton(SampleCharacter);
    Record(*skeleton);
    TrackEntryRef entry = skeleton->animationState().SetAnimation(0, "attack", false);
    EXPECT_FLOAT_EQ(entry->Animation().Duration, 0.6f);
    RunFrames(35);
    EXPECT_FALSE(entry->IsComplete());
    RunFrames(2);
    EXPECT_TRUE(entry->IsComplete());
    // At 1/60 s a frame, 0.25 s is frame 15 and 0.6 s is frame 36. The checks after 35 and 37
    // frames lie one on each side of the completion.
    const std::vector<std::string> expected{"15:event:attack:CanAttack", "30:event:attack:EndAttack",
                                            "36:complete:attack"};
    EXPECT_EQ(trace, expected);
}

TEST_F(SkeletonTests, FaultySkeletonDefinitionsAreReportedWhereTheyAreAndKeepNothing) {
    struct Case {
        const char* json;
        const char* path;
        const char* message;
    };
    // The texts are all valid JSON, so ParseJson accepts them and it is Read that finds the fault.
    // The path points at the element to blame: of two animations with the same name it is the
    // second, at index 1.
    const Case cases[] = {
        {R"({})", "animations", "is missing"},
        {R"({"animations": {}})", "animations", "expected an array"},
        {R"({"animations": [{"duration": 1}]})", "animations[0].name", "is missing"},
        {R"({"animations": [{"name": "", "duration": 1}]})", "animations[0].name", "non-empty"},
        {R"({"animations": [{"name": "a", "duration": -1}]})", "animations[0].duration", "finite number"},
        {R"({"animations": [{"name": "a", "duration": "inf"}]})", "animations[0].duration", "finite number"},
        {R"({"animations": [{"name": "a", "duration": 1}, {"name": "a", "duration": 2}]})", "animations[1].name",
         "listed twice"},
        {R"({"animations": [{"name": "a", "duration": 1, "events": [{"name": "e", "time": 1.5}]}]})",
         "animations[0].events[0].time", "after the end"},
        {R"({"animations": [{"name": "a", "duration": 1, "events": [{"time": 0.5}]}]})", "animations[0].events[0].name",
         "is missing"},
        {R"({"defaultMix": true, "animations": []})", "defaultMix", "expected a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        std::string error;
        auto json = engine::ParseJson(c.json, "fighter.json", error);
        ASSERT_TRUE(json) << error;
        // A good animation next to the bad one must not survive either.
        engine::SkeletonData data;
        // Plays the part of data that was there before. Read must neither remove it nor add to it
        // once a fault is found, not even the first of the two listed animations, which is valid
        // by itself.
        data.AddAnimation({"kept", 1.0f, {}, {}, {}, {}});
        engine::ReadContext context("fighter.json");
        engine::LogCapture log;
        engine::Read(*json, data, context);
        // An assertion that ends the test, because the lines below index the first error.
        ASSERT_FALSE(context.errors.empty());
        EXPECT_EQ(context.errors[0].source, "fighter.json");
        EXPECT_EQ(context.errors[0].path, c.path);
        EXPECT_NE(context.errors[0].message.find(c.message), std::string::npos) << context.errors[0].message;
        EXPECT_TRUE(log.Contains(std::string("fighter.json: ") + c.path, engine::LogLevel::Error)) << log.Joined();
        ASSERT_EQ(data.Animations().size(), 1u);
        EXPECT_EQ(data.Animations()[0]->Name, "kept");
    }
}

} // namespace
