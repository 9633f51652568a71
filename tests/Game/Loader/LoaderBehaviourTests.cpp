/*
 * Drives the loader scene frame by frame and checks what a player or a service would notice: the
 * consent popup, the loading animation, the remote configuration holder and the switch to the
 * context scene. A test usually writes data files, starts the SDK, stores consent, loads the scene
 * and then runs frames, because the loader reacts to whatever is in place when its frames run. SDK
 * calls are read back from the journal and messages from a log capture opened before the frames of
 * interest. The last two tests differ: one builds holders directly, and one loads the game's own
 * scene.
 */
#include <functional>
#include <optional>

#include "Engine/Loop/Application.h"
#include "Engine/Objects/ObjectSystem.h"
#include "Engine/Sdk/Authentication.h"
#include "Engine/Sdk/Social.h"
#include "Engine/UI/Button.h"
#include "Game/Context/AcceptGDPRButtonView.h"
#include "Game/Context/LoaderBehaviour.h"
#include "LoaderFixture.h"

namespace {

using namespace loader_tests;
using engine::GameObject;
using engine::LogCapture;
using engine::LogLevel;
using Game::RemoteConfigResponse;

// Upper bound for the polling loops, so a loader that never finishes fails an expectation instead
// of hanging the run.
constexpr int kEnoughFrames = 20;

class Loader : public LoaderTest {
protected:
    // Runs until the loader's object has gone with its scene; false when it never does.
    bool RunUntilLoaderGone(engine::Scene loaderScene) {
        // A tracked reference is needed because the object is destroyed while the loop runs, and a
        // plain pointer could not tell. A scene without a "Loader" object gives an empty
        // reference, skips the loop and returns true at once, so the scene must contain one for
        // the result to mean anything.
        engine::Ref<GameObject> loader = Find(loaderScene, "Loader");
        for (int frame = 0; frame < kEnoughFrames && loader; ++frame) RunFrames(1);
        return !loader;
    }
};

TEST_F(Loader, StoredConsentNeverShowsThePopupAndShowsTheAnimationFromTheFirstFrame) {
    StartSdk();
    // Consent is stored before the scene is built, so the loader finds it on its first frame and
    // has no reason to wait.
    engine::Prefs::SetBool("GDPR", true);
    engine::Scene scene = LoadLoaderScene();
    GameObject* popup = Find(scene, "GDPR Popup");
    GameObject* animation = Find(scene, "Loading Animation");
    RunFrames(1);
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_TRUE(animation->activeSelf());
}

TEST_F(Loader, ConsentGivenWhileWaitingStartsLoadingWithinTwoFramesAfterTheButton) {
    StartSdk();
    engine::Scene scene = LoadLoaderScene();
    GameObject* popup = Find(scene, "GDPR Popup");
    GameObject* animation = Find(scene, "Loading Animation");
    // Ten frames without consent show that the loader really waits and does not just start late.
    RunFrames(10);
    EXPECT_TRUE(popup->activeSelf());
    EXPECT_FALSE(animation->activeSelf());
    EXPECT_EQ(CallCount("social", "Init"), 0u) << "nothing loads before consent";
    EXPECT_EQ(CallCount("remoteConfig", "IsConnected"), 0u);

    Find(scene, "Accept")->GetComponent<Game::AcceptGDPRButtonView>()->ButtonClick();
    // Both effects of the click are checked before another frame runs: storing consent and hiding
    // the popup happen inside ButtonClick itself.
    EXPECT_TRUE(engine::Prefs::GetBool("GDPR"));
    EXPECT_FALSE(popup->activeSelf());
    // Counts the frames between the click and the animation. At least 1 means that the loader
    // reacts in a later frame, not inside the click; if the animation never appears the loop stops
    // at 20 and the upper limit of 2 fails.
    int frames = 0;
    while (!animation->activeSelf() && frames < kEnoughFrames) {
        RunFrames(1);
        ++frames;
    }
    EXPECT_GE(frames, 1);
    EXPECT_LE(frames, 2);
    EXPECT_EQ(CallCount("remoteConfig", "IsConnected"), 1u);
}

// No remote document is written here, and the loader then goes on without initialising the
// services platform or creating a holder, while the social SDK is still started.
TEST_F(Loader, WithoutConnectionNoHolderIsMadeAndTheContextSceneReplacesTheLoader) {
    StartSdk();
    engine::Prefs::SetBool("GDPR", true);
    engine::Scene scene = LoadLoaderScene();
    ASSERT_TRUE(RunUntilLoaderGone(scene));
    EXPECT_EQ(RemoteConfigResponse::Instance(), nullptr);
    EXPECT_EQ(CallCount("servicesPlatform", "InitialiseAsync"), 0u);
    EXPECT_NE(FindLoaded("Context Stub"), nullptr);
    // Validity is asked first because the handle may no longer refer to a scene after the unload;
    // either an invalid handle or an unloaded scene passes.
    EXPECT_FALSE(scene.IsValid() && scene.isLoaded());
    EXPECT_TRUE(engine::Social::IsInitialised());
    const auto logging = engine::SdkJournal::EntriesOf("social", "EnableAutoEventLogging");
    ASSERT_EQ(logging.size(), 1u);
    EXPECT_EQ(logging[0].arguments.at("enabled"), true);
}

TEST_F(Loader, FetchesTheLocalDocumentIntoAHolderThatOutlivesTheLoader) {
    WriteRemoteDocument();
    StartSdk();
    engine::Prefs::SetBool("GDPR", true);
    LogCapture log;
    engine::Scene scene = LoadLoaderScene();
    ASSERT_TRUE(RunUntilLoaderGone(scene));

    RemoteConfigResponse* holder = RemoteConfigResponse::Instance();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->gameObject()->name(), "REMOTE_CONFIG");
    // Belonging to the persistent scene is what keeps the holder alive when the loader scene is
    // unloaded.
    EXPECT_TRUE(holder->gameObject()->scene().IsPersistent());
    ASSERT_NE(holder->Config, nullptr);
    // The text is compared exactly, and it comes back re-serialised: the file has a space after
    // the colon in {"InterAdsCooldown": 45}, the result has none. The "{}" default would show up
    // here if the key were missing.
    EXPECT_EQ(holder->Config->GetJson("settings_remote", "{}"), R"({"InterAdsCooldown":45})");
    EXPECT_NE(FindLoaded("Context Stub"), nullptr);

