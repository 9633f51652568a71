#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

namespace engine {

// Name <-> value tables for enums described with BOOST_DESCRIBE_ENUM. Values are taken exactly
// as declared: gaps, negative values, flag values and several names for one value are all fine.

template <class E>
struct EnumEntry {
    E value{};
    std::string_view name;
};

template <class E>
concept DescribedEnum = std::is_enum_v<E> && boost::describe::has_describe_enumerators<E>::value;

namespace detail {

template <DescribedEnum E>
constexpr auto MakeEnumTable() {
    using Descriptors = boost::describe::describe_enumerators<E>;
    std::array<EnumEntry<E>, boost::mp11::mp_size<Descriptors>::value> table{};
    std::size_t i = 0;
    boost::mp11::mp_for_each<Descriptors>([&](auto descriptor) {
        table[i++] = EnumEntry<E>{descriptor.value, std::string_view(descriptor.name)};
    });
    return table;
}

template <DescribedEnum E>
inline constexpr auto kEnumTable = MakeEnumTable<E>();

} // namespace detail

// Every enumerator in declaration order.
template <DescribedEnum E>
std::span<const EnumEntry<E>> EnumEntries() {
    return detail::kEnumTable<E>;
}

// The first declared name carrying `value`; empty when no enumerator has it.
template <DescribedEnum E>
constexpr std::string_view EnumName(E value) {
    for (const auto& entry : detail::kEnumTable<E>)
        if (entry.value == value) return entry.name;
    return {};
}

// The value of the enumerator spelled exactly `name`.
template <DescribedEnum E>
constexpr std::optional<E> EnumParse(std::string_view name) {
    for (const auto& entry : detail::kEnumTable<E>)
        if (entry.name == name) return entry.value;
    return std::nullopt;
}

} // namespace engine
