/*
 * Declares a flow task whose one setting, the kind of advertisement, is passed to the ads service
 * when the task runs.
 */
#pragma once

#include <boost/describe/class.hpp>

#include "Arvix/NodeCanvas/ArActionTask.h"
#include "Game/Services/Ads/AdType.h"

namespace Game {

class IAdsService;

// Shows an advertisement of the given kind.
class ShowAdActionTask final : public Arvix::NodeCanvas::ArActionTask {
public:
    AdType Type = AdType::Banner;
    void Init(Arvix::Core::IArContainer* container) override;
    std::string Info() const override;

protected:
    void OnExecute() override;

private:
    // Set by Init and null before it, so Init must precede OnExecute.
    IAdsService* _adsService = nullptr;

    BOOST_DESCRIBE_CLASS(ShowAdActionTask, (Arvix::NodeCanvas::ArActionTask), (Type), (), ())
};

} // namespace Game
