#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Engine/Reflection/Enum.h"
#include "Engine/Reflection/TypeId.h"
#include "Game/Utils/EnumConversionError.h"
#include "Game/Utils/PseudoRandom.h"

// Enumeration values as 32-bit bit sets and as members of an ordered list. Every value is handled
// through its 32-bit signed integer, so the two arguments need not share a type. A type backed by
// another integer is a conversion failure (EnumConversionError), met at run time as each operation
// states. Member order is by value taken as unsigned 32 bits (negative members last); a value
// declared under two names is listed twice.
namespace Game::Extensions {

template <class E>
concept EnumOrInteger = std::is_enum_v<E> || std::is_integral_v<E>;

namespace detail {

template <class E>
constexpr bool IsInt32Backed() {
    if constexpr (std::is_enum_v<E>) return std::is_same_v<std::underlying_type_t<E>, std::int32_t>;
    else return std::is_same_v<E, std::int32_t>;
}

// "Flags" for "Game::Flags": the type's own name, without namespaces or enclosing classes.
std::string SimpleTypeName(std::string_view fullName);

template <class E>
std::string SimpleName() {
    return SimpleTypeName(engine::TypeId::Of<E>().DebugName());
}

template <class E>
[[noreturn]] void ThrowNotInt32() {
    throw EnumConversionError("'" + SimpleName<E>() + "' is not backed by a 32-bit signed integer");
}

template <EnumOrInteger E>
std::int32_t ToInt32(E value) {
    if constexpr (IsInt32Backed<E>()) return static_cast<std::int32_t>(value);
    else ThrowNotInt32<E>();
}

template <EnumOrInteger T>
T FromInt32(std::int32_t value) {
    if constexpr (IsInt32Backed<T>()) return static_cast<T>(value);
    else ThrowNotInt32<T>();
}

template <engine::DescribedEnum E>
std::vector<engine::EnumEntry<E>> MembersInOrder() {
    const auto entries = engine::EnumEntries<E>();
    std::vector<engine::EnumEntry<E>> members(entries.begin(), entries.end());
    const auto unsignedValue = [](E value) {
        return static_cast<std::uint32_t>(static_cast<std::int64_t>(static_cast<std::underlying_type_t<E>>(value)));
    };
    std::stable_sort(members.begin(), members.end(),
                     [&](const auto& a, const auto& b) { return unsignedValue(a.value) < unsignedValue(b.value); });
    return members;
}

} // namespace detail

// type OR value. Throws std::invalid_argument, with the conversion failure nested inside, when
// either value cannot be handled as a 32-bit integer.
template <EnumOrInteger T, EnumOrInteger E>
T ArAdd(E type, T value) {
    try {
        return detail::FromInt32<T>(detail::ToInt32(type) | detail::ToInt32(value));
    } catch (...) {
        std::throw_with_nested(
            std::invalid_argument("Could not append value from enumerated type '" + detail::SimpleName<T>() + "'."));
    }
}

// type AND NOT value; fails as ArAdd does.
template <EnumOrInteger T, EnumOrInteger E>
T ArRemove(E type, T value) {
    try {
        return detail::FromInt32<T>(detail::ToInt32(type) & ~detail::ToInt32(value));
    } catch (...) {
        std::throw_with_nested(
            std::invalid_argument("Could not remove value from enumerated type '" + detail::SimpleName<T>() + "'."));
    }
}

// Every bit of value is set in type (so 0 is in everything); false on a conversion failure.
template <EnumOrInteger T, EnumOrInteger E>
bool ArHasFlag(E type, T value) {
    try {
        const std::int32_t bits = detail::ToInt32(value);
        return (detail::ToInt32(type) & bits) == bits;
    } catch (...) {
        return false;
    }
}

// Equal as integers; false on a conversion failure.
template <EnumOrInteger T, EnumOrInteger E>
bool ArIs(E type, T value) {
    try {
        return detail::ToInt32(type) == detail::ToInt32(value);
    } catch (...) {
        return false;
    }
}

template <EnumOrInteger T, EnumOrInteger E>
bool NotIs(E e, T value) {
    return !ArIs(e, value);
}

// The member of T at the position after e's position in e's own member list, wrapping to the
// first; a value with no name counts as before the first. T is meant to be e's own type. Throws
// std::out_of_range when T has no member there, EnumConversionError when T is not 32-bit.
template <engine::DescribedEnum T, engine::DescribedEnum E>
T ArNext(E e) {
    const std::string_view name = engine::EnumName(e);
    const auto names = detail::MembersInOrder<E>();
    const auto values = detail::MembersInOrder<T>();
    std::size_t next = 0;
    if (!name.empty()) {
        const auto found = std::find_if(names.begin(), names.end(), [&](const auto& m) { return m.name == name; });
        if (found != names.end() && found + 1 != names.end())
            next = static_cast<std::size_t>(found - names.begin()) + 1;
    }
    if (next >= values.size())
        throw std::out_of_range("ArNext: '" + detail::SimpleName<T>() + "' has no member at position " +
                                std::to_string(next));
    return detail::FromInt32<T>(detail::ToInt32(values[next].value));
}

// A member of T, each equally likely, from a new freshly seeded generator. Throws
// std::out_of_range when T has no members, EnumConversionError when T is not 32-bit.
template <engine::DescribedEnum T>
T ArRandom() {
    const auto values = detail::MembersInOrder<T>();
    if (values.empty()) throw std::out_of_range("ArRandom: '" + detail::SimpleName<T>() + "' has no members");
    PseudoRandom generator;
    const std::int32_t k = generator.Next(0, static_cast<std::int32_t>(values.size()));
    return detail::FromInt32<T>(detail::ToInt32(values[static_cast<std::size_t>(k)].value));
}

} // namespace Game::Extensions
