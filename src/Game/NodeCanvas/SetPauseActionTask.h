#pragma once

#include <boost/describe/class.hpp>

#include "Arvix/NodeCanvas/ArActionTask.h"

namespace Game {

class ITimeService;

// Pauses or resumes game time.
class SetPauseActionTask final : public Arvix::NodeCanvas::ArActionTask {
public:
    bool value = false;
    void Init(Arvix::Core::IArContainer* container) override;
    std::string Info() const override;

protected:
    void OnExecute() override;

private:
    ITimeService* _timeService = nullptr;

    BOOST_DESCRIBE_CLASS(SetPauseActionTask, (Arvix::NodeCanvas::ArActionTask), (value), (), ())
};

} // namespace Game
