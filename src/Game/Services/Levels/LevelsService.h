#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Arvix/Analytics/IArAnalyticsService.h"
#include "Arvix/ECS/IArWorldsService.h"
#include "Arvix/Events/IArEventsService.h"
#include "Arvix/Scenes/IArScenesService.h"
#include "Arvix/UI/IArUIService.h"
#include "Engine/Audio/EventInstance.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reflection/ClassBuilder.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Models/WorldModel.h"
#include "Game/Services/Ads/IAdsService.h"
#include "Game/Interfaces/ITimeService.h"
#include "Game/Services/Levels/ILevelsService.h"
#include "Game/Services/Levels/LevelsDatabase.h"
#include "Tq/Async/Routine.h"

namespace Game {

// The levels service bound under ILevelsService.
//
// Saved documents: "LEVELS_MODELS" (the level models) and "ACTIVE_LEVEL". A level-models
// document that cannot be read at start-up is logged, kept as it was under
// "LEVELS_MODELS.damaged" (an earlier copy there is kept: the next is ".damaged.2", and so on), and
// progress starts afresh; one that cannot be read when a level
// loads or restarts ends that transition (logged) and nothing is written.
//
// A transition that fails (a scene that does not load, a damaged document) stops at that step
// with a log line; its later events and its callback do not happen. Transitions still waiting
// when the service is destroyed end without touching it.
//
// One transition runs at a time: a load, finish, restart or unload asked for while another is
// under way is refused with a log line (its callback is never called), since running both would
// load and unload the same scenes twice over.
class LevelsService final : public ILevelsService {
public:
    static constexpr const char* ModelsKey = "LEVELS_MODELS";
    static constexpr const char* ActiveLevelKey = "ACTIVE_LEVEL";
    static constexpr const char* DamagedModelsKey = "LEVELS_MODELS.damaged";
    static constexpr int SceneLoadPriority = 100;

    LevelsService();
    ~LevelsService() override;
    LevelsService(const LevelsService&) = delete;
    LevelsService& operator=(const LevelsService&) = delete;

    // Injected at start-up, after the fields: reads the saved models, flattens the database,
    // pads the models to it, unlocks the first level, clamps the active level and saves.
    void Init();

    std::int32_t ActiveLevelIndex() const override { return _activeLevelIndex; }
    std::int32_t ActiveSubLevelIndex() const override { return _activeSubLevelIndex; }
    std::int32_t LevelsCount() const override { return static_cast<std::int32_t>(_levelsData.size()); }
    LevelModelList LevelModels() const override { return _levelModels; }
    LevelData GetLevelData(std::int32_t index) const override;
    std::shared_ptr<LevelModel> GetLevelModel(std::int32_t index) const override;
    std::shared_ptr<SubLevelModel> GetSubLevelModel(std::int32_t levelIndex, std::int32_t subLevelIndex) const override;
    void SetLevelState(std::int32_t index, LevelState state) override;
    void SetActiveLevel(std::int32_t index) override;

    std::vector<LevelCompletion> LevelCompletions() const override;

    void LoadLevel(Done onDone = {}) override;
    void Finish() override;
    void RestartLevel(Done onDone = {}) override;
    void RestartSubLevel(Done onDone = {}) override;
    void UnloadLevel(Done onDone = {}) override;
    void ApplePickup(engine::Vector3 worldPosition) override;

    void RegisterLevelWidget(std::int32_t index, engine::RectTransform* playerRectTransform) override;
    void UnregisterLevelWidget(std::int32_t index) override;
    engine::Vector3 GetLevelPlayerPosition(std::int32_t levelIndex) const override;

    // Lets the ambience, then the music, fade out, and releases both.
    void StopLevelMusic();

