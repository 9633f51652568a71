#pragma once

#include <boost/describe/class.hpp>

#include "Arvix/NodeCanvas/ArActionTask.h"
#include "Arvix/UI/IArUIService.h"
#include "Arvix/Types/ArToggle.h"
#include "Engine/Flow/BlackboardParam.h"

namespace Arvix::NodeCanvas {

// "Toggle Click": reports a click of the toggle, with its value, and succeeds at once.
class ToggleClickActionTask final : public ArActionTask {
public:
    engine::BlackboardParam<Types::ArToggle> Toggle;
    bool Value = false;

    void Init(Core::IArContainer* container) override;
    std::string Info() const override;

protected:
    void OnExecute() override;

private:
    UI::IArUIService* _uiService = nullptr;

    BOOST_DESCRIBE_CLASS(ToggleClickActionTask, (ArActionTask), (Toggle, Value), (), ())
};

} // namespace Arvix::NodeCanvas
