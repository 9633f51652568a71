#pragma once

#include <type_traits>
#include <typeinfo>
#include <vector>

#include "Ecs/Filter.h"
#include "Ecs/Injectable.h"
#include "Ecs/World.h"

namespace ecs {

// Handed to ISystem::Inject: a system fills each of its slots with one call.
//   void Inject(ecs::Injector& injector) override {
//     injector.Slot(_gravityService);  // GravityService*: first offered value that fits
//     injector.Slot(_world);           // World*: the list's world
//     injector.Slot(_filter);          // Filter<Inc<...>, Exc<...>>: made on the list's world
//   }
// A pointer slot that no offered value fits is left as it was.
class Injector {
public:
    Injector(World& world, const std::vector<Injectable>& offers) : world_(&world), offers_(&offers) {}

    World& GetWorld() const { return *world_; }

    template <class T>
    void Slot(T*& field) const {
        static_assert(std::is_class_v<T>, "slots point to objects of class type");
        for (const Injectable& offer : *offers_) {
            if (T* converted = Convert<T>(offer)) {
                field = converted;
                return;
            }
        }
    }

    template <class IncList, class ExcList>
    void Slot(Filter<IncList, ExcList>& field) const {
        field = world_->Filter<IncList, ExcList>();
    }

private:
    template <class T>
    static T* Convert(const Injectable& offer) {
        if (offer.Type != nullptr && *offer.Type == typeid(T)) return static_cast<T*>(offer.Complete);
        if (offer.Cast)
            if (void* converted = offer.Cast(typeid(T))) return static_cast<T*>(converted);
        if (offer.Throw != nullptr) {
            try {
                offer.Throw(offer.Object);
            } catch (T* converted) {
                return converted;
            } catch (...) {}
        }
        return nullptr;
    }

    World* world_;
    const std::vector<Injectable>* offers_;
};

} // namespace ecs
