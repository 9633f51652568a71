/*
 * Runs tweens for a counted number of frames and compares the animated values with ones worked out
 * by hand. A new tween reads its start value in the first frame after it was made and spends that
 * frame at elapsed time 0, so tests usually run one frame first and then Play the time they want
 * to measure. The fixture makes the targets and turns seconds into frames of 1/60 s. From single
 * tweens the tests go on to delays, loops, killing, destroyed targets, sequences, shakes and
 * punches. The time scale is shared by the whole engine, so tests that change it set it back to 1.
 */
#include "AnimationTest.h"

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Objects/Transform.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/UiImage.h"

namespace {

using animation_test::AnimationTest;
using engine::Ease;
using engine::LoopMode;
using engine::TweenHandle;
using engine::Tweens;
using engine::Vector3;

class TweenTests : public AnimationTest {
protected:
    // Static, like the other helpers here, so that lambdas without a capture can call them from
    // the tables of cases.
    static engine::SpriteRenderer* MakeSprite(float alpha = 1.0f) {
        auto* sprite = engine::GameObject::Create("Sprite")->AddComponent<engine::SpriteRenderer>();
        sprite->color.a = alpha;
        return sprite;
    }
    static engine::Transform* MakeTransform(Vector3 position = {}) {
        engine::Transform* transform = engine::GameObject::Create("Moved")->transform();
        transform->SetPosition(position);
        return transform;
    }
    // Runs frames until `seconds` of clock time have been added after the creation frame.
    static void Play(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / Frame()))); }
};

// A failure is reported at the lines in here, so callers that loop over cases need SCOPED_TRACE to
// show which case it belongs to.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(TweenTests, FirstUpdateInTheCreationFrameAppliesTheStartThenEachFrameAddsItsDelta) {
    engine::SpriteRenderer* sprite = MakeSprite(0.8f);
    std::vector<std::string> calls;
    TweenHandle fade = Tweens::Fade(sprite, 0.0f, 1.0f)
                           .Ease(Ease::Linear)
                           .OnStart([&] { calls.push_back("start at " + std::to_string(sprite->color.a)); })
                           .OnComplete([&] { calls.push_back("complete"); });
    sprite->color.a = 0.5f; // the start is read when the tween starts, not when it is made
    EXPECT_TRUE(calls.empty());
    RunFrame();
    // The callback sees 0.5, so it runs after the assignment above and before the tween has moved
    // the value. std::to_string writes six decimals, hence the long number.
    EXPECT_EQ(calls, std::vector<std::string>{"start at 0.500000"});
    EXPECT_EQ(sprite->color.a, 0.5f);
    RunFrame();
    EXPECT_NEAR(sprite->color.a, 0.5f * (1.0f - Frame()), 1e-6f);
    // One of the 30 frames in the first half second has already run, so 29 remain. Alpha is then
    // half way from 0.5 to 0.
    Play(0.5f - Frame());
    EXPECT_NEAR(sprite->color.a, 0.25f, 1e-4f);
    EXPECT_TRUE(fade.IsAlive());
    Play(0.5f);
    EXPECT_EQ(sprite->color.a, 0.0f);
    EXPECT_EQ(calls.back(), "complete");
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_FALSE(fade.IsAlive());
}

