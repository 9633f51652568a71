#pragma once

#include <boost/describe/class.hpp>

#include "Arvix/NodeCanvas/ArActionTask.h"

namespace Game {

class ILevelsService;

// Completes the current sub-level and ends at once, without waiting for the finish.
class FinishLevelActionTask final : public Arvix::NodeCanvas::ArActionTask {
public:
    void Init(Arvix::Core::IArContainer* container) override;
    std::string Info() const override;

protected:
    void OnExecute() override;

private:
    ILevelsService* _levelsService = nullptr;

    BOOST_DESCRIBE_CLASS(FinishLevelActionTask, (Arvix::NodeCanvas::ArActionTask), (), (), ())
};

} // namespace Game
