/*
 * Names callback signatures for messages and listings, and matches a broadcast's arguments to a
 * listener's. Accepts decides whether every argument fits, and ConvertPointer then adjusts a
 * single pointer; both consult the global type registry.
 */
#include "Arvix/Events/ArSignature.h"

#include <fmt/format.h>

#include "Engine/Reflection/TypeRegistry.h"

namespace Arvix::Events::detail {
namespace {

std::string ArgumentName(const ArArgumentType& argument) {
    const engine::TypeRegistry& registry = engine::TypeRegistry::Global();
    // Set only for pointers to classes; an int* is looked up under its own type instead.
    if (argument.pointee)
        return fmt::format("{}{}*", argument.pointeeConst ? "const " : "", registry.NameOf(argument.pointee));
    return registry.NameOf(argument.type);
}

} // namespace

std::string ArSignature::SimpleName() const {
    if (arguments.empty()) return "ArCallback";
    return fmt::format("ArCallback`{}", arguments.size());
}

std::string ArSignature::FullName() const {
    std::string name = "Arvix::Events::" + SimpleName();
    if (arguments.empty()) return name;
    name += '[';
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (i) name += ',';
        name += ArgumentName(arguments[i]);
    }
    name += ']';
    return name;
}

bool ArSignature::Accepts(const ArSignature& broadcast) const {
    if (arguments.size() != broadcast.arguments.size()) return false;
    const engine::TypeRegistry& registry = engine::TypeRegistry::Global();
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const ArArgumentType& listener = arguments[i];
        const ArArgumentType& sent = broadcast.arguments[i];
        // Types other than class pointers must match exactly, so an int sent to a float listener
        // is refused.
        if (listener.type == sent.type) continue;
        if (!listener.pointee || !sent.pointee) return false;
        // A const pointer cannot go to a listener taking a mutable one; the reverse is not refused
        // here.
        if (sent.pointeeConst && !listener.pointeeConst) return false;
        if (!registry.IsA(sent.pointee, listener.pointee)) return false;
    }
    return true;
}

void* ConvertPointer(const void* value, const ArArgumentType& from, const ArArgumentType& to) {
    // Null and same-class pointers need no adjustment. Otherwise the address may change, as a base
    // can sit at an offset inside the object.
    if (!value || from.pointee == to.pointee) return const_cast<void*>(value);
    return engine::TypeRegistry::Global().Cast(const_cast<void*>(value), from.pointee, to.pointee);
}

} // namespace Arvix::Events::detail
