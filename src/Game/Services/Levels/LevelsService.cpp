/*
 * Loads the saved progress, lines it up with the levels in the database, and runs the load,
 * finish, restart and unload transitions as coroutines. Init must come first, since it fills the
 * level and model lists that the rest index. Each public transition call passes BeginTransition
 * and then starts its Run routine, which suspends while scenes load or unload and reports through
 * events. The routines share the current scene, the queue of scenes still to play and the active
 * indexes, so the order of their steps matters. Progress changes in memory and reaches the store
 * when SaveModels runs.
 */
#include "Game/Services/Levels/LevelsService.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>

#include "Arvix/Generated/ArScreens.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/Excerpt.h"
#include "Engine/Core/Log.h"
#include "Engine/Loop/Clock.h"
#include "Engine/Prefs/Prefs.h"
#include "Game/Services/Analytics/LevelAppleAnalyticsEvent.h"
#include "Game/Services/Analytics/LevelFinishAnalyticsEvent.h"
#include "Game/Services/Analytics/LevelStartAnalyticsEvent.h"
#include "Game/Services/Levels/LevelModelsDocument.h"
#include "Game/Utils/Extensions/Screen.h"
#include "Tq/Async/UnityAwaiterExts.h"

namespace Game {
namespace {

using Tq::Async::operator co_await;

constexpr double TicksPerSecond = 10'000'000.0;

// The scene is added to those already loaded, so replacing a sub-level takes a separate
// UnloadCurrentScene first.
std::shared_ptr<engine::SceneLoadOperation> StartLoad(const engine::SceneRef& scene) {
    return engine::SceneManager::LoadSceneAsync(scene, engine::LoadMode{.additive = true,
                                                                        .activateOnLoad = true,
                                                                        .priority = LevelsService::SceneLoadPriority});
}

// Only ever grows the list, so saved entries keep their place: 2 saved entries and 4 scenes gain 2
// defaults, while 5 entries and 4 scenes stay at 5. A list saved as null becomes a real one.
void PadSubLevels(LevelModel& model, std::size_t scenes) {
    if (!model.SubLevelModels) model.SubLevelModels.emplace();
    while (model.SubLevelModels->size() < scenes) model.SubLevelModels->push_back(std::make_shared<SubLevelModel>());
}

// The entry under `key` as text when it holds a value of another type (a hand-edited store), so
// that it can be kept aside before the save replaces it; nullopt when it is text or absent.
std::optional<std::string> NonTextEntry(const char* key) {
    using engine::Prefs;
    // Text reads the same whatever the fallback is; an entry of another type returns the fallback,
    // so "a" and "b" differ.
    if (!Prefs::HasKey(key) || Prefs::GetString(key, "a") == Prefs::GetString(key, "b")) return std::nullopt;
    return Prefs::StoredText(key);
}

} // namespace

LevelsService::LevelsService() = default;

// Runs before the members are destroyed, while the routines that were handed _alive could still
// refer to them.
LevelsService::~LevelsService() { _alive.End(); }

void LevelsService::Reflect(engine::ClassBuilder<LevelsService>& type) {
    using engine::Access;
    type.Bases<ILevelsService>()
        .Field("_analyticsController", &LevelsService::_analyticsController, Access::Private)
        .Field("_uiService", &LevelsService::_uiService, Access::Private)
        .Field("_worldModel", &LevelsService::_worldModel, Access::Private)
        .Field("_adsService", &LevelsService::_adsService, Access::Private)
        .Field("_database", &LevelsService::_database, Access::Private)
        .Field("_timeService", &LevelsService::_timeService, Access::Private)
        .Field("_scenesService", &LevelsService::_scenesService, Access::Private)
        .Field("_eventListener", &LevelsService::_eventListener, Access::Private)
        .Field("_worldsService", &LevelsService::_worldsService, Access::Private)
        .Method("Init", &LevelsService::Init, Access::Public);
}

// Meant to run once: the level list is appended to, not rebuilt, so a second run would add each
// level again.
void LevelsService::Init() {
    // The fallback is the serialized form of the models held now, so a first run with no saved
    // entry parses cleanly instead of being reported as damage.
    const std::string text = engine::Prefs::GetString(ModelsKey, LevelModelsDocument::Serialize(_levelModels));
    std::string error;
    // Tested before Parse because, for an entry of another type, text holds just the fallback,
    // which parses without error and would hide the player's value.
    if (const std::optional<std::string> other = NonTextEntry(ModelsKey)) {
        const std::string damagedKey = engine::Prefs::FreeRecoveryKey(ModelsKey);
        engine::Prefs::SetString(damagedKey, *other);
        engine::Log::Error(
            "LevelsService: saved \"{}\" is damaged at $: expected a text document, found {}; "
            "progress starts afresh and the saved value is kept under \"{}\"",
            ModelsKey, engine::Excerpt(*other), damagedKey);
        _levelModels.clear();
    } else if (!LevelModelsDocument::Parse(text, _levelModels, error)) {
        // Kept before the save below replaces it, so the player's progress can still be recovered;
        // an earlier copy is never overwritten.
        const std::string damagedKey = engine::Prefs::FreeRecoveryKey(ModelsKey);
        engine::Prefs::SetString(damagedKey, text);
        engine::Log::Error(
            "LevelsService: saved \"{}\" is damaged at {}; progress starts afresh and the saved text is "
            "kept under \"{}\"",
            ModelsKey, error, damagedKey);
        // Parse leaves the list as it was on failure, so starting afresh has to be done here.
        _levelModels.clear();
    }

    // Flattens the locations into one list, which sets the level numbers: with 3 levels in
    // location 0 and 2 in location 1, the last one is index 4.
    if (!_database) engine::Log::Error("LevelsService: no levels database is bound; there are no levels");
    else
        for (const LocationContainer& location : _database->LocationContainers())
            for (const LevelData& level : location.levelData) _levelsData.push_back(level);

    while (_levelModels.size() < _levelsData.size()) _levelModels.push_back(std::make_shared<LevelModel>());
    // The loop above made the model list at least as long as the level list, so the index is
    // valid. Models beyond the last level are kept as they are, and their saved progress with
    // them.
    for (std::size_t i = 0; i < _levelsData.size(); ++i) PadSubLevels(*_levelModels[i], _levelsData[i].Scenes().size());

    if (_levelModels.empty()) engine::Log::Error("LevelsService: the levels database holds no level");
    else _levelModels[0]->LevelState = LevelState::Unlocked;

    const std::int32_t stored = engine::Prefs::GetInt(ActiveLevelKey, 0);
    _activeSubLevelIndex = 0;
    // The inner max keeps the clamp's upper bound from falling to -1 when there are no levels.
    // With 5 levels, a stored 12 becomes 4.
    _activeLevelIndex = std::clamp(stored, 0, std::max(0, LevelsCount() - 1));

    // ReloadModels reads the entry without a fallback and does no padding, so the completed list
    // must be in the store before a level is loaded or restarted.
    SaveModels();
}

// Returns a copy, which lets a transition keep using it across its suspensions. With no levels at
// all, index 0 gives an empty level, and the transitions stop at their check for scenes.
LevelData LevelsService::GetLevelData(std::int32_t index) const {
    if (index < 0 || index >= LevelsCount()) return LevelData{};
    return _levelsData[static_cast<std::size_t>(index)];
}

std::shared_ptr<LevelModel> LevelsService::GetLevelModel(std::int32_t index) const {
    // Bounded by the models rather than the levels, as the saved list can be the longer of the
    // two. The result is never null, so callers dereference it unchecked.
    if (index < 0 || static_cast<std::size_t>(index) >= _levelModels.size()) return std::make_shared<LevelModel>();
    return _levelModels[static_cast<std::size_t>(index)];
}

std::shared_ptr<SubLevelModel> LevelsService::GetSubLevelModel(std::int32_t levelIndex,
                                                               std::int32_t subLevelIndex) const {
    const std::shared_ptr<LevelModel> level = GetLevelModel(levelIndex);
    // A level index out of range ends here too, because the default model it yields has no
    // sub-level list.
    if (!level->SubLevelModels || subLevelIndex < 0 ||
        static_cast<std::size_t>(subLevelIndex) >= level->SubLevelModels->size())
        return std::make_shared<SubLevelModel>();
    return (*level->SubLevelModels)[static_cast<std::size_t>(subLevelIndex)];
}

void LevelsService::SetLevelState(std::int32_t index, LevelState state) {
    // Must precede the clamp: with no models, last would be -1, an upper bound below the lower
    // one, and there would be no element to write.
    if (_levelModels.empty()) {
        engine::Log::Error("LevelsService: SetLevelState({}) with no level models", index);
        return;
    }
    const auto last = static_cast<std::int32_t>(_levelModels.size() - 1);
    // An index past the end changes the last level rather than being ignored: with 5 models, 99
    // writes to index 4.
    _levelModels[static_cast<std::size_t>(std::clamp(index, 0, last))]->LevelState = state;
    SaveModels();
}

void LevelsService::SetActiveLevel(std::int32_t index) {
    _activeLevelIndex = std::clamp(index, 0, std::max(0, LevelsCount() - 1));
    // Init clamps again when it reads this back. With 5 levels, index 5 plays level 4 now, but is
    // taken as 5 once a later start finds 6 levels.
    engine::Prefs::SetInt(ActiveLevelKey, index);
    _onSetActiveLevel.Raise();
}

// A snapshot with one entry per model, in index order; later progress does not show in it. A model
// without a sub-level list gives an empty one.
std::vector<LevelCompletion> LevelsService::LevelCompletions() const {
    std::vector<LevelCompletion> completions;
    completions.reserve(_levelModels.size());
    for (const auto& model : _levelModels) {
        LevelCompletion completion{model->Completed, {}};
        if (model->SubLevelModels)
            for (const auto& sub : *model->SubLevelModels) completion.SubLevelsCompleted.push_back(sub->Completed);
        completions.push_back(std::move(completion));
    }
    return completions;
}

void LevelsService::SaveModels() { engine::Prefs::SetString(ModelsKey, LevelModelsDocument::Serialize(_levelModels)); }

// Replaces the models in memory with the saved ones, so marks made since the last save, such as an
// apple or a completed sub-level, are dropped. Pointers fetched earlier then refer to objects
// outside the list, so fetch models after this call. It throws on damage, and the calling routines
// log that and stop.
void LevelsService::ReloadModels() {
    std::string error;
    if (!LevelModelsDocument::Parse(engine::Prefs::GetString(ModelsKey), _levelModels, error))
        throw std::runtime_error(std::string("saved \"") + ModelsKey + "\" is damaged at " + error);
}

float LevelsService::SecondsSinceStart(const LevelModel& model) const {
    // Subtracts as integers before converting, so large tick counts lose no precision: a
    // difference of 25000000 ticks gives 2.5 seconds.
    return static_cast<float>(static_cast<double>(engine::Clock::LocalNowTicks() - model.StartLevelDateTime_) /
                              TicksPerSecond);
}

void LevelsService::SendEvent(const Arvix::Analytics::ArCustomAnalyticsEvent& event) {
    if (_analyticsController) _analyticsController->SendCustomAnalyticsEvent(event);
}

void LevelsService::CloseGameScreen() {
    if (_uiService) _uiService->CloseScreen(Arvix::Generated::ArScreens::Screens_x_Game);
}

void LevelsService::ShowGameScreen() {
    if (_uiService) _uiService->ShowScreen(Arvix::Generated::ArScreens::Screens_x_Game);
}

void LevelsService::StartLevelMusic(const LevelData& level) {
    if (!level.Music().IsNull()) {
        _levelMusicInstance = engine::AudioSystem::CreateInstance(level.Music());
        // Set before Start so that the music begins with the level's location already in place.
        _levelMusicInstance.SetParameterLabel("location", level.MusicLocation());
        _levelMusicInstance.Start();
    }
    if (!level.Ambience().IsNull()) {
        _levelAmbienceInstance = engine::AudioSystem::CreateInstance(level.Ambience());
        _levelAmbienceInstance.Start();
    }
}

void LevelsService::StopLevelMusic() {
    _levelAmbienceInstance.Stop(engine::StopMode::FadeOut);
    _levelMusicInstance.Stop(engine::StopMode::FadeOut);
    _levelAmbienceInstance.Release();
    _levelMusicInstance.Release();
    // Emptied so that a released instance is not used again: UnloadLevel after the last Finish
    // comes through here a second time.
    _levelAmbienceInstance = {};
    _levelMusicInstance = {};
}

// Claims the single transition slot. The check and the claim happen with no suspension between
// them, so on the main thread two calls cannot both get through.
bool LevelsService::BeginTransition(const char* name) {
    if (_runningTransition) {
        engine::Log::Warning("LevelsService: {} refused while {} is under way", name, _runningTransition);
        return false;
    }
    _runningTransition = name;
    return true;
}

// A refused call returns at once and drops onDone without calling it; the same holds for the other
// transitions that take one.
void LevelsService::LoadLevel(Done onDone) {
    if (BeginTransition("LoadLevel")) RunLoadLevel(_alive, std::move(onDone));
}
void LevelsService::Finish() {
    if (BeginTransition("Finish")) RunFinish(_alive);
}
void LevelsService::RestartLevel(Done onDone) {
    if (BeginTransition("RestartLevel")) RunRestartLevel(_alive, std::move(onDone));
}
void LevelsService::RestartSubLevel(Done onDone) {
    if (BeginTransition("RestartSubLevel")) RunRestartSubLevel(_alive, std::move(onDone));
}
void LevelsService::UnloadLevel(Done onDone) {
    if (BeginTransition("UnloadLevel")) RunUnloadLevel(_alive, std::move(onDone));
}

std::shared_ptr<engine::AsyncOperation> LevelsService::UnloadCurrentScene() {
    auto unload = engine::SceneManager::UnloadSceneAsync(_currentSceneInstance);
    // Cleared at once, not when the unload completes, so from here on the service counts as having
    // no sub-level in play. If the next load fails, it stays that way.
    _currentSceneInstance = {};
    return unload;
}

// The queue must not be empty; callers check first. For scenes A, B and C, loading leaves B and C
// queued, the first Finish leaves C and the second leaves none, so the third Finish completes the
// level. The scene taken is remembered for RestartSubLevel.
void LevelsService::TakeNextScene() {
    _currentAssetReferenceScene = _assetReferenceScenes.front();
    _assetReferenceScenes.pop_front();
}

void LevelsService::ActivateLoaded(const engine::SceneLoadOperation& load) {
    _currentSceneInstance = load.result();
    engine::SceneManager::SetActiveScene(_currentSceneInstance.scene);
}

// Expects _activeSubLevelIndex to be 0 already; Init, the last Finish, RestartLevel and
// UnloadLevel set it so.
Tq::Async::Routine LevelsService::RunLoadLevel(Alive alive, Done onDone) {
    // Declared outside the try, so it stays in scope through an early co_return and through the
    // catch block.
    const TransitionSlot slot{this, alive};
    try {
        // Comes before the model is fetched, so that the start time below is written to an object
        // that is in the current list.
        ReloadModels();
        const LevelData level = GetLevelData(_activeLevelIndex);
        const std::shared_ptr<LevelModel> model = GetLevelModel(_activeLevelIndex);
        if (level.Scenes().empty()) {
            engine::Log::Warning("LevelsService: level {} has no scenes; nothing to load", _activeLevelIndex);
            co_return;
        }
        _assetReferenceScenes.assign(level.Scenes().begin(), level.Scenes().end());
        TakeNextScene();

        auto load = StartLoad(*_currentAssetReferenceScene);
        co_await load;
        _currentSceneInstance = load->result();
        if (_currentSceneInstance.IsValid() && _currentSceneInstance.IsLoaded())
            engine::SceneManager::SetActiveScene(_currentSceneInstance.scene);

        StartLevelMusic(level);
        // Stamped after the wait, so the time spent loading the first scene is not counted as
        // play.
        model->StartLevelDateTime_ = engine::Clock::LocalNowTicks();
        if (_worldModel) _worldModel->CanSpawnPlayer = true;
        _onLevelLoad.Raise(_activeLevelIndex);
        _onSubLevelLoad.Raise(0);
        if (onDone) onDone();
        SendEvent(LevelStartAnalyticsEvent(model->Replays, _activeLevelIndex, _activeSubLevelIndex));
    } catch (const std::exception& e) {
        // Steps done before the failure are not undone, and those after it, which may include
        // onDone, are skipped.
        engine::Log::Exception(e, "LevelsService.LoadLevel");
    }
}

Tq::Async::Routine LevelsService::RunFinish(Alive alive) {
    const TransitionSlot slot{this, alive};
    try {
        // A second finish of the last sub-level would count the level twice.
        if (!_currentSceneInstance.IsValid()) {
            engine::Log::Warning("LevelsService: Finish without a sub-level in play is ignored");
            co_return;
        }
        // Both are fetched before the first suspension and held by shared pointer, so they still
        // mean the sub-level just played after the index moves on.
        const std::shared_ptr<LevelModel> model = GetLevelModel(_activeLevelIndex);
        const std::shared_ptr<SubLevelModel> subModel = GetSubLevelModel(_activeLevelIndex, _activeSubLevelIndex);
        CloseGameScreen();
        co_await UnloadCurrentScene();
        _onSubLevelUnload.Raise(_activeSubLevelIndex);
        subModel->Completed = true;

        // Scenes left in the queue mean the level goes on; an empty queue means this was its last
        // sub-level.
        if (!_assetReferenceScenes.empty()) {
            // Has to be sent before the start time is reset and the index moves on, since it
            // reports the sub-level just finished.
            SendEvent(LevelFinishAnalyticsEvent(model->Replays, _activeLevelIndex, SecondsSinceStart(*model),
                                                Extensions::FPS(), _activeSubLevelIndex));
            model->StartLevelDateTime_ = engine::Clock::LocalNowTicks();
            TakeNextScene();
            ++_activeSubLevelIndex;
            auto load = StartLoad(*_currentAssetReferenceScene);
            co_await load;
            ActivateLoaded(*load);
            if (_worldModel) _worldModel->CanSpawnPlayer = true;
            _onSubLevelLoad.Raise(_activeSubLevelIndex);
            SendEvent(LevelStartAnalyticsEvent(model->Replays, _activeLevelIndex, _activeSubLevelIndex));
        } else {
            model->Completed = true;
            // Stores the whole level's result at once: the completed marks and apples of its
            // earlier sub-levels were held in memory until a save.
            SaveModels();
            // Sent ahead of the index reset and the replay count, so a first play is reported with
            // 0 replays and its real last sub-level.
            SendEvent(LevelFinishAnalyticsEvent(model->Replays, _activeLevelIndex, SecondsSinceStart(*model),
                                                Extensions::FPS(), _activeSubLevelIndex));
            _activeSubLevelIndex = 0;
            // Reaches the store with the next save of the document.
            ++model->Replays;
            StopLevelMusic();
            _onLevelCompleted.Raise(_activeLevelIndex);
        }
        if (_adsService) _adsService->Show(AdType::Interstitial);
        ShowGameScreen();
    } catch (const std::exception& e) {
        engine::Log::Exception(e, "LevelsService.Finish");
    }
}

Tq::Async::Routine LevelsService::RunRestartLevel(Alive alive, Done onDone) {
    const TransitionSlot slot{this, alive};
    try {
        ReloadModels();
        const LevelData level = GetLevelData(_activeLevelIndex);
        // Checked before anything is unloaded, so a level without scenes leaves the current scene
        // and screen alone.
        if (level.Scenes().empty()) {
            engine::Log::Warning("LevelsService: level {} has no scenes; nothing to restart", _activeLevelIndex);
            co_return;
        }
        CloseGameScreen();
        co_await UnloadCurrentScene();

        _currentAssetReferenceScene.reset();
        _assetReferenceScenes.assign(level.Scenes().begin(), level.Scenes().end());
        TakeNextScene();
        auto load = StartLoad(*_currentAssetReferenceScene);
        co_await load;
        ActivateLoaded(*load);

        // Looked up after ReloadModels, which put new model objects in the list.
        GetLevelModel(_activeLevelIndex)->StartLevelDateTime_ = engine::Clock::LocalNowTicks();
        if (_worldModel) _worldModel->CanSpawnPlayer = true;
        // Carries the index that was being played, so it must precede the reset to 0. Listeners
        // hear of the unload only once the first scene is loaded again.
        _onSubLevelUnload.Raise(_activeSubLevelIndex);
        _activeSubLevelIndex = 0;
        _onLevelRestart.Raise(_activeLevelIndex);
        _onSubLevelLoad.Raise(0);
        if (onDone) onDone();
        ShowGameScreen();
    } catch (const std::exception& e) {
        engine::Log::Exception(e, "LevelsService.RestartLevel");
    }
}

Tq::Async::Routine LevelsService::RunRestartSubLevel(Alive alive, Done onDone) {
    const TransitionSlot slot{this, alive};
    try {
        // Changes memory only; the apple is cleared in the store at the next save.
        GetSubLevelModel(_activeLevelIndex, _activeSubLevelIndex)->HasApple = false;
        if (!_currentSceneInstance.IsValid() || !_currentAssetReferenceScene) co_return;
        co_await UnloadCurrentScene();
        _onSubLevelUnload.Raise(_activeSubLevelIndex);

        // Loads the remembered scene again and leaves the queue alone, so the next Finish goes on
        // to the same scene as before. The start time is kept too, so the finish event also counts
        // the earlier try.
        auto load = StartLoad(*_currentAssetReferenceScene);
        co_await load;
        ActivateLoaded(*load);
        if (_worldModel) _worldModel->CanSpawnPlayer = true;
        _onSubLevelLoad.Raise(_activeSubLevelIndex);
        if (onDone) onDone();
        if (_adsService) _adsService->Show(AdType::Interstitial);
    } catch (const std::exception& e) {
        engine::Log::Exception(e, "LevelsService.RestartSubLevel");
    }
}

Tq::Async::Routine LevelsService::RunUnloadLevel(Alive alive, Done onDone) {
    const TransitionSlot slot{this, alive};
    try {
        StopLevelMusic();
        // After the last Finish the scene is already gone; this unload then completes without effect.
        co_await UnloadCurrentScene();
        // Follows the scene unload, so that assets used by that scene alone can count as unused.
        auto unused = engine::SceneManager::UnloadUnusedAssetsAsync();
        co_await unused;
        _currentAssetReferenceScene.reset();
        // Drops the sub-levels not yet played, so none of them stays queued once the level is
        // gone.
        _assetReferenceScenes.clear();
        _onSubLevelUnload.Raise(_activeSubLevelIndex);
        _activeSubLevelIndex = 0;
        _onLevelUnload.Raise(_activeLevelIndex);
        if (onDone) onDone();
    } catch (const std::exception& e) {
        engine::Log::Exception(e, "LevelsService.UnloadLevel");
    }
}

void LevelsService::ApplePickup(engine::Vector3 worldPosition) {
    // Not saved here: the flag reaches the store with the next save, and RestartSubLevel clears it
    // again. With no such sub-level, the write lands on a throwaway model.
    GetSubLevelModel(_activeLevelIndex, _activeSubLevelIndex)->HasApple = true;
    SendEvent(
        LevelAppleAnalyticsEvent(GetLevelModel(_activeLevelIndex)->Replays, _activeLevelIndex, _activeSubLevelIndex));
    _onApplePickup.Raise(worldPosition);
}

void LevelsService::RegisterLevelWidget(std::int32_t index, engine::RectTransform* playerRectTransform) {
    // Registering an index again replaces its anchor. The reference is tested before use in
    // GetLevelPlayerPosition, as the widget may be gone without having been unregistered.
    _playerRectTransforms[index] = engine::Ref<engine::RectTransform>(playerRectTransform);
}

void LevelsService::UnregisterLevelWidget(std::int32_t index) { _playerRectTransforms.erase(index); }

engine::Vector3 LevelsService::GetLevelPlayerPosition(std::int32_t levelIndex) const {
    auto found = _playerRectTransforms.find(levelIndex);
    if (found == _playerRectTransforms.end() || !found->second) return engine::Vector3{0.0f, 0.0f, 0.0f};
    return found->second->position();
}

} // namespace Game
