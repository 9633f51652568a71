/*
 * Checks the life of objects and components from creation to destruction, together with handles,
 * copies, scenes and the table of legal state moves. Most tests attach recorders that write
 * "label.Hook" lines into the fixture's trace, drive the engine by direct calls or whole frames,
 * and compare what Take() returns. Destroy only marks; the hooks and the removal come at a flush,
 * which a frame performs and which a test can also call itself. The last tests work on
 * ComponentLife, first as a plain value and then through real components.
 */
#include "Support/EngineTest.h"

#include <algorithm>
#include <optional>

#include <boost/describe.hpp>

using engine::ComponentLife;
using engine::CreationBatch;
using engine::GameObject;
using engine::Ref;
using engine::SceneRegistry;
using testing_support::AddRecorder;
using testing_support::EngineTest;
using testing_support::Recorder;
using Trace = std::vector<std::string>;

namespace {

class Lifecycle : public EngineTest {
protected:
    Trace trace;
    engine::SceneData* scene = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        // Objects created without naming a scene land here while it is the active scene; the root
        // count in the deferred destroy test depends on that.
        scene = &SceneRegistry::Create("Test");
    }
    // Empties the trace as it reads it, so each expectation covers only what happened since the
    // last call. Tests also call it just to drop setup lines.
    Trace Take() { return std::exchange(trace, {}); }
};

TEST_F(Lifecycle, BatchRunsCreationHooksInHierarchyOrderAfterEverythingIsBuilt) {
    CreationBatch batch;
    // The child is built first, as a file may list it first.
    GameObject* parent = batch.NewObject("Parent", scene);
    GameObject* child = batch.NewObject("Child", scene, parent->transform());
    // The child's recorder is added before the parent's, yet the parent's hooks come first: order
    // follows the hierarchy, not the order of adding.
    AddRecorder(child, "c", trace);
    AddRecorder(parent, "a", trace);
    // No hook has run yet, so setting the field is enough: at Complete, b gets its Create but no
    // Enable, and it stays out of the frames below.
    AddRecorder(parent, "b", trace)->enabled = false;
    EXPECT_TRUE(trace.empty());
    batch.Complete();
    EXPECT_EQ(Take(), (Trace{"a.Create", "a.Enable", "b.Create", "c.Create", "c.Enable"}));

    RunFrames(1); // 1/60 s: no fixed step yet at 0.02
    EXPECT_EQ(Take(), (Trace{"a.First", "c.First", "a.Frame", "c.Frame", "a.Late", "c.Late"}));
    // Two frames make about 0.033 s, past 0.02, so one step runs, ahead of the frame hooks. First
    // does not come again.
    RunFrames(1);
    EXPECT_EQ(Take(), (Trace{"a.Step", "c.Step", "a.Frame", "c.Frame", "a.Late", "c.Late"}));
}

TEST_F(Lifecycle, AddComponentOnActiveObjectCreatesInsideTheCall) {
    GameObject* object = GameObject::Create("Solo");
    AddRecorder(object, "r", trace);
    EXPECT_EQ(Take(), (Trace{"r.Create", "r.Enable"}));
}

TEST_F(Lifecycle, InactiveObjectIsCreatedAtFirstActivationAndGetsFirstFrameOnlyWhileActive) {
    CreationBatch batch;
    GameObject* object = batch.NewObject("Sleeper", scene);
    object->SetActive(false);
    AddRecorder(object, "s", trace);
    batch.Complete();
    RunFrames(1);
    EXPECT_TRUE(Take().empty());

    // Activated and deactivated again before a flush point: created, but no first frame.
    object->SetActive(true);
    object->SetActive(false);
    EXPECT_EQ(Take(), (Trace{"s.Create", "s.Enable", "s.Disable"}));
    RunFrames(1);
    EXPECT_TRUE(Take().empty());

    object->SetActive(true);
    // The test's third frame: about 0.013 s left over from the second plus 1/60 s makes 0.03 s, so
    // one step falls here, between First and Frame.
    RunFrames(1);
    EXPECT_EQ(Take(), (Trace{"s.Enable", "s.First", "s.Step", "s.Frame", "s.Late"}));
}

