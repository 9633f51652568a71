/*
 * Creates the game's services, binds them with the authored assets, and builds and drives the two
 * system lists. Setup fills the container from the heap-held Services. Init then starts a
 * coroutine that connects analytics, builds the lists through InitECS and loads the follow-up
 * scenes. OnStep and OnFrame run the lists, and DestroyLists takes them down. Setup has to come
 * before Init, because the coroutine dereferences _services and resolves what Setup bound. The
 * container and the systems refer to objects inside Services by address, so Services has to
 * outlive their use.
 */
#include "Game/Context/ContextRoot.h"

#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_set>
#include <utility>

#include <fmt/format.h>

#include "Arvix/Analytics/ArAnalyticsProvider.h"
#include "Arvix/Analytics/ArAnalyticsService.h"
#include "Arvix/Core/ArDebug.h"
#include "Arvix/ECS/ArWorldsService.h"
#include "Arvix/Events/ArEventsService.h"
#include "Arvix/Generated/ArScenes.h"
#include "Arvix/Scenes/ArScenesService.h"
#include "Arvix/UI/ArUIService.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Core/Log.h"
#include "Engine/Loop/Application.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/ObjectSystem.h"
#include "Engine/Prefs/Prefs.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Scenes/SceneManager.h"
#include "Game/Context/RemoteConfigResponse.h"
#include "Game/Context/SystemRegistry.h"
#include "Game/Context/SystemSchedule.h"
#include "Game/Models/WorldModel.h"
#include "Game/Services/Ads/AdsService.h"
#include "Game/Services/Analytics/Providers/AmplitudeAnalyticsProvider.h"
#include "Game/Services/Analytics/Providers/UnityAnalyticsProvider.h"
#include "Game/Services/Gravity/GravityService.h"
#include "Game/Services/Input/InputService.h"
#include "Game/Services/Inventory/BagService.h"
#include "Game/Services/Inventory/InventoryService.h"
#include "Game/Services/Levels/LevelsService.h"
#include "Game/Services/Reviews/AndroidReviewService.h"
#include "Game/Services/TimeService.h"
#include "Game/Settings/DebugSettings.h"
#include "Tq/Async/AsyncOperationAwaiter.h"

namespace Game {

using Arvix::Core::ArContainer;
using Arvix::Core::ArDebug;
using Arvix::Core::IArContainer;

namespace {

// Serves both the presence check and the read in ApplyRemoteSettings. The source label passed to
// OverwriteFromJson spells the same name out as a literal, so a rename has to touch both.
constexpr std::string_view RemoteSettingsKey = "settings_remote";
// When the platform reports no refresh rate, a cap of 0 would mean "uncapped".
constexpr int FallbackFrameRate = 60;

// A binding as the system lists take it: under its concrete class, converting to the interfaces
// and bases the type registry knows.
ecs::Injectable Offer(engine::RootObject* object) {
    ecs::Injectable offer = ecs::Injectable::Of(*object);
    // The lambda keeps the bare pointer, so the offer is usable only while the bound object lives.
    // The target type is known only at run time and a base may sit at another address inside the
    // object, hence the registry's conversion instead of handing out the pointer itself.
    offer.Cast = [object](const std::type_info& target) -> void* {
        return engine::TypeRegistry::Global().Convert(object, engine::TypeId(target));
    };
    return offer;
}

// Rethrows the stored exception to get at its message, which an exception_ptr does not expose
// directly. The pointer must not be null. Something like a thrown int has no what(), so it takes
// the second handler and is logged without a reason.
void ReportSystemFailure(std::string_view list, const std::string& system, std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        engine::Log::Error("ContextRoot: {} of the {} list failed: {}", system, list, e.what());
    } catch (...) {
        engine::Log::Error("ContextRoot: {} of the {} list failed", system, list);
    }
}

} // namespace

