#pragma once

#include <cstdint>

#include "Arvix/Core/IArService.h"
#include "Engine/Core/Event.h"
#include "Engine/Reflection/ClassBuilder.h"

namespace Game {

// Coins, stars and hearts, kept in "Coins", "Stars" and "HEARTS"; coins and hearts are written
// through on every change. A stored count out of range (hearts outside 0 to 99, negative coins or
// stars, or a value of another type) is logged, replaced by the key's default for this run and kept as it was
// under "<key>.damaged" (or "<key>.damaged.2", ... when an earlier copy is there, which is never overwritten).
class InventoryService final : public virtual Arvix::Core::IArService {
public:
    static constexpr std::int32_t MaxHearts = 99;
    static constexpr std::int32_t DefaultHearts = 3;

    InventoryService() = default;

    // Injected at start-up: reads the counters.
    void Init();

    engine::Event<std::int32_t>& OnSetHeartsAmount() { return _onSetHeartsAmount; }

    std::int32_t CoinCounter() const { return _coinCounter; }
    std::int32_t StarCounter() const { return _starCounter; }
    std::int32_t Hearts() const { return _hearts; }
    std::int32_t PrevCoinCounter = 0;
    std::int32_t EnemyCounter = 0;
    // 50 per star plus 50, held at the largest int32 rather than overflowing.
    std::int32_t BoostPrice() const;

    // Saturates at the int32 limits instead of overflowing.
    void AddCoin(std::int32_t value);
    void SetEnemyCount(std::int32_t value) { EnemyCounter = value; }
    void AddEnemyCount(std::int32_t value) { EnemyCounter += value; }
    // Clamped into 0 to 99, stored, then announced.
    void SetHeart(std::int32_t hearts);

    static void Reflect(engine::ClassBuilder<InventoryService>& type);

private:
    engine::Event<std::int32_t> _onSetHeartsAmount;
    std::int32_t _coinCounter = 0;
    std::int32_t _starCounter = 0;
    std::int32_t _hearts = DefaultHearts;
};

} // namespace Game
