#pragma once

#include "Arvix/Core/IArService.h"
#include "Game/Services/Ads/AdType.h"

namespace Game {

// Advertising: one banner, one interstitial and one rewarded unit. Both calls do nothing until
// the advertising SDK is initialised; a value outside AdType throws std::out_of_range naming
// "adType".
class IAdsService : public virtual Arvix::Core::IArService {
public:
    ~IAdsService() override = default;

    // Interstitial: only when the progress gate, a loaded advert and the cooldown allow it.
    // Reward: only when one is loaded.
    virtual void Show(AdType adType) = 0;
    // Only the banner can be hidden; full-screen adverts close themselves.
    virtual void Hide(AdType adType) = 0;
};

} // namespace Game
