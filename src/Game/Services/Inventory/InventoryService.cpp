/*
 * Loads the saved counters at start-up and writes coins and hearts back to the prefs store as they
 * change. Init has to run first, because until then the members hold plain defaults. ReadCount
 * vets each entry by type and range, copies a bad one to a recovery key and falls back to the
 * default.
 */
#include "Game/Services/Inventory/InventoryService.h"

#include <algorithm>
#include <limits>
#include <string>

#include "Engine/Core/Excerpt.h"
#include "Engine/Core/Log.h"
#include "Engine/Prefs/Prefs.h"

namespace Game {
namespace {

std::int32_t ReadCount(const char* key, std::int32_t defaultValue, std::int32_t low, std::int32_t high) {
    // GetInt returns its fallback when the entry is not an integer, so two different fallbacks
    // expose the type: a saved 7 reads as 7 twice, while text reads as 0 and then 1.
    if (engine::Prefs::HasKey(key) && engine::Prefs::GetInt(key, 0) != engine::Prefs::GetInt(key, 1)) {
        // Another type under the key (a hand-edited store): the next write would replace it unseen.
        const std::string damagedKey = engine::Prefs::FreeRecoveryKey(key);
        const std::string text = engine::Prefs::StoredText(key).value_or("");
        engine::Prefs::SetString(damagedKey, text);
        engine::Log::Error(
            "InventoryService: saved \"{}\" holds \"{}\", not a whole number; using the default {} "
            "(the saved value is kept under \"{}\")",
            key, engine::Excerpt(text), defaultValue, damagedKey);
        return defaultValue;
    }
    const std::int32_t stored = engine::Prefs::GetInt(key, defaultValue);
    if (stored >= low && stored <= high) return stored;
    // A count the game can never have written is damage, not progress: start from the default.
    const std::string damagedKey = engine::Prefs::FreeRecoveryKey(key);
    // Hearts saved as 120 fail the 0 to 99 check: 120 is copied aside and 3 is returned.
    engine::Prefs::SetInt(damagedKey, stored);
    engine::Log::Error(
        "InventoryService: saved \"{}\" holds {}, outside {} to {}; using the default {} (the saved "
        "value is kept under \"{}\")",
        key, stored, low, high, defaultValue, damagedKey);
    return defaultValue;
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
    // Taken before the sum, so it holds the total from just before the latest AddCoin.
    PrevCoinCounter = _coinCounter;
    // Saturates: a wrapped sum would turn a rich player's coins negative.
    std::int32_t sum = 0;
    if (__builtin_add_overflow(_coinCounter, value, &sum))
        sum = value > 0 ? std::numeric_limits<std::int32_t>::max() : std::numeric_limits<std::int32_t>::min();
    _coinCounter = sum;
    engine::Prefs::SetInt("Coins", _coinCounter);
}

std::int32_t InventoryService::BoostPrice() const {
    constexpr std::int64_t Max = std::numeric_limits<std::int32_t>::max();
    // Worked out in 64 bits so the product cannot wrap before the cap: 2 stars give 150, while
    // 42949672 stars give 2147483650, held at 2147483647.
    return static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{_starCounter} * 50 + 50, Max));
}

void InventoryService::SetHeart(std::int32_t hearts) {
    _hearts = std::clamp(hearts, 0, MaxHearts);
    engine::Prefs::SetInt("HEARTS", _hearts);
    // Raised after the store, with the clamped value, even when the count did not change.
    _onSetHeartsAmount.Raise(_hearts);
}

} // namespace Game
