#pragma once

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArEntity.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Physics/Rigidbody2D.h"

namespace Game {

// A burst of CoinCount coins thrown at StartVelocity, spread evenly over HorizontalAngle degrees
// around the direction against gravity, once the entity has CanActivate.
struct DynamicCoinGenerator {
    engine::Ref<Arvix::ECS::ArEntity> CoinPrefab{};
    float StartVelocity = 0.0f;
    engine::Ref<engine::Rigidbody2D> ParentObject{};
    int CoinCount = 0;
    float HorizontalAngle = 0.0f;
    // Set when the burst has been thrown; there is never a second one.
    bool Activate = false;
};
BOOST_DESCRIBE_STRUCT(DynamicCoinGenerator, (),
                      (CoinPrefab, StartVelocity, ParentObject, CoinCount, HorizontalAngle, Activate))

} // namespace Game
