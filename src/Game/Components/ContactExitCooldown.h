#pragma once

#include <boost/describe/class.hpp>

#include "Ecs/Entity.h"
#include "Ecs/OrderedMap.h"

namespace Game {

// When it runs out, this entity is forgotten in the partner's contact bookkeeping. Timer: present
// while it runs; its countdown system removes it when it runs out.
// One entity can leave several partners within the grace time: the latest pair is Contact and
// Cooldown, the earlier ones wait in Pending with their own remaining time, so a second exit never
// strands the first partner's entry.
struct ContactExitCooldown {
    // The countdown is held.
    bool Remove = false;
    // Seconds.
    float Cooldown = 0.0f;
    // The partner.
    ecs::Entity Contact{};
    // Earlier partners still in their grace time, with the seconds each has left.
    ecs::OrderedMap<ecs::Entity, float> Pending{};

    // Starts the grace time of the pair with `contact`; a running pair with another partner keeps
    // its own time.
    void Start(ecs::Entity contact, float cooldown) {
        if (Contact != ecs::Entity{} && Contact != contact) Pending[Contact] = Cooldown;
        Pending.Remove(contact);
        Remove = false;
        Contact = contact;
        Cooldown = cooldown;
    }
    bool Holds(ecs::Entity contact) const { return Contact == contact || Pending.Contains(contact); }
    // Ends the pair with `contact`; the oldest pending pair takes the place of a finished latest
    // one. True when no pair is left.
    bool Drop(ecs::Entity contact) {
        if (Pending.Remove(contact)) return false;
        if (Contact != contact) return Empty();
        if (Pending.Empty()) {
            Contact = {};
            return true;
        }
        auto first = *Pending.begin();
        Contact = first.first;
        Cooldown = first.second;
        Pending.Remove(Contact);
        return false;
    }
    bool Empty() const { return Contact == ecs::Entity{} && Pending.Empty(); }

    static void Reset(ContactExitCooldown& value) {
        value.Remove = false;
        value.Cooldown = 0.0f;
        value.Contact = {};
        value.Pending.Clear();
    }
};
BOOST_DESCRIBE_STRUCT(ContactExitCooldown, (), (Remove, Cooldown, Contact))

} // namespace Game
