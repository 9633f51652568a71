/*
 * A kind of its own for scene identifiers: Equals tells one from another kind even with the same
 * id.
 */
#pragma once

#include <string>
#include <utility>

#include "Arvix/Types/ArType.h"

namespace Arvix::Types {

// Identifies one scene.
class ArScene final : public ArType {
public:
    ArScene() = default;
    ArScene(std::string id_, std::string name_) : ArType(std::move(id_), std::move(name_)) {}
};

} // namespace Arvix::Types
