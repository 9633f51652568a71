#pragma once

#include <boost/describe/class.hpp>

#include "Arvix/NodeCanvas/ArActionTask.h"

namespace Game {

class IInputService;

// Switches all player input on or off.
class SetInputActiveTask final : public Arvix::NodeCanvas::ArActionTask {
public:
    bool value = false;
    void Init(Arvix::Core::IArContainer* container) override;
    std::string Info() const override;

protected:
    void OnExecute() override;

private:
    IInputService* _inputService = nullptr;

    BOOST_DESCRIBE_CLASS(SetInputActiveTask, (Arvix::NodeCanvas::ArActionTask), (value), (), ())
};

} // namespace Game
