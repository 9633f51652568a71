/*
 * One coroutine, Run, carries the whole start-up; OnFirstFrame only launches it, and each wait
 * hands control back to the engine until the awaited step is done. A failed remote configuration
 * is logged and passed over, while a failed context load ends the run with the loader's scene
 * still in place. The fetched document leaves through RemoteConfigResponse, whose object outlives
 * the loader's scene.
 */
#include "Game/Context/LoaderBehaviour.h"

#include <exception>
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Loop/Application.h"
#include "Engine/Objects/ObjectSystem.h"
#include "Engine/Prefs/Prefs.h"
#include "Engine/Sdk/Authentication.h"
#include "Engine/Sdk/RemoteConfig.h"
#include "Engine/Sdk/Sdk.h"
#include "Engine/Sdk/ServicesPlatform.h"
#include "Engine/Sdk/Social.h"
#include "Game/Context/RemoteConfigResponse.h"
#include "Tq/Async/UnityAwaiterExts.h"
#include "Tq/Async/UpdateAwaiter.h"

namespace Game {

namespace {

// Only read here, so whatever records the player's consent has to write this same key, or Run
// waits forever.
constexpr std::string_view ConsentKey = "GDPR";
constexpr int ContextScenePriority = 100;

// A reference that is unset or whose object is gone is skipped, so a scene without a popup or an
// animation still starts.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* target = object.get()) target->SetActive(active);
}

bool IsDevelopment() { return engine::Application::IsDevelopmentBuild() || engine::Application::IsEditor(); }

void LogOrigin(engine::RemoteConfigOrigin origin) {
    switch (origin) {
        case engine::RemoteConfigOrigin::Defaults:
            engine::Log::Info("No settings loaded this session; using default values.");
            break;
        case engine::RemoteConfigOrigin::Cached:
            engine::Log::Info("No settings loaded this session; using cached values from a previous session.");
            break;
        case engine::RemoteConfigOrigin::Fetched:
            engine::Log::Info("New settings loaded this session; update values accordingly.");
            break;
    }
}

} // namespace

// The returned Routine is not kept: nothing here waits for Run, so failures have to be reported
// inside it.
void LoaderBehaviour::OnFirstFrame() { Run(); }

Tq::Async::Routine LoaderBehaviour::Run() {
    using namespace Tq::Async;
    SetActive(_loadingAnimation, false);
    bool consent = engine::Prefs::GetBool(ConsentKey, false);
    // The loader's own scene, not whichever scene happens to be active: unloading the active
    // scene would take another scene's objects with it when the loader is not in it.
    const engine::Scene ownScene = gameObject()->scene();
    SetActive(gdprPopupObject, !consent);
    // Polls the stored flag once per update. When it turns true, the loop still waits one more
    // update before leaving; with consent already stored the body never runs.
    while (!consent) {
        consent = engine::Prefs::GetBool(ConsentKey, false);
        co_await CompilerServices::UpdateAwaiter{};
    }
    SetActive(_loadingAnimation, true);

    // Without a connection no holder object is created either, so readers of
    // RemoteConfigResponse::Instance() must cope with null.
    if (engine::RemoteConfig::IsConnected()) {
        try {
            co_await InitializeRemoteConfigAsync();
        } catch (const std::exception& error) {
            // The game goes on without the remote configuration; the context root keeps its values.
            engine::Log::Exception(error, "remote configuration");
        }
    }

    // No capture: the callback may come after this object is gone.
    engine::Social::Init([] { engine::Social::EnableAutoEventLogging(true); });

    // Additive loading keeps this object's scene, and with it this coroutine, alive until the
    // context scene is in.
    try {
        operation =
            engine::SceneManager::LoadSceneAsync(contextScene, engine::LoadMode{.additive = true,
                                                                                .activateOnLoad = true,
                                                                                .priority = ContextScenePriority});
        co_await operation;
    } catch (const std::exception& error) {
        engine::Log::Exception(error, fmt::format("loading the context scene '{}'", contextScene.id));
        // Returning here skips the unload, so the loader's scene is not removed when nothing has
        // replaced it.
        co_return;
    }
    try {
        // This object goes with its scene; nothing runs after the wait but the failure report.
        co_await engine::SceneManager::UnloadSceneAsync(ownScene, true);
    } catch (const std::exception& error) {
        engine::Log::Exception(error, "unloading the loader scene");
    }
}

Tq::Async::Task<> LoaderBehaviour::InitializeRemoteConfigAsync() {
    using namespace Tq::Async;
    // The same name picks the environment id and initialises the services, so both refer to one
    // environment; a run in the editor gives "development".
    const std::string environment = IsDevelopment() ? "development" : "production";
    // An owned string, because the id is used again only after several waits.
    const std::string environmentId(engine::Sdk::Settings().EnvironmentId(environment));
    if (environmentId.empty()) {
        engine::Log::Error(
            "content/project/sdk.json: remoteConfig.environments.{} is missing; the remote "
            "configuration is not fetched",
            environment);
        co_return;
    }

    co_await engine::ServicesPlatform::InitialiseAsync(environment);
    // Caught separately so that a failed consent check does not stop the sign-in and fetch; errors
    // from the other waits go up to Run.
    try {
        co_await engine::ServicesPlatform::CheckConsentsAsync();
    } catch (const std::exception& error) {
        engine::Log::Debug("consent check failed, ignored: {}", error.what());
    }

    if (!engine::Authentication::IsSignedIn()) co_await engine::Authentication::SignInAnonymousAsync();
    // Still not signed in without an exception: leaves quietly, before any holder exists.
    if (!engine::Authentication::IsSignedIn()) co_return;

    // The holder's OnCreate makes itself the instance and persistent. If an earlier holder is
    // live, the new component destroys itself, which is why the result is later stored through
    // Instance() and not through this pointer.
    engine::GameObject* holderObject = engine::GameObject::Create("REMOTE_CONFIG");
    holderObject->AddComponent<RemoteConfigResponse>();

    engine::RemoteConfig::SetEnvironmentId(environmentId);
    auto fetch = engine::RemoteConfig::FetchAsync(engine::RemoteConfigUserAttributes{},
                                                  engine::RemoteConfigAppAttributes{engine::Application::Version()});
    co_await fetch;

    // Shared and const: code that has taken the pointer keeps its document even if Config is
    // replaced later.
    auto config = std::make_shared<const engine::RemoteConfigDocument>(fetch->document());
    if (RemoteConfigResponse* holder = RemoteConfigResponse::Instance()) {
        holder->Config = std::move(config);
    } else {
        // The holder went away while the fetch ran; there is nowhere to keep the result.
        engine::Log::Error("The remote configuration was fetched but its holder \"REMOTE_CONFIG\" is gone");
        co_return;
    }

    if (IsDevelopment()) LogOrigin(fetch->document().Origin());
}

} // namespace Game
