#pragma once

#include "Engine/Reflection/ClassBuilder.h"
#include "Game/Services/Reviews/IReviewService.h"

namespace Game {

// The platform's in-app review flow: a prompt is requested and, once granted, launched. Both
// steps run in the background; a failing step is logged and ends the flow.
class AndroidReviewService final : public IReviewService {
public:
    AndroidReviewService() = default;

    void Init() {}
    void ShowRateUs() override;

    static void Reflect(engine::ClassBuilder<AndroidReviewService>& type);
};

} // namespace Game
