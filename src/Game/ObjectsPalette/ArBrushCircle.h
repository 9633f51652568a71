/*
 * A circle brush whose preview is a freshly made root object; the entries passed in are ignored
 * and Paint does nothing.
 */
#pragma once

#include <vector>

#include <boost/describe/class.hpp>

#include "Engine/Objects/Ref.h"
#include "Engine/Scenes/RefJson.h"
#include "Game/ObjectsPalette/ArBrushBase.h"
#include "Game/ObjectsPalette/CirclePathObjectGenerator.h"

namespace Game {

// Paints copies on a circle generator; it keeps painting until told otherwise.
class ArBrushCircle final : public ArBrushBase {
public:
    bool ResetOnMouseUp() const override { return false; }
    void CreatePreview(const std::vector<ArObjectPalette>&) override { RestartPreview(); }
    // RestartPreview reaches this override too, because DestroyPreview is virtual, so the
    // generator handle is also cleared whenever the preview is rebuilt.
    void DestroyPreview() override {
        ArBrushBase::DestroyPreview();
        rootGenerator_ = nullptr;
    }
    void Paint() override {}

private:
    engine::Ref<CirclePathObjectGenerator> rootGenerator_;

    BOOST_DESCRIBE_CLASS(ArBrushCircle, (ArBrushBase), (), (), (rootGenerator_))
};

} // namespace Game
