#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "Arvix/Core/ArView.h"
#include "Arvix/Types/ArScenesGroup.h"
#include "Ecs/World.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reflection/ClassBuilder.h"
#include "Engine/UI/Text.h"

namespace Arvix::ECS {
class IArWorldsService;
}
namespace Arvix::Scenes {
class IArScenesService;
}
namespace Arvix::Types {
class ArScenesDatabase;
}
namespace Arvix::UI {
class IArUIService;
}

// Views that offer debug console commands while they exist: each registers its commands when
// it is initialised and removes them when it is destroyed.
namespace Game {

class IBuildVersion;
class ILevelsService;

// SetDebug, SwitchFPSCounter, ShowVersion, TestException, AdsDebug, ClearPlayerPrefs.
class GlobalDebugCommandsView : public engine::ComponentOf<GlobalDebugCommandsView, Arvix::Core::ArView> {
public:
    static void Reflect(engine::ClassBuilder<GlobalDebugCommandsView>& type);
    GlobalDebugCommandsView() = default;
    GlobalDebugCommandsView(const GlobalDebugCommandsView& other) : IArInjectable(other), ComponentOf(other) {}

    void SetDebug(bool active);
    void SwitchFPSCounter(bool isActive);
    void ShowVersion();
    void TestException();
    void AdsDebug();
    void ClearPlayerPrefs();

    void OnDestroy() override;

protected:
    void Init() override;

private:
    IBuildVersion* _buildVersion = nullptr;
    BOOST_DESCRIBE_CLASS(GlobalDebugCommandsView, (), (), (), ())
};

// UnlockAllLevels, RestartSubLevel, RestartLevel.
class LevelsDebugCommandsView : public engine::ComponentOf<LevelsDebugCommandsView, Arvix::Core::ArView> {
public:
    static void Reflect(engine::ClassBuilder<LevelsDebugCommandsView>& type);
    LevelsDebugCommandsView() = default;
    LevelsDebugCommandsView(const LevelsDebugCommandsView& other) : IArInjectable(other), ComponentOf(other) {}

    void UnlockAllLevels();
    void RestartSubLevel();
    void RestartLevel();

    void OnDestroy() override;

protected:
    void Init() override;

private:
    ILevelsService* _levelService = nullptr;
    BOOST_DESCRIBE_CLASS(LevelsDebugCommandsView, (), (), (), ())
};

// TogglePlayerDebugGraphic: swaps the player's picture for a debug one, remembered between runs.
// Offered only under the debug flag; without it the normal picture shows.
class PlayerDebugCommandsView : public engine::ComponentOf<PlayerDebugCommandsView, Arvix::Core::ArView> {
public:
    static void Reflect(engine::ClassBuilder<PlayerDebugCommandsView>& type);
    PlayerDebugCommandsView() = default;
    PlayerDebugCommandsView(const PlayerDebugCommandsView& other)
        : IArInjectable(other),
          ComponentOf(other),
          debugGraphic(other.debugGraphic),
          normalGraphic(other.normalGraphic) {}

    engine::Ref<engine::GameObject> debugGraphic;
    engine::Ref<engine::GameObject> normalGraphic;
    std::string player_debug_graphic_key = "DEBUG/PLAYER_DEBUG_GRAPHIC";

    void TogglePlayerDebugGraphic();
    bool DebugGraphicEnabled() const { return _debugGraphicEnabled; }

    void OnDestroy() override;

protected:
    void Init() override;

private:
    bool _debugGraphicEnabled = false;
    BOOST_DESCRIBE_CLASS(PlayerDebugCommandsView, (), (debugGraphic, normalGraphic), (), ())
};

// TogglePlayerDebugInfo: a text overlay with the first player's health and velocity.
class PlayerDebugInfoCommandsView : public engine::ComponentOf<PlayerDebugInfoCommandsView, Arvix::Core::ArView> {
public:
    static void Reflect(engine::ClassBuilder<PlayerDebugInfoCommandsView>& type);
    PlayerDebugInfoCommandsView() = default;
    PlayerDebugInfoCommandsView(const PlayerDebugInfoCommandsView& other)
        : IArInjectable(other),
          ComponentOf(other),
          initialDebugInfo(other.initialDebugInfo),
          debugText(other.debugText) {}

    bool initialDebugInfo = true;
    engine::Ref<engine::Text> debugText;

    void TogglePlayerDebugInfo();
    void OnFrame() override;
    void OnDestroy() override;

protected:
    void Init() override;

private:
    engine::GameObject* DebugObject();

    engine::GameObject* _debugObject = nullptr;
    Arvix::ECS::IArWorldsService* _worldsService = nullptr;
    ecs::World* _world = nullptr;
    BOOST_DESCRIBE_CLASS(PlayerDebugInfoCommandsView, (), (initialDebugInfo, debugText), (), ())
};

// ReloadActiveScene, UnloadActiveScene, LoadScene "Group/Name" (completed from the database).
class ScenesDebugCommandsView : public engine::ComponentOf<ScenesDebugCommandsView, Arvix::Core::ArView> {
public:
    static void Reflect(engine::ClassBuilder<ScenesDebugCommandsView>& type);
    ScenesDebugCommandsView() = default;
    ScenesDebugCommandsView(const ScenesDebugCommandsView& other)
        : IArInjectable(other), ComponentOf(other), excludedGroups(other.excludedGroups) {}

    // Groups left out of the completions.
    std::vector<Arvix::Types::ArScenesGroup> excludedGroups;

    void ReloadActiveScene();
    void UnloadActiveScene();
    void LoadScene(const std::string& levelName);
    // "Group/Name" of every scene of the database, groups in order, excluded groups left out.
    static std::vector<std::string> SceneAutocomplete();

    void OnDestroy() override;

protected:
    void Init() override;

private:
    Arvix::Types::ArScenesDatabase* _scenesDatabase = nullptr;
    Arvix::Scenes::IArScenesService* _scenesService = nullptr;
    BOOST_DESCRIBE_CLASS(ScenesDebugCommandsView, (), (excludedGroups), (), ())
};

// ToggleUI: hides the game screen's images and texts, and shows them again in plain white.
class UIDebugCommandsView : public engine::ComponentOf<UIDebugCommandsView, Arvix::Core::ArView> {
public:
    static void Reflect(engine::ClassBuilder<UIDebugCommandsView>& type);
    UIDebugCommandsView() = default;
    UIDebugCommandsView(const UIDebugCommandsView& other)
        : IArInjectable(other), ComponentOf(other), isOn(other.isOn) {}

    bool isOn = true;

    void ToggleUI();
    void OnDestroy() override;

protected:
    void Init() override;

private:
    Arvix::UI::IArUIService* uiService = nullptr;
    BOOST_DESCRIBE_CLASS(UIDebugCommandsView, (), (isOn), (), ())
};

void RegisterDebugViewsTypes();

} // namespace Game
