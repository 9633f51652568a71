#pragma once

#include <vector>

#include <boost/describe/class.hpp>

#include "Engine/Core/NotCopied.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reflection/ClassBuilder.h"
#include "Engine/UI/ScrollArea.h"
#include "Game/Views/UI/Core/ScreenView.h"

namespace Game {

class ILevelsService;
class LevelWidgetView;

// The level map. It numbers its level widgets in hierarchy order from 1 (the tutorial has no
// widget; the last widget stays unnumbered and removes itself) and scrolls to the player marker
// each time it is asked to show.
class LevelsMapScreenView : public engine::ComponentOf<LevelsMapScreenView, ScreenView> {
public:
    static void Reflect(engine::ClassBuilder<LevelsMapScreenView>& type);

    LevelsMapScreenView() = default;

    engine::Ref<engine::ScrollArea> scrollRect;

    void ScrollToPLayer(float duration);
    const std::vector<engine::Ref<LevelWidgetView>>& LevelElementViews() const { return _levelElementViews; }

protected:
    void PreInit() override;
    void OnShowScreen() override;

private:
    engine::NotCopied<ILevelsService*> _levelsService;
    engine::NotCopied<std::vector<engine::Ref<LevelWidgetView>>> _levelElementViews;

    BOOST_DESCRIBE_CLASS(LevelsMapScreenView, (ScreenView), (scrollRect), (), ())
};

} // namespace Game
