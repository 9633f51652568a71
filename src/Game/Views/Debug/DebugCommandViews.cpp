/*
 * Offers debug console commands for global settings, levels, the player, scenes and the interface.
 * Each view registers its commands in Init with lambdas that hold its this pointer, and takes them
 * back by name in OnDestroy, so a command cannot outlive its view. Handlers check the services and
 * objects they need and do nothing, or log, when one is absent. The scenes view also shares its
 * database and excluded groups through a static, because completions are requested without a view.
 * The view types must be registered before scene data can name them.
 */
#include "Game/Views/Debug/DebugCommandViews.h"

#include <stdexcept>

#include <fmt/format.h>

#include "Arvix/Core/ArDebug.h"
#include "Arvix/Core/CoreTypes.h"
#include "Arvix/Core/Guid.h"
#include "Arvix/ECS/IArWorldsService.h"
#include "Arvix/Generated/ArScreens.h"
#include "Arvix/Scenes/IArScenesService.h"
#include "Arvix/Types/ArScene.h"
#include "Arvix/Types/ArScenesDatabase.h"
#include "Arvix/UI/IArUIService.h"
#include "Engine/Core/Log.h"
#include "Engine/Loop/Application.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Prefs/Prefs.h"
#include "Engine/Sdk/Ads.h"
#include "Engine/Sdk/DebugConsole.h"
#include "Engine/UI/UiImage.h"
#include "Game/Components/Health.h"
#include "Game/Components/Player.h"
#include "Game/Components/Rigidbody2DRef.h"
#include "Game/Models/IBuildVersion.h"
#include "Game/Services/Levels/ILevelsService.h"