// Everything the root creates and binds. Declared in binding order; the providers outlive the
// analytics service that refers to them.
struct ContextRoot::Services {
    Arvix::Analytics::ArAnalyticsProvider debugAnalyticsProvider;
    AmplitudeAnalyticsProvider amplitudeAnalyticsProvider;
    UnityAnalyticsProvider unityAnalyticsProvider;

    // Stand in for authored assets that are missing, so start-up still binds every key.
    RemoteSettings fallbackRemoteSettings;
    BuildModel fallbackBuildModel;

    // Members keep their addresses for as long as this Services object exists, which is what lets
    // Setup give out pointers to them.
    InputService inputService;
    Arvix::UI::ArUIService uiService;
    Arvix::Events::ArEventsService eventsService;
    Arvix::Scenes::ArScenesService scenesService;
    Arvix::Analytics::ArAnalyticsService analyticsService;
    Arvix::ECS::ArWorldsService worldsService;
    GravityService gravityService;
    TimeService timeService;
    LevelsService levelsService;
    AdsService adsService;
    InventoryService inventoryService;
    BagService bagService;
    WorldModel worldModel;
    AndroidReviewService reviewService;
};

// Defined here because unique_ptr<Services> needs the complete Services type to delete it, and the
// header only declares that type.
ContextRoot::ContextRoot() = default;

ContextRoot::ContextRoot(const ContextRoot& other) = default;

// Destroys the lists while the services are still alive, since members go only after this body.
// After OnDestroy both list pointers are already null and this does nothing.
ContextRoot::~ContextRoot() { DestroyLists(); }

// Writes into the object passed in. Setup binds that same object afterwards, so users of the bound
// settings see the fetched values without a second copy to keep in step.
void ContextRoot::ApplyRemoteSettings(RemoteSettings& settings, const engine::RemoteConfigDocument* config) {
    // Setup passes null both when there is no RemoteConfigResponse instance and when the instance
    // holds no configuration.
    if (!config) {
        engine::Log::Warning(RemoteSettings::FetchFailureMessage);
        return;
    }
    // An absent entry is the empty object: it names no field, so nothing changes.
    if (!config->Entries().contains(RemoteSettingsKey)) return;
    // An empty default tells "not JSON text" apart from any real entry.
    const std::string text = config->GetJson(RemoteSettingsKey, "");
    if (text.empty()) {
        engine::Log::Warning(RemoteSettings::FetchFailureMessage);
        return;
    }
    settings.OverwriteFromJson(text, "remote configuration: settings_remote");
}

void ContextRoot::PreInit() {
    const int refreshRate = engine::Screen::RefreshRate();
    // A reported 120 gives a cap of 120; a reported 0 or a negative rate gives 60.
    engine::Screen::SetTargetFrameRate(refreshRate > 0 ? refreshRate : FallbackFrameRate);
    engine::Tweens::SetSafeMode(!ArDebug::IsDebug());
    engine::Screen::SetSleepTimeoutNever();
    // A missing build model is passed over quietly here; Setup reports it and supplies the
    // fallback.
    if (const BuildModel* build = _buildModel.get()) ArDebug::Log(build->Version());
}

