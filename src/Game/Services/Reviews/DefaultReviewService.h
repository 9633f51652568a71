#pragma once

#include "Game/Services/Reviews/IReviewService.h"

namespace Game {

// Stands in where no review prompt exists: only writes a debug line.
class DefaultReviewService final : public IReviewService {
public:
    DefaultReviewService() = default;

    void ShowRateUs() override;
};

} // namespace Game