TEST_F(Lifecycle, FirstFrameHookRunsOnceAcrossReactivations) {
    GameObject* object = GameObject::Create("Blinker");
    AddRecorder(object, "b", trace);
    RunFrames(1);
    Take();
    for (int round = 0; round < 2; ++round) {
        object->SetActive(false);
        // A full frame passes while the object is inactive, so a first frame wrongly queued again
        // would have its chance to show in the next one.
        RunFrames(1);
        object->SetActive(true);
        RunFrames(1);
        const Trace seen = Take();
        EXPECT_EQ(std::count(seen.begin(), seen.end(), "b.First"), 0) << "round " << round;
        EXPECT_EQ(std::count(seen.begin(), seen.end(), "b.Enable"), 1) << "round " << round;
    }
}

TEST_F(Lifecycle, DeactivatingAParentDisablesChildrenAndReactivationEnablesThem) {
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C");
    child->transform()->SetParent(parent->transform());
    AddRecorder(child, "c", trace);
    Take();
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    // The child's own flag is untouched by the parent, which is why reactivating the parent alone
    // is enough to bring the child back.
    EXPECT_TRUE(child->activeSelf());
    parent->SetActive(true);
    EXPECT_EQ(Take(), (Trace{"c.Disable", "c.Enable"}));
}

// Destroys another object from its frame hook.
class Killer : public engine::ComponentOf<Killer> {
public:
    Ref<GameObject> victim;
    bool aliveAfterMark = false;
    void OnFrame() override {
        // Reads null once the victim is gone, so later frames do nothing.
        if (GameObject* v = victim.get()) {
            engine::Destroy(v);
            engine::Destroy(v); // idempotent
            // A marked object still resolves through its handle until the flush; the test reads
            // this flag afterwards.
            aliveAfterMark = static_cast<bool>(victim);
        }
    }
};

TEST_F(Lifecycle, DestroyDuringAFrameIsDeferredAndRunsChildrenFirst) {
    GameObject* killer = GameObject::Create("Killer");
    GameObject* victim = GameObject::Create("Victim");
    GameObject* child = GameObject::Create("VictimChild");
    child->transform()->SetParent(victim->transform());
    // Added before the victim's recorders, so at equal order the killer comes first in the pass
    // and its mark is in place when they are reached.
    killer->AddComponent<Killer>()->victim = victim;
    AddRecorder(victim, "v", trace);
    AddRecorder(child, "c", trace);
    Ref<GameObject> victimRef = victim;
    Ref<Recorder> childRecorder = child->GetComponent<Recorder>();
    Take();
    // First-frame hooks run before the frame pass, so both recorders get theirs before the mark.
    // The flush in the same frame then takes down the child before its parent, each with Disable
    // ahead of Destroy.
    RunFrames(1);
    // The victim comes after the killer in the pass: it is skipped once marked.
    EXPECT_EQ(Take(), (Trace{"v.First", "c.First", "c.Disable", "c.Destroy", "v.Disable", "v.Destroy"}));
    EXPECT_TRUE(killer->GetComponent<Killer>()->aliveAfterMark);
    EXPECT_FALSE(victimRef);
    EXPECT_FALSE(childRecorder);
    // The child was never passed to Destroy; it goes with its parent, which leaves the killer as
    // the one root and the one object.
    EXPECT_EQ(scene->roots.size(), 1u);
    EXPECT_EQ(engine::ObjectSystem::Get().ObjectCount(), 1u);
}

TEST_F(Lifecycle, DestroyingAComponentKeepsTheObject) {
    GameObject* object = GameObject::Create("Host");
    Recorder* recorder = AddRecorder(object, "r", trace);
    Take();
    engine::Destroy(recorder);
    // The transform and the recorder: a marked component is still counted until the flush.
    EXPECT_EQ(object->componentCount(), 2u);
    // Marked before its first frame, the recorder gets neither First nor Frame, just the two
    // teardown hooks.
    RunFrames(1);
    EXPECT_EQ(Take(), (Trace{"r.Disable", "r.Destroy"}));
    EXPECT_EQ(object->componentCount(), 1u);
    engine::LogCapture log;
    // Destroying the transform on its own is refused with an error, since an object keeps its
    // transform for life.
    engine::Destroy(object->transform());
    EXPECT_TRUE(log.Contains("cannot be removed", engine::LogLevel::Error));
}

