#pragma once

#include <cstdint>
#include <vector>

#include <boost/describe/class.hpp>

#include "Arvix/Core/ArView.h"
#include "Engine/Audio/EventReference.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/NotCopied.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reflection/ClassBuilder.h"
#include "Engine/Scenes/Assets.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/UiImage.h"

namespace Arvix::UI {
class IArUIService;
}

namespace Game {

class ILevelsService;

// One level's button on the map: its number, lock, apples, and where the player marker stands.
// The first tap on an unlocked level selects it, the second plays it. The map numbers the widgets;
// one left at index 0 or past the last level removes itself.
class LevelWidgetView : public engine::ComponentOf<LevelWidgetView, Arvix::Core::ArView> {
public:
    static void Reflect(engine::ClassBuilder<LevelWidgetView>& type);

    LevelWidgetView() = default;

    engine::Ref<engine::Text> levelElementIndexText;

    void SetIndex(std::int32_t index) { _run.index = index; }
    std::int32_t Index() const { return _run.index; }
    void OnClick();
    void UpdateVisual();

protected:
    void Init() override;
    void OnDestroy() override;

private:
    engine::NotCopied<ILevelsService*> _levelsService;
    engine::NotCopied<Arvix::UI::IArUIService*> _uiCallbacks;
    engine::Ref<engine::UiImage> _backgroundImage;
    std::vector<engine::Ref<engine::Toggle>> _appleToggles;
    engine::Ref<engine::GameObject> _applesContainerGameObject;
    engine::Ref<engine::GameObject> _lockGameObject;
    engine::AssetRef<engine::DataAsset> _lockedBackgroundSprite;
    engine::AssetRef<engine::DataAsset> _unlockedBackgroundSprite;
    engine::AssetRef<engine::DataAsset> _activeBackgroundSprite;
    engine::EventReference clickSoundEvent;
    engine::Ref<engine::RectTransform> _playerWidgetPoint;
    struct Run {
        std::int32_t index = 0;
        bool registered = false;
    };
    engine::NotCopied<Run> _run;
    engine::NotCopied<engine::Subscription> _onSetActiveLevel;

    BOOST_DESCRIBE_CLASS(LevelWidgetView, (Arvix::Core::ArView), (levelElementIndexText), (),
                         (_backgroundImage, _appleToggles, _applesContainerGameObject, _lockGameObject,
                          _lockedBackgroundSprite, _unlockedBackgroundSprite, _activeBackgroundSprite, clickSoundEvent,
                          _playerWidgetPoint))
};

} // namespace Game
