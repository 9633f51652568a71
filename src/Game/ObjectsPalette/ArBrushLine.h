#pragma once

#include <vector>

#include <boost/describe/class.hpp>

#include "Engine/Math/Vector2.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Scenes/RefJson.h"
#include "Game/ObjectsPalette/ArBrushBase.h"
#include "Game/ObjectsPalette/PathObjectGenerator.h"

namespace Game {

// Paints copies along a path generator's waypoints; the preview stays where the path puts it.
class ArBrushLine final : public ArBrushBase {
public:
    void UpdatePosition(engine::Vector2 position) override { Position = position; }
    void CreatePreview(const std::vector<ArObjectPalette>&) override { RestartPreview(); }
    void Paint() override {}

private:
    engine::Ref<PathObjectGenerator> rootGenerator_;

    BOOST_DESCRIBE_CLASS(ArBrushLine, (ArBrushBase), (), (), (rootGenerator_))
};

} // namespace Game
