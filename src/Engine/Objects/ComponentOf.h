#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include <boost/describe.hpp>
#include <boost/mp11.hpp>

#include "Engine/Objects/Behaviour.h"
#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"

namespace engine {

namespace detail {

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};

template <class T>
void RemapValue(T& value, const RefRemap& remap);

template <class T>
void RemapDescribed(T& value, const RefRemap& remap) {
    using Members = boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;
    boost::mp11::mp_for_each<Members>([&](auto member) { RemapValue(value.*member.pointer, remap); });
}

// Walks a value for handles: handles themselves, containers of values, optionals, described records.
template <class T>
void RemapValue(T& value, const RefRemap& remap) {
    if constexpr (IsRef<T>::value) {
        remap.Apply(value);
    } else if constexpr (requires { value.RemapRefs(remap); } && !std::is_base_of_v<Component, T>) {
        value.RemapRefs(remap);
    } else if constexpr (requires {
                             value.begin();
                             value.end();
                             typename T::value_type;
                         } &&
                         !std::is_convertible_v<T, std::string_view>) {
        if constexpr (requires { typename T::mapped_type; }) {
            for (auto& entry : value) RemapValue(entry.second, remap);
        } else if constexpr (!std::is_const_v<std::remove_reference_t<decltype(*value.begin())>>) {
            for (auto& element : value) RemapValue(element, remap);
        }
    } else if constexpr (requires {
                             value.has_value();
                             *value;
                         }) {
        if (value) RemapValue(*value, remap);
    } else if constexpr (requires {
                             typename T::element_type;
                             value.get();
                         }) {
        // Shared lists are shared with the original: a copy must not rewrite the original's handles.
    } else if constexpr (boost::describe::has_describe_members<T>::value) {
        RemapDescribed(value, remap);
    }
}

// The public members a class declares, then those of each of its bases that is described too: a
// described base that is not itself a ComponentOf (a template base of several converters) would
// otherwise keep handles into the original. Remapping a handle twice is harmless, as copies are
// never sources. Bases named in a description but not described themselves are passed over.
template <class T, class Object>
void RemapDescribedClass(Object& object, const RefRemap& remap) {
    if constexpr (boost::describe::has_describe_members<T>::value) {
        using Members = boost::describe::describe_members<T, boost::describe::mod_public>;
        boost::mp11::mp_for_each<Members>([&](auto member) { RemapValue(object.*member.pointer, remap); });
    }
    if constexpr (boost::describe::has_describe_bases<T>::value) {
        using Bases = boost::describe::describe_bases<T, boost::describe::mod_public>;
        boost::mp11::mp_for_each<Bases>([&](auto base) {
            using B = typename decltype(base)::type;
            if constexpr (boost::describe::has_describe_bases<B>::value) RemapDescribedClass<B>(object, remap);
        });
    }
}

} // namespace detail

// Base for concrete components: cloning by copy, and handle remapping over the public members
// that the class and its described bases declare with BOOST_DESCRIBE_CLASS (handles, lists of
// handles, nested records).
template <class Derived, class Base = Behaviour>
class ComponentOf : public Base {
public:
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
    void RemapRefs(const RefRemap& remap) override {
        Base::RemapRefs(remap);
        if constexpr (boost::describe::has_describe_members<Derived>::value) {
            detail::RemapDescribedClass<Derived>(static_cast<Derived&>(*this), remap);
        }
    }
};

} // namespace engine
