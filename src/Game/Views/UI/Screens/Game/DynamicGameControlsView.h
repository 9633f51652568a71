#pragma once

#include <cstdint>
#include <optional>

#include <boost/describe/class.hpp>

#include "Arvix/Core/ArView.h"
#include "Ecs/World.h"
#include "Engine/Animation/TweenHandle.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/NotCopied.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reflection/ClassBuilder.h"
#include "Engine/Scenes/RefJson.h"
#include "Engine/UI/PointerHandlers.h"
#include "Engine/UI/UiImage.h"
#include "Game/Enums/Direction.h"
#include "Game/Views/UI/Screens/Game/DynamicGameButtonView.h"

namespace Arvix::ECS {
class IArWorldsService;
}

namespace Game {

class GameSettings;
class IInputService;
class InputSettings;

// The whole screen as the touch area: a press on the left half starts a floating stick that
// steers left or right, a press on the right half holds the jump. A fresh left press always rolls
// the way the player already faces; leaving that direction takes a further thresholdPixels.
class DynamicGameControlsView : public engine::ComponentOf<DynamicGameControlsView, Arvix::Core::ArView>,
                                public engine::IPointerDownHandler,
                                public engine::IDragHandler,
                                public engine::IPointerUpHandler {
public:
    static void Reflect(engine::ClassBuilder<DynamicGameControlsView>& type);

    // Reads the player's facing from a world: by default the first entity with the game's Player
    // and FacingDirection components; a test may give another, and nullptr restores the default.
    using PlayerFacingQuery = std::optional<Direction> (*)(ecs::World& world);
    static void SetPlayerFacingQuery(PlayerFacingQuery query);

    DynamicGameControlsView() = default;

    engine::Ref<DynamicGameButtonView> jumpGameGameButtonView;
    engine::Ref<DynamicGameButtonView> moveLeftGameGameButtonView;
    engine::Ref<DynamicGameButtonView> moveRightGameGameButtonView;
    engine::Ref<engine::UiImage> _backgroundImage;
    engine::Ref<engine::UiImage> _foregroundImage;
    bool showStickGraphics = true;

    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnDrag(const engine::PointerEventData& data) override;
    void OnPointerUp(const engine::PointerEventData& data) override;

    // Shows the stick for a movement (-1 left, 0 none, 1 right); useDelay holds back the knob's
    // fade-in when movement starts.
    void SwitchStick(int movement, bool useDelay);

    std::optional<int> LeftPointer() const { return _leftSidePointer; }
    std::optional<int> RightPointer() const { return _rightSidePointer; }
    engine::Vector2 Anchor() const { return _run.leftSidePointerPressPosition; }
    std::int32_t LastStickMovement() const { return _run.lastStickMovement; }

protected:
    void Init() override;

private:
    const InputSettings& Settings() const;
    void PressRight(const engine::PointerEventData& data);
    void PressLeft(const engine::PointerEventData& data);
    void DragLeft(const engine::PointerEventData& data);
    // Steers one way: stick, pushed value and markers; the marker follows the finger.
    void Switch(int movement, engine::Vector2 position);
    void PlaceStickBase(const engine::PointerEventData& data);
    void OnConsoleAboutToOpen();

    engine::NotCopied<GameSettings*> _gameSettings;
    engine::NotCopied<InputSettings*> _inputSettings;
    engine::NotCopied<IInputService*> _inputService;
    engine::NotCopied<Arvix::ECS::IArWorldsService*> _worldsService;

    engine::NotCopied<std::optional<int>> _leftSidePointer;
    engine::NotCopied<std::optional<int>> _rightSidePointer;
    struct Run {
        engine::Vector2 leftSidePointerPressPosition{};
        Direction initialDirection = Direction::Right;
        std::int32_t lastStickMovement = 0;
    };
    engine::NotCopied<Run> _run;
    engine::NotCopied<engine::TweenHandle> _stickMovementTween;
    engine::NotCopied<engine::TweenHandle> _stickBackgroundFadeTween;
    engine::NotCopied<engine::TweenHandle> _stickForegroundFadeTween;
    engine::NotCopied<ecs::World*> _world;
    engine::NotCopied<engine::Subscription> _consoleHook;

    BOOST_DESCRIBE_CLASS(DynamicGameControlsView, (),
                         (jumpGameGameButtonView, moveLeftGameGameButtonView, moveRightGameGameButtonView,
                          _backgroundImage, _foregroundImage, showStickGraphics),
                         (), ())
};

} // namespace Game