// Works in two passes: the loop filters and reports, then the survivors are bound in authored
// order. With entries A1, empty, B1, A2, where A1 and A2 share a class, it logs places 1 and 3 and
// binds A1, then B1.
void ContextRoot::BindDatabases(ArContainer& container) {
    // Checked before anything is bound: a bad entry is dropped whole, with its place named, and
    // the rest still binds.
    std::vector<engine::RootObject*> bindable;
    // Holds exact run-time classes, so two different classes derived from one base do not count as
    // duplicates.
    std::unordered_set<std::type_index> classes;
    for (std::size_t i = 0; i < _databases.size(); ++i) {
        const std::string& id = _databases[i].id;
        const std::string where = fmt::format("ContextRoot._databases[{}]", i);
        // Tested before get() so that a slot left empty by the author is reported differently from
        // an asset that was named but failed to load.
        if (id.empty()) {
            engine::Log::Error("{}: no asset is referenced; the entry is skipped", where);
            continue;
        }
        engine::DataAsset* asset = _databases[i].get();
        if (!asset) {
            engine::Log::Error("{}: asset '{}' could not be loaded; the entry is skipped", where, id);
            continue;
        }
        const std::string_view className = engine::Assets::ClassNameOf(*asset);
        // The container takes RootObject pointers, and a DataAsset is not assumed to be one, so
        // the cast is checked at run time.
        auto* object = dynamic_cast<engine::RootObject*>(asset);
        if (!object) {
            engine::Log::Error("{}: asset '{}' of class {} cannot be bound; the entry is skipped", where, id,
                               className);
            continue;
        }
        // Setup binds the remote settings itself after applying the configuration. Letting one
        // through here would bind that class twice. The cast also catches classes derived from
        // RemoteSettings.
        if (dynamic_cast<RemoteSettings*>(asset)) {
            engine::Log::Error(
                "{}: asset '{}' is the remote settings, which are bound on their own; the entry is skipped", where, id);
            continue;
        }
        // insert reports false when the class is already in the set. Because this is the last
        // check, an entry rejected earlier does not use up its class, and a later valid asset of
        // that class can still be bound.
        if (!classes.insert(std::type_index(typeid(*asset))).second) {
            engine::Log::Error("{}: asset '{}' is a second {} asset; only the first one is bound", where, id,
                               className);
            continue;
        }
        bindable.push_back(object);
    }
    for (engine::RootObject* object : bindable) container.Bind(object);
}

void ContextRoot::Setup(ArContainer& container) {
    // Comes first because the fallback models and every service bound below live in this object.
    _services = std::make_unique<Services>();
    Services& s = *_services;

    // The databases go in ahead of the services, so they also come first when InitECS walks the
    // bindings.
    BindDatabases(container);

    RemoteSettings* remoteSettings = _remoteSettings.get();
    if (!remoteSettings) {
        engine::Log::Error(
            "ContextRoot._remoteSettings: asset '{}' could not be loaded; default remote settings are used",
            _remoteSettings.id);
        // From here on the pointer is never null, so the overwrite and the binding below need no
        // further check.
        remoteSettings = &s.fallbackRemoteSettings;
    }
    const RemoteConfigResponse* holder = RemoteConfigResponse::Instance();
    // Applied before the Bind calls, so nothing can resolve the settings through this container
    // while they still hold their authored values.
    ApplyRemoteSettings(*remoteSettings, holder ? holder->Config.get() : nullptr);

    BuildModel* buildModel = _buildModel.get();
    if (!buildModel) {
        engine::Log::Error("ContextRoot._buildModel: asset '{}' could not be loaded; an empty build model is used",
                           _buildModel.id);
        buildModel = &s.fallbackBuildModel;
    }

    // The template argument names the type an object is bound as. Whatever is bound here is also
    // offered to both system lists by InitECS, so a service a system needs has to be bound by the
    // end of Setup.
    container.Bind<RemoteSettings>(remoteSettings);
    container.Bind<IBuildVersion>(buildModel);
    container.Bind<IInputService>(&s.inputService);
    container.Bind<Arvix::UI::IArUIService>(&s.uiService);
    container.Bind<Arvix::Events::IArEventsService>(&s.eventsService);
    container.Bind<Arvix::Scenes::IArScenesService>(&s.scenesService);
    container.Bind<Arvix::Analytics::IArAnalyticsService>(&s.analyticsService);
    container.Bind<Arvix::ECS::IArWorldsService>(&s.worldsService);
    container.Bind<IGravityService>(&s.gravityService);
    container.Bind<ITimeService>(&s.timeService);
    container.Bind<ILevelsService>(&s.levelsService);
    container.Bind<IAdsService>(&s.adsService);
    // No interface is named for these three.
    container.Bind(&s.inventoryService);
    container.Bind(&s.bagService);
    container.Bind(&s.worldModel);
    container.Bind<IReviewService>(&s.reviewService);
}

