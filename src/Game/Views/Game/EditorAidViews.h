#pragma once

#include <boost/describe/class.hpp>

#include "Engine/Objects/ComponentOf.h"

namespace Game {

// Editor-only markers kept so scenes that carry them load; they do nothing at run time.

// Marks the object the editor selects when one of its children is clicked.
class SelectionBaseView : public engine::ComponentOf<SelectionBaseView> {
    BOOST_DESCRIBE_CLASS(SelectionBaseView, (), (), (), ())
};

class SpriteDecoratorView : public engine::ComponentOf<SpriteDecoratorView> {
    BOOST_DESCRIBE_CLASS(SpriteDecoratorView, (), (), (), ())
};

} // namespace Game
