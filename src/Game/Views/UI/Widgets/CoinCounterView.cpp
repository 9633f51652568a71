/*
 * Shows how many coin-tagged items the first entity with a Bag holds. Init() copies that Bag once,
 * and OnFrame() counts through its BagItems, touching the text only when the number changes.
 * Without a bag at Init() the counter stays at the "0" that PreInit() wrote.
 */
#include "Game/Views/UI/Widgets/CoinCounterView.h"

#include <algorithm>
#include <fmt/format.h>

#include "Arvix/ECS/IArWorldsService.h"
#include "Arvix/Generated/ArTags.h"
#include "Ecs/World.h"
#include "Engine/Objects/GameObject.h"

namespace Game {

void CoinCounterView::Reflect(engine::ClassBuilder<CoinCounterView>& type) {
    type.Bases<Arvix::Core::ArView>().Field("_worldsService", &CoinCounterView::_worldsService,
                                            engine::Access::Private);
}

void CoinCounterView::PreInit() {
    _coinCounterText = gameObject()->GetComponentInChildren<engine::Text>(true);
    // Matches the initial prevValue of 0, so an empty bag needs no write from OnFrame().
    if (engine::Text* text = _coinCounterText.get()) text->text = "0";
}

void CoinCounterView::Init() {
    if (!_worldsService) return;
    ecs::World& world = _worldsService->Default();
    for (ecs::Entity entity : world.Filter<ecs::Inc<Bag>>()) {
        _bag = *world.Get<Bag>(entity);
        break;
    }
}

void CoinCounterView::OnFrame() {
    if (!_bag || !_bag->BagItems) return;
    const auto count =
        static_cast<int>(std::count_if(_bag->BagItems->begin(), _bag->BagItems->end(), [](const BagItem& item) {
            return item.Tag == Arvix::Generated::ArTags::Pickable_x_Coin;
        }));
    if (count == _run.prevValue) return;
    // Remembered so that a steady count of 3 is formatted once, not every frame.
    _run.prevValue = count;
    if (engine::Text* text = _coinCounterText.get()) text->text = fmt::format("{}", count);
}

} // namespace Game