    // The expected environment name and identifier follow the build type, so the test holds in
    // development and production builds alike.
    const char* environment = engine::Application::IsDevelopmentBuild() ? "development" : "production";
    const auto init = engine::SdkJournal::EntriesOf("servicesPlatform", "InitialiseAsync");
    ASSERT_EQ(init.size(), 1u);
    EXPECT_EQ(init[0].arguments.at("environment"), environment);
    EXPECT_EQ(CallCount("servicesPlatform", "CheckConsentsAsync"), 1u);
    EXPECT_TRUE(engine::Authentication::IsSignedIn());
    const auto fetch = engine::SdkJournal::EntriesOf("remoteConfig", "FetchAsync");
    ASSERT_EQ(fetch.size(), 1u);
    EXPECT_EQ(fetch[0].arguments.at("appVersion"), engine::Application::Version().c_str());
    EXPECT_EQ(fetch[0].arguments.at("environmentId"),
              engine::Application::IsDevelopmentBuild() ? kDevelopmentId : kProductionId);
    // The capture was opened before the scene was loaded, so an error at any stage of the loading
    // counts.
    EXPECT_EQ(log.Count(LogLevel::Error), 0u) << log.Joined();
}

TEST_F(Loader, LogsTheOriginOfTheConfigurationInDevelopmentBuilds) {
    if (!engine::Application::IsDevelopmentBuild()) GTEST_SKIP() << "origin lines are development-only";
    struct Case {
        engine::RemoteConfigOrigin origin;
        const char* line;
    };
    // Each case pairs an origin with the wording that only its own log line should carry.
    for (const Case& c : {Case{engine::RemoteConfigOrigin::Defaults, "using default values."},
                          Case{engine::RemoteConfigOrigin::Cached, "using cached values from a previous session."},
                          Case{engine::RemoteConfigOrigin::Fetched, "New settings loaded this session"}}) {
        SCOPED_TRACE(std::string(engine::ToString(c.origin)));
        // The fixture is restarted by hand so that each case gets a fresh engine, preferences and
        // data folder. The order matters: the first TearDown closes what the framework's own SetUp
        // opened, and the framework's final TearDown closes the last SetUp.
        TearDown();
        SetUp();
        WriteRemoteDocument();
        // Both files exist in each case, so remoteOrigin is the only thing that differs between
        // the cases.
        WriteRemoteDocument("remote-config-cache.json");
        engine::SdkSettings settings = Settings();
        settings.remoteOrigin = c.origin;
        StartSdk(settings);
        engine::Prefs::SetBool("GDPR", true);
        LogCapture log;
        ASSERT_TRUE(RunUntilLoaderGone(LoadLoaderScene()));
        EXPECT_TRUE(log.Contains(c.line)) << log.Joined();
        // All three origin messages share the phrase "settings loaded this session", so counting
        // it proves that exactly one of them was logged and not, say, the cached line and the
        // fetched line together. Each match adds 1.
        int originLines = 0;
        for (const auto& line : log.Lines())
            originLines += line.text.find("settings loaded this session") != std::string::npos;
        EXPECT_EQ(originLines, 1) << log.Joined();
    }
}

