#pragma once

#include <boost/describe/class.hpp>

#include "Arvix/NodeCanvas/ArActionTask.h"
#include "Arvix/UI/IArUIService.h"
#include "Arvix/Types/ArButton.h"
#include "Engine/Flow/BlackboardParam.h"

namespace Arvix::NodeCanvas {

// "Button Click": reports a click of the button to the screens service and succeeds at once.
class ButtonClickActionTask final : public ArActionTask {
public:
    engine::BlackboardParam<Types::ArButton> Button;

    void Init(Core::IArContainer* container) override;
    std::string Info() const override;

protected:
    void OnExecute() override;

private:
    UI::IArUIService* _uiService = nullptr;

    BOOST_DESCRIBE_CLASS(ButtonClickActionTask, (ArActionTask), (Button), (), ())
};

} // namespace Arvix::NodeCanvas