TEST_F(Lifecycle, HandlesReadNullAfterDestroyEvenWhenTheSlotIsReused) {
    GameObject* first = GameObject::Create("First");
    Ref<GameObject> handle = first;
    // Kept as a number because the pointer must not be used after the flush.
    int id = first->GetInstanceId();
    engine::Destroy(first);
    EXPECT_TRUE(handle); // alive until the flush
    engine::ObjectSystem::Get().FlushDestroys();
    EXPECT_FALSE(handle);
    EXPECT_TRUE(handle == nullptr);
    // Created right after the flush so that it can take the slot just freed; the checks on the
    // handle and the id hold whether or not it does.
    GameObject* second = GameObject::Create("Second");
    EXPECT_FALSE(handle) << "a reused slot must not revive an old handle";
    EXPECT_NE(second->GetInstanceId(), id);
    EXPECT_TRUE(Ref<GameObject>(second));
    Ref<GameObject> never;
    EXPECT_FALSE(never);
    EXPECT_TRUE(never == Ref<GameObject>(nullptr));
}

// Holds handles into and out of its own hierarchy.
struct Linker : engine::ComponentOf<Linker> {
    Ref<GameObject> inside;
    Ref<GameObject> outside;
    std::vector<Ref<Recorder>> recorders;
    // The macro takes the bases, then the public, protected and private members. Listing the
    // handles lets generic code walk them without knowing this type, including those inside the
    // vector.
    BOOST_DESCRIBE_CLASS(Linker, (), (inside, outside, recorders), (), ())
};

TEST_F(Lifecycle, CopyRemapsReferencesInsideTheHierarchyAndKeepsOthers) {
    GameObject* external = GameObject::Create("External");
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child");
    child->transform()->SetParent(root->transform(), false);
    child->transform()->SetLocalPosition({1, 0, 0});
    auto* linker = root->AddComponent<Linker>();
    linker->inside = child;
    linker->outside = external;
    // One handle into the hierarchy and one out of it within the same vector, so remapping has to
    // decide element by element.
    linker->recorders = {AddRecorder(child, "orig", trace), AddRecorder(external, "ext", trace)};
    Take();

    // The root copy is placed at x = 5 and the child keeps its local x = 1, which gives the 6
    // checked below.
    GameObject* copy = engine::Instantiate(root, engine::Vector3{5, 0, 0});
    ASSERT_NE(copy, nullptr);
    auto* copied = copy->GetComponent<Linker>();
    ASSERT_NE(copied, nullptr);
    GameObject* copiedChild = copy->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(copied->inside.get(), copiedChild);
    EXPECT_EQ(copied->outside.get(), external);
    EXPECT_EQ(copied->recorders[0].get(), copiedChild->GetComponent<Recorder>());
    EXPECT_EQ(copied->recorders[1].get(), external->GetComponent<Recorder>());
    EXPECT_EQ(linker->inside.get(), child) << "the original is untouched";
    EXPECT_EQ(copy->name(), "Root");
    EXPECT_FLOAT_EQ(copiedChild->transform()->position().x, 6.0f);
    // Creation hooks of the copy ran inside the call; first frame waits for the flush.
    EXPECT_EQ(Take(), (Trace{"orig.Create", "orig.Enable"}));
    RunFrames(1);
    // Neither the original nor the copy has had a frame yet, and the copied recorder writes to the
    // same trace under the same label, so this frame brings two.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "orig.First"), 2);
    // The cast gives the null a type, as both objects and components can be instantiated. A null
    // original yields null.
    EXPECT_EQ(engine::Instantiate(static_cast<GameObject*>(nullptr)), nullptr);
}

// A described base that is not a ComponentOf, holding a handle the concrete class inherits.
struct LinkerBase : engine::Behaviour {
    Ref<GameObject> inherited;
    BOOST_DESCRIBE_CLASS(LinkerBase, (), (inherited), (), ())
};
struct DerivedLinker : engine::ComponentOf<DerivedLinker, LinkerBase> {
    // DerivedLinker lists no member of its own; its handle can be reached through the base named
    // here.
    BOOST_DESCRIBE_CLASS(DerivedLinker, (LinkerBase), (), (), ())
};

