/*
 * Declares a view that redraws one text from the inventory service, first in Init() and then on
 * each heart change until OnDestroy() ends the subscription.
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

class InventoryService;

// "x" and the hearts the inventory holds.
class HealthWidgetView : public engine::ComponentOf<HealthWidgetView, Arvix::Core::ArView> {
public:
    static void Reflect(engine::ClassBuilder<HealthWidgetView>& type);

    HealthWidgetView() = default;

protected:
    void Init() override;
    void OnDestroy() override;

private:
    void Refresh();

    // Registered by name in Reflect(); while it is null, Refresh() leaves the text alone.
    engine::NotCopied<InventoryService*> _inventoryService;
    engine::Ref<engine::Text> _amountText;
    // Kept as a member so that OnDestroy() can end it.
    engine::NotCopied<engine::Subscription> _onSetHearts;

    BOOST_DESCRIBE_CLASS(HealthWidgetView, (Arvix::Core::ArView), (), (), (_amountText))
};

} // namespace Game