    engine::Event<std::int32_t>& OnLevelLoad() override { return _onLevelLoad; }
    engine::Event<std::int32_t>& OnSubLevelLoad() override { return _onSubLevelLoad; }
    engine::Event<std::int32_t>& OnLevelUnload() override { return _onLevelUnload; }
    engine::Event<std::int32_t>& OnSubLevelUnload() override { return _onSubLevelUnload; }
    engine::Event<std::int32_t>& OnLevelRestart() override { return _onLevelRestart; }
    engine::Event<std::int32_t>& OnLevelCompleted() override { return _onLevelCompleted; }
    engine::Event<>& OnSetActiveLevel() override { return _onSetActiveLevel; }
    engine::Event<engine::Vector3>& OnApplePickup() override { return _onApplePickup; }

    static void Reflect(engine::ClassBuilder<LevelsService>& type);

private:
    // The routines take the service's lifetime, so a routine waiting when the service goes is
    // dropped at its next resumption.
    using Alive = Tq::Async::Lifetime;

    Tq::Async::Routine RunLoadLevel(Alive alive, Done onDone);
    Tq::Async::Routine RunFinish(Alive alive);
    Tq::Async::Routine RunRestartLevel(Alive alive, Done onDone);
    Tq::Async::Routine RunRestartSubLevel(Alive alive, Done onDone);
    Tq::Async::Routine RunUnloadLevel(Alive alive, Done onDone);

    // Claims the one transition slot for `name`; false (logged) while another holds it. The
    // routine that got it releases it when it ends, however it ends.
    bool BeginTransition(const char* name);
    struct TransitionSlot {
        LevelsService* service;
        Alive alive;
        ~TransitionSlot() {
            if (alive.Alive()) service->_runningTransition = nullptr;
        }
    };

    // The steps the transitions share: the current sub-level's unload (the sub-level is out of play
    // at once), the next scene of the level, and the loaded scene made current and active.
    std::shared_ptr<engine::AsyncOperation> UnloadCurrentScene();
    void TakeNextScene();
    void ActivateLoaded(const engine::SceneLoadOperation& load);

    void SaveModels();
    // Replaces the models with the saved document; throws when it cannot be read.
    void ReloadModels();
    void StartLevelMusic(const LevelData& level);
    void CloseGameScreen();
    void ShowGameScreen();
    void SendEvent(const Arvix::Analytics::ArCustomAnalyticsEvent& event);
    float SecondsSinceStart(const LevelModel& model) const;

    Arvix::Analytics::IArAnalyticsService* _analyticsController = nullptr;
    Arvix::UI::IArUIService* _uiService = nullptr;
    WorldModel* _worldModel = nullptr;
    IAdsService* _adsService = nullptr;
    LevelsDatabase* _database = nullptr;
    ITimeService* _timeService = nullptr;
    Arvix::Scenes::IArScenesService* _scenesService = nullptr;
    Arvix::Events::IArEventsService* _eventListener = nullptr;
    Arvix::ECS::IArWorldsService* _worldsService = nullptr;

    std::vector<LevelData> _levelsData;
    LevelModelList _levelModels;
    std::int32_t _activeLevelIndex = 0;
    std::int32_t _activeSubLevelIndex = 0;

    std::deque<engine::SceneRef> _assetReferenceScenes;
    std::optional<engine::SceneRef> _currentAssetReferenceScene;
    engine::SceneInstance _currentSceneInstance;
    // Checked handles: a widget destroyed without unregistering reads as none.
    std::unordered_map<std::int32_t, engine::Ref<engine::RectTransform>> _playerRectTransforms;
    engine::EventInstance _levelMusicInstance;
    engine::EventInstance _levelAmbienceInstance;

    engine::Event<std::int32_t> _onLevelLoad;
    engine::Event<std::int32_t> _onSubLevelLoad;
    engine::Event<std::int32_t> _onLevelUnload;
    engine::Event<std::int32_t> _onSubLevelUnload;
    engine::Event<std::int32_t> _onLevelRestart;
    engine::Event<std::int32_t> _onLevelCompleted;
    engine::Event<> _onSetActiveLevel;
    engine::Event<engine::Vector3> _onApplePickup;

    // The transition under way, null when none.
    const char* _runningTransition = nullptr;

    // False once the service is gone; running transitions hold a copy.
    Alive _alive;
};

} // namespace Game
