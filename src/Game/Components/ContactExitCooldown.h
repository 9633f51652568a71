#pragma once

#include <boost/describe/class.hpp>

#include "Ecs/Entity.h"

namespace Game {

// When it runs out, this entity is forgotten in the partner's contact bookkeeping. Timer: present
// while it runs; its countdown system removes it when it runs out.
struct ContactExitCooldown {
    // The countdown is held.
    bool Remove = false;
    // Seconds.
    float Cooldown = 0.0f;
    // The partner.
    ecs::Entity Contact;
};
BOOST_DESCRIBE_STRUCT(ContactExitCooldown, (), (Remove, Cooldown, Contact))

} // namespace Game
