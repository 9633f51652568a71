/*
 * Declares a label widget that holds a subscription to the levels service from Init until
 * OnDestroy.
 */
#pragma once

#include <boost/describe/class.hpp>

#include "Arvix/Core/ArView.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/NotCopied.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reflection/ClassBuilder.h"
#include "Engine/UI/Text.h"

namespace Game {

class ILevelsService;

// "Level" and the selected level, counted from 1.
class ActiveLevelTextWidgetView : public engine::ComponentOf<ActiveLevelTextWidgetView, Arvix::Core::ArView> {
public:
    static void Reflect(engine::ClassBuilder<ActiveLevelTextWidgetView>& type);

    ActiveLevelTextWidgetView() = default;

protected:
    void Init() override;
    void OnDestroy() override;

private:
    // Does nothing without the service, so the text set in the scene stays. Index 4 gives "Level
    // 5".
    void Refresh();

    engine::NotCopied<ILevelsService*> _levelsService;
    engine::Ref<engine::Text> _levelText;
    // Kept so that OnDestroy can end it; a copy of the widget subscribes in its own Init.
    engine::NotCopied<engine::Subscription> _onSetActiveLevel;

    BOOST_DESCRIBE_CLASS(ActiveLevelTextWidgetView, (Arvix::Core::ArView), (), (), (_levelText))
};

} // namespace Game
