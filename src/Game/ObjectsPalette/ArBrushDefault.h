#pragma once

#include <vector>

#include <boost/describe/class.hpp>

#include "Game/ObjectsPalette/ArBrushBase.h"

namespace Game {

// Paints the chosen entries where the brush is.
class ArBrushDefault final : public ArBrushBase {
public:
    void CreatePreview(const std::vector<ArObjectPalette>&) override { RestartPreview(); }
    void Paint() override {}

    BOOST_DESCRIBE_CLASS(ArBrushDefault, (ArBrushBase), (), (), ())
};

} // namespace Game