TEST_F(Lifecycle, CopyRemapsTheHandlesOfDescribedBasesToo) {
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child");
    child->transform()->SetParent(root->transform(), false);
    root->AddComponent<DerivedLinker>()->inherited = child;
    GameObject* copy = engine::Instantiate(root);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetComponent<DerivedLinker>()->inherited.get(), copy->transform()->GetChild(0)->gameObject());
}

TEST_F(Lifecycle, CopyOfAComponentReturnsTheMatchingComponent) {
    GameObject* root = GameObject::Create("Root");
    AddRecorder(root, "one", trace);
    Recorder* second = AddRecorder(root, "two", trace);
    // The object carries two recorders, so a lookup by type alone could return "one"; the label
    // shows that the match is the right one.
    Recorder* copy = engine::Instantiate(second);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->label, "two");
    EXPECT_NE(copy, second);
}

TEST_F(Lifecycle, ActiveSceneFallsBackToTheEarliestLoadedScene) {
    auto& second = SceneRegistry::Create("Second");
    auto& third = SceneRegistry::Create("Third");
    ASSERT_TRUE(SceneRegistry::SetActiveScene(engine::Scene(third.handle)));
    GameObject* object = GameObject::Create("InThird");
    EXPECT_EQ(object->sceneData(), &third);
    // The scene's objects are destroyed before the scene itself is removed from the registry.
    engine::ObjectSystem::Get().DestroySceneObjects(third);
    SceneRegistry::Remove(third.handle);
    // Load order is Test, Second, Third. With Third gone the choice goes to Test, the earliest,
    // not to Second, the latest one left.
    EXPECT_EQ(SceneRegistry::GetActiveScene().handle(), scene->handle);
    // The persistent scene is refused as the active one.
    EXPECT_FALSE(SceneRegistry::SetActiveScene(engine::Scene(SceneRegistry::Persistent().handle)));
    (void)second;
}

TEST_F(Lifecycle, PersistentObjectsSurviveTheirSceneAndGoLastAtQuit) {
    GameObject* keeper = GameObject::Create("Keeper", engine::Scene(scene->handle));
    AddRecorder(keeper, "k", trace);
    GameObject* plain = GameObject::Create("Plain", engine::Scene(scene->handle));
    AddRecorder(plain, "p", trace);
    // The keeper was created first and in the same scene as the other object, so its going last
    // comes from this mark and not from creation order.
    engine::MarkPersistent(keeper);
    Take();
    engine::MainLoop::Get().Shutdown();
    EXPECT_EQ(Take(), (Trace{"p.Disable", "p.Destroy", "k.Disable", "k.Destroy"}));
}

// On its destruction, makes a recorded object in another scene.
class SpawnOnDestroy : public engine::ComponentOf<SpawnOnDestroy> {
public:
    engine::SceneData* into = nullptr;
    Trace* trace = nullptr;
    void OnDestroy() override {
        // The scene is named explicitly because the test's active scene is the very one being
        // emptied.
        GameObject* spawned = GameObject::Create("Spawned", engine::Scene(into->handle));
        AddRecorder(spawned, "spawned", *trace);
    }
};

// An unload empties the behaviour lists in one sweep at its end: what other scenes hold, and
// what the unload's own hooks create, go on running in order, and nothing of the unloaded scene.
TEST_F(Lifecycle, UnloadingASceneKeepsTheOtherScenesBehavioursAndTheOnesItsHooksMake) {
    auto& other = SceneRegistry::Create("Other");
    // Kept and doomed recorders alternate, so the sweep must take entries out from between others
    // without disturbing the order of those that stay.
    for (int i = 0; i < 6; ++i) {
        GameObject* kept = GameObject::Create("Kept", engine::Scene(other.handle));
        AddRecorder(kept, "kept" + std::to_string(i), trace);
        GameObject* root = GameObject::Create("Gone", engine::Scene(scene->handle));
        AddRecorder(root, "gone", trace);
        GameObject* child = GameObject::Create("GoneChild", engine::Scene(scene->handle));
        child->transform()->SetParent(root->transform());
        AddRecorder(child, "goneChild", trace);
        // One spawner in the middle, so that its hook adds a behaviour while the unload still has
        // roots to destroy.
        if (i == 2) {
            auto* spawner = root->AddComponent<SpawnOnDestroy>();
            spawner->into = &other;
            spawner->trace = &trace;
        }
    }
    Take();
    engine::ObjectSystem::Get().DestroySceneObjects(*scene);
    EXPECT_EQ(scene->roots.size(), 0u);
    // Before the unload there are 6 x 3 recorders and 1 spawner, 19 in all. It removes 12
    // recorders and the spawner and gains the spawned one: 6 + 1 = 7.
    EXPECT_EQ(engine::ObjectSystem::Get().BehaviourCount(), 7u);
    Take();
    engine::MainLoop::Get().RunFrames(1);
    Trace frames;
    for (const std::string& line : Take())
        if (line.ends_with(".Frame")) frames.push_back(line);
    // The spawned recorder was created last, so it runs last. Keeping just the Frame lines makes
    // the check independent of steps and first frames.
    EXPECT_EQ(frames, (Trace{"kept0.Frame", "kept1.Frame", "kept2.Frame", "kept3.Frame", "kept4.Frame", "kept5.Frame",
                             "spawned.Frame"}));
}

