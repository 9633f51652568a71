/*
 * Follows views and the context root through their life and checks which step runs in which frame.
 * The root builds the static container that views are injected from; a view gets PreInit when it
 * is created, Init when it is injected and PostInit in a later frame. The fixtures append each
 * step to a trace, so most tests act, run some frames and compare the whole trace. Other tests
 * cover failures, destruction, a missing container and the ArInstantiate forms, which inject a
 * copy inside the call.
 */
#include "Support/EngineTest.h"

#include "Arvix/Core/ArContextRoot.h"
#include "Arvix/Core/ArDebug.h"
#include "Arvix/Core/ArExtensions.h"
#include "Arvix/Core/ArView.h"
#include "CoreFixtures.h"
#include "Engine/Loop/Application.h"

namespace {

using Arvix::Core::ArContextRoot;
using Arvix::Core::ArExtensions;
using core_fixtures::AddView;
using core_fixtures::Template;
using core_fixtures::Trace;
using core_fixtures::TraceRoot;
using core_fixtures::TraceView;
using engine::GameObject;

class Views : public testing_support::EngineTest {
protected:
    static void SetUpTestSuite() { core_fixtures::RegisterFixtureTypes(); }

    // Creation of the root runs inside the final SetActive call, so the container exists, or Setup
    // has already failed, by the time this returns.
    TraceRoot* MakeRoot(bool failSetup = false) {
        GameObject* object = engine::GameObject::Create("Context");
        // Added inactive so the fields are set before creation runs.
        object->SetActive(false);
        auto* root = object->AddComponent<TraceRoot>();
        root->trace = &rootTrace;
        root->failSetup = failSetup;
        object->SetActive(true);
        return root;
    }

