#pragma once

#include <string>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Math/Color.h"

namespace engine {

enum class AdFormat { Banner, Interstitial, Rewarded };
std::string_view ToString(AdFormat format);

enum class BannerPosition { TopLeft, TopCenter, TopRight, Centered, BottomLeft, BottomCenter, BottomRight };
std::string_view ToString(BannerPosition position);

// What the mediation SDK tells about the advert a callback is about.
struct AdInfo {
    std::string unit;
    AdFormat format = AdFormat::Banner;
    std::string network = "stand-in";
    double revenue = 0.0;
};

enum class AdErrorCode { ConfiguredFailure, NotInitialised, NotReady, AlreadyShowing, UnknownUnit };

struct AdError {
    AdErrorCode code = AdErrorCode::ConfiguredFailure;
    std::string message;
};

struct AdReward {
    std::string label = "reward";
    int amount = 1;
};

// The callbacks of one advert format; each receives the unit id first.
struct AdCallbacks {
    Event<const std::string&, const AdInfo&> loaded;
    Event<const std::string&, const AdError&> loadFailed;
    Event<const std::string&, const AdInfo&> displayed;
    Event<const std::string&, const AdError&, const AdInfo&> displayFailed;
    Event<const std::string&, const AdInfo&> hidden;
    Event<const std::string&, const AdInfo&> clicked;
    Event<const std::string&, const AdInfo&> revenuePaid;
    Event<const std::string&, const AdReward&, const AdInfo&> rewardReceived;
    Event<const std::string&, const AdInfo&> expanded;
    Event<const std::string&, const AdInfo&> collapsed;
};

// What the renderer draws for an advert on screen: a labelled box.
struct AdvertPlaceholder {
    AdFormat format = AdFormat::Banner;
    std::string unit;
    std::string label;
    BannerPosition position = BannerPosition::TopLeft; // banners only
    Color background = Color(1.0f, 1.0f, 1.0f, 1.0f);
};

} // namespace engine
