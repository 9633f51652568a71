#include "Game/Services/Inventory/InventoryService.h"

#include <algorithm>
#include <limits>
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Prefs/Prefs.h"

namespace Game {
namespace {

std::int32_t ReadCount(const char* key, std::int32_t defaultValue, std::int32_t low, std::int32_t high) {
    const std::int32_t stored = engine::Prefs::GetInt(key, defaultValue);
    if (stored >= low && stored <= high) return stored;
    const std::int32_t kept = std::clamp(stored, low, high);
    const std::string damagedKey = std::string(key) + ".damaged";
    engine::Prefs::SetInt(damagedKey, stored);
    engine::Log::Error("InventoryService: saved \"{}\" holds {}, outside {} to {}; using {} (the saved value is kept "
                       "under \"{}\")",
                       key, stored, low, high, kept, damagedKey);
    return kept;
}

} // namespace

void InventoryService::Reflect(engine::ClassBuilder<InventoryService>& type) {
    type.Bases<Arvix::Core::IArService>().Method("Init", &InventoryService::Init, engine::Access::Public);
}

void InventoryService::Init() {
    constexpr std::int32_t Unbounded = std::numeric_limits<std::int32_t>::max();
    _coinCounter = ReadCount("Coins", 0, 0, Unbounded);
    _starCounter = ReadCount("Stars", 0, 0, Unbounded);
    _hearts = ReadCount("HEARTS", DefaultHearts, 0, MaxHearts);
}

void InventoryService::AddCoin(std::int32_t value) {
    PrevCoinCounter = _coinCounter;
    _coinCounter += value;
    engine::Prefs::SetInt("Coins", _coinCounter);
}

void InventoryService::SetHeart(std::int32_t hearts) {
    _hearts = std::clamp(hearts, 0, MaxHearts);
    engine::Prefs::SetInt("HEARTS", _hearts);
    _onSetHeartsAmount.Raise(_hearts);
}

} // namespace Game