// Whatever fails on the way, the game reaches the context scene, and what was reached is kept.
TEST_F(Loader, RemoteConfigurationFailuresStillReachTheContextScene) {
    // One failure and what must remain after it: whether a holder exists, whether it has a
    // configuration, and which error text is logged. A null text means that nothing may be logged
    // as an error or exception.
    struct Case {
        const char* name;
        std::function<void(engine::SdkSettings&)> configure;
        bool holder;
        bool config;
        const char* logged; // at error level or above
    };
    // Builds a settings change that makes one SDK call fail every time, with the message "<call>
    // broke" that the table then looks for. The names are captured as pointers, which is fine for
    // string literals.
    auto failing = [](const char* sdk, const char* call) {
        return [=](engine::SdkSettings& settings) {
            settings.Call(sdk, call).fail.always = true;
            settings.Call(sdk, call).error = std::string(call) + " broke";
        };
    };
    // The rows show how far loading gets. A failure in platform start, sign-in or environment
    // lookup leaves no holder; a failed fetch leaves a holder without a configuration; a failed
    // consent check changes nothing.
    const Case cases[] = {
        {"platform", failing("servicesPlatform", "InitialiseAsync"), false, false, "InitialiseAsync broke"},
        {"sign-in", failing("authentication", "SignInAnonymousAsync"), false, false, "SignInAnonymousAsync broke"},
        {"fetch", failing("remoteConfig", "FetchAsync"), true, false, "FetchAsync broke"},
        {"consent check (ignored)", failing("servicesPlatform", "CheckConsentsAsync"), true, true, nullptr},
        {"no environment id", [](engine::SdkSettings& settings) { settings.environments.clear(); }, false, false,
         "remoteConfig.environments."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        WriteRemoteDocument();
        engine::SdkSettings settings = Settings();
        // The change has to be made before StartSdk, which takes the settings by value.
        c.configure(settings);
        StartSdk(settings);
        engine::Prefs::SetBool("GDPR", true);
        LogCapture log;
        ASSERT_TRUE(RunUntilLoaderGone(LoadLoaderScene()));
        EXPECT_NE(FindLoaded("Context Stub"), nullptr);
        EXPECT_EQ(CallCount("social", "Init"), 1u);
        RemoteConfigResponse* holder = RemoteConfigResponse::Instance();
        EXPECT_EQ(holder != nullptr, c.holder);
        // The configuration can only be looked at through a holder, so the config column has no
        // effect in rows without one.
        if (holder) {
            EXPECT_EQ(holder->Config != nullptr, c.config);
        }
        if (c.logged) {
            EXPECT_TRUE(log.Contains(c.logged, LogLevel::Error)) << log.Joined();
        } else {
            EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Exception), 0u) << log.Joined();
        }
    }
}

