#pragma once

#include <boost/describe.hpp>
#include <boost/mp11.hpp>

#include "Engine/Objects/ComponentOf.h"

namespace Game::detail {

// Serialised fields of converters are private; the engine's own remap walks public members only,
// so a copied hierarchy would keep pointing at the template's objects without this.
template <class T>
void RemapPrivateRefs(T& value, const engine::RefRemap& remap) {
    using Members = boost::describe::describe_members<T, boost::describe::mod_private | boost::describe::mod_protected>;
    boost::mp11::mp_for_each<Members>([&](auto member) { engine::detail::RemapValue(value.*member.pointer, remap); });
}

} // namespace Game::detail
