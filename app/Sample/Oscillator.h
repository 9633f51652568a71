#pragma once

#include <boost/describe.hpp>

#include "Engine/Math/Vector3.h"
#include "Engine/Objects/ComponentOf.h"

namespace sample {

// Swings its object about where it started: start + amplitude * sin(2 pi frequency t).
class Oscillator : public engine::ComponentOf<Oscillator> {
public:
    engine::Vector3 amplitude{1, 0, 0};
    float frequency = 0.5f;

    void OnFirstFrame() override;
    void OnStep() override;

    BOOST_DESCRIBE_CLASS(Oscillator, (), (amplitude, frequency), (), ())

private:
    engine::Vector3 _origin{};
    double _time = 0.0;
};

} // namespace sample
