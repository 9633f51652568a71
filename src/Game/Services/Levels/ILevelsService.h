#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "Engine/Core/Event.h"
#include "Engine/Math/Vector3.h"
#include "Game/Services/Ads/ILevelCompletionSource.h"
#include "Game/Services/Levels/LevelData.h"
#include "Game/Services/Levels/LevelModel.h"

namespace engine {
class RectTransform;
}

namespace Game {

// Plays levels and keeps the saved progress. Level and sub-level indexes are flat, zero-based.
// Transitions (load, finish, restart, unload) start at the call and go on over later frames; one
// runs at a time, and callers start one only when none is running. Main thread only.
class ILevelsService : public ILevelCompletionSource {
public:
    using Done = std::function<void()>;

    ~ILevelsService() override = default;

    virtual std::int32_t ActiveLevelIndex() const = 0;
    virtual std::int32_t ActiveSubLevelIndex() const = 0;
    virtual std::int32_t LevelsCount() const = 0;
    // A new list of the current (shared) model objects.
    virtual LevelModelList LevelModels() const = 0;
    // Out of range (negative included): a fresh empty level.
    virtual LevelData GetLevelData(std::int32_t index) const = 0;
    // Out of range: a fresh default model that is not kept, so writes to it are lost.
    virtual std::shared_ptr<LevelModel> GetLevelModel(std::int32_t index) const = 0;
    virtual std::shared_ptr<SubLevelModel> GetSubLevelModel(std::int32_t levelIndex,
                                                            std::int32_t subLevelIndex) const = 0;
    // The index is clamped to the models; saves the document.
    virtual void SetLevelState(std::int32_t index, LevelState state) = 0;
    // Clamped to the levels; the index as given is what is stored.
    virtual void SetActiveLevel(std::int32_t index) = 0;

    // Loads the active level from its first sub-level; a level without scenes does nothing.
    virtual void LoadLevel(Done onDone = {}) = 0;
    // Completes the current sub-level: loads the next one or completes the level.
    virtual void Finish() = 0;
    virtual void RestartLevel(Done onDone = {}) = 0;
    // Without a loaded sub-level only the apple flag is cleared and onDone is not called.
    virtual void RestartSubLevel(Done onDone = {}) = 0;
    virtual void UnloadLevel(Done onDone = {}) = 0;
    virtual void ApplePickup(engine::Vector3 worldPosition) = 0;

    // The level map's anchors where the player marker stands, by level index.
    virtual void RegisterLevelWidget(std::int32_t index, engine::RectTransform* playerRectTransform) = 0;
    virtual void UnregisterLevelWidget(std::int32_t index) = 0;
    // (0, 0, 0) when no live anchor is registered for the level.
    virtual engine::Vector3 GetLevelPlayerPosition(std::int32_t levelIndex) const = 0;

    virtual engine::Event<std::int32_t>& OnLevelLoad() = 0;
    virtual engine::Event<std::int32_t>& OnSubLevelLoad() = 0;
    virtual engine::Event<std::int32_t>& OnLevelUnload() = 0;
    virtual engine::Event<std::int32_t>& OnSubLevelUnload() = 0;
    virtual engine::Event<std::int32_t>& OnLevelRestart() = 0;
    virtual engine::Event<std::int32_t>& OnLevelCompleted() = 0;
    virtual engine::Event<>& OnSetActiveLevel() = 0;
    virtual engine::Event<engine::Vector3>& OnApplePickup() = 0;
};

} // namespace Game
