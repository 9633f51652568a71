#pragma once

#include <boost/describe/class.hpp>

#include "Engine/Flow/ActionTask.h"
#include "Engine/Flow/BlackboardParam.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"

namespace engine {

// Activates or deactivates an object and succeeds at once; fails when there is no object.
class SetActiveActionTask final : public ActionTask {
public:
    BlackboardParam<Ref<GameObject>> target;
    BlackboardParam<bool> active{true};

    std::string Info() const override;

protected:
    void OnExecute() override;

private:
    BOOST_DESCRIBE_CLASS(SetActiveActionTask, (ActionTask), (target, active), (), ())
};

} // namespace engine
