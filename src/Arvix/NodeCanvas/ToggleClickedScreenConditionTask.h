#pragma once

#include <boost/describe/class.hpp>

#include "Arvix/NodeCanvas/ArConditionTask.h"
#include "Arvix/UI/IArUIService.h"
#include "Arvix/Types/ArToggle.h"
#include "Engine/Flow/BlackboardParam.h"

namespace Arvix::NodeCanvas {

// "Toggle Clicked": true for the check after the toggle is clicked, whatever its new value.
class ToggleClickedScreenConditionTask final : public ArConditionTask {
public:
    engine::BlackboardParam<Types::ArToggle> Toggle;

    void Init(Core::IArContainer* container) override;
    std::string Info() const override;

protected:
    bool OnEvaluate() override { return false; }

private:
    UI::IArUIService* _uiListener = nullptr;

    BOOST_DESCRIBE_CLASS(ToggleClickedScreenConditionTask, (ArConditionTask), (Toggle), (), ())
};

} // namespace Arvix::NodeCanvas
