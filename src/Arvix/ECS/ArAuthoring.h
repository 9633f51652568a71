#pragma once

#include <boost/describe/class.hpp>

#include "Arvix/ECS/IArAuthoring.h"
#include "Ecs/Entity.h"
#include "Ecs/World.h"
#include "Engine/Core/NotCopied.h"
#include "Engine/Objects/Behaviour.h"
#include "Engine/Objects/ComponentOf.h"

namespace Arvix::ECS {

// Authoring components: converters that sit beside an ArEntity and add their components when it
// converts. ArAuthoring<> is the base of hand-written converters; ArAuthoring<T> sets one
// component T to the authored value. Concrete converters derive through
// engine::ComponentOf<Derived, ArAuthoring<...>> and list the ArAuthoring base in their
// BOOST_DESCRIBE_CLASS so that the scene loader binds the authored value.
template <class T = void>
class ArAuthoring;

template <>
class ArAuthoring<void> : public engine::Behaviour, public virtual IArAuthoring {
public:
    void Setup(ecs::Entity& entity) override = 0;

protected:
    ArAuthoring() = default;
};

template <class T>
class ArAuthoring : public ArAuthoring<void> {
public:
    // Remembers the entity and sets T on it to the authored value (added or overwritten whole).
    void Setup(ecs::Entity& entity) override {
        _entity = entity;
        if (ecs::World* world = ecs::World::Find(entity.WorldId)) world->Replace<T>(entity, _value);
    }

    // Handles in the authored value follow a copied hierarchy like any component's.
    void RemapRefs(const engine::RefRemap& remap) override {
        ArAuthoring<void>::RemapRefs(remap);
        engine::detail::RemapValue(_value, remap);
    }

protected:
    ArAuthoring() = default;

    const T& Value() const { return _value; }
    // The null handle until Setup has run; kept after the entity dies.
    ecs::Entity Entity() const { return _entity; }

    T _value{};
    // A copy has not converted yet.
    engine::NotCopied<ecs::Entity> _entity;

    BOOST_DESCRIBE_CLASS(ArAuthoring, (), (), (_value), ())
};

} // namespace Arvix::ECS