TEST_F(Loader, ContextSceneThatCannotLoadIsReportedAndTheLoaderStays) {
    StartSdk();
    engine::Prefs::SetBool("GDPR", true);
    engine::Scene scene = LoadLoaderScene();
    GameObject* loaderObject = Find(scene, "Loader");
    // The identifier is replaced after the scene is built but before its first frame, so the
    // loader still picks up the new one when it asks for the context scene.
    loaderObject->GetComponent<Game::LoaderBehaviour>()->contextScene.id = "0d1e2f30-4a5b-4c6d-8e7f-901a2b3c4d5e";
    LogCapture log;
    // Runs a fixed number of frames because the loader is expected to stay, so there is no
    // disappearance to wait for.
    RunFrames(kEnoughFrames);
    EXPECT_TRUE(log.Contains("0d1e2f30-4a5b-4c6d-8e7f-901a2b3c4d5e", LogLevel::Error)) << log.Joined();
    EXPECT_TRUE(scene.isLoaded());
    EXPECT_NE(Find(scene, "Loader"), nullptr);
}

TEST_F(Loader, SecondHolderDestroysItselfAndKeepsTheFirst) {
    GameObject* first = GameObject::Create("REMOTE_CONFIG");
    auto* firstHolder = first->AddComponent<RemoteConfigResponse>();
    GameObject* second = GameObject::Create("REMOTE_CONFIG");
    // The second holder is kept as a tracked reference because it is expected to be destroyed, and
    // the check below asks whether that happened. The fixture has cleared the instance beforehand,
    // so the first holder is the one that takes it.
    engine::Ref<RemoteConfigResponse> secondHolder = second->AddComponent<RemoteConfigResponse>();
    RunFrames(1);
    EXPECT_EQ(RemoteConfigResponse::Instance(), firstHolder);
    EXPECT_TRUE(first->scene().IsPersistent());
    EXPECT_FALSE(secondHolder);
    EXPECT_NE(engine::Ref<GameObject>(second).get(), nullptr) << "its object stays, empty";
    EXPECT_FALSE(second->scene().IsPersistent());
}

TEST_F(Loader, ShippedLoaderSceneLetsThePlayerAccept) {
    LogCapture log;
    // The fixture has already registered the types; the log capture is open, so a complaint about
    // the repetition would fail the count below.
    Game::RegisterGameTypes(); // again: harmless
    engine::Scene scene = LoadLoaderScene(std::filesystem::path(GAME_CONTENT_DIR) / "scenes" / "loader.json");
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0u) << log.Joined();
    RunFrames(1);
    GameObject* popup = Find(scene, "GDPR Popup");
    ASSERT_NE(popup, nullptr);
    // Stricter than activeSelf: an inactive parent would hide the popup from the player as well.
    EXPECT_TRUE(popup->activeInHierarchy());
    GameObject* accept = Find(scene, "Accept");
    ASSERT_NE(accept, nullptr);
    // Goes through the button's own event, so it also checks that the scene file connects the
    // button to the accept handler. Calling ButtonClick directly, as an earlier test does, would
    // not notice a missing connection.
    accept->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_TRUE(engine::Prefs::GetBool("GDPR"));
    EXPECT_FALSE(popup->activeSelf());
}

} // namespace
