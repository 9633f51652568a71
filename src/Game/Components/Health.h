#pragma once

#include <boost/describe/class.hpp>

#include "Arvix/Tags/ArTag.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Audio/EventReference.h"

namespace Game {

// Hit points of an object that can be damaged (the player's hearts); at 0 it is destroyed.
// GetDamageVFX stays inactive until a hit shows it; DamageTag names what caused the last damage.
struct Health {
    int Amount = 0;
    engine::Ref<engine::GameObject> GetDamageVFX{};
    engine::EventReference GetDamageSoundEvent{};
    Arvix::Tags::ArTag DamageTag{};
};
BOOST_DESCRIBE_STRUCT(Health, (), (Amount, GetDamageVFX, GetDamageSoundEvent, DamageTag))

} // namespace Game
