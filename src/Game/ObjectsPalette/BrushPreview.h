#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Engine/Objects/ComponentOf.h"

namespace Game {

// Marks the root object of a brush's preview.
class BrushPreview final : public engine::ComponentOf<BrushPreview> {
public:
    std::string_view TypeName() const override { return "BrushPreview"; }

    BOOST_DESCRIBE_CLASS(BrushPreview, (), (), (), ())
};

} // namespace Game