    // Kept apart from the views' trace so that steps of the root never appear in the sequences
    // expected of views.
    Trace rootTrace; // the context root and its service
    Trace trace;     // the views
};

TEST_F(Views, ContextRootCreatesTheContainerAndRunsItsStepsInOrder) {
    // The container is static, so this also shows that no earlier test left one behind.
    EXPECT_EQ(ArContextRoot::Container(), nullptr);
    TraceRoot* root = MakeRoot();
    ASSERT_NE(ArContextRoot::Container(), nullptr);
    EXPECT_EQ(ArContextRoot::Container()->Resolve<core_fixtures::ITraceService>(), &root->service);
    EXPECT_EQ(rootTrace, (Trace{"root.PreInit", "root.Setup", "service.Init"}));
    EXPECT_EQ(Arvix::Core::ArDebug::IsDebug(), engine::Application::IsDevelopmentBuild());

    // The second frame shows that the root's Init is not repeated.
    RunFrames(2);
    EXPECT_EQ(rootTrace, (Trace{"root.PreInit", "root.Setup", "service.Init", "root.Init"}));

    engine::Destroy(root->gameObject());
    RunFrames(1);
    EXPECT_EQ(ArContextRoot::Container(), nullptr) << "the container does not outlive the services it refers to";
}

TEST_F(Views, AFailingSetupEndsTheCreationStep) {
    engine::LogCapture log;
    MakeRoot(/*failSetup=*/true);
    // Neither service.Init nor root.Init appears: the exception stops the remaining work of the
    // step and is logged, and it does not reach the caller that activated the object.
    EXPECT_EQ(rootTrace, (Trace{"root.PreInit", "root.Setup"}));
    EXPECT_TRUE(log.Contains("Setup refused", engine::LogLevel::Exception));
}

TEST(ContextRootDebugFlag, FollowsTheAuthoredFlagOnlyInTheEditor) {
    struct Case {
        bool editor, development, authored, expected;
    };
    // In the editor the result equals the authored flag, and elsewhere it equals the development
    // flag. Each row gives those two opposite values, so reading the wrong one fails: editor with
    // development true and authored false expects false.
    for (const Case& c : {Case{true, true, false, false}, Case{true, false, true, true}, Case{false, true, false, true},
                          Case{false, false, true, false}})
        EXPECT_EQ(ArContextRoot::DebugFlag(c.editor, c.development, c.authored), c.expected)
            << c.editor << c.development << c.authored;
}

TEST_F(Views, SceneViewGetsPreInitAtCreationInitBeforeItsFirstFramePostInitOneFrameLater) {
    MakeRoot();
    AddView(GameObject::Create("Hud"), "hud", trace);
    EXPECT_EQ(trace, Trace{"hud.PreInit"});
    RunFrames(1);
    EXPECT_EQ(trace, (Trace{"hud.PreInit", "hud.Init"}));
    RunFrames(1);
    EXPECT_EQ(trace, (Trace{"hud.PreInit", "hud.Init", "hud.PostInit"}));
    // Two further frames show that none of the three steps is repeated.
    RunFrames(2);
    EXPECT_EQ(trace.size(), 3u);
}

TEST_F(Views, PublicMarkedMethodOfABaseViewRunsBeforeInit) {
    MakeRoot();
    GameObject* object = GameObject::Create("Screen");
    // Kept inactive until label and trace are set, because the view's steps write to them.
    object->SetActive(false);
    auto* view = object->AddComponent<core_fixtures::DerivedScreenView>();
    view->label = "screen";
    view->trace = &trace;
    object->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(trace, (Trace{"screen.Register", "screen.Init"}));
}

TEST_F(Views, StartUpFailuresAndDestructionEndAViewQuietly) {
    MakeRoot();
    engine::LogCapture log;
    GameObject* doomed = GameObject::Create("Doomed");
    AddView(doomed, "doomed", trace);
    // Setting failInit after the view was added is early enough, since Init waits for the next
    // frame.
    AddView(GameObject::Create("Broken"), "broken", trace)->failInit = true;
    RunFrames(1);
    // The view has had Init but not PostInit, so destruction falls between the two steps.
    engine::Destroy(doomed);
    RunFrames(3);
    EXPECT_EQ(trace, (Trace{"doomed.PreInit", "broken.PreInit", "doomed.Init", "broken.Init"}))
        << "no PostInit after a failed Init, nor for a view destroyed before it";
    EXPECT_TRUE(log.Contains("Init refused", engine::LogLevel::Exception));
    EXPECT_TRUE(log.Contains("'Broken' in Init", engine::LogLevel::Exception)) << log.Joined();
}

// Asks, from its first frame, for the destruction of another object on the frame's async pump,
// where the mark comes after the frame's removals.
struct LateDestroyer : engine::ComponentOf<LateDestroyer> {
    engine::Ref<GameObject> victim;
    void OnFirstFrame() override {
        // The job holds its own copy of the reference and so does not depend on this component.
        // The reference is resolved only when the job runs, and an empty one is skipped.
        engine::AsyncScheduler::Schedule([victim = victim] {
            if (GameObject* object = victim.get()) engine::Destroy(object);
        });
    }
};

TEST_F(Views, PostInitSkipsAViewMarkedForDestructionButNotYetRemoved) {
    MakeRoot();
    GameObject* doomed = GameObject::Create("Doomed");
    GameObject::Create("Destroyer")->AddComponent<LateDestroyer>()->victim = doomed;
    // Held as a reference, not a plain pointer, so that the last check can see the view disappear.
    engine::Ref<TraceView> view = AddView(doomed, "doomed", trace);
    RunFrames(1);
    ASSERT_EQ(trace, (Trace{"doomed.PreInit", "doomed.Init"}));
    // PostInit would be due in this frame. The object is marked but still present, so the view has
    // to notice the mark and not just its own removal.
    RunFrames(1);
    EXPECT_EQ(trace, (Trace{"doomed.PreInit", "doomed.Init"}));
    RunFrames(1);
    EXPECT_FALSE(view) << "removed by now";
}

TEST_F(Views, AViewWithoutAContainerIsReportedNotCrashed) {
    engine::LogCapture log;
    // No root was made. PreInit needs no container and still runs, while Init is withheld and the
    // error names the object.
    AddView(GameObject::Create("Lonely"), "lonely", trace);
    RunFrames(2);
    EXPECT_EQ(trace, Trace{"lonely.PreInit"});
    EXPECT_TRUE(log.Contains("'Lonely'", engine::LogLevel::Error)) << log.Joined();
    EXPECT_TRUE(log.Contains("no context root", engine::LogLevel::Error));
}

TEST_F(Views, SceneObjectInjectionTakesOwnComponentsThenChildrenDepthFirst) {
    MakeRoot();
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child");
    GameObject* grandchild = GameObject::Create("Grandchild");
    GameObject* hidden = GameObject::Create("Hidden");
    child->transform()->SetParent(root->transform());
    grandchild->transform()->SetParent(child->transform());
    hidden->transform()->SetParent(root->transform());
    AddView(child, "child", trace);
    AddView(grandchild, "grandchild", trace);
    // The root's view is added after those of its descendants, so the expected order can come only
    // from the hierarchy and not from the order of adding.
    AddView(root, "root", trace);
    AddView(hidden, "hidden", trace);
    // Deactivated only after its view was added, so its PreInit has already run and is cleared
    // from the trace with the others.
    hidden->SetActive(false);
    trace.clear();

    // No frame runs in this test, so each Init in the trace comes from a direct Inject call. The
    // second argument decides whether inactive objects are visited.
    ArContextRoot::Container()->Inject(root, false);
    EXPECT_EQ(trace, (Trace{"root.Init", "child.Init", "grandchild.Init"}));
    trace.clear();
    // Injecting the same hierarchy again repeats Init on the views; the container does not
    // remember whom it has served.
    ArContextRoot::Container()->Inject(root, true);
    EXPECT_EQ(trace, (Trace{"root.Init", "child.Init", "grandchild.Init", "hidden.Init"}));
}

TEST_F(Views, ArInstantiateOfNothingCreatesNothing) {
    MakeRoot();
    Template tmpl;
    engine::Ref<TraceView> gone(AddView(GameObject::Create("Gone"), "gone", trace));
    engine::Destroy(gone->gameObject());
    RunFrames(1);
    // Counted after the frame that removes the destroyed object, so that removal cannot hide an
    // object created by the calls below.
    const std::size_t objects = engine::ObjectSystem::Get().ObjectCount();

    EXPECT_EQ(ArExtensions::ArInstantiate(static_cast<const TraceView*>(nullptr)), nullptr);
    // The reference yields null once its object is gone, so a destroyed original is handled like a
    // null one.
    EXPECT_EQ(ArExtensions::ArInstantiate(gone.get(), engine::Vector3{1, 2, 3}), nullptr);
    EXPECT_EQ(ArExtensions::ArInstantiate(static_cast<const GameObject*>(nullptr), engine::Vector3{},
                                          engine::Quaternion::identity),
              nullptr);
    EXPECT_EQ(ArExtensions::ArInstantiate<TraceView>(static_cast<const GameObject*>(nullptr), engine::Vector3{},
                                                     engine::Quaternion::identity),
              nullptr);
    EXPECT_EQ(engine::ObjectSystem::Get().ObjectCount(), objects);
}

TEST_F(Views, ComponentFormInjectsTheCopiedComponentAtOnceAndItsChildrenLater) {
    MakeRoot();
    Template tmpl;
    // A visible rotation on the template, so that a copy which inherited it would show 45 degrees
    // and not 0.
    tmpl.root->transform()->SetEulerAngles({0, 0, 45});
    const TraceView* original = AddView(tmpl.root, "copy", trace);
    AddView(tmpl.Child("Child"), "child", trace);

    TraceView* copy = ArExtensions::ArInstantiate(original, engine::Vector3{4, 0, 0});
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, original);
    // The template itself traces nothing. Its copies carry the same trace pointer, so these
    // entries belong to the copy: the whole copied hierarchy gets PreInit first, then only the
    // requested component gets Init.
    EXPECT_EQ(trace, (Trace{"copy.PreInit", "child.PreInit", "copy.Init"}));
    EXPECT_NEAR(copy->transform()->eulerAngles().z, 0.0f, 1e-4f) << "the position form uses the identity rotation";
    EXPECT_FLOAT_EQ(copy->transform()->position().x, 4.0f);

