#pragma once

#include <boost/describe/class.hpp>

#include "Arvix/NodeCanvas/ArConditionTask.h"
#include "Arvix/UI/IArUIService.h"
#include "Arvix/Types/ArButton.h"
#include "Engine/Flow/BlackboardParam.h"

namespace Arvix::NodeCanvas {

// "Button Clicked": true for the check after the button is clicked; false otherwise.
class ButtonClickedScreenConditionTask final : public ArConditionTask {
public:
    engine::BlackboardParam<Types::ArButton> Button;

    void Init(Core::IArContainer* container) override;
    std::string Info() const override;

protected:
    bool OnEvaluate() override { return false; }

private:
    UI::IArUIService* _uiListener = nullptr;

    BOOST_DESCRIBE_CLASS(ButtonClickedScreenConditionTask, (ArConditionTask), (Button), (), ())
};

} // namespace Arvix::NodeCanvas
