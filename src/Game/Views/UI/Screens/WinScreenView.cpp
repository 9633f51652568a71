/*
 * Fills the win screen's three texts on each show, from the inventory counters and the active
 * level index.
 */
#include "Game/Views/UI/Screens/WinScreenView.h"

#include <fmt/format.h>

#include "Game/Services/Inventory/InventoryService.h"
#include "Game/Services/Levels/ILevelsService.h"

namespace Game {

void WinScreenView::Reflect(engine::ClassBuilder<WinScreenView>& type) {
    type.Bases<ScreenView>()
        .Field("_levelsService", &WinScreenView::_levelsService, engine::Access::Private)
        .Field("_inventoryService", &WinScreenView::_inventoryService, engine::Access::Private);
}

void WinScreenView::OnShowScreen() {
    ScreenView::OnShowScreen();
    // Without the inventory service the coin and enemy texts keep what they held. With 130 coins
    // now and a previous count of 100, the coin text reads 30.
    if (_inventoryService) {
        if (engine::Text* text = coinsText.get())
            text->text = fmt::format("{}", _inventoryService->CoinCounter() - _inventoryService->PrevCoinCounter);
        if (engine::Text* text = enemyText.get()) text->text = fmt::format("{}", _inventoryService->EnemyCounter);
    }
    const int level = _levelsService ? _levelsService->ActiveLevelIndex() : 0;
    // Index 0 reads "LEVEL 1".
    if (engine::Text* text = levelText.get()) text->text = fmt::format("LEVEL {0}", level + 1);
}

} // namespace Game