    RunFrames(2);
    EXPECT_EQ(trace,
              (Trace{"copy.PreInit", "child.PreInit", "copy.Init", "child.Init", "copy.PostInit", "child.PostInit"}))
        << "the copy is not injected again; the child injects itself before its first frame";
}

TEST_F(Views, SceneObjectFormInjectsTheActiveHierarchyOfTheCopy) {
    MakeRoot();
    Template tmpl;
    AddView(tmpl.root, "root", trace);
    AddView(tmpl.Child("Child"), "child", trace);
    GameObject* sleeper = tmpl.Child("Sleeper");
    AddView(sleeper, "sleeper", trace);
    // The copy of this child starts inactive too, so it gets neither PreInit nor Init inside the
    // call.
    sleeper->SetActive(false);

    auto* copy = ArExtensions::ArInstantiate<TraceView>(tmpl.root, engine::Vector3{}, engine::Quaternion::identity);
    ASSERT_NE(copy, nullptr);
    // The copy keeps the template's name with no suffix added.
    EXPECT_EQ(copy->gameObject()->name(), "Template");
    EXPECT_EQ(trace, (Trace{"root.PreInit", "child.PreInit", "root.Init", "child.Init"}));

    trace.clear();
    copy->transform()->Find("Sleeper")->gameObject()->SetActive(true);
    EXPECT_EQ(trace, Trace{"sleeper.PreInit"});
    RunFrames(1);
    EXPECT_EQ(trace, (Trace{"sleeper.PreInit", "sleeper.Init", "root.PostInit", "child.PostInit"}))
        << "the skipped view injects itself once active";
}

TEST_F(Views, APlainCopyOfAnInjectedViewInjectsItself) {
    MakeRoot();
    TraceView* original = AddView(GameObject::Create("Original"), "view", trace);
    // Lets the original finish PostInit, so that after the clear only steps of the copy can
    // appear.
    RunFrames(2);
    trace.clear();
    // The engine's own copy does not go through the container. The copy must not inherit the state
    // of having been injected, or it would never get Init.
    engine::Instantiate(original);
    RunFrames(1);
    EXPECT_EQ(trace, (Trace{"view.PreInit", "view.Init"}));
}

TEST_F(Views, ArInstantiateWithoutAContainerReportsAndKeepsTheCopy) {
    engine::LogCapture log;
    Template tmpl;
    AddView(tmpl.root, "copy", trace);
    // The missing container costs only the injection: the copy is still created, gets PreInit and
    // is returned to the caller.
    GameObject* copy = ArExtensions::ArInstantiate(tmpl.root, engine::Vector3{}, engine::Quaternion::identity);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(trace, Trace{"copy.PreInit"});
    EXPECT_TRUE(log.Contains("ArInstantiate: no context root", engine::LogLevel::Error)) << log.Joined();
}

} // namespace