namespace Game {
namespace {

using engine::ConsoleArg;
using engine::ConsoleArgType;
using engine::DebugConsole;

// Wraps a callable that takes nothing in the signature the console expects, ignoring the argument
// list. The callable is copied into the command, together with any this pointer it captured.
template <class F>
DebugConsole::Command NoArguments(F f) {
    return [f](const std::vector<ConsoleArg>&) { f(); };
}

// The names must match the strings given to Register exactly; one left out would leave a command
// holding a dangling this pointer.
void Unregister(std::initializer_list<const char*> names) {
    for (const char* name : names) DebugConsole::Unregister(name);
}

// Shared by every scenes view: the completions are asked for outside any view.
struct SceneCompletion {
    // Not owned. The scenes view sets it in Init and resets it in OnDestroy.
    const Arvix::Types::ArScenesDatabase* database = nullptr;
    std::vector<Arvix::Types::ArScenesGroup> excludedGroups;
};
SceneCompletion& Completion() {
    static SceneCompletion completion;
    return completion;
}

} // namespace

// --- Global ---

void GlobalDebugCommandsView::Reflect(engine::ClassBuilder<GlobalDebugCommandsView>& type) {
    // None of the methods below assigns this pointer, so ShowVersion tests it before use.
    type.Bases<Arvix::Core::ArView>().Field("_buildVersion", &GlobalDebugCommandsView::_buildVersion,
                                            engine::Access::Private);
}

void GlobalDebugCommandsView::Init() {
    // The declared argument type and the std::get in the handler have to agree, and the declared
    // list is what makes a[0] valid; change them together.
    DebugConsole::Register("SetDebug", {ConsoleArgType::Bool},
                           [this](const std::vector<ConsoleArg>& a) { SetDebug(std::get<bool>(a[0])); });
    DebugConsole::Register("SwitchFPSCounter", {ConsoleArgType::Bool},
                           [this](const std::vector<ConsoleArg>& a) { SwitchFPSCounter(std::get<bool>(a[0])); });
    DebugConsole::Register("ShowVersion", {}, NoArguments([this] { ShowVersion(); }));
    DebugConsole::Register("TestException", {}, NoArguments([this] { TestException(); }));
    DebugConsole::Register("AdsDebug", {}, NoArguments([this] { AdsDebug(); }));
    DebugConsole::Register("ClearPlayerPrefs", {}, NoArguments([this] { ClearPlayerPrefs(); }));
}

void GlobalDebugCommandsView::OnDestroy() {
    Unregister({"SetDebug", "SwitchFPSCounter", "ShowVersion", "TestException", "AdsDebug", "ClearPlayerPrefs"});
}

void GlobalDebugCommandsView::SetDebug(bool active) { Arvix::Core::ArDebug::SetDebug(active); }

void GlobalDebugCommandsView::SwitchFPSCounter(bool isActive) { DebugConsole::SetFpsCounterEnabled(isActive); }

void GlobalDebugCommandsView::ShowVersion() {
    if (!_buildVersion) {
        engine::Log::Warning("ShowVersion: no build version is bound");
        return;
    }
    engine::Log::Info(_buildVersion->Version());
}

// Nothing is caught here, so the exception leaves the command handler and reaches whatever called
// it.
void GlobalDebugCommandsView::TestException() { throw std::runtime_error("test exception please ignore"); }

void GlobalDebugCommandsView::AdsDebug() { engine::Ads::OpenDebugger(); }

// The order matters: the save has to come after the wipe to store the emptied preferences, and
// quitting comes last. The player picture choice kept under player_debug_graphic_key goes too, so
// the next run falls back to the normal picture.
void GlobalDebugCommandsView::ClearPlayerPrefs() {
    engine::Prefs::DeleteAll();
    engine::Prefs::Save();
    engine::Application::Quit();
}

// --- Levels ---

void LevelsDebugCommandsView::Reflect(engine::ClassBuilder<LevelsDebugCommandsView>& type) {
    type.Bases<Arvix::Core::ArView>().Field("_levelService", &LevelsDebugCommandsView::_levelService,
                                            engine::Access::Private);
}

void LevelsDebugCommandsView::Init() {
    DebugConsole::Register("UnlockAllLevels", {}, NoArguments([this] { UnlockAllLevels(); }));
    DebugConsole::Register("RestartSubLevel", {}, NoArguments([this] { RestartSubLevel(); }));
    DebugConsole::Register("RestartLevel", {}, NoArguments([this] { RestartLevel(); }));
}

void LevelsDebugCommandsView::OnDestroy() { Unregister({"UnlockAllLevels", "RestartSubLevel", "RestartLevel"}); }

void LevelsDebugCommandsView::UnlockAllLevels() {
    if (!_levelService) return;
    // Level indices start at 0, so a count of 3 unlocks 0, 1 and 2. The present state of a level
    // is not looked at before it is overwritten.
    for (std::int32_t i = 0; i < _levelService->LevelsCount(); ++i)
        _levelService->SetLevelState(i, LevelState::Unlocked);
}

void LevelsDebugCommandsView::RestartSubLevel() {
    if (_levelService) _levelService->RestartSubLevel();
}

void LevelsDebugCommandsView::RestartLevel() {
    if (_levelService) _levelService->RestartLevel();
}

// --- Player picture ---

void PlayerDebugCommandsView::Reflect(engine::ClassBuilder<PlayerDebugCommandsView>& type) {
    type.Bases<Arvix::Core::ArView>();
}

// Outside debug mode this forces the normal picture and returns before Register, so the toggle
// command does not exist and the saved choice is neither read nor changed. In debug mode exactly
// one of the two pictures is shown, as saved.
void PlayerDebugCommandsView::Init() {
    engine::GameObject* debug = debugGraphic.get();
    engine::GameObject* normal = normalGraphic.get();
    if (!Arvix::Core::ArDebug::IsDebug()) {
        if (debug) debug->SetActive(false);
        if (normal) normal->SetActive(true);
        return;
    }
    // With nothing saved yet the default is false, which shows the normal picture.
    _run.debugGraphicEnabled = engine::Prefs::GetBool(player_debug_graphic_key, false);
    if (debug) debug->SetActive(_run.debugGraphicEnabled);
    if (normal) normal->SetActive(!_run.debugGraphicEnabled);
    DebugConsole::Register("TogglePlayerDebugGraphic", {}, NoArguments([this] { TogglePlayerDebugGraphic(); }));
}

// This also runs after an Init that returned early, when the name was not registered by this view.
void PlayerDebugCommandsView::OnDestroy() { Unregister({"TogglePlayerDebugGraphic"}); }

void PlayerDebugCommandsView::TogglePlayerDebugGraphic() {
    engine::GameObject* debug = debugGraphic.get();
    engine::GameObject* normal = normalGraphic.get();
    if (!debug || !normal) {
        // Half a swap would leave the player with two pictures or none.
        engine::Log::Warning("TogglePlayerDebugGraphic: '{}' has no {} picture set; nothing changes",
                             gameObject()->name(), debug ? "normal" : "debug");
        return;
    }
    debug->SetActive(!debug->activeSelf());
    // Reads the debug picture's state after the line above has flipped it, so the two end up
    // opposite: debug on becomes debug off and normal on. Swapping these lines would give both the
    // same state.
    normal->SetActive(!debug->activeSelf());
    // The flag is flipped on its own rather than read from the object; the two agree because Init
    // sets the picture from the flag.
    _run.debugGraphicEnabled = !_run.debugGraphicEnabled;
    engine::Prefs::SetBool(player_debug_graphic_key, _run.debugGraphicEnabled);
}

// --- Player info ---

void PlayerDebugInfoCommandsView::Reflect(engine::ClassBuilder<PlayerDebugInfoCommandsView>& type) {
    type.Bases<Arvix::Core::ArView>().Field("_worldsService", &PlayerDebugInfoCommandsView::_worldsService,
                                            engine::Access::Private);
}

// Finds the overlay as the parent of the info text, so hiding it hides the text and its siblings
// together. A found object is cached; a null result is not, so a text set later is still picked up
// by the next call.
engine::GameObject* PlayerDebugInfoCommandsView::DebugObject() {
    if (!_debugObject) {
        engine::Text* text = debugText.get();
        engine::Transform* parent = text ? text->transform()->parent() : nullptr;
        _debugObject = parent ? parent->gameObject() : nullptr;
    }
    return _debugObject;
}

void PlayerDebugInfoCommandsView::Init() {
    // The overlay starts visible only when both the view's own setting and debug mode ask for it.
    // The command below is registered in either mode.
    if (engine::GameObject* overlay = DebugObject())
        overlay->SetActive(initialDebugInfo && Arvix::Core::ArDebug::IsDebug());
    DebugConsole::Register("TogglePlayerDebugInfo", {}, NoArguments([this] { TogglePlayerDebugInfo(); }));
    // Without a service _world is not set here, and OnFrame tests it before reading entities.
    if (_worldsService) _world = &_worldsService->Default();
}

void PlayerDebugInfoCommandsView::OnDestroy() { Unregister({"TogglePlayerDebugInfo"}); }

void PlayerDebugInfoCommandsView::TogglePlayerDebugInfo() {
    engine::GameObject* overlay = DebugObject();
    if (!overlay) {
        engine::Log::Warning("TogglePlayerDebugInfo: '{}' has no info text set", gameObject()->name());
        return;
    }
    overlay->SetActive(!overlay->activeSelf());
}

void PlayerDebugInfoCommandsView::OnFrame() {
    engine::GameObject* overlay = DebugObject();
    engine::Text* text = debugText.get();
    // Checks the whole hierarchy rather than the overlay's own flag, so no text is built while a
    // parent hides it.
    if (!overlay || !overlay->activeInHierarchy() || !text) return;
    // Before the spawn and after a death there is no player to read.
    std::string health = "-";
    std::string velocity = "-";
    if (_world) {
        for (ecs::Entity entity : _world->Filter<ecs::Inc<Player, Health>>()) {
            // The filter guarantees Health, so the result is used unchecked. Rigidbody2DRef is not
            // part of the filter and may be absent, in which case the health is shown beside a
            // dash for the velocity.
            health = fmt::format("{}", _world->Get<Health>(entity)->Amount);
            const Rigidbody2DRef* body = _world->Get<Rigidbody2DRef>(entity);
            if (body && body->Rigidbody2D) {
                const engine::Vector2 v = body->Rigidbody2D->velocity();
                velocity = fmt::format("({:.2f}, {:.2f})", v.x, v.y);
            }
            // One player is enough; further matches would only overwrite the text.
            break;
        }
    }
    text->text = fmt::format("HP: {}\nVelocity: {}", health, velocity);
}

// --- Scenes ---

void ScenesDebugCommandsView::Reflect(engine::ClassBuilder<ScenesDebugCommandsView>& type) {
    type.Bases<Arvix::Core::ArView>()
        .Field("_scenesDatabase", &ScenesDebugCommandsView::_scenesDatabase, engine::Access::Private)
        .Field("_scenesService", &ScenesDebugCommandsView::_scenesService, engine::Access::Private);
}

void ScenesDebugCommandsView::Init() {
    // The groups are copied, so later changes to excludedGroups do not reach the completions. When
    // several scenes views exist, the last one initialised decides what is offered.
    Completion() = {_scenesDatabase, excludedGroups};
    DebugConsole::Register("ReloadActiveScene", {}, NoArguments([this] { ReloadActiveScene(); }));
    DebugConsole::Register("UnloadActiveScene", {}, NoArguments([this] { UnloadActiveScene(); }));
    DebugConsole::Register(
        "LoadScene", {ConsoleArgType::String},
        [this](const std::vector<ConsoleArg>& a) { LoadScene(std::get<std::string>(a[0])); }, &SceneAutocomplete);
}

void ScenesDebugCommandsView::OnDestroy() {
    Unregister({"ReloadActiveScene", "UnloadActiveScene", "LoadScene"});
    // Cleared only while it still refers to this view's database, so a newer view that brought a
    // different one keeps its completions.
    if (Completion().database == _scenesDatabase) Completion() = {};
}

// Builds the names in the Group/Name form that LoadScene splits again: scene Main in group Menus
// is offered as Menus/Main. Without a database the list is empty.
std::vector<std::string> ScenesDebugCommandsView::SceneAutocomplete() {
    const SceneCompletion& completion = Completion();
    std::vector<std::string> names;
    if (!completion.database) return names;
    for (const auto& group : completion.database->Groups()) {
        // Groups are matched by id, so an exclusion does not depend on the group's name.
        const bool excluded = std::any_of(completion.excludedGroups.begin(), completion.excludedGroups.end(),
                                          [&](const Arvix::Types::ArScenesGroup& g) { return g.Id_() == group.Id_(); });
        if (excluded) continue;
        for (const auto& scene : group.Scenes()) names.push_back(group.Name_() + "/" + scene.Name_());
    }
    return names;
}

void ScenesDebugCommandsView::ReloadActiveScene() {
    // Filled in by GetActiveScene and used only when that call returns true; with no active scene
    // the command does nothing.
    Arvix::Types::ArScene active;
    if (_scenesService && _scenesService->GetActiveScene(active)) _scenesService->ReloadScene(active);
}

void ScenesDebugCommandsView::UnloadActiveScene() {
    Arvix::Types::ArScene active;
    if (_scenesService && _scenesService->GetActiveScene(active)) _scenesService->UnloadScene(active);
}

// Splits the argument, looks the scene up by name, then swaps it for the active scene. The load is
// started from the unload's completion callback, so the two do not overlap.
void ScenesDebugCommandsView::LoadScene(const std::string& levelName) {
    const std::size_t slash = levelName.find('/');
    if (slash == std::string::npos) {
        // Without a scene name nothing could be found, and the active scene would be unloaded
        // for nothing.
        engine::Log::Warning("LoadScene: '{}' is not of the form Group/Name; nothing is loaded", levelName);
        return;
    }
    if (!_scenesService) return;
    const std::string groupName = levelName.substr(0, slash);
    // A second slash ends the scene name and the rest is ignored: for A/B/C, slash is 1 and end is
    // 3, which leaves the one character B.
    const std::size_t end = levelName.find('/', slash + 1);
    const std::string sceneName =
        levelName.substr(slash + 1, end == std::string::npos ? std::string::npos : end - slash - 1);

    // The fresh id matches no stored scene; a match below replaces this value with the real id and
    // name.
    Arvix::Types::ArScene target(Arvix::Core::Guid::NewGuid().ToString(), "None");
    if (_scenesDatabase) {
        for (const auto& group : _scenesDatabase->Groups()) {
            if (group.Name_() != groupName) continue;
            for (const auto& scene : group.Scenes())
                if (scene.Name_() == sceneName) {
                    target = Arvix::Types::ArScene(scene.Id_(), scene.Name_());
                    break;
                }
            // The search stops at the first group with this name, whether or not it holds the
            // scene.
            break;
        }
    }

    // A local copy lets the callback capture the service instead of this, because the view may be
    // destroyed along with the scene being unloaded. The service itself has to live until the
    // callback has run.
    Arvix::Scenes::IArScenesService* scenes = _scenesService;
    Arvix::Types::ArScene active;
    if (scenes->GetActiveScene(active)) {
        scenes->UnloadScene(active, [scenes, target] {
            // Tested inside the callback, after the unload. If the target is the active scene
            // itself, testing earlier would find it loaded and skip the load.
            if (!scenes->IsLoaded(target)) scenes->LoadScene(target, true);
        });
    } else if (!scenes->IsLoaded(target)) {
        scenes->LoadScene(target, true);
    }
}

// --- Interface ---

void UIDebugCommandsView::Reflect(engine::ClassBuilder<UIDebugCommandsView>& type) {
    type.Bases<Arvix::Core::ArView>().Field("uiService", &UIDebugCommandsView::uiService, engine::Access::Private);
}

void UIDebugCommandsView::Init() {
    DebugConsole::Register("ToggleUI", {}, NoArguments([this] { ToggleUI(); }));
}

void UIDebugCommandsView::OnDestroy() { Unregister({"ToggleUI"}); }

// Hides the game screen by recolouring its images and texts, leaving the objects themselves
// active, and shows it again on the next call.
void UIDebugCommandsView::ToggleUI() {
    engine::GameObject* root =
        uiService ? uiService->GetScreenRootGO(Arvix::Generated::ArScreens::Screens_x_Game) : nullptr;
    if (!root) {
        engine::Log::Warning("ToggleUI: the game screen is not loaded; nothing changes");
        return;
    }
    // Hidden means fully transparent, shown means opaque white.
    const engine::Color color = isOn ? engine::Color{0, 0, 0, 0} : engine::Color{1, 1, 1, 1};
    // Images without a sprite keep their colour in both directions, so showing the screen again
    // does not turn them white.
    for (engine::UiImage* image : root->GetComponentsInChildren<engine::UiImage>(true))
        if (!image->sprite.id.empty()) image->color = color;
    for (engine::Text* text : root->GetComponentsInChildren<engine::Text>(true)) text->color = color;
    // Flipped only once the screen was found and recoloured, so a call that returned early does
    // not put the flag out of step.
    isOn = !isOn;
}

// Makes the views available under these type names. The flag is set before the registrations, and
// later calls return at once.
void RegisterDebugViewsTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    Arvix::Core::RegisterComponentTypeOnce<GlobalDebugCommandsView>("GlobalDebugCommandsView");
    Arvix::Core::RegisterComponentTypeOnce<LevelsDebugCommandsView>("LevelsDebugCommandsView");
    Arvix::Core::RegisterComponentTypeOnce<PlayerDebugCommandsView>("PlayerDebugCommandsView");
    Arvix::Core::RegisterComponentTypeOnce<PlayerDebugInfoCommandsView>("PlayerDebugInfoCommandsView");
    Arvix::Core::RegisterComponentTypeOnce<ScenesDebugCommandsView>("ScenesDebugCommandsView");
    Arvix::Core::RegisterComponentTypeOnce<UIDebugCommandsView>("UIDebugCommandsView");
}

} // namespace Game
