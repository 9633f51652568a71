#pragma once

#include <cstdint>

#include <boost/describe/class.hpp>

#include "Arvix/Core/ArView.h"
#include "Arvix/Types/ArScreen.h"
#include "Engine/Animation/TweenHandle.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/NotCopied.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reflection/ClassBuilder.h"
#include "Engine/UI/HitTester.h"
#include "Engine/UI/RectTransform.h"

namespace Arvix::UI {
class IArUIService;
}

namespace Game {

class ILevelsService;

// The player's marker on the level map. It walks to the selected level with the map's pointer
// hits switched off, and after a won level it unlocks and selects the next one the next time the
// map is shown.
class PlayerWidgetView : public engine::ComponentOf<PlayerWidgetView, Arvix::Core::ArView> {
public:
    static void Reflect(engine::ClassBuilder<PlayerWidgetView>& type);

    PlayerWidgetView() = default;

    engine::RectTransform* RectTransform() const { return _rectTransform.get(); }
    std::int32_t CurrentLevel() const { return _run.currentLevel; }
    bool NotMovedAfterLevelCompleted() const { return _run.notMovedAfterLevelCompleted; }

protected:
    void Init() override;
    void PostInit() override;
    void OnDestroy() override;

private:
    void JumpToActiveLevel();
    void OnLevelsMapShown();
    void OnSetActiveLevel();

    engine::NotCopied<ILevelsService*> _levelsService;
    engine::NotCopied<Arvix::UI::IArUIService*> _uiService;
    float _moveDuration = 0.5f;
    float _delayBeforeMove = 0.2f;
    engine::NotCopied<engine::Ref<engine::HitTester>> _graphicRaycaster;
    struct Run {
        std::int32_t currentLevel = -1;
        bool notMovedAfterLevelCompleted = false;
    };
    engine::NotCopied<Run> _run;
    engine::NotCopied<engine::Ref<engine::RectTransform>> _rectTransform;
    engine::NotCopied<engine::TweenHandle> _animation;
    engine::NotCopied<engine::Subscription> _onSetActiveLevel;
    engine::NotCopied<engine::Subscription> _onLevelCompleted;
    engine::NotCopied<engine::Subscription> _onScreenShown;

    BOOST_DESCRIBE_CLASS(PlayerWidgetView, (Arvix::Core::ArView), (), (), (_moveDuration, _delayBeforeMove))
};

} // namespace Game
