/*
 * Fills the role of the bag's keeper by reacting to events: Init creates the entity, takes a share
 * in its item vector and hooks up the handlers, which then do all the changing. Checkpoints and
 * deaths arrive through the events service, level changes through the levels service. The handlers
 * and Items check for a missing bag, since Init can end before there is one.
 */
#include "Game/Services/Inventory/BagService.h"

#include <algorithm>

#include "Arvix/Generated/ArEvents.h"
#include "Arvix/Generated/ArTags.h"
#include "Ecs/World.h"
#include "Engine/Core/Log.h"
#include "Game/Components/Bag.h"

namespace Game {

using Arvix::Generated::ArEvents;

void BagService::Reflect(engine::ClassBuilder<BagService>& type) {
    using engine::Access;
    type.Bases<Arvix::Core::IArService>()
        .Field("_worldsService", &BagService::_worldsService, Access::Private)
        .Field("_eventsListener", &BagService::_eventsListener, Access::Private)
        .Field("_scenesService", &BagService::_scenesService, Access::Private)
        .Field("_levelsService", &BagService::_levelsService, Access::Private)
        .Field("_inventoryService", &BagService::_inventoryService, Access::Private)
        .Method("Init", &BagService::Init, Access::Public);
}

BagService::~BagService() {
    if (!_eventsListener) return;
    _eventsListener->RemoveListener(ArEvents::Game_x_Reached_Checkpoint, _onReachedCheckpoint);
    _eventsListener->RemoveListener(ArEvents::Game_x_Player_Death, _onPlayerDeath);
}

void BagService::Init() {
    if (!_worldsService) {
        engine::Log::Error("BagService: no worlds service is bound; there is no bag");
        // Leaves before any handler is hooked up, so `_bag` stays null and Items goes on returning
        // an empty list.
        return;
    }
    _world = &_worldsService->Default();
    _entity = _world->NewEntity();
    // Shares ownership of the vector with the component, so changes made through `_bag` and
    // through the component reach the same items.
    _bag = _world->GetOrAdd<Bag>(_entity)->BagItems;

    if (_eventsListener) {
        // Both callbacks are kept in members because the destructor has to hand the same ones to
        // RemoveListener.
        _onReachedCheckpoint = Arvix::Events::ArCallback<>::Of(this, &BagService::ReachedCheckpoint);
        _onPlayerDeath = Arvix::Events::ArCallback<>::Of(this, &BagService::PlayerDeath);
        _eventsListener->AddListener(ArEvents::Game_x_Reached_Checkpoint, _onReachedCheckpoint);
        _eventsListener->AddListener(ArEvents::Game_x_Player_Death, _onPlayerDeath);
    } else {
        engine::Log::Error("BagService: no events service is bound; checkpoints and deaths leave the bag alone");
    }
    if (_levelsService) {
        // The lambdas capture `this`, so the subscriptions are stored in the service itself.
        _subscriptions.push_back(_levelsService->OnLevelLoad().Subscribe([this](std::int32_t i) { LevelLoad(i); }));
        _subscriptions.push_back(
            _levelsService->OnLevelRestart().Subscribe([this](std::int32_t i) { LevelRestart(i); }));
        _subscriptions.push_back(_levelsService->OnLevelUnload().Subscribe([this](std::int32_t i) { LevelUnload(i); }));
        _subscriptions.push_back(
            _levelsService->OnLevelCompleted().Subscribe([this](std::int32_t i) { LevelCompleted(i); }));
    } else {
        engine::Log::Error("BagService: no levels service is bound; the bag is never emptied or paid out");
    }
}

const std::vector<BagItem>& BagService::Items() const {
    // The function returns a reference, so the empty case needs a vector that outlives the call.
    static const std::vector<BagItem> none;
    return _bag ? *_bag : none;
}

void BagService::Clear() {
    // Empties the shared vector in place; pointing `_bag` at a new one would leave the component
    // holding the old items.
    if (_bag) _bag->clear();
}

void BagService::LevelLoad(std::int32_t) { Clear(); }
void BagService::LevelRestart(std::int32_t) { Clear(); }
void BagService::LevelUnload(std::int32_t) { Clear(); }

void BagService::ReachedCheckpoint(const Arvix::Events::ArEvent&) {
    if (!_bag) return;
    // Marks whatever is in the bag now; marking an item a second time changes nothing.
    for (BagItem& item : *_bag) item.Saved = true;
}

void BagService::PlayerDeath(const Arvix::Events::ArEvent&) {
    if (!_bag) return;
    // With five items, three of them marked at a checkpoint, a death leaves those three in their
    // old order. They stay marked, so a further death keeps them too.
    std::erase_if(*_bag, [](const BagItem& item) { return !item.Saved; });
}

void BagService::LevelCompleted(std::int32_t) {
    // Counts coins whether saved or not: three coins and one other item pay out 3, and a missing
    // bag pays 0. The items are only counted here and stay in the bag until a load, restart or
    // unload clears it.
    const auto coins =
        _bag ? std::count_if(_bag->begin(), _bag->end(),
                             [](const BagItem& item) { return item.Tag == Arvix::Generated::ArTags::Pickable_x_Coin; })
             : 0;
    if (_inventoryService) _inventoryService->AddCoin(static_cast<std::int32_t>(coins));
}

} // namespace Game
