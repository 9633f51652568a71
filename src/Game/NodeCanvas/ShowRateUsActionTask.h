#pragma once

#include <boost/describe/class.hpp>

#include "Arvix/NodeCanvas/ArActionTask.h"

namespace Game {

class ILevelsService;
class IReviewService;

// Asks for a review after the first level only; elsewhere it just succeeds.
class ShowRateUsActionTask final : public Arvix::NodeCanvas::ArActionTask {
public:
    void Init(Arvix::Core::IArContainer* container) override;
    std::string Info() const override { return "Show <color=cyan>Rate Us</color> "; }

protected:
    void OnExecute() override;

private:
    IReviewService* _reviewService = nullptr;
    ILevelsService* _levelsService = nullptr;

    BOOST_DESCRIBE_CLASS(ShowRateUsActionTask, (Arvix::NodeCanvas::ArActionTask), (), (), ())
};

} // namespace Game