using Stage = ComponentLife::Stage;
using FirstFrame = ComponentLife::FirstFrame;
using Move = ComponentLife::Move;

// Gives text such as "Live/Queued" or "Created/Done/marked", so a failed comparison prints the
// states in readable form.
std::string Describe(const ComponentLife& life) {
    return fmt::format("{}/{}{}", engine::ToString(life.stage()), engine::ToString(life.firstFrame()),
                       life.marked() ? "/marked" : "");
}

// Turning an empty result into "refused" lets one string comparison cover both legal and refused
// moves.
std::string Describe(const std::optional<ComponentLife>& life) { return life ? Describe(*life) : "refused"; }

TEST(ComponentLifeMoves, FollowTheTableOfLegalMoves) {
    // The defaults describe a component with no first frame queued and no mark, so a row spells
    // out just what differs from that.
    const auto at = [](Stage stage, FirstFrame first = FirstFrame::Unqueued, bool marked = false) {
        return ComponentLife::Of(stage, first, marked);
    };
    const std::optional<ComponentLife> refused;
    constexpr bool kMarked = true;
    struct Row {
        ComponentLife from;
        Move move;
        std::optional<ComponentLife> to;
    };
    // Each row gives a start state, a move and the expected result. A move changes one part and
    // must carry the others over: disabling Live/Queued gives Created/Queued, still queued.
    const Row rows[] = {
        // Created once, from Attached only; a mark does not stop it (its object may activate first).
        {at(Stage::Attached), Move::Create, at(Stage::Created)},
        {at(Stage::Attached, FirstFrame::Unqueued, kMarked), Move::Create,
         at(Stage::Created, FirstFrame::Unqueued, kMarked)},
        {at(Stage::Created), Move::Create, refused},
        {at(Stage::Live), Move::Create, refused},
        // Enabled only when created, not live and not marked; disabled only when live.
        {at(Stage::Created), Move::Enable, at(Stage::Live)},
        {at(Stage::Created, FirstFrame::Done), Move::Enable, at(Stage::Live, FirstFrame::Done)},
        {at(Stage::Attached), Move::Enable, refused},
        {at(Stage::Live), Move::Enable, refused},
        {at(Stage::Created, FirstFrame::Unqueued, kMarked), Move::Enable, refused},
        {at(Stage::Live, FirstFrame::Queued), Move::Disable, at(Stage::Created, FirstFrame::Queued)},
        {at(Stage::Live, FirstFrame::Done, kMarked), Move::Disable, at(Stage::Created, FirstFrame::Done, kMarked)},
        {at(Stage::Created), Move::Disable, refused},
        {at(Stage::Attached), Move::Disable, refused},
        // The first frame: queued once while live, unqueued by the flush, run once while live.
        {at(Stage::Live), Move::QueueFirstFrame, at(Stage::Live, FirstFrame::Queued)},
        {at(Stage::Live, FirstFrame::Queued), Move::QueueFirstFrame, refused},
        {at(Stage::Live, FirstFrame::Done), Move::QueueFirstFrame, refused},
        {at(Stage::Created), Move::QueueFirstFrame, refused},
        {at(Stage::Live, FirstFrame::Unqueued, kMarked), Move::QueueFirstFrame, refused},
        {at(Stage::Created, FirstFrame::Queued), Move::UnqueueFirstFrame, at(Stage::Created)},
        {at(Stage::Live, FirstFrame::Queued, kMarked), Move::UnqueueFirstFrame,
         at(Stage::Live, FirstFrame::Unqueued, kMarked)},
        {at(Stage::Live), Move::UnqueueFirstFrame, refused},
        {at(Stage::Live), Move::RunFirstFrame, at(Stage::Live, FirstFrame::Done)},
        {at(Stage::Live, FirstFrame::Queued), Move::RunFirstFrame, refused},
        {at(Stage::Live, FirstFrame::Done), Move::RunFirstFrame, refused},
        {at(Stage::Created), Move::RunFirstFrame, refused},
        {at(Stage::Live, FirstFrame::Unqueued, kMarked), Move::RunFirstFrame, refused},
        // Marked once, at any stage but the last; finished only when no longer live.
        {at(Stage::Attached), Move::Mark, at(Stage::Attached, FirstFrame::Unqueued, kMarked)},
        {at(Stage::Live, FirstFrame::Done), Move::Mark, at(Stage::Live, FirstFrame::Done, kMarked)},
        {at(Stage::Created, FirstFrame::Unqueued, kMarked), Move::Mark, refused},
        {at(Stage::Created, FirstFrame::Done, kMarked), Move::Finish, at(Stage::Destroyed, FirstFrame::Done, kMarked)},
        // Added to an object already marked: never marked itself, it finishes with the object.
        {at(Stage::Attached), Move::Finish, at(Stage::Destroyed)},
        {at(Stage::Live, FirstFrame::Done, kMarked), Move::Finish, refused},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(fmt::format("{} from {}", engine::ToString(row.move), Describe(row.from)));
        EXPECT_EQ(Describe(ComponentLife::After(row.from, row.move)), Describe(row.to));
    }
    // Nothing moves on from the end.
    for (Move move : {Move::Create, Move::Enable, Move::Disable, Move::QueueFirstFrame, Move::UnqueueFirstFrame,
                      Move::RunFirstFrame, Move::Mark, Move::Finish}) {
        SCOPED_TRACE(engine::ToString(move));
        // Both an unmarked and a marked end state are tried, so a move that looks only at the mark
        // or only at the first-frame part would still be caught.
        EXPECT_FALSE(ComponentLife::After(at(Stage::Destroyed, FirstFrame::Queued), move));
        EXPECT_FALSE(ComponentLife::After(at(Stage::Destroyed, FirstFrame::Done, kMarked), move));
    }
}

