/*
 * A palette group key that adds no state of its own and passes its id and name to the ArType base.
 */
#pragma once

#include <string>
#include <utility>

#include "Arvix/Types/ArType.h"

namespace Game {

// Identifies a palette group.
class ArObjectPaletteGroup final : public Arvix::Types::ArType {
public:
    ArObjectPaletteGroup() = default;
    ArObjectPaletteGroup(std::string id_, std::string name_) : ArType(std::move(id_), std::move(name_)) {}
};

} // namespace Game
