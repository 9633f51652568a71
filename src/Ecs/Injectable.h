#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>

namespace ecs {

// A value offered to a system list for injection, with what it takes to test whether it
// converts to a slot's type. A slot of type T* accepts the value when
//  1. its dynamic type is T exactly (so a slot of a service's concrete class is filled by
//     the service offered through its interface), or
//  2. Cast(typeid(T)) gives a pointer, which must then point to the object as a T, or
//  3. T is the offered class or an unambiguous public base of it (tested by throwing the
//     pointer from Throw and catching it as a T*).
// Of() covers ordinary objects. Callers that know more conversions than C++ can find
// from the offered class (a type registry, a common root to dynamic_cast from) supply Cast.
// The list keeps raw pointers: the objects must outlive its injections.
struct Injectable {
    void* Object = nullptr;               // the object, as the class it was offered as
    void* Complete = nullptr;             // the object, as its dynamic type
    const std::type_info* Type = nullptr; // its dynamic type
    void (*Throw)(void* object) = nullptr;
    std::function<void*(const std::type_info& target)> Cast;

    template <class T>
    static Injectable Of(T& object) {
        static_assert(std::is_class_v<T> && !std::is_const_v<T>, "offer a mutable object of class type");
        Injectable offer;
        offer.Object = std::addressof(object);
        if constexpr (std::is_polymorphic_v<T>) {
            offer.Complete = dynamic_cast<void*>(std::addressof(object));
            offer.Type = &typeid(object);
        } else {
            offer.Complete = offer.Object;
            offer.Type = &typeid(T);
        }
        offer.Throw = [](void* p) { throw static_cast<T*>(p); };
        return offer;
    }
};

} // namespace ecs
