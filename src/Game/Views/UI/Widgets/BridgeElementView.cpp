/*
 * Holds two separate widgets. The bridge reads stars, coins and the boost price when UpdateData is
 * called and sets its bar and button from them; the star container subscribes to screen shows and
 * sets its images in the handler.
 */
#include "Game/Views/UI/Widgets/BridgeElementView.h"

#include <fmt/format.h>

#include "Arvix/UI/IArUIService.h"
#include "Engine/Objects/GameObject.h"
#include "Game/Services/Inventory/InventoryService.h"
#include "Game/Services/Levels/ILevelsService.h"

namespace Game {

void BridgeElementView::Reflect(engine::ClassBuilder<BridgeElementView>& type) {
    type.Bases<Arvix::Core::ArView>().Field("_inventoryService", &BridgeElementView::_inventoryService,
                                            engine::Access::Private);
}

void BridgeElementView::UpdateData() {
    if (!_inventoryService) return;
    const int stars = _inventoryService->StarCounter();
    // Twelve stars fill the bar and 6 fill half. The cast keeps the division from dropping the
    // fraction.
    if (engine::UiImage* slider = bridgeSlider.get()) slider->fillAmount = static_cast<float>(stars) / 12.0f;
    if (engine::Button* boost = boostButton.get()) {
        // The button appears from 6 stars on, but can be pressed only when the coins cover the
        // price; exactly the price is enough.
        boost->gameObject()->SetActive(stars > 5);
        boost->interactable = _inventoryService->CoinCounter() >= _inventoryService->BoostPrice();
    }
    // The same limit as the button's, so the price is written only while the button is visible.
    if (stars >= 6)
        if (engine::Text* text = boostText.get())
            text->text = fmt::format("BOOST\n{0}", _inventoryService->BoostPrice());
}

void StarContainerView::Reflect(engine::ClassBuilder<StarContainerView>& type) {
    type.Bases<Arvix::Core::ArView>()
        .Field("_levelsService", &StarContainerView::_levelsService, engine::Access::Private)
        .Field("_uiService", &StarContainerView::_uiService, engine::Access::Private)
        .Field("_inventoryService", &StarContainerView::_inventoryService, engine::Access::Private);
}

void StarContainerView::Init() {
    if (!_uiService) return;
    // Runs for whichever screen is shown, as the argument is ignored.
    _onShow = _uiService->OnShowScreen().Subscribe([this](const Arvix::Types::ArScreen&) {
        for (auto& image : starImages)
            if (engine::UiImage* star = image.get()) star->sprite = activeStarSprite;
    });
}

void StarContainerView::OnDestroy() {
    // Ends the handler that holds this before the base is torn down.
    _onShow.Unsubscribe();
    ArView::OnDestroy();
}

} // namespace Game
