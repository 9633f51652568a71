/*
 * Drives the scenes service with real scene files and checks its events, callbacks, task results
 * and open copies. The fixture builds a service on the loaded database and subscribes to its four
 * events; these subscriptions and the callbacks of the tests write into the same trace, so one
 * list shows the order of both. A test typically starts operations, looks at what happened at
 * once, runs frames with Settle() and then compares trace, the tasks and the service's answers.
 * Copies() asks the engine instead of the service, which reveals a copy that the service does not
 * record.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Arvix/Core/ArContainer.h"
#include "Arvix/Scenes/ArScenesService.h"
#include "Arvix/Scenes/ScenesTypes.h"
#include "Arvix/Types/ArScenesDatabase.h"
#include "Engine/Core/Log.h"
#include "Engine/Objects/Scene.h"
#include "Engine/Scenes/AssetIndex.h"
#include "Engine/Scenes/Assets.h"
#include "Engine/Scenes/SceneManager.h"
#include "Support/AsyncTest.h"
#include "Support/EngineTest.h"
#include "Tq/Async/Exceptions.h"
#include "Tq/Async/Task.h"

namespace {

using Arvix::Scenes::ArScenesService;
using Arvix::Scenes::IArScenesService;
using Arvix::Types::ArScene;
using Arvix::Types::ArScenesDatabase;
using Arvix::Types::ArScenesGroup;
using engine::SceneInstance;
using Strings = std::vector<std::string>;
using Tq::Async::Task;

const std::filesystem::path kContent = std::filesystem::path(GAME_TEST_DATA_DIR) / "Arvix" / "Scenes";
const std::string kDatabaseId = "b07382b6-ad83-4536-80ba-bfab8df00079";
const std::string kLevelsGroupId = "b79811ae-57a4-4684-b0a8-7d219b67e7c9";
const std::string kAlphaId = "41f35854-6ae3-49ba-985f-d815242e379c";
const std::string kBetaId = "3c229366-81f3-4630-8c07-7f1a57794f03";
const std::string kMissingId = "293dfa49-d6e8-4a77-9bf5-582e0e1f89ea";
// These identify the scene files, while the constants above identify the database entries.
// Copies() compares asset ids, so it needs these; passing kAlphaId to it would count nothing.
const std::string kAlphaFile = "ae2965e6-2f66-44e0-9147-0931efcad2f6";
const std::string kBetaFile = "42a5f6ed-656c-4029-bee0-50fa7d1269cd";

// Named as callers name them; the database calls them "Alpha", "Beta" and "Missing".
ArScene Alpha() { return ArScene(kAlphaId, "Levels/Alpha"); }
ArScene Beta() { return ArScene(kBetaId, "Levels/Beta"); }
ArScene Missing() { return ArScene(kMissingId, "Levels/Missing"); }

// Open engine copies of a scene file.
int Copies(const std::string& assetId) {
    int count = 0;
    for (engine::Scene scene : engine::SceneRegistry::LoadedScenes())
        if (scene.assetId() == assetId) ++count;
    return count;
}

template <class T>
std::string ErrorOf(const Task<T>& task) {
    // GetResult() rethrows what ended the task, and the value is dropped, so this also works for
    // Task<void>. A task that succeeded gives "(no error)", which lets failure messages stream it
    // without checking first.
    try {
        task.GetResult();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "(no error)";
}

class ScenesServiceTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Stands for the scene holding the context root, which the service did not open. It is
        // the first scene, so the engine falls back to it.
        context = engine::Scene(engine::SceneRegistry::Create("Context").handle);
        testing_support::LaunchAsync();
        Arvix::Scenes::RegisterScenesTypes();
        engine::AssetIndex::SetContentRoot(kContent);

        database = engine::Assets::Load<ArScenesDatabase>(kDatabaseId);
        ASSERT_NE(database, nullptr);
        service = std::make_unique<ArScenesService>();
        service->Init(database);
        // The recorders subscribe before anything a test adds. The tests with throwing subscribers
        // depend on this: "load Levels/Alpha" is already in trace when the later subscriber
        // throws.
        Trace(service->OnSceneLoad(), "load");
        Trace(service->OnSceneLoaded(), "loaded");
        Trace(service->OnSceneUnload(), "unload");
        Trace(service->OnSceneUnloaded(), "unloaded");
    }
    void TearDown() override {
        // The subscriptions belong to events of the service, so they go first, then the service,
        // and the engine is taken down last.
        subscriptions.clear();
        service.reset();
        EngineTest::TearDown();
    }

    void Trace(IArScenesService::SceneEvent& event, std::string label) {
        // Dropping the Subscription ends it, so it is stored in the fixture. The label is captured
        // by value because the handler runs long after this call has returned.
        subscriptions.push_back(
            event.Subscribe([this, label](const ArScene& s) { trace.push_back(label + " " + s.ToString()); }));
    }
    std::function<void()> Note(std::string line) {
        return [this, line] { trace.push_back(line); };
    }
    std::function<void(const SceneInstance&)> NoteLoad(std::string line) {
        return [this, line](const SceneInstance&) { trace.push_back(line); };
    }
    // Every operation here ends within two async pumps; a few frames more cover queued ones.
    static void Settle() { RunFrames(6); }

    SceneInstance LoadNow(const ArScene& scene, bool setActive) {
        Task<SceneInstance> load = service->LoadScene(scene, setActive);
        Settle();
        EXPECT_TRUE(load.IsCompleted() && !load.IsFaulted()) << ErrorOf(load);
        // The events of this preparatory load are dropped, so a test that calls LoadNow() compares
        // only what it does afterwards. A failed load is reported above and yields an empty
        // instance, because GetResult() would throw here.
        trace.clear();
        return load.IsCompleted() && !load.IsFaulted() ? load.GetResult() : SceneInstance{};
    }

    engine::Scene context;
    ArScenesDatabase* database = nullptr;
    std::unique_ptr<ArScenesService> service;
    std::vector<engine::Subscription> subscriptions;
    Strings trace;
};

TEST_F(ScenesServiceTest, RegistryListsGroupsInDatabaseOrderAndKeysByIdOnly) {
    const std::vector<ArScene>& levels = service->GetArScenes(ArScenesGroup(kLevelsGroupId, "Levels"));
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_EQ(levels[0].Id_(), kAlphaId);
    EXPECT_EQ(levels[0].ToString(), "Alpha");
    EXPECT_EQ(levels[1].Id_(), kBetaId);
    EXPECT_EQ(levels[2].Id_(), kMissingId);
    // The same address, not just equal content, shows that the group is found by its id and that
    // its stored list is handed out by reference.
    EXPECT_EQ(&service->GetArScenes(ArScenesGroup(kLevelsGroupId, "Another name")), &levels);
    EXPECT_TRUE(service->GetArScenes(ArScenesGroup()).empty());

    // A caller's identifier named otherwise (as the generated table names it) is the same scene.
    LoadNow(Alpha(), false);
    EXPECT_TRUE(service->IsLoaded(levels[0]));
    EXPECT_TRUE(service->GetScene(levels[0]).IsLoaded());
}

TEST_F(ScenesServiceTest, InitComesFromTheContainerAndReportsBadRecords) {
    engine::LogCapture log;
    // Init() is not called on this service directly. It gets the database through
    // container.Inject(), and the group of three scenes below shows that it arrived.
    ArScenesService injected;
    {
        Arvix::Core::ArContainer container;
        container.Bind(database);
        container.Bind<IArScenesService>(&injected);
        container.Inject();
    }
    EXPECT_EQ(injected.GetArScenes(ArScenesGroup(kLevelsGroupId, "Levels")).size(), 3u);
    // One line lists every scene without its file, rather than one warning each.
    EXPECT_TRUE(
        log.Contains("scenes.json: 1 scenes have no scene reference yet, and loading them will fail: "
                     "'General/Unset'",
                     engine::LogLevel::Warning))
        << log.Joined();

    log.Clear();
    ArScenesService unbound;
    // A null database is reported as an error in the log, and the service stays usable with every
    // group lookup here giving an empty list.
    unbound.Init(nullptr);
    EXPECT_TRUE(log.Contains("no ArScenesDatabase is bound", engine::LogLevel::Error)) << log.Joined();
    EXPECT_TRUE(unbound.GetArScenes(ArScenesGroup(kLevelsGroupId, "Levels")).empty());
}

TEST_F(ScenesServiceTest, LoadNotifiesInOrderAndCompletesOnALaterFrame) {
    ArScene active;
    EXPECT_FALSE(service->GetActiveScene(active)) << "the context scene was not opened through the service";
    // When there is no active scene of the service, the value left behind prints as "None" and yet
    // IsNone() is false. Callers must therefore go by the returned bool and not by the identifier.
    EXPECT_EQ(active.ToString(), "None");
    EXPECT_FALSE(active.IsNone());

    Task<SceneInstance> load = service->LoadScene(Alpha(), true, [this](const SceneInstance& instance) {
        ArScene current;
        // By the time the callback runs the scene is already active and recorded, so GetScene()
        // gives the same instance. The loaded event comes after the callback.
        trace.push_back("callback, active " + (service->GetActiveScene(current) ? current.ToString() : "none"));
        EXPECT_EQ(service->GetScene(Alpha()), instance);
    });
    // The load event is raised inside LoadScene(), before any frame has run, while the task itself
    // completes later.
    EXPECT_EQ(trace, Strings{"load Levels/Alpha"});
    EXPECT_FALSE(load.IsCompleted());
    EXPECT_TRUE(service->IsLoading(Alpha()));
    EXPECT_TRUE(service->IsLoading());
    EXPECT_FALSE(service->IsLoaded(Alpha()));

    Settle();
    ASSERT_TRUE(load.IsCompleted()) << ErrorOf(load);
    const SceneInstance instance = load.GetResult();
    EXPECT_EQ(instance.scene.name(), "Alpha");
    EXPECT_EQ(trace, (Strings{"load Levels/Alpha", "callback, active Levels/Alpha", "loaded Levels/Alpha"}));
    EXPECT_FALSE(service->IsLoading());
    EXPECT_TRUE(service->IsLoaded(Alpha()));
    SceneInstance activeInstance;
    EXPECT_TRUE(service->GetActiveScene(activeInstance));
    EXPECT_EQ(activeInstance, instance);
}

TEST_F(ScenesServiceTest, RequestsForUnlistedOrClosedScenesEndAtOnceWithoutNotice) {
    Task<SceneInstance> unlisted =
        service->LoadScene(ArScene("0f0e0d0c-0b0a-4908-8706-050403020100", "Nowhere"), true, NoteLoad("load callback"));
    Task<void> unload = service->UnloadScene(Alpha(), Note("unload callback"));
    // Reloading a scene that is not open does not open it. It ends like the other two requests:
    // complete on return, with an invalid instance instead of an exception, and without events or
    // callbacks. The frames run below would bring out a late notice.
    Task<SceneInstance> reload = service->ReloadScene(Alpha(), Note("unload callback"), NoteLoad("load callback"));

    ASSERT_TRUE(unlisted.IsCompleted() && unload.IsCompleted() && reload.IsCompleted());
    EXPECT_FALSE(unlisted.GetResult().IsValid());
    EXPECT_FALSE(reload.GetResult().IsValid());
    EXPECT_FALSE(service->IsLoading());
    Settle();
    EXPECT_EQ(trace, Strings{});
}

TEST_F(ScenesServiceTest, UnloadNotifiesInOrderAndTheEngineFallsBackToTheContextScene) {
    const SceneInstance instance = LoadNow(Alpha(), true);
    Task<void> unload = service->UnloadScene(Alpha(), Note("callback"));
    EXPECT_EQ(trace, Strings{"unload Levels/Alpha"});
    // IsLoading() means that the scene is in transition in either direction, so it is true during
    // an unload too, together with IsLoaded().
    EXPECT_TRUE(service->IsLoading(Alpha()));
    EXPECT_TRUE(service->IsLoaded(Alpha())) << "still open until the engine has unloaded it";

    Settle();
    ASSERT_TRUE(unload.IsCompleted() && !unload.IsFaulted()) << ErrorOf(unload);
    EXPECT_EQ(trace, (Strings{"unload Levels/Alpha", "callback", "unloaded Levels/Alpha"}));
    EXPECT_FALSE(service->IsLoaded(Alpha()));
    EXPECT_FALSE(service->IsLoading());
    EXPECT_FALSE(instance.IsLoaded());
    EXPECT_FALSE(service->GetScene(Alpha()).IsValid());

    EXPECT_EQ(engine::SceneManager::GetActiveScene(), context);
    ArScene active;
    EXPECT_FALSE(service->GetActiveScene(active));
    EXPECT_EQ(active.ToString(), "None");
    // Starting from an instance that was filled in shows that the failed query overwrites its
    // argument; an empty one would pass the check below even if it were left untouched.
    SceneInstance activeInstance{instance};
    EXPECT_FALSE(service->GetActiveScene(activeInstance));
    EXPECT_FALSE(activeInstance.IsValid());
}

TEST_F(ScenesServiceTest, ReloadReplacesTheCopyAndKeepsOnlyTheActiveSceneActive) {
    const SceneInstance alpha = LoadNow(Alpha(), true);
    const SceneInstance beta = LoadNow(Beta(), false);
    // These handlers subscribe after the fixture's recorders, so their lines follow the matching
    // event in trace. They show whether the scene still counts as loading between the two halves
    // of a reload, where a gap would let another request take it for idle.
    auto noteLoading = [this](IArScenesService::SceneEvent& event, std::string label) {
        subscriptions.push_back(event.Subscribe([this, label](const ArScene& s) {
            trace.push_back(label + (service->IsLoading(s) ? " while loading" : " idle"));
        }));
    };
    noteLoading(service->OnSceneUnloaded(), "  unloaded");
    noteLoading(service->OnSceneLoad(), "  load");

    // Beta is open but not active, so its reload must leave Alpha active. The later reload of
    // Alpha must make the new copy active again, although the old one was closed in between.
    Task<SceneInstance> reloadBeta = service->ReloadScene(Beta());
    Settle();
    ASSERT_TRUE(reloadBeta.IsCompleted() && !reloadBeta.IsFaulted()) << ErrorOf(reloadBeta);
    // A reload opens a new copy, so an instance kept from before it no longer refers to a loaded
    // scene. Callers have to take the one from the task or from GetScene().
    EXPECT_NE(reloadBeta.GetResult(), beta);
    EXPECT_FALSE(beta.IsLoaded());
    EXPECT_EQ(Copies(kBetaFile), 1);
    ArScene active;
    ASSERT_TRUE(service->GetActiveScene(active));
    EXPECT_EQ(active.Id_(), kAlphaId);

    trace.clear();
    Task<SceneInstance> reloadAlpha = service->ReloadScene(Alpha(), Note("unload callback"), NoteLoad("load callback"));
    Settle();
    ASSERT_TRUE(reloadAlpha.IsCompleted() && !reloadAlpha.IsFaulted()) << ErrorOf(reloadAlpha);
    EXPECT_EQ(trace,
              (Strings{"unload Levels/Alpha", "unload callback", "unloaded Levels/Alpha", "  unloaded while loading",
                       "load Levels/Alpha", "  load while loading", "load callback", "loaded Levels/Alpha"}));
    EXPECT_FALSE(service->IsLoading());
    EXPECT_FALSE(alpha.IsLoaded());
    EXPECT_EQ(Copies(kAlphaFile), 1);
    SceneInstance activeInstance;
    ASSERT_TRUE(service->GetActiveScene(activeInstance));
    EXPECT_EQ(activeInstance, reloadAlpha.GetResult());
    EXPECT_EQ(service->GetScene(Alpha()), reloadAlpha.GetResult());
}

TEST_F(ScenesServiceTest, FailedLoadReachesEveryAwaiterAndLeavesTheSceneIdle) {
    Task<SceneInstance> first = service->LoadScene(Missing(), true, NoteLoad("callback"));
    // The second request joins the running load: trace shows a single load event, yet both tasks
    // fault with the same message and neither callback runs.
    Task<SceneInstance> second = service->LoadScene(Missing(), false, NoteLoad("callback"));
    Settle();
    ASSERT_TRUE(first.IsFaulted() && second.IsFaulted());
    EXPECT_THROW(first.GetResult(), Tq::Async::AsyncOperationException);
    EXPECT_EQ(ErrorOf(second), ErrorOf(first));
    EXPECT_EQ(trace, Strings{"load Levels/Missing"}) << "no callback and no loaded event after a failure";
    EXPECT_FALSE(service->IsLoading(Missing()));
    EXPECT_FALSE(service->IsLoading());
    EXPECT_FALSE(service->IsLoaded(Missing()));

    Task<SceneInstance> retry = service->LoadScene(Missing(), true);
    EXPECT_EQ(trace.back(), "load Levels/Missing") << "a failed scene can be asked for again";
    Settle();
    EXPECT_TRUE(retry.IsFaulted());
}

// A subscriber or callback that throws ends the operation there; the scene never stays "loading",
// and it counts as loaded exactly when a copy of it is open.
TEST_F(ScenesServiceTest, ThrowingSubscriberOrCallbackEndsTheOperationWhereItHappened) {
    struct Case {
        const char* name;
        bool loadedBefore;
        // Starts the operation and returns a function that reads its error. The two steps are
        // separate because frames have to run between them.
        std::function<std::function<std::string()>()> act;
        Strings trace;
        bool loadedAfter;
    };
    auto boom = [] { throw std::runtime_error("boom"); };
    auto throwOn = [this, boom](IArScenesService::SceneEvent& event) {
        // The subscription is added to the fixture's list, from which the loop below removes it
        // again before it checks that the scene can still be used.
        subscriptions.push_back(event.Subscribe([boom](const ArScene&) { boom(); }));
    };
    // The returned function holds its own copy of the task, so the task outlives the call to act.
    // The check for completion avoids asking a running task for its result.
    auto errorOf = [](auto task) { return [task] { return task.IsCompleted() ? ErrorOf(task) : "(running)"; }; };
    const std::vector<Case> cases = {
        {"subscriber of the load",
         false,
         [&] {
             // The exception comes before the engine has opened anything, so no copy exists
             // afterwards. In the next case the callback throws after the scene was opened, so
             // that copy stays and counts as loaded.
             throwOn(service->OnSceneLoad());
             return errorOf(service->LoadScene(Alpha(), true));
         },
         {"load Levels/Alpha"},
         false},
        {"load callback",
         false,
         [&] { return errorOf(service->LoadScene(Alpha(), true, [boom](const SceneInstance&) { boom(); })); },
         {"load Levels/Alpha"},
         true},
        {"subscriber of the unload",
         true,
         [&] {
             // Here the throw comes before the engine closes the scene, so the copy stays open.
             // The unload callback in the next case runs after the closing, so that one ends with
             // no copy, and the load half of the reload does not start.
             throwOn(service->OnSceneUnload());
             return errorOf(service->UnloadScene(Alpha()));
         },
         {"unload Levels/Alpha"},
         true},
        {"reload's unload callback",
         true,
         [&] { return errorOf(service->ReloadScene(Alpha(), boom)); },
         {"unload Levels/Alpha"},
         false},
        {"subscriber of the reload's load",
         true,
         [&] {
             // The first load event after this point is the one in the second half of the reload.
             // The old copy is gone by then and the new one has not been opened, hence three trace
             // lines and no copy.
             throwOn(service->OnSceneLoad());
             return errorOf(service->ReloadScene(Alpha()));
         },
         {"unload Levels/Alpha", "unloaded Levels/Alpha", "load Levels/Alpha"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh engine and service, and the handlers above read the service
        // member when they run, so they see the new one. Neither call clears trace; LoadNow()
        // does. A case with loadedBefore false must therefore come first or follow one with
        // loadedAfter false, which ends in LoadNow().
        TearDown();
        SetUp();
        if (c.loadedBefore) LoadNow(Alpha(), true);
        // This is 4 here, for the fixture's own recorders. A case that uses throwOn() brings it to
        // 5, and the resize below drops just the thrower while the recorders stay.
        const std::size_t traced = subscriptions.size();
        auto error = c.act();
        Settle();
        EXPECT_EQ(error(), "boom");
        EXPECT_EQ(trace, c.trace);
        EXPECT_FALSE(service->IsLoading(Alpha()));
        EXPECT_EQ(service->IsLoaded(Alpha()), c.loadedAfter);
        // The engine is asked as well as the service, so a record without a copy and a copy
        // without a record would both fail.
        EXPECT_EQ(Copies(kAlphaFile), c.loadedAfter ? 1 : 0);

        // Nothing is left half done: the scene can be opened or closed again.
        subscriptions.resize(traced);
        if (c.loadedAfter) {
            Task<void> unload = service->UnloadScene(Alpha());
            Settle();
            EXPECT_TRUE(unload.IsCompleted() && !unload.IsFaulted());
        } else {
            LoadNow(Alpha(), false);
        }
        EXPECT_EQ(service->IsLoaded(Alpha()), !c.loadedAfter);
        EXPECT_EQ(Copies(kAlphaFile), c.loadedAfter ? 0 : 1);
    }
}

TEST_F(ScenesServiceTest, LoadMeetingARunningLoadSharesItsCopy) {
    Task<SceneInstance> first = service->LoadScene(Alpha(), false, NoteLoad("first callback"));
    // The two requests differ in setActive: the first asks for an inactive scene, the second for
    // an active one. Joining shares the copy, but the second request's own wish and callback are
    // still honoured, after the first has finished with its loaded event.
    Task<SceneInstance> second = service->LoadScene(Alpha(), true, NoteLoad("second callback"));
    Settle();
    ASSERT_TRUE(first.IsCompleted() && second.IsCompleted()) << ErrorOf(first) << ErrorOf(second);
    EXPECT_EQ(Copies(kAlphaFile), 1);
    EXPECT_EQ(second.GetResult(), first.GetResult());
    EXPECT_EQ(trace, (Strings{"load Levels/Alpha", "first callback", "loaded Levels/Alpha", "second callback"}));
    ArScene active;
    EXPECT_TRUE(service->GetActiveScene(active)) << "the second request asked for the scene to be active";
    EXPECT_FALSE(service->IsLoading());
}

TEST_F(ScenesServiceTest, LoadOfAnOpenSceneHandsOverThatCopyOnALaterFrame) {
    const SceneInstance open = LoadNow(Alpha(), false);
    Task<SceneInstance> again = service->LoadScene(Alpha(), true, NoteLoad("callback"));
    // Even with the copy already open the task does not complete on return, so a caller gets the
    // same timing as with a real load. No load or loaded event is raised, since nothing was
    // opened.
    EXPECT_FALSE(again.IsCompleted());
    EXPECT_TRUE(trace.empty());
    Settle();
    ASSERT_TRUE(again.IsCompleted() && !again.IsFaulted()) << ErrorOf(again);
    EXPECT_EQ(again.GetResult(), open);
    EXPECT_EQ(trace, Strings{"callback"});
    EXPECT_EQ(Copies(kAlphaFile), 1);
    SceneInstance active;
    EXPECT_TRUE(service->GetActiveScene(active));
    EXPECT_EQ(active, open);
}

TEST_F(ScenesServiceTest, OverlappingUnloadsAndALoadLeaveOneRecordedCopy) {
    LoadNow(Alpha(), true);
    Task<void> first = service->UnloadScene(Alpha(), Note("first unload callback"));
    // This request waits for the first unload and then finds the scene closed. Its callback still
    // runs, unlike that of an unload requested when the scene was closed from the start, but it
    // raises no events of its own.
    Task<void> second = service->UnloadScene(Alpha(), Note("second unload callback"));
    Task<SceneInstance> load = service->LoadScene(Alpha(), false);
    Settle();
    ASSERT_TRUE(first.IsCompleted() && second.IsCompleted() && load.IsCompleted());
    ASSERT_FALSE(load.IsFaulted()) << ErrorOf(load);
    EXPECT_EQ(trace, (Strings{"unload Levels/Alpha", "first unload callback", "unloaded Levels/Alpha",
                              "second unload callback", "load Levels/Alpha", "loaded Levels/Alpha"}));
    EXPECT_EQ(Copies(kAlphaFile), 1);
    EXPECT_TRUE(service->IsLoaded(Alpha()));
    EXPECT_EQ(service->GetScene(Alpha()), load.GetResult());
    EXPECT_TRUE(load.GetResult().IsLoaded());

    // Had the service recorded another copy than the open one, this unload would leave one behind
    // and the count would not reach 0.
    Task<void> unload = service->UnloadScene(Alpha());
    Settle();
    EXPECT_EQ(Copies(kAlphaFile), 0) << "the recorded copy is the open one";
}

TEST_F(ScenesServiceTest, UnloadMeetingALoadOrReloadClosesTheCopyThatComesOfIt) {
    Task<SceneInstance> load = service->LoadScene(Alpha(), true);
    // The scene is not open yet, but a load is running, so the unload waits for it instead of
    // ending at once. The load completes in full, with its loaded event, before the unload event
    // is raised.
    Task<void> unload = service->UnloadScene(Alpha(), Note("unload callback"));
    Settle();
    ASSERT_TRUE(load.IsCompleted() && unload.IsCompleted());
    EXPECT_EQ(trace, (Strings{"load Levels/Alpha", "loaded Levels/Alpha", "unload Levels/Alpha", "unload callback",
                              "unloaded Levels/Alpha"}));
    EXPECT_EQ(Copies(kAlphaFile), 0);
    EXPECT_FALSE(service->IsLoaded(Alpha()));

    LoadNow(Alpha(), true);
    Task<SceneInstance> reload = service->ReloadScene(Alpha());
    Task<void> unloadAfter = service->UnloadScene(Alpha());
    Settle();
    ASSERT_TRUE(reload.IsCompleted() && unloadAfter.IsCompleted());
    EXPECT_EQ(trace, (Strings{"unload Levels/Alpha", "unloaded Levels/Alpha", "load Levels/Alpha",
                              "loaded Levels/Alpha", "unload Levels/Alpha", "unloaded Levels/Alpha"}));
    EXPECT_EQ(Copies(kAlphaFile), 0);
    EXPECT_FALSE(service->IsLoaded(Alpha()));
    EXPECT_FALSE(service->IsLoading());
}

// Requests that meet one running transition resume in the order they came; one that comes later
// must not report the finished copy when an earlier one has already started to undo it.
TEST_F(ScenesServiceTest, RequestsMeetingOneTransitionEndInTheOrderTheyCame) {
    Task<SceneInstance> first = service->LoadScene(Alpha(), false);
    Task<void> unload = service->UnloadScene(Alpha());
    // This request first meets the running load, but the unload ahead of it resumes earlier and
    // starts to close that copy. It therefore has to wait again and open a second one, which is
    // why trace holds two complete loads.
    Task<SceneInstance> again = service->LoadScene(Alpha(), false);
    Settle();
    ASSERT_TRUE(first.IsCompleted() && unload.IsCompleted() && again.IsCompleted());
    ASSERT_FALSE(again.IsFaulted()) << ErrorOf(again);
    EXPECT_EQ(trace, (Strings{"load Levels/Alpha", "loaded Levels/Alpha", "unload Levels/Alpha",
                              "unloaded Levels/Alpha", "load Levels/Alpha", "loaded Levels/Alpha"}));
    EXPECT_TRUE(service->IsLoaded(Alpha())) << "the last request was a load";
    EXPECT_TRUE(again.GetResult().IsLoaded()) << "its copy is open";
    EXPECT_EQ(service->GetScene(Alpha()), again.GetResult());
    EXPECT_EQ(Copies(kAlphaFile), 1);

    trace.clear();
    // The same contest from the other side: unload, load, unload on an open scene must end closed
    // with no copy left.
    Task<void> close = service->UnloadScene(Alpha());
    Task<SceneInstance> open = service->LoadScene(Alpha(), false);
    Task<void> closeAgain = service->UnloadScene(Alpha());
    Settle();
    ASSERT_TRUE(close.IsCompleted() && open.IsCompleted() && closeAgain.IsCompleted());
    EXPECT_FALSE(service->IsLoaded(Alpha())) << "the last request was an unload";
    EXPECT_EQ(Copies(kAlphaFile), 0);
    EXPECT_FALSE(service->IsLoading());
}

TEST_F(ScenesServiceTest, OperationsOutlivingTheServiceEndCanceled) {
    Task<SceneInstance> load = service->LoadScene(Alpha(), true, NoteLoad("callback"));
    Task<SceneInstance> joined = service->LoadScene(Alpha(), true, NoteLoad("callback"));
    subscriptions.clear();
    // The tasks are held by the test and outlive the service. They must still complete, as
    // canceled, or an awaiter would hang. The one trace line was written inside LoadScene(),
    // before this point; neither callback may run.
    service.reset();
    Settle();
    ASSERT_TRUE(load.IsCompleted() && joined.IsCompleted());
    EXPECT_THROW(load.GetResult(), Tq::Async::OperationCanceledException);
    EXPECT_THROW(joined.GetResult(), Tq::Async::OperationCanceledException);
    EXPECT_EQ(trace, Strings{"load Levels/Alpha"});
}

} // namespace
