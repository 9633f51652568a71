#pragma once

#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

#include "Engine/Reflection/TypeId.h"

namespace Arvix::Events::detail {

// How one argument travels through the type-erased service: pointers to objects as their value
// (converted to void*), everything else by address.
template <class T>
inline constexpr bool PassedAsPointer = std::is_pointer_v<T>&& std::is_object_v<std::remove_pointer_t<T>>;

struct ArArgumentType {
    engine::TypeId type;
    // For pointers to classes: the class pointed to, without const, and whether it is const.
    engine::TypeId pointee;
    bool pointeeConst = false;

    friend bool operator==(const ArArgumentType& a, const ArArgumentType& b) { return a.type == b.type; }
};

// The exact callback type of a listener or a broadcast: the argument types after the event.
struct ArSignature {
    std::vector<ArArgumentType> arguments;

    friend bool operator==(const ArSignature& a, const ArSignature& b) { return a.arguments == b.arguments; }

    // The callback type's name without its arguments: "ArCallback", "ArCallback`2".
    std::string SimpleName() const;
    // With its arguments, as listed by the service: "Arvix::Events::ArCallback`1[int]".
    std::string FullName() const;
    // Listeners of this signature can receive a broadcast of `broadcast`: the same arity and each
    // argument either of the broadcast's exact type or, for pointers to registered classes, a
    // pointer to a registered base or interface of it (never dropping const).
    bool Accepts(const ArSignature& broadcast) const;
};

template <class T>
ArArgumentType ArgumentTypeOf() {
    static_assert(std::is_same_v<T, std::remove_cvref_t<T>>,
                  "callback arguments are plain types (no references or const)");
    static_assert(!std::is_array_v<T>, "pass text as std::string");
    ArArgumentType argument{engine::TypeId::Of<T>(), {}, false};
    if constexpr (std::is_pointer_v<T> && std::is_class_v<std::remove_cv_t<std::remove_pointer_t<T>>>) {
        argument.pointee = engine::TypeId::Of<std::remove_cv_t<std::remove_pointer_t<T>>>();
        argument.pointeeConst = std::is_const_v<std::remove_pointer_t<T>>;
    }
    return argument;
}

template <class... T>
const ArSignature& SignatureOf() {
    static const ArSignature signature{{ArgumentTypeOf<T>()...}};
    return signature;
}

// Converts a pointer argument of the broadcast's type to the listener's, through the registry.
void* ConvertPointer(const void* value, const ArArgumentType& from, const ArArgumentType& to);

} // namespace Arvix::Events::detail
