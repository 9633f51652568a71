#pragma once

#include "Arvix/Core/IArService.h"

namespace Game {

// Asks the player to rate the game.
class IReviewService : public virtual Arvix::Core::IArService {
public:
    ~IReviewService() override = default;

    // Returns at once and never fails; whatever the prompt does happens later.
    virtual void ShowRateUs() = 0;
};

} // namespace Game