// The returned routine is not kept, so Init does not wait for the scene loads, and start-up code
// after it cannot assume that those scenes exist.
void ContextRoot::Init(IArContainer& container) { InitRoutine(container); }

// Throws when a required binding is missing. What is used after the first co_await (the root,
// scenes, debugSettings) is held by pointer, so those objects must stay alive until the routine
// ends.
Tq::Async::Routine ContextRoot::InitRoutine(IArContainer& container) {
    auto* analytics = container.Resolve<Arvix::Analytics::IArAnalyticsService>();
    if (!analytics) throw std::runtime_error("ContextRoot: IArAnalyticsService is not bound");
    // All three providers are registered before Connect, so the full set is known when the
    // connection is made.
    analytics->RegisterProvider(&_services->amplitudeAnalyticsProvider);
    analytics->RegisterProvider(&_services->unityAnalyticsProvider);
    analytics->RegisterProvider(&_services->debugAnalyticsProvider);
    analytics->Connect(std::string());

    // Runs before the first co_await, so both lists are filled and initialised before this routine
    // loads a scene.
    InitECS(container);

    auto* scenes = container.Resolve<Arvix::Scenes::IArScenesService>();
    // May be null here; that matters only in the debug branch, which throws on it.
    auto* debugSettings = container.Resolve<DebugSettings>();

    if (ArDebug::IsDebug()) {
        if (!debugSettings)
            throw std::runtime_error("ContextRoot: no DebugSettings asset is bound; the debug scene cannot load");
        // Loaded additively, so the scene that holds this root stays loaded next to it.
        auto load =
            engine::SceneManager::LoadSceneAsync(debugSettings->DebugScene(), engine::LoadMode{.additive = true,
                                                                                               .activateOnLoad = true,
                                                                                               .priority = 100});
        co_await Tq::Async::CompilerServices::AsyncOperationAwaiter(load);
        // The loaded scene is active only while the debug objects are created; the root's own
        // scene is made active again after the loop.
        engine::SceneManager::SetActiveScene(load->result().scene);
        const auto& templates = debugSettings->DebugObjectAssetReferences();
        for (std::size_t i = 0; i < templates.size(); ++i) {
            if (const engine::GameObject* original = templates[i].get()) engine::Instantiate(original);
            else
                engine::Log::Error(
                    "DebugSettings.debugObjectAssetReferences[{}]: the object is missing; nothing is created", i);
        }
        engine::SceneManager::SetActiveScene(gameObject()->scene());
    }

    // The scenes service is checked only inside this branch, so the editor and showcase scenes can
    // start without it.
    if (!engine::Application::IsEditor() && _openInterface) {
        if (!scenes) throw std::runtime_error("ContextRoot: IArScenesService is not bound; the UI scene cannot load");
        co_await scenes->LoadScene(Arvix::Generated::ArScenes::General_x_UI, true);
    }
}

