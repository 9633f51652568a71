/*
 * Declares a flow condition that takes its answer from the levels service, looked up once in Init
 * and then used by each evaluation.
 */
#pragma once

#include <boost/describe/class.hpp>

#include "Arvix/NodeCanvas/ArConditionTask.h"

namespace Game {

class ILevelsService;

// "Tutorial Completed": the tutorial's level model is completed.
class CompletedTutorialConditionTask final : public Arvix::NodeCanvas::ArConditionTask {
public:
    void Init(Arvix::Core::IArContainer* container) override;
    std::string Info() const override { return "Tutorial Completed"; }

protected:
    bool OnEvaluate() override;

private:
    // Null until Init runs; the task does not delete it.
    ILevelsService* _levelsService = nullptr;

    BOOST_DESCRIBE_CLASS(CompletedTutorialConditionTask, (Arvix::NodeCanvas::ArConditionTask), (), (), ())
};

} // namespace Game
