/*
 * Declares a widget that keeps the last apple total beside the text, so other code can read the
 * number without parsing it.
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

// "x" and the apples collected over every level.
class ApplesWidgetView : public engine::ComponentOf<ApplesWidgetView, Arvix::Core::ArView> {
public:
    static void Reflect(engine::ClassBuilder<ApplesWidgetView>& type);

    ApplesWidgetView() = default;

    // Stays 0 until Count has run with a levels service; after that it is the total of the last
    // count, not a live one.
    int ApplesAmount() const { return _run.applesAmount; }

protected:
    void Init() override;
    void OnDestroy() override;

private:
    void Count();

    engine::Ref<engine::Text> _amountText;
    engine::NotCopied<ILevelsService*> _levelsService;
    struct Run {
        int applesAmount = 0;
    };
    // The total is not carried into a copy, whose own Init counts afresh.
    engine::NotCopied<Run> _run;
    engine::NotCopied<engine::Subscription> _onLevelUnload;
    engine::NotCopied<engine::Subscription> _onLevelCompleted;

    BOOST_DESCRIBE_CLASS(ApplesWidgetView, (Arvix::Core::ArView), (), (), (_amountText))
};

} // namespace Game
