#pragma once

#include <boost/describe/class.hpp>

#include "Arvix/NodeCanvas/ArConditionTask.h"
#include "Engine/Flow/BlackboardParam.h"

namespace Game {

class ILevelsService;

// The given sub-level of the active level holds its apple.
class HasAppleConditionTask final : public Arvix::NodeCanvas::ArConditionTask {
public:
    void Init(Arvix::Core::IArContainer* container) override;

protected:
    bool OnEvaluate() override;

private:
    ILevelsService* _levelsService = nullptr;
    engine::BlackboardParam<int> _subLevelIndex;

    BOOST_DESCRIBE_CLASS(HasAppleConditionTask, (Arvix::NodeCanvas::ArConditionTask), (), (), (_subLevelIndex))
};

} // namespace Game
