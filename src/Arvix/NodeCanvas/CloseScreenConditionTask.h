#pragma once

#include <boost/describe/class.hpp>

#include "Arvix/NodeCanvas/ArConditionTask.h"
#include "Arvix/UI/IArUIService.h"
#include "Arvix/Types/ArScreen.h"
#include "Engine/Flow/BlackboardParam.h"

namespace Arvix::NodeCanvas {

// "Close Screen": true while the screen is closing.
class CloseScreenConditionTask final : public ArConditionTask {
public:
    void Init(Core::IArContainer* container) override;
    std::string Info() const override;

protected:
    bool OnEvaluate() override;

private:
    engine::BlackboardParam<Types::ArScreen> _screen;
    UI::IArUIService* _uiListener = nullptr;

    BOOST_DESCRIBE_CLASS(CloseScreenConditionTask, (ArConditionTask), (), (), (_screen))
};

} // namespace Arvix::NodeCanvas