TEST_F(Lifecycle, AnIllegalMoveIsRefusedAndNamesTheComponent) {
    GameObject* object = GameObject::Create("Holder");
    Recorder* recorder = AddRecorder(object, "r", trace);
    // A separate value, not the recorder's own life: the recorder is passed to Apply just so that
    // the message can name it and its object.
    ComponentLife life = ComponentLife::Of(Stage::Created);
    engine::LogCapture log;
    // In a debug build the statement must die with this message, and it runs in a child process.
    // With NDEBUG it runs in place, and the inner check requires Apply to return false.
    EXPECT_DEBUG_DEATH(EXPECT_FALSE(life.Apply(Move::Disable, *recorder)), "illegal component life move");
#ifdef NDEBUG
    // Checked just with NDEBUG: after a death in a child process, this process has neither the log
    // lines nor a tried move to look at. A refused move leaves the value as it was.
    EXPECT_EQ(Describe(life), Describe(ComponentLife::Of(Stage::Created)));
    EXPECT_TRUE(log.Contains("illegal life move Disable from Created", engine::LogLevel::Error)) << log.Joined();
    EXPECT_TRUE(log.Contains("'Holder'")) << log.Joined();
#endif
}

TEST_F(Lifecycle, TheLifeStateFollowsTheHooks) {
    engine::LogCapture log;
    GameObject* object = GameObject::Create("Walker");
    object->SetActive(false);
    Recorder* recorder = AddRecorder(object, "w", trace);
    // Added to an inactive object, the component is attached but not yet created.
    EXPECT_EQ(Describe(recorder->life()), "Attached/Unqueued");
    object->SetActive(true);
    // Activation creates and enables it within the call; the first frame stays queued until a
    // frame runs.
    EXPECT_EQ(Describe(recorder->life()), "Live/Queued");
    RunFrames(1);
    EXPECT_EQ(Describe(recorder->life()), "Live/Done");
    recorder->SetEnabled(false);
    // Disabling goes back to Created but keeps Done, which is what stops a second first frame
    // after enabling again.
    EXPECT_EQ(Describe(recorder->life()), "Created/Done");
    engine::Destroy(recorder);
    // The mark is added on top of the current state; Destroyed is not reached before the flush.
    EXPECT_EQ(Describe(recorder->life()), "Created/Done/marked");
    // The transform is live too, but even after a frame it has had no first frame queued or run.
    EXPECT_EQ(Describe(object->transform()->life()), "Live/Unqueued");
    RunFrames(1);
    EXPECT_EQ(object->componentCount(), 1u);
    EXPECT_FALSE(log.Contains("illegal", engine::LogLevel::Error)) << log.Joined();
}

