/*
 * Keeps a text at "x" plus the inventory's heart count, such as "x3". Init() draws once before
 * subscribing, so the text is right before the first event, and each event reads Hearts() afresh
 * instead of using its argument.
 */
#include "Game/Views/UI/Widgets/HealthWidgetView.h"

#include <fmt/format.h>

#include "Game/Services/Inventory/InventoryService.h"

namespace Game {

void HealthWidgetView::Reflect(engine::ClassBuilder<HealthWidgetView>& type) {
    type.Bases<Arvix::Core::ArView>().Field("_inventoryService", &HealthWidgetView::_inventoryService,
                                            engine::Access::Private);
}

void HealthWidgetView::Init() {
    Refresh();
    if (_inventoryService)
        _onSetHearts = _inventoryService->OnSetHeartsAmount().Subscribe([this](std::int32_t) { Refresh(); });
}

void HealthWidgetView::OnDestroy() {
    // The handler captures this, so it must not outlive the view.
    _onSetHearts.Unsubscribe();
    ArView::OnDestroy();
}

void HealthWidgetView::Refresh() {
    if (!_inventoryService) return;
    if (engine::Text* text = _amountText.get()) text->text = fmt::format("x{}", _inventoryService->Hearts());
}

} // namespace Game