TEST_F(TweenTests, EveryKindStartsFromItsTargetsValueAndEndsAtTheGivenOne) {
    struct Case {
        const char* name;
        // Makes the tween (1 s, linear) and returns a reader of the animated value.
        std::function<std::function<Vector3()>(TweenHandle&)> make;
        Vector3 half;
        Vector3 end;
    };
    const std::vector<Case> cases{
        {"float",
         [](TweenHandle& tween) {
             // Shared by the getter, the setter and the returned reader, because the value has to
             // outlive this lambda while the tween runs.
             auto value = std::make_shared<float>(2.0f);
             tween = Tweens::To([value] { return *value; }, [value](float v) { *value = v; }, 4.0f, 1.0f);
             return [value] { return Vector3(*value, 0, 0); };
         },
         {3, 0, 0},
         {4, 0, 0}},
        {"canvas group alpha",
         [](TweenHandle& tween) {
             auto* group = engine::GameObject::Create("Group")->AddComponent<engine::CanvasGroup>();
             tween = Tweens::Fade(group, 0.0f, 1.0f);
             return [group] { return Vector3(group->alpha, 0, 0); };
         },
         {0.5f, 0, 0},
         {0, 0, 0}},
        {"image alpha",
         [](TweenHandle& tween) {
             auto* image = engine::GameObject::Create("Image")->AddComponent<engine::UiImage>();
             image->color.a = 0.5f;
             tween = Tweens::Fade(image, 1.0f, 1.0f);
             return [image] { return Vector3(image->color.a, 0, 0); };
         },
         {0.75f, 0, 0},
         {1, 0, 0}},
        {"sprite colour",
         [](TweenHandle& tween) {
             engine::SpriteRenderer* sprite = MakeSprite();
             sprite->color = engine::Color(1, 1, 1, 1);
             tween = Tweens::ColorTo(sprite, engine::Color(0, 0.5f, 1, 0), 1.0f);
             // Red, green and alpha are packed into the three components. Blue starts and ends at
             // 1 and is not read.
             return [sprite] { return Vector3(sprite->color.r, sprite->color.g, sprite->color.a); };
         },
         {0.5f, 0.75f, 0.5f},
         {0, 0.5f, 0}},
        {"world position under a moved parent",
         [](TweenHandle& tween) {
             engine::Transform* parent = MakeTransform({10, 0, 0});
             engine::Transform* child = MakeTransform({12, 0, 0});
             // The child keeps its world position, so its x stays 12 while its offset from the
             // parent is 2. A tween that wrote its target as a local position would end at x = 22
             // and fail the case.
             child->SetParent(parent, true);
             tween = Tweens::Move(child, {12, 4, 0}, 1.0f);
             return [child] { return child->position(); };
         },
         {12, 2, 0},
         {12, 4, 0}},
        {"local position",
         [](TweenHandle& tween) {
             engine::Transform* transform = MakeTransform({1, 1, 1});
             tween = Tweens::LocalMove(transform, {3, -1, 1}, 1.0f);
             return [transform] { return transform->localPosition(); };
         },
         {2, 0, 1},
         {3, -1, 1}},
        {"local x keeps y and z",
         [](TweenHandle& tween) {
             // Y and z are neither 0 nor equal, so a tween that overwrote or swapped them would
             // show.
             engine::Transform* transform = MakeTransform({0, 5, 6});
             tween = Tweens::LocalMoveX(transform, -2.0f, 1.0f);
             return [transform] { return transform->localPosition(); };
         },
         {-1, 5, 6},
         {-2, 5, 6}},
        {"scale",
         [](TweenHandle& tween) {
             engine::Transform* transform = MakeTransform();
             tween = Tweens::Scale(transform, {0.5f, 0.5f, 0.5f}, 1.0f);
             return [transform] { return transform->localScale(); };
         },
         {0.75f, 0.75f, 0.75f},
         {0.5f, 0.5f, 0.5f}},
        {"euler rotation",
         [](TweenHandle& tween) {
             engine::Transform* transform = MakeTransform();
             tween = Tweens::Rotate(transform, {0, 0, 90}, 1.0f);
             return [transform] { return transform->eulerAngles(); };
         },
         {0, 0, 45},
         {0, 0, 90}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TweenHandle tween;
        auto read = c.make(tween);
        // Options can still be set through the handle, as no frame has run since the tween was
        // made. With linear easing the value after 30 of the 60 frames is the plain middle between
        // start and end.
        tween.Ease(Ease::Linear);
        RunFrame();
        Play(0.5f);
        ExpectNear(read(), c.half);
        Play(0.5f);
        // The tolerance is tighter than at the half, since the last update has to land on the
        // given value and not merely come close to it.
        ExpectNear(read(), c.end, 1e-6f);
        EXPECT_FALSE(tween.IsAlive());
    }
}

TEST_F(TweenTests, DelaysAndDurationsRunOnTheTweensOwnClock) {
    struct Case {
        const char* name;
        bool unscaled;
        float timeScale;
        bool runs;
    };
    const Case cases[] = {
        {"scaled", false, 1.0f, true},
        {"scaled at time scale 0", false, 0.0f, false},
        {"unscaled at time scale 0", true, 0.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Time::SetScale(c.timeScale);
        engine::Transform* transform = MakeTransform();
        int started = 0;
        int called = 0;
        // With its delay the move starts at 0.5 s on its clock. The checks fall at 0.25, 0.45 and
        // 1.0 s: twice before the start, then half a second into the move, where x is 5.
        Tweens::Move(transform, {10, 0, 0}, 1.0f).Ease(Ease::Linear).Delay(0.5f).Unscaled(c.unscaled).OnStart([&] {
            ++started;
        });
        TweenHandle call = Tweens::After(0.25f, [&] { ++called; }).Unscaled(c.unscaled);
        RunFrame();
        Play(0.25f);
        EXPECT_EQ(called, c.runs ? 1 : 0);
        // Asks for a dead handle only in the cases whose clock runs. At time scale 0 the scaled
        // call is still waiting.
        EXPECT_FALSE(call.IsAlive() && c.runs);
        Play(0.2f);
        EXPECT_EQ(started, 0) << "still in its delay";
        EXPECT_EQ(transform->position().x, 0.0f);
        Play(0.55f);
        EXPECT_EQ(started, c.runs ? 1 : 0);
        EXPECT_NEAR(transform->position().x, c.runs ? 5.0f : 0.0f, 1e-3f);
        EXPECT_EQ(called, c.runs ? 1 : 0) << "a delayed call runs once";
        engine::Time::SetScale(1.0f);
    }
}

TEST_F(TweenTests, LoopModesRepeatMirrorOrContinue) {
    struct Case {
        const char* name;
        int loops;
        LoopMode mode;
        float at1250ms;
        float final; // after 10 s; NaN for endless
    };
    // Marks the row without a final value. NaN is not equal to anything, itself included, so the
    // loop below has to test for it with isnan.
    const float endless = std::nanf("");
    // At 1.25 s the tween is a quarter into its second loop. Restart gives 0.25, ping-pong runs
    // back from 1 to 0.75, and incremental adds to the first loop for 1.25. An even number of
    // ping-pong loops ends at the start value 0, an odd one at 1.
    const Case cases[] = {
        {"restart", 3, LoopMode::Restart, 0.25f, 1.0f},
        {"ping-pong", 2, LoopMode::PingPong, 0.75f, 0.0f},
        {"ping-pong odd", 3, LoopMode::PingPong, 0.75f, 1.0f},
        {"incremental", 3, LoopMode::Incremental, 1.25f, 3.0f},
        {"zero loops play once", 0, LoopMode::Restart, 1.0f, 1.0f},
        {"endless", -1, LoopMode::Restart, 0.25f, endless},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float value = 0.0f;
        int completions = 0;
        TweenHandle tween = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
                                .Ease(Ease::Linear)
                                .Loops(c.loops, c.mode)
                                .OnComplete([&] { ++completions; });
        RunFrame();
        Play(1.25f);
        EXPECT_NEAR(value, c.at1250ms, 1e-4f);
        Play(9.0f);
        if (std::isnan(c.final)) {
            EXPECT_TRUE(tween.IsAlive());
            EXPECT_EQ(completions, 0);
            // The tween writes to locals of this loop body by reference, so the endless one has to
            // be stopped before they go out of scope.
            tween.Kill();
        } else {
            EXPECT_EQ(value, c.final);
            // OnComplete belongs to the whole tween and not to its loops: three loops still count
            // as one completion.
            EXPECT_EQ(completions, 1);
            EXPECT_FALSE(tween.IsAlive());
        }
    }
}

TEST_F(TweenTests, EndlessIncrementalSpinPausedAtFirstRunsOnRealTimeOncePlayed) {
    engine::Transform* blades = MakeTransform();
    TweenHandle spin =
        Tweens::LocalRotate(blades, {0, 0, -180}, 0.5f).Ease(Ease::Linear).Loops(-1, LoopMode::Incremental).Unscaled();
    // Paused before its first frame, so the tween has not started yet. The ten frames that follow
    // must not use up any of its time.
    spin.Pause();
    // Stays at 0 for the rest of the test, so whatever movement there is comes from the unscaled
    // clock.
    engine::Time::SetScale(0.0f);
    RunFrames(10);
    EXPECT_TRUE(spin.IsAlive());
    EXPECT_FALSE(spin.IsPlaying());
    EXPECT_EQ(blades->localEulerAngles().z, 0.0f);

    spin.Play();
    RunFrame(); // starts here, with elapsed 0
    Play(0.75f);
    // 0.75 s is one and a half loops of 0.5 s, which makes 1.5 * -180 = -270 degrees. Less than a
    // full turn is kept with its sign and not turned into 90.
    EXPECT_NEAR(blades->localEulerAngles().z, -270.0f, 1e-3f);
    Play(1.5f); // 2.25 s: half way through the fifth half turn, whole turns dropped
    // Four and a half loops add up to -810 degrees, and without two full turns of -360 that leaves
    // -90.
    EXPECT_NEAR(blades->localEulerAngles().z, -90.0f, 1e-3f);
    spin.Pause();
    Play(1.0f);
    EXPECT_NEAR(blades->localEulerAngles().z, -90.0f, 1e-3f);
    engine::Time::SetScale(1.0f);
}

TEST_F(TweenTests, KillRunsNoCallbacksUnlessAskedToComplete) {
    engine::SpriteRenderer* sprite = MakeSprite();
    int completions = 0;
    TweenHandle fade = Tweens::Fade(sprite, 0.0f, 1.0f).Ease(Ease::Linear).OnComplete([&] { ++completions; });
    RunFrame();
    Play(0.25f);
    fade.Kill();
    EXPECT_FALSE(fade.IsAlive());
    EXPECT_NEAR(sprite->color.a, 0.75f, 1e-4f) << "left where it was";
    // A dead handle does nothing, whatever is asked of it.
    fade.OnComplete([&] { ++completions; }).Loops(-1).Delay(1.0f);
    fade.Play();
    // Asking for completion comes too late here: the tween is already dead, so neither the end
    // value nor a callback follows.
    fade.Kill(true);
    Play(2.0f);
    EXPECT_EQ(completions, 0);
    EXPECT_NEAR(sprite->color.a, 0.75f, 1e-4f);

    TweenHandle none;
    EXPECT_TRUE(none.IsNone());
    EXPECT_FALSE(none.IsAlive());
    none.Kill(true);

    // Completing jumps to the end: of the whole tween, or of the loop under way when endless.
    TweenHandle finish = Tweens::Fade(sprite, 0.25f, 1.0f).Loops(3).OnComplete([&] { ++completions; });
    // Killed before a frame has run. Completing still applies the end value and raises OnComplete,
    // and does so once, not once for each of the three loops.
    finish.Kill(true);
    EXPECT_EQ(sprite->color.a, 0.25f);
    EXPECT_EQ(completions, 1);
    float value = 0.0f;
    TweenHandle endless = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
                              .Ease(Ease::Linear)
                              .Loops(-1, LoopMode::Incremental);
    RunFrame();
    Play(1.5f);
    endless.Kill(true);
    // At 1.5 s the second loop is under way. It runs from 1 to 2, so completing it gives 2, where
    // the first loop would have given 1.
    EXPECT_EQ(value, 2.0f);
    EXPECT_FALSE(endless.IsAlive());
}

TEST_F(TweenTests, CallbacksMayKillTheirOwnTweenAndAThrowingOneOnlyEndsItsOwn) {
    int completions = 0;
    // Declared ahead of the assignment so that the lambda can capture it. The capture is by
    // reference, so when OnStart runs it sees the handle that was assigned, not this empty one.
    TweenHandle self;
    self = Tweens::After(0.1f, [&] { ++completions; }).OnStart([&] { self.Kill(); });
    int ran = 0;
    // Made before the counting call and due in the same frame, so an exception that escaped from
    // the update would keep the later call from running.
    TweenHandle thrower = Tweens::After(0.0f, [] { throw std::runtime_error("boom"); });
    Tweens::After(0.0f, [&] { ++ran; });
    // Created before the first frame runs, because the exception is logged during the update.
    engine::LogCapture log;
    Play(0.5f);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(self.IsAlive());
    EXPECT_TRUE(log.Contains("boom", engine::LogLevel::Exception)) << log.Joined();
    EXPECT_FALSE(thrower.IsAlive());
    EXPECT_EQ(ran, 1);
    // None of the three may linger: one was killed, one threw and one finished.
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTests, TweensDieSilentlyWithTheirTargets) {
    struct Case {
        const char* name;
        bool destroyComponent; // else the object
        bool safeMode;
    };
    const Case cases[] = {
        {"object destroyed, safe mode", false, true},
        {"component destroyed, safe mode", true, true},
        {"object destroyed, safe mode off", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tweens::SetSafeMode(c.safeMode);
        engine::SpriteRenderer* sprite = MakeSprite();
        int callbacks = 0;
        TweenHandle fade = Tweens::Fade(sprite, 0.0f, 1.0f).OnComplete([&] { ++callbacks; });
        // A float tween reaching into another object is bound to it with Target.
        engine::GameObject* holder = sprite->gameObject();
        float value = 0.0f;
        // The getter and setter show the engine no more than a float, so the tween cannot know by
        // itself which object it depends on. The cast gives both branches of the conditional one
        // common pointer type.
        TweenHandle bound = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
                                .Target(c.destroyComponent ? static_cast<engine::Object*>(sprite) : holder)
                                .OnComplete([&] { ++callbacks; });
        RunFrames(5);
        engine::LogCapture log;
        if (c.destroyComponent) engine::Destroy(sprite);
        else engine::Destroy(holder);
        // Taken after the Destroy call but before the next frame. If that frame still updated the
        // tween, the value would move away from this one.
        const float before = value;
        RunFrame();
        EXPECT_FALSE(fade.IsAlive());
        EXPECT_FALSE(bound.IsAlive());
        EXPECT_EQ(value, before) << "not updated after its target went";
        Play(2.0f);
        EXPECT_EQ(callbacks, 0);
        // In safe mode each of the two tweens logs one warning as it ends. With safe mode off they
        // end just the same, but without a message.
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), c.safeMode ? 2u : 0u) << log.Joined();
    }
}

TEST_F(TweenTests, SequencePlaysItsInsertsOnItsTimeline) {
    engine::Transform* apple = MakeTransform();
    engine::SpriteRenderer* image = apple->gameObject()->AddComponent<engine::SpriteRenderer>();
    int completions = 0;
    TweenHandle sequence = Tweens::Sequence();
    // The handle is kept so that the test can ask about the inserted tween later. Neither this
    // move nor the other inserts are made unscaled: at time scale 0 it is the clock of the
    // sequence that drives them.
    TweenHandle move = Tweens::Move(apple, {10, 0, 0}, 0.75f).Ease(Ease::Linear);
    sequence.Insert(0.0f, move)
        .Insert(0.0f, Tweens::Scale(apple, {0.5f, 0.5f, 0.5f}, 1.5f).Ease(Ease::Linear))
        .Insert(0.5f, Tweens::Fade(image, 0.0f, 0.4f).Ease(Ease::Linear))
        .Unscaled()
        .OnComplete([&] { ++completions; });
    // The length is the latest end among the inserts: the move ends at 0.75 s, the fade at 0.5 +
    // 0.4 = 0.9 s and the scale at 1.5 s.
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.5f);
    engine::Time::SetScale(0.0f);

    RunFrame();
    Play(0.5f);
    // At 0.5 s the move has covered 0.5 / 0.75 of its way, two thirds of 10. The scale has done a
    // third of its drop from 1 to 0.5, and the fade is only about to begin.
    ExpectNear(apple->position(), {20.0f / 3.0f, 0, 0});
    EXPECT_NEAR(apple->localScale().x, 1.0f - 0.5f / 3.0f, 1e-4f);
    EXPECT_NEAR(image->color.a, 1.0f, 1e-4f);
    sequence.Pause();
    EXPECT_FALSE(move.IsPlaying()) << "its inserts pause with it";
    Play(1.0f);
    ExpectNear(apple->position(), {20.0f / 3.0f, 0, 0});
    sequence.Play();
    Play(0.3f);
    // The second spent paused does not count, so the timeline now stands at 0.8 s. The move is
    // over, and the fade is 0.3 / 0.4 through, which leaves an alpha of 0.25.
    ExpectNear(apple->position(), {10, 0, 0});
    EXPECT_TRUE(move.IsAlive()) << "a tween inside a sequence lives as long as the sequence";
    EXPECT_NEAR(image->color.a, 0.25f, 1e-4f);
    Play(0.7f);
    EXPECT_EQ(apple->localScale().x, 0.5f);
    EXPECT_EQ(image->color.a, 0.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(sequence.IsAlive());
    EXPECT_FALSE(move.IsAlive());
    engine::Time::SetScale(1.0f);
}

TEST_F(TweenTests, AppendPlacesTweensOneAfterAnotherCountingTheirDelays) {
    float a = 0.0f;
    float b = 0.0f;
    TweenHandle sequence = Tweens::Sequence();
    sequence.Append(Tweens::To([&] { return a; }, [&](float v) { a = v; }, 1.0f, 0.5f).Ease(Ease::Linear))
        .Append(Tweens::To([&] { return b; }, [&](float v) { b = v; }, 1.0f, 0.5f).Ease(Ease::Linear).Delay(0.25f));
    // The second tween begins where the first ends, and its delay takes up room of its own: 0.5 +
    // 0.25 + 0.5 = 1.25 s.
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.25f);
    RunFrame();
    Play(0.7f);
    EXPECT_EQ(a, 1.0f);
    // At 0.7 s the delay of the second tween is not over, since it runs from 0.5 to 0.75 s. At 1.0
    // s the tween is 0.25 s into its half second, so b is 0.5.
    EXPECT_EQ(b, 0.0f);
    Play(0.3f);
    EXPECT_NEAR(b, 0.5f, 1e-4f);
}

