#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "Arvix/Core/ArView.h"
#include "Arvix/Types/ArScenesGroup.h"
#include "Ecs/World.h"
#include "Engine/Core/NotCopied.h"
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
    engine::NotCopied<IBuildVersion*> _buildVersion;
    BOOST_DESCRIBE_CLASS(GlobalDebugCommandsView, (), (), (), ())
};

// UnlockAllLevels, RestartSubLevel, RestartLevel.
class LevelsDebugCommandsView : public engine::ComponentOf<LevelsDebugCommandsView, Arvix::Core::ArView> {
public:
    static void Reflect(engine::ClassBuilder<LevelsDebugCommandsView>& type);
    LevelsDebugCommandsView() = default;

    void UnlockAllLevels();
    void RestartSubLevel();
    void RestartLevel();

    void OnDestroy() override;

protected:
    void Init() override;

private:
    engine::NotCopied<ILevelsService*> _levelService;
    BOOST_DESCRIBE_CLASS(LevelsDebugCommandsView, (), (), (), ())
};

// TogglePlayerDebugGraphic: swaps the player's picture for a debug one, remembered between runs.
// Offered only under the debug flag; without it the normal picture shows.
class PlayerDebugCommandsView : public engine::ComponentOf<PlayerDebugCommandsView, Arvix::Core::ArView> {
public:
    static void Reflect(engine::ClassBuilder<PlayerDebugCommandsView>& type);
    PlayerDebugCommandsView() = default;

    engine::Ref<engine::GameObject> debugGraphic;
    engine::Ref<engine::GameObject> normalGraphic;
    std::string player_debug_graphic_key = "DEBUG/PLAYER_DEBUG_GRAPHIC";

    void TogglePlayerDebugGraphic();
    bool DebugGraphicEnabled() const { return _run.debugGraphicEnabled; }

    void OnDestroy() override;

protected:
    void Init() override;

private:
    struct Run {
        bool debugGraphicEnabled = false;
    };
    engine::NotCopied<Run> _run;
    BOOST_DESCRIBE_CLASS(PlayerDebugCommandsView, (), (debugGraphic, normalGraphic), (), ())
};

// TogglePlayerDebugInfo: a text overlay with the first player's health and velocity.
class PlayerDebugInfoCommandsView : public engine::ComponentOf<PlayerDebugInfoCommandsView, Arvix::Core::ArView> {
public:
    static void Reflect(engine::ClassBuilder<PlayerDebugInfoCommandsView>& type);
    PlayerDebugInfoCommandsView() = default;

    bool initialDebugInfo = true;
    engine::Ref<engine::Text> debugText;

    void TogglePlayerDebugInfo();
    void OnFrame() override;
    void OnDestroy() override;

protected:
    void Init() override;

private:
    engine::GameObject* DebugObject();

    engine::NotCopied<engine::GameObject*> _debugObject;
    engine::NotCopied<Arvix::ECS::IArWorldsService*> _worldsService;
    engine::NotCopied<ecs::World*> _world;
    BOOST_DESCRIBE_CLASS(PlayerDebugInfoCommandsView, (), (initialDebugInfo, debugText), (), ())
};

// ReloadActiveScene, UnloadActiveScene, LoadScene "Group/Name" (completed from the database).
class ScenesDebugCommandsView : public engine::ComponentOf<ScenesDebugCommandsView, Arvix::Core::ArView> {
public:
    static void Reflect(engine::ClassBuilder<ScenesDebugCommandsView>& type);
    ScenesDebugCommandsView() = default;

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
    engine::NotCopied<Arvix::Types::ArScenesDatabase*> _scenesDatabase;
    engine::NotCopied<Arvix::Scenes::IArScenesService*> _scenesService;
    BOOST_DESCRIBE_CLASS(ScenesDebugCommandsView, (), (excludedGroups), (), ())
};

// ToggleUI: hides the game screen's images and texts, and shows them again in plain white.
class UIDebugCommandsView : public engine::ComponentOf<UIDebugCommandsView, Arvix::Core::ArView> {
public:
    static void Reflect(engine::ClassBuilder<UIDebugCommandsView>& type);
    UIDebugCommandsView() = default;

    bool isOn = true;

    void ToggleUI();
    void OnDestroy() override;

protected:
    void Init() override;

private:
    engine::NotCopied<Arvix::UI::IArUIService*> uiService;
    BOOST_DESCRIBE_CLASS(UIDebugCommandsView, (), (isOn), (), ())
};

void RegisterDebugViewsTypes();

} // namespace Game
