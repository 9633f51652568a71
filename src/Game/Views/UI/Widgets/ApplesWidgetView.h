#pragma once

#include <boost/describe/class.hpp>

#include "Arvix/Core/ArView.h"
#include "Engine/Core/Event.h"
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
    ApplesWidgetView(const ApplesWidgetView& other)
        : IArInjectable(other), ComponentOf(other), _amountText(other._amountText) {}

    int ApplesAmount() const { return _applesAmount; }

protected:
    void Init() override;
    void OnDestroy() override;

private:
    void Count();

    engine::Ref<engine::Text> _amountText;
    ILevelsService* _levelsService = nullptr;
    int _applesAmount = 0;
    engine::Subscription _onLevelUnload;
    engine::Subscription _onLevelCompleted;

    BOOST_DESCRIBE_CLASS(ApplesWidgetView, (Arvix::Core::ArView), (), (), (_amountText))
};

} // namespace Game
