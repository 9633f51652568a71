#pragma once

#include <boost/describe/class.hpp>

#include "Engine/Flow/ActionTask.h"
#include "Engine/Flow/BlackboardParam.h"

namespace engine {

// Succeeds once `seconds` of scaled time have passed since it started.
class WaitActionTask final : public ActionTask {
public:
    BlackboardParam<float> seconds{1.0f};

    std::string Info() const override;

protected:
    void OnExecute() override;
    void OnUpdate() override;

private:
    double _elapsed = 0.0;

    BOOST_DESCRIBE_CLASS(WaitActionTask, (ActionTask), (seconds), (), ())
};

} // namespace engine
