/*
 * A decor brush that carries a category; its preview is a bare root object and Paint does nothing.
 */
#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "Game/ObjectsPalette/ArBrushBase.h"

namespace Game {

// Paints decoration entries of one category.
class ArBrushDecor final : public ArBrushBase {
public:
    // The entries are not used; the new root appears at the brush's current Position.
    void CreatePreview(const std::vector<ArObjectPalette>&) override { RestartPreview(); }
    void Paint() override {}

private:
    std::string category_;

    BOOST_DESCRIBE_CLASS(ArBrushDecor, (ArBrushBase), (), (), (category_))
};

} // namespace Game
