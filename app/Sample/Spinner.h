#pragma once

#include <boost/describe.hpp>

#include "Engine/Objects/ComponentOf.h"

namespace sample {

// Turns its object about z at a steady rate on scaled time.
class Spinner : public engine::ComponentOf<Spinner> {
public:
    float degreesPerSecond = 90.0f;

    void OnFrame() override;

    BOOST_DESCRIBE_CLASS(Spinner, (), (degreesPerSecond), (), ())
};

} // namespace sample
