/*
 * Runs the sound system against the engine's audio system and checks it from two sides: the
 * handles it leaves in an entity's entries, and the audio system's journal of calls and list of
 * playing sounds. Tests queue entries on converted entities and call RunFixedOnce, which runs the
 * physics-step list without simulating, so the velocities and positions a test sets are exactly
 * what the system reads. The journal keeps growing through a test, so its counts are totals unless
 * a test takes a difference. Scene unloads are raised by hand on the fixture's own scenes service.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "Arvix/Scenes/ArScenesService.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/Log.h"
#include "Game/Authoring/Rigidbody2DAuthoring.h"
#include "Game/Components/SoundEventContainer.h"
#include "Game/Systems/FixedUpdate/SoundSystem.h"
#include "SystemFixture.h"

namespace {

using engine::AudioResult;
using engine::AudioSystem;
using engine::EventReference;
using Game::SoundEvent;
using Game::SoundType;
using system_test::SystemTest;

// The text has to be a well-formed id, because the parse result is dereferenced without a check.
EventReference Ref(const char* text) { return *EventReference::Parse(text); }

// Events of the test bank: a short one-shot, a looping roll and the looping music.
const EventReference Coin = Ref("aaaaaaaa-0000-0000-0000-000000000001");
const EventReference Roll = Ref("aaaaaaaa-0000-0000-0000-000000000002");
const EventReference Music = Ref("11111111-2222-3333-4444-555555555555");
// Well-formed but not an event of the bank, so creating an instance fails; a default
// EventReference{} covers the different case of an event that was never set.
const EventReference Unknown = Ref("bbbbbbbb-0000-0000-0000-000000000009");

// The last, empty member is the instance handle: an entry starts without one, and the system fills
// it in when it starts a loop.
SoundEvent OneShot(EventReference event) { return SoundEvent{event, SoundType::OneShot, false, false, {}}; }
SoundEvent Loop(EventReference event, bool relativeVelocity = false, bool rotationVelocity = false) {
    return SoundEvent{event, SoundType::Loop, relativeVelocity, rotationVelocity, {}};
}

class SoundPlayback : public SystemTest {
protected:
    void SetUp() override {
        SystemTest::SetUp();
        // A failed load ends the set-up here, since no test below can play anything without the
        // bank.
        ASSERT_TRUE(AudioSystem::LoadBank(GAME_TEST_DATA_DIR "/Audio/bank.json"));
        AddFixed<Game::SoundSystem>();
        // Must come before Start, which processes the injections and then initialises the lists.
        // Only the physics-step list is offered the scenes service.
        fixed->Inject(scenes);
        Start();
    }

    // A converted object at the position, with a body when asked.
    ecs::Entity Object(engine::Vector2 position, bool withBody = false, const std::string& name = "Source") {
        engine::GameObject* object = withBody ? Ball(position, 0.5f, name) : engine::GameObject::Create(name);
        object->transform()->SetPosition({position.x, position.y, 0.0f});
        // The authoring component has to be on the object before Convert, which runs the
        // converters the object carries at that moment.
        if (withBody)
            object->AddComponent<Game::Rigidbody2DAuthoring>()->SetRigidbody2D(
                object->GetComponent<engine::Rigidbody2D>());
        // Every object is recorded, with or without a body, so the index Body takes is the
        // creation order: in a test that makes a plain object and then a rolling one, the rolling
        // body is Body(1).
        objects.push_back(object);
        return Convert(object);
    }
    engine::Rigidbody2D* Body(std::size_t index) { return objects[index]->GetComponent<engine::Rigidbody2D>(); }

    void Queue(ecs::Entity e, SoundEvent entry) {
        // GetOrAdd, because the entity may have no container yet or may have lost an emptied one
        // to the system.
        World().GetOrAdd<Game::SoundEventContainer>(e)->SoundEvents.push_back(entry);
    }
    // The entity must still have its container. Fetch the entries again after each run, as the
    // system erases entries and removes containers.
    std::vector<SoundEvent>& Entries(ecs::Entity e) { return World().Get<Game::SoundEventContainer>(e)->SoundEvents; }

    // A recorded handle alone is not enough: after a scene unload an entry still holds one whose
    // sound has already ended.
    static bool Plays(const SoundEvent& entry) { return entry.EventInstance && entry.EventInstance->IsPlaying(); }
    // An empty target counts the call for every event.
    static int Count(const std::string& call, const std::string& target = "") {
        return static_cast<int>(
            std::count_if(AudioSystem::Journal().begin(), AudioSystem::Journal().end(),
                          [&](const auto& c) { return c.call == call && (target.empty() || c.target == target); }));
    }
    // Counts calls made on a handle that was no longer valid; zero shows that no loop was stopped
    // or released twice.
    static int Refused() {
        return static_cast<int>(std::count_if(AudioSystem::Journal().begin(), AudioSystem::Journal().end(),
                                              [](const auto& c) { return c.result == AudioResult::InvalidHandle; }));
    }

    // A fixture member, so it outlives the system, which TearDown destroys before the fixture's
    // members go.
    Arvix::Scenes::ArScenesService scenes;
    std::vector<engine::GameObject*> objects;
};

TEST_F(SoundPlayback, OneShotsArePlayedOnceAtTheEntityAndLoopsStartOnceAndFollowIt) {
    const ecs::Entity e = Object({2, 3});
    Queue(e, OneShot(Coin));
    Queue(e, OneShot(Coin));
    Queue(e, Loop(Roll));
    Queue(e, Loop(Music));
    RunFixedOnce();

    EXPECT_EQ(Count("PlayOneShot", "event:/Sfx/Coin"), 2) << "two identical one-shots are both played";
    EXPECT_EQ(AudioSystem::Journal().front().arguments, "position=(2, 3, 0)");
    ASSERT_EQ(Entries(e).size(), 2u) << "the one-shots are dropped, the loops kept in order";
    EXPECT_EQ(Entries(e)[0].EventReference, Roll);
    EXPECT_EQ(Entries(e)[1].EventReference, Music);
    EXPECT_TRUE(Plays(Entries(e)[0]));
    EXPECT_TRUE(Plays(Entries(e)[1]));
    EXPECT_NE(Entries(e)[0].EventInstance, Entries(e)[1].EventInstance);

    RunFixedOnce();
    RunFixedOnce();
    EXPECT_EQ(Count("PlayOneShot"), 2);
    EXPECT_EQ(Count("CreateInstance"), 2) << "a playing loop is not started again";
    EXPECT_EQ(Count("Start"), 2);

    objects[0]->transform()->SetPosition({5, 1, 0});
    // The physics-step list does not run between the move and the check, so the loops must follow
    // the object without the sound system's help.
    AudioSystem::Update(0.0f);
    int loops = 0;
    for (const engine::PlayingSound& sound : AudioSystem::Playing()) {
        if (sound.instance == 0) continue; // the one-shots stay where they were played
        ++loops;
        EXPECT_EQ(sound.position, engine::Vector3(5, 1, 0)) << sound.event;
    }
    EXPECT_EQ(loops, 2);
}

TEST_F(SoundPlayback, AnEmptiedContainerIsDeletedAndAProducerThenGetsAFreshOne) {
    const ecs::Entity e = Object({0, 0});
    Queue(e, OneShot(Coin));
    // Removal takes two runs: the first plays the one-shot and leaves the container empty, the
    // second finds it empty and deletes it.
    RunFixedOnce();
    ASSERT_TRUE(World().Has<Game::SoundEventContainer>(e));
    EXPECT_TRUE(Entries(e).empty());
    RunFixedOnce();
    EXPECT_FALSE(World().Has<Game::SoundEventContainer>(e));
    EXPECT_TRUE(World().GetOrAdd<Game::SoundEventContainer>(e)->SoundEvents.empty());
    EXPECT_EQ(Count("PlayOneShot"), 1);
}

TEST_F(SoundPlayback, BoundLoopsPlayOnlyAboveTheirThreshold) {
    struct StepCase {
        engine::Vector2 velocity;
        float spin;
        // True when the entry must hold a playing instance after the step, false when it must hold
        // none at all.
        bool plays;
        // A new instance, not the one of the step before.
        bool fresh;
    };
    struct Case {
        const char* name;
        bool rotation;
        std::vector<StepCase> steps;
    } cases[] = {
        {"speed",
         false,
         {{{0, 0}, 0, false, false},
          {{0.5f, 0}, 0, false, false}, // exactly on the threshold: silent
          {{0, -0.6f}, 0, true, true},
          {{0.6f, 0}, 0, true, false},
          {{0.5f, 0}, 0, false, false},
          {{2, 0}, 0, true, true}}},
        {"spin",
         true,
         {{{3, 0}, 0, false, false}, // sliding without spin stays silent
          {{0, 0}, 5, false, false},
          {{0, 0}, 6, true, true},
          {{0, 0}, -6, true, false},
          {{3, 0}, 4, false, false},
          {{0, 0}, -30, true, true}}},
    };
    for (const Case& c : cases) {
        const ecs::Entity e = Object({0, 0}, true, c.name);
        engine::Rigidbody2D* body = Body(objects.size() - 1);
        Queue(e, Loop(Roll, true, c.rotation));
        // A copy of the last step's handle. Speed going from -0.6 to 0.6 must keep the same
        // instance, since only the magnitude counts, while the restart at 2 after the silent 0.5
        // needs a new one.
        std::optional<engine::EventInstance> before;
        int step = 0;
        for (const StepCase& s : c.steps) {
            body->SetVelocity(s.velocity);
            body->SetAngularVelocity(s.spin);
            // Taken before the run, so the difference below is this step's stops alone.
            const int stops = Count("Stop");
            RunFixedOnce();
            ++step;
            const SoundEvent& entry = Entries(e).at(0);
            const std::string where = std::string(c.name) + " step " + std::to_string(step);
            EXPECT_EQ(Plays(entry), s.plays) << where;
            EXPECT_EQ(entry.EventInstance.has_value(), s.plays) << where;
            if (s.plays) {
                EXPECT_EQ(entry.EventInstance != before, s.fresh) << where;
            }
            // Only a change from playing to silent is checked, such as 0.6 to 0.5; the silent
            // steps at the start have no earlier handle.
            if (before && !s.plays) {
                EXPECT_EQ(Count("Stop") - stops, 1) << where;
                EXPECT_FALSE(before->IsValid()) << where << ": a stopped loop is released";
            }
            before = entry.EventInstance;
        }
        // Both cases end with the loop playing, so the entity is deleted and one more run sweeps
        // its loop before the next case starts.
        World().DelEntity(e);
        RunFixedOnce();
    }
    EXPECT_EQ(Refused(), 0);
}

TEST_F(SoundPlayback, TheSweepStopsTheLoopsOfDeadEntitiesAtOnce) {
    const ecs::Entity doomed = Object({0, 0}, false, "Doomed");
    const ecs::Entity kept = Object({1, 0}, false, "Kept");
    Queue(doomed, Loop(Roll));
    Queue(kept, Loop(Music));
    RunFixedOnce();
    // Copied out, because the entry goes with the entity and the handle is still needed to see
    // that the sweep released it.
    const engine::EventInstance doomedLoop = *Entries(doomed)[0].EventInstance;
    ASSERT_EQ(AudioSystem::Playing().size(), 2u);

    World().DelEntity(doomed);
    RunFixedOnce();
    EXPECT_FALSE(doomedLoop.IsValid());
    ASSERT_EQ(AudioSystem::Playing().size(), 1u);
    EXPECT_EQ(AudioSystem::Playing()[0].event, "event:/Music/Level");
    EXPECT_EQ(Count("Stop", "event:/Sfx/Roll"), 1);
    // The sweep stops and then releases, so with the release last in the journal the stop is the
    // entry before it.
    EXPECT_EQ(AudioSystem::Journal()[AudioSystem::Journal().size() - 2].arguments, "mode=Now");
    RunFixedOnce();
    EXPECT_EQ(Count("Release"), 1) << "swept once";
    EXPECT_TRUE(Plays(Entries(kept)[0]));
}

TEST_F(SoundPlayback, ASceneUnloadSilencesEveryLoopAndTheSurvivorsStartAgain) {
    const ecs::Entity plain = Object({0, 0}, false, "Plain");
    const ecs::Entity rolling = Object({2, 0}, true, "Rolling");
    Body(1)->SetVelocity({3, 0});
    Queue(plain, Loop(Music));
    Queue(rolling, Loop(Roll, true));
    RunFixedOnce();
    const engine::EventInstance music = *Entries(plain)[0].EventInstance;
    ASSERT_EQ(AudioSystem::Playing().size(), 2u);

    // The checks follow without a run in between, so the loops must end inside the event itself.
    scenes.OnSceneUnload().Raise(Arvix::Types::ArScene("level", "Level"));
    EXPECT_TRUE(AudioSystem::Playing().empty());
    EXPECT_EQ(Count("Stop"), 2);
    EXPECT_TRUE(Entries(plain)[0].EventInstance.has_value()) << "the entries are left as they are";

    // The surviving loops start again with new instances; the rolling one stops once at rest,
    // without touching the released handle.
    RunFixedOnce();
    EXPECT_TRUE(Plays(Entries(plain)[0]));
    EXPECT_NE(*Entries(plain)[0].EventInstance, music);
    EXPECT_TRUE(Plays(Entries(rolling)[0]));
    // At rest before the second unload, so the next run finds a loop that should be silent and
    // whose handle is already released: it must clear the handle without a Stop. The music
    // restarts, which leaves one sound playing.
    Body(1)->SetVelocity({0, 0});
    scenes.OnSceneUnload().Raise(Arvix::Types::ArScene("level", "Level"));
    RunFixedOnce();
    EXPECT_FALSE(Entries(rolling)[0].EventInstance.has_value());
    EXPECT_EQ(Refused(), 0) << "no released handle is stopped or released again";
    EXPECT_EQ(AudioSystem::Playing().size(), 1u);
}

TEST_F(SoundPlayback, TeardownUnsubscribesFromSceneUnloadsAndEndsItsLoops) {
    Queue(Object({0, 0}), Loop(Roll));
    RunFixedOnce();
    ASSERT_EQ(scenes.OnSceneUnload().SubscriberCount(), 1u);
    fixed->Destroy();
    // Leaves the pointer null, so TearDown skips this list. No frame may run after this, as the
    // driver's step callback still calls fixed->Run().
    fixed.reset();
    EXPECT_EQ(scenes.OnSceneUnload().SubscriberCount(), 0u);
    EXPECT_TRUE(AudioSystem::Playing().empty());
    scenes.OnSceneUnload().Raise(Arvix::Types::ArScene("level", "Level")); // reaches no freed system
}

TEST_F(SoundPlayback, EntitiesWithoutTransformOrBodyAreSkippedAndReportedOnce) {
    engine::LogCapture log;
    const ecs::Entity bare = World().NewEntity();
    Queue(bare, OneShot(Coin));
    const ecs::Entity bodiless = Object({0, 0}, false, "Bodiless");
    // Bound to the velocity, so it needs a body this object lacks; the one-shot queued next needs
    // only the transform.
    Queue(bodiless, Loop(Roll, true));
    Queue(bodiless, OneShot(Coin));
    const ecs::Entity fine = Object({1, 0}, false, "Fine");
    Queue(fine, Loop(Music));
    // Three runs but two errors expected, one for each faulty entity, so repeats would show up in
    // the count.
    for (int i = 0; i < 3; ++i) RunFixedOnce();

    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u) << log.Joined();
    EXPECT_TRUE(log.Contains("no transform"));
    EXPECT_TRUE(log.Contains("no body"));
    EXPECT_EQ(Entries(bare).size(), 1u) << "an entity without a transform is left alone";
    EXPECT_EQ(Count("PlayOneShot"), 1) << "the bodiless entity's one-shot still plays";
    ASSERT_EQ(Entries(bodiless).size(), 1u);
    EXPECT_FALSE(Entries(bodiless)[0].EventInstance.has_value());
    EXPECT_TRUE(Plays(Entries(fine)[0]));
}

TEST_F(SoundPlayback, UnsetAndUnknownEventsLeaveNoHandleBehind) {
    const ecs::Entity e = Object({0, 0});
    Queue(e, Loop(EventReference{}));
    Queue(e, Loop(Unknown));
    Queue(e, OneShot(EventReference{}));
    for (int i = 0; i < 3; ++i) RunFixedOnce();
    // Three entries went in: the unset one-shot is dropped without being played, while both loops
    // stay without a handle.
    ASSERT_EQ(Entries(e).size(), 2u);
    for (const SoundEvent& entry : Entries(e)) EXPECT_FALSE(entry.EventInstance.has_value());
    EXPECT_EQ(Count("CreateInstance"), 1) << "an unknown event is asked for once, an unset one never";
    EXPECT_EQ(Count("PlayOneShot"), 0);

    World().DelEntity(e);
    RunFixedOnce();
    EXPECT_EQ(Refused(), 0) << "nothing recorded, so nothing to stop";
}

} // namespace
