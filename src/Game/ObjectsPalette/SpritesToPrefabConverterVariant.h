/*
 * Holds the drawing settings of one sprite variant behind const getters. There are no setters, so
 * values other than the defaults have to come in through the Boost.Describe metadata at the end of
 * the class.
 */
#pragma once

#include <string>

#include <boost/describe/class.hpp>

#include "Engine/Math/Color.h"

namespace Game {

// One rendering variant of converted sprites. The material is named by its content id.
class SpritesToPrefabConverterVariant {
public:
    float ZPosition() const { return zPosition; }
    int SortingLayer() const { return sortingLayer; }
    int SortingOrder() const { return sortingOrder; }
    const std::string& Material() const { return material; }
    const engine::Color& Color() const { return color; }
    float Scale() const { return scale; }

private:
    float zPosition = 0.0f;
    int sortingLayer = 0;
    int sortingOrder = 0;
    std::string material;
    engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    float scale = 1.0f;

    // The last list names private members; a new field stays invisible to reflection until it is
    // added here.
    BOOST_DESCRIBE_CLASS(SpritesToPrefabConverterVariant, (), (), (),
                         (zPosition, sortingLayer, sortingOrder, material, color, scale))
};

} // namespace Game
