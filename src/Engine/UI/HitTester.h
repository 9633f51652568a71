#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Engine/Objects/ComponentOf.h"

namespace engine {

// Lets pointers hit the elements of the canvas on the same object; a canvas without a live one
// is never hit. Disabling it makes the whole canvas let pointers through.
class HitTester final : public ComponentOf<HitTester> {
public:
    std::string_view TypeName() const override { return "HitTester"; }

    BOOST_DESCRIBE_CLASS(HitTester, (), (), (), ())
};

} // namespace engine