TEST_F(TweenTests, MisusedSequencesAreReportedAndUnchanged) {
    struct Case {
        const char* name;
        // Misuses a sequence (or another tween) and returns it.
        std::function<TweenHandle()> misuse;
        float duration; // of the returned tween afterwards
    };
    // A call after one second, used wherever a case needs a tween that nothing has touched. It
    // would add 1 s to a sequence that accepted it, so a wrongly accepted insert shows in the
    // duration.
    auto fresh = [] { return Tweens::After(1.0f, [] {}); };
    const std::vector<Case> cases{
        {"started tween",
         [&] {
             TweenHandle started = fresh();
             RunFrame();
             return Tweens::Sequence().Insert(0.0f, started);
         },
         0.0f},
        {"started sequence",
         [&] {
             TweenHandle sequence = Tweens::Sequence().Insert(0.0f, fresh());
             RunFrame();
             // Had this been accepted, the duration would have grown from 1 to 3 seconds.
             return sequence.Insert(2.0f, fresh());
         },
         1.0f},
        {"itself",
         [] {
             TweenHandle sequence = Tweens::Sequence();
             return sequence.Insert(0.0f, sequence);
         },
         0.0f},
        {"endless tween", [&] { return Tweens::Sequence().Insert(0.0f, fresh().Loops(-1)); }, 0.0f},
        {"tween already in a sequence",
         [&] {
             TweenHandle child = fresh();
             Tweens::Sequence().Insert(0.0f, child);
             return Tweens::Sequence().Insert(0.0f, child);
         },
         0.0f},
        {"sequence inside a sequence",
         [&] {
             TweenHandle inner = Tweens::Sequence();
             // Putting an empty sequence into another one is allowed. The one error the case
             // expects comes from the insert into inner that follows.
             Tweens::Sequence().Insert(0.0f, inner);
             return inner.Insert(0.0f, fresh());
         },
         0.0f},
        {"not a sequence", [&] { return fresh().Insert(0.0f, fresh()); }, 1.0f},
        {"negative time", [&] { return Tweens::Sequence().Insert(-1.0f, fresh()); }, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // In place before the misuse, so that an error logged by any step of the case is counted.
        // Exactly one is expected.
        engine::LogCapture log;
        TweenHandle result = c.misuse();
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
        EXPECT_TRUE(log.Contains("cannot insert", engine::LogLevel::Error)) << log.Joined();
        EXPECT_EQ(result.Duration(), c.duration);
        // The cases leave tweens behind, some of them still waiting, so each case starts with a
        // new engine.
        RestartEngine();
    }
}

TEST_F(TweenTests, ShakeStaysWithinStrengthFadesAndEndsWhereItStarted) {
    auto sample = [&](std::uint32_t seed, bool snapping, Vector3 strength, int vibrato) {
        // Seeded for each sample, so that equal arguments give an equal path however many random
        // numbers were drawn before.
        engine::Random::Seed(seed);
        engine::Transform* transform = MakeTransform({1, 2, 3});
        Tweens::ShakePosition(transform, 1.0f, strength, vibrato, 90.0f, snapping, true);
        std::vector<Vector3> path;
        // Takes 61 steps because the first frame is spent at elapsed time 0. The index is
        // therefore the number of frames into the shake, and index 60 is its end at 1 s.
        for (int i = 0; i <= 60; ++i) {
            RunFrame();
            path.push_back(transform->position() - Vector3(1, 2, 3));
        }
        return path;
    };
    const std::vector<Vector3> path = sample(7, false, {0.5f, 0.25f, 0}, 10);
    float largestEarly = 0.0f;
    float largestLate = 0.0f;
    // Each axis has its own limit, and an axis with strength 0 must not move at all. The first 20
    // samples are kept apart from the rest, so that the fading shows as a smaller largest offset
    // later on.
    for (std::size_t i = 0; i < path.size(); ++i) {
        EXPECT_LE(std::abs(path[i].x), 0.5f + 1e-5f);
        EXPECT_LE(std::abs(path[i].y), 0.25f + 1e-5f);
        EXPECT_EQ(path[i].z, 0.0f);
        (i < 20 ? largestEarly : largestLate) = std::max(i < 20 ? largestEarly : largestLate, path[i].magnitude());
    }
    EXPECT_GT(largestEarly, 0.1f);
    EXPECT_LT(largestLate, largestEarly) << "fading out";
    EXPECT_EQ(path.back(), Vector3::zero);
    EXPECT_EQ(sample(7, false, {0.5f, 0.25f, 0}, 10), path) << "the engine's random source makes it repeatable";

    // Five offsets and the way back: each offset is reached every 10 frames, in whole units.
    const std::vector<Vector3> snapped = sample(3, true, {3, 3, 0}, 5);
    // Six stretches in 60 frames make 10 frames each. Snapping applies to the offsets themselves,
    // so the samples in between may hold fractions and are not checked.
    for (int i = 10; i <= 50; i += 10) {
        EXPECT_NEAR(snapped[i].x, std::round(snapped[i].x), 1e-3f);
        EXPECT_NEAR(snapped[i].y, std::round(snapped[i].y), 1e-3f);
    }
}

TEST_F(TweenTests, ShortEndlessShakesMoveAndStopWhereTheyAreWhenKilled) {
    // A 0.1 s shake at vibrato 6 has a single offset; it must still move.
    engine::Transform* graphic = MakeTransform();
    // One loop takes 6 frames, so the 30 frames below also cover the passage from one loop to the
    // next.
    TweenHandle shake = Tweens::LocalShakePosition(graphic, 0.1f, {0.2f, 0, 0}, 6, 6.0f, false, true, true).Loops(-1);
    float largest = 0.0f;
    for (int i = 0; i < 30; ++i) {
        RunFrame();
        largest = std::max(largest, std::abs(graphic->localPosition().x));
        EXPECT_EQ(graphic->localPosition().y, 0.0f);
    }
    EXPECT_GT(largest, 0.01f);
    EXPECT_TRUE(shake.IsAlive());
    shake.Kill();
    // Read after Kill, which must not move the graphic back to its start. The five frames that
    // follow show that nothing is still driving it.
    const Vector3 left = graphic->localPosition();
    RunFrames(5);
    EXPECT_EQ(graphic->localPosition(), left);
}

TEST_F(TweenTests, PunchSwingsOutAndSettlesBack) {
    engine::Transform* transform = MakeTransform();
    // Starts from a scale of 1, so the punch of 0.5 may reach at most 1.5.
    Tweens::PunchScale(transform, {0.5f, 0.5f, 0.5f}, 1.0f, 4, 0.0f);
    float largest = 1.0f;
    float smallest = 1.0f;
    for (int i = 0; i <= 60; ++i) {
        RunFrame();
        largest = std::max(largest, transform->localScale().x);
        smallest = std::min(smallest, transform->localScale().x);
    }
    // The first swing peaks at an eighth of the way, (1 - 1/8) of the punch.
    EXPECT_NEAR(largest, 1.4375f, 0.01f);
    EXPECT_EQ(smallest, 1.0f) << "no elasticity: never past the start";
    // Compared exactly: the last update has to restore the scale the transform had before, without
    // a remainder of the swing.
    EXPECT_EQ(transform->localScale(), Vector3(1, 1, 1));
}

} // namespace
