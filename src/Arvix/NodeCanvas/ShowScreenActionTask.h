#pragma once

#include <boost/describe/class.hpp>

#include "Arvix/NodeCanvas/ArActionTask.h"
#include "Arvix/UI/IArUIService.h"
#include "Arvix/Types/ArScreen.h"
#include "Engine/Flow/BlackboardParam.h"

namespace Arvix::NodeCanvas {

// "Show Screen": asks the screens service to show the screen and succeeds at once.
class ShowScreenActionTask final : public ArActionTask {
public:
    void Init(Core::IArContainer* container) override;
    std::string Info() const override;

protected:
    void OnExecute() override;

private:
    engine::BlackboardParam<Types::ArScreen> _screen;
    UI::IArUIService* _uiController = nullptr;

    BOOST_DESCRIBE_CLASS(ShowScreenActionTask, (ArActionTask), (), (), (_screen))
};

} // namespace Arvix::NodeCanvas
