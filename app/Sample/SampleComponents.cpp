/*
 * Drives two behaviours and ties them to names. One adds to its z angle each frame; the other
 * rebuilds its position each step from an origin that stays zero until its first frame records it.
 */
#include "Sample/SampleComponents.h"

#include <cmath>

#include "Engine/Loop/Time.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ComponentRegistry.h"
#include "Sample/Oscillator.h"
#include "Sample/Spinner.h"

namespace sample {

void Spinner::OnFrame() {
    auto* t = transform();
    engine::Vector3 angles = t->localEulerAngles();
    angles.z += degreesPerSecond * engine::Time::FrameDelta();
    t->SetLocalEulerAngles(angles);
}

void Oscillator::OnFirstFrame() { _origin = transform()->localPosition(); }

void Oscillator::OnStep() {
    _time += engine::Time::StepDuration();
    // With the default frequency of 0.5, half a second gives sin(pi / 2) = 1, the full amplitude.
    float phase = static_cast<float>(std::sin(2.0 * engine::Mathf::PI * frequency * _time));
    transform()->SetLocalPosition(_origin + amplitude * phase);
}

void RegisterSampleComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::ComponentRegistry::Register<Spinner>("Spinner");
    engine::ComponentRegistry::Register<Oscillator>("Oscillator");
}

} // namespace sample
