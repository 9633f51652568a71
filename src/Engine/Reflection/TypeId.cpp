/*
 * Turns a type id into readable text, falling back to the raw type_info name when demangling
 * fails.
 */
#include "Engine/Reflection/TypeId.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace engine {

std::string TypeId::DebugName() const {
    if (!_info) return "<none>";
    int status = 0;
    // The demangled buffer is allocated with malloc, hence std::free.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(_info->name(), nullptr, nullptr, &status),
                                                     &std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(_info->name());
}

} // namespace engine
