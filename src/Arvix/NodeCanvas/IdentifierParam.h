#pragma once

#include <concepts>

#include "Arvix/Types/ArType.h"
#include "Engine/Flow/BlackboardParam.h"

namespace Arvix::NodeCanvas {

// The identifier a parameter holds, or a none identifier when it holds nothing. A default
// identifier carries a fresh random id, so "no value" must not turn into one: services ignore
// none identifiers but would take a random one for a real (unknown) item.
template <std::derived_from<Types::ArType> T>
T IdentifierOf(const engine::BlackboardParam<T>& param) {
    if (auto value = param.Get()) return *value;
    T none;
    none.Reset();
    return none;
}

// No value, or an identifier that is none.
template <std::derived_from<Types::ArType> T>
bool IsNoneIdentifier(const engine::BlackboardParam<T>& param) {
    auto value = param.Get();
    return !value || value->IsNone();
}

} // namespace Arvix::NodeCanvas