void ContextRoot::InitECS(IArContainer& injectionContainer) {
    auto* worlds = injectionContainer.Resolve<Arvix::ECS::IArWorldsService>();
    if (!worlds)
        throw std::runtime_error("ContextRoot: IArWorldsService is not bound; the system lists cannot be made");
    ecs::World& world = worlds->Default();

    // Makes a repeated call start over: the old lists are destroyed before new ones are made on
    // the same world.
    DestroyLists();
    _fixedUpdateSystems = std::make_unique<ecs::Systems>(world);
    _updateSystems = std::make_unique<ecs::Systems>(world);
    // A failing system is reported and its list goes on, so the removals at the end of the
    // physics-step list always run and no event is handled twice.
    _fixedUpdateSystems->SetErrorHandler([](const std::string& system, std::exception_ptr error) {
        ReportSystemFailure("physics-step", system, std::move(error));
    });
    _updateSystems->SetErrorHandler([](const std::string& system, std::exception_ptr error) {
        ReportSystemFailure("frame", system, std::move(error));
    });

    // RegisterGameSystems must have filled this registry by now; it is read only here, so a later
    // registration does not reach these lists.
    const SystemRegistry& registry = SystemRegistry::Global();
    std::string missingFixed;
    std::string missingUpdate;
    for (const ScheduleEntry& entry : SystemSchedule()) {
        if (entry.Slot == ScheduleSlot::OneFrame) {
            // A one-frame entry brings its own removal step and needs no registry lookup. It joins
            // the physics-step list at its place in the schedule, so systems scheduled before it
            // still see the events and later ones do not.
            entry.AddRemoval(*_fixedUpdateSystems);
            continue;
        }
        // Removals are already handled, so every slot other than FixedUpdate means the frame list.
        const bool fixed = entry.Slot == ScheduleSlot::FixedUpdate;
        std::unique_ptr<ecs::ISystem> system;
        if (const SystemRegistry::Factory* factory = registry.Find(entry.Name)) {
            try {
                // A constructor that throws a std::exception or returns null costs only its own
                // system; the loop goes on with the next entry.
                system = (*factory)();
                if (!system)
                    engine::Log::Error("ContextRoot: the constructor of {} gave no system; it is left out", entry.Name);
            } catch (const std::exception& e) {
                engine::Log::Error("ContextRoot: the constructor of {} failed: {}; it is left out", entry.Name,
                                   e.what());
            }
            if (!system) continue;
        } else {
            std::string& missing = fixed ? missingFixed : missingUpdate;
            // Adds the separator only between names, so two missing systems read as "A, B".
            if (!missing.empty()) missing += ", ";
            missing += entry.Name;
            continue;
        }
        (fixed ? _fixedUpdateSystems : _updateSystems)->Add(std::move(system));
    }
    if (!missingFixed.empty()) ArDebug::Log("ContextRoot: physics-step systems not built yet: " + missingFixed);
    if (!missingUpdate.empty()) ArDebug::Log("ContextRoot: frame systems not built yet: " + missingUpdate);

    // Works on the bindings as they stand now; something bound later is not offered to these
    // systems.
    for (engine::RootObject* object : injectionContainer.Bindings()) _fixedUpdateSystems->Inject(Offer(object));
    for (engine::RootObject* object : injectionContainer.Bindings()) _updateSystems->Inject(Offer(object));
    _fixedUpdateSystems->ProcessInjects();
    _updateSystems->ProcessInjects();
    // Both lists have their injections processed before either is initialised, so Init can rely on
    // injected members.
    _fixedUpdateSystems->Init();
    _updateSystems->Init();
}

// Steps can arrive before InitECS or after OnDestroy, when there is no list to run.
void ContextRoot::OnStep() {
    if (_fixedUpdateSystems) _fixedUpdateSystems->Run();
}

// A missing container and an unbound input service both end in the exception, so the list never
// runs on input that was not updated.
void ContextRoot::OnFrame() {
    IArContainer* container = Container();
    IInputService* input = container ? container->Resolve<IInputService>() : nullptr;
    if (!input) throw std::runtime_error("ContextRoot: IInputService is not bound; the frame list does not run");
    input->Update();
    if (_updateSystems) _updateSystems->Run();
}

// Destroy runs before the pointer is released, and the reset makes a second call harmless.
// OnDestroy and the destructor both come through here.
void ContextRoot::DestroyLists() {
    if (_fixedUpdateSystems) {
        _fixedUpdateSystems->Destroy();
        _fixedUpdateSystems.reset();
    }
    if (_updateSystems) {
        _updateSystems->Destroy();
        _updateSystems.reset();
    }
}

// The lists go first, so a preference written while a system is being destroyed is still covered
// by Save. The base class cleans up last, when no system is left.
void ContextRoot::OnDestroy() {
    DestroyLists();
    engine::Prefs::Save();
    ArContextRoot::OnDestroy();
}

} // namespace Game