// Edges where hooks and marks cross; each must stay within the legal moves.
class Reenabler : public engine::ComponentOf<Reenabler> {
public:
    engine::Behaviour* other = nullptr;
    bool destroyOnEnable = false;
    void OnEnable() override {
        // When other is this same component, it has just been enabled, so the toggle switches it
        // off inside its own OnEnable and the exchange ends there.
        if (other) other->SetEnabled(!other->enabled);
        if (destroyOnEnable) engine::Destroy(this);
    }
    void OnDestroy() override {
        if (!other) return;
        // Off and then on, so that the second call asks for an enable whatever state other was in,
        // even when it is marked or already torn down.
        other->SetEnabled(false);
        other->SetEnabled(true);
    }
};

TEST_F(Lifecycle, CrossingHooksAndMarksStayWithinTheLegalMoves) {
    engine::LogCapture log;
    // Marked before it was ever created, then activated before the flush.
    GameObject* sleeper = GameObject::Create("Sleeper");
    sleeper->SetActive(false);
    Recorder* early = AddRecorder(sleeper, "e", trace);
    engine::Destroy(early);
    // Activation still creates the marked component, as the table allows, but must not go on to
    // enable it.
    sleeper->SetActive(true);
    // Enabled again after a flush found them disabled: one disables itself in its own OnEnable,
    // the other destroys itself there.
    GameObject* fickle = GameObject::Create("Fickle");
    auto* self = fickle->AddComponent<Reenabler>();
    auto* quitter = fickle->AddComponent<Reenabler>();
    // Both were enabled when added, which queued their first frame. Disabling them now makes the
    // next flush find queued components that are not live.
    self->SetEnabled(false);
    quitter->SetEnabled(false);
    RunFrames(1);
    // Set after that frame, so the first OnEnable of each did nothing and the crossing happens in
    // the two calls below.
    self->other = self;
    quitter->destroyOnEnable = true;
    self->SetEnabled(true);
    quitter->SetEnabled(true);
    EXPECT_FALSE(self->IsLive());
    // A component added to, and a child moved under, an object already marked.
    GameObject* doomed = GameObject::Create("Doomed");
    auto* reviver = doomed->AddComponent<Reenabler>();
    Recorder* sibling = AddRecorder(doomed, "s", trace);
    // Set after the reviver was enabled, so its OnEnable leaves the sibling alone; just OnDestroy
    // acts on it, while the object is being taken down.
    reviver->other = sibling;
    engine::Destroy(doomed);
    // The late component arrives after the mark and does not carry one itself, so it has to finish
    // along with its object.
    AddRecorder(doomed, "late", trace);
    GameObject* child = GameObject::Create("Child");
    AddRecorder(child, "c", trace);
    // The child was not marked either; it comes under the doomed object and its teardown before
    // the flush.
    child->transform()->SetParent(doomed->transform());
    // The first frame flushes all the marks; the second would bring out anything left queued or
    // listed by mistake.
    RunFrames(2);
    // The whole scenario rests on this: a refused move would have logged "illegal", or ended the
    // test at once in a debug build.
    EXPECT_FALSE(log.Contains("illegal", engine::LogLevel::Error)) << log.Joined();
}

} // namespace
