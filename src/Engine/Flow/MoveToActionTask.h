#pragma once

#include <boost/describe/class.hpp>

#include "Engine/Flow/ActionTask.h"
#include "Engine/Flow/BlackboardParam.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Objects/Transform.h"

namespace engine {

// Moves a transform in a straight line to a world position over `duration` seconds of scaled
// time, then succeeds. A body on the object follows through the transform-to-body sync. Fails
// when there is no transform or it goes away during the move.
class MoveToActionTask final : public ActionTask {
public:
    BlackboardParam<Ref<Transform>> target;
    BlackboardParam<Vector3> position;
    BlackboardParam<float> duration{1.0f};

    std::string Info() const override;

protected:
    void OnExecute() override;
    void OnUpdate() override;

private:
    Ref<Transform> _moving;
    Vector3 _from;
    Vector3 _to;
    float _duration = 0.0f;
    double _elapsed = 0.0;

    BOOST_DESCRIBE_CLASS(MoveToActionTask, (ActionTask), (target, position, duration), (), ())
};

} // namespace engine
