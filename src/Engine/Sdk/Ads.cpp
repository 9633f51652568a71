/*
 * Simulates an advert SDK inside the process: nothing is fetched, and Sdk::Next supplies the delay
 * and success or failure of a call. A typical call is journalled, decides its result at once from
 * the shared AdsState, and queues a closure with Sdk::Later that updates the state and raises the
 * callbacks. A full-screen advert goes through load, show, display and close, with showPending and
 * onScreen keeping it to one at a time. Banners live in their own list and can be up at the same
 * time. The renderer reads the outcome through CurrentAdvert and CurrentBanner.
 */
#include "Engine/Sdk/Ads.h"

#include <map>
#include <vector>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Loop/Application.h"
#include "Engine/Loop/Time.h"
#include "Engine/Sdk/Sdk.h"
#include "Engine/Sdk/SdkJournal.h"
#include "Engine/Sdk/SdkState.h"

namespace engine {
namespace {

// Journal entries, outcome lookups and deliveries are all filed under this one name.
constexpr std::string_view Name = "ads";

// Set by a successful load and cleared by the next show, so one load pays for one show.
struct FullScreenUnit {
    bool ready = false;
};

// loaded and visible change independently, because a banner may be shown before its load
// completes. It is drawn and can be clicked only while both are true.
struct Banner {
    std::string unit;
    BannerPosition position = BannerPosition::TopLeft;
    Color background = Color(1.0f, 1.0f, 1.0f, 1.0f);
    bool loaded = false;
    bool visible = false;
};

// Both clocks are taken at display time, since CloseDue measures in frames when headless and in
// seconds otherwise.
struct OnScreen {
    AdFormat format = AdFormat::Interstitial;
    std::string unit;
    std::int64_t frame = 0;
    double realTime = 0.0;
};

struct AdsState {
    bool initialising = false;
    bool initialised = false;
    Event<> initialisedEvent;
    AdCallbacks banner;
    AdCallbacks interstitial;
    AdCallbacks rewarded;
    // The transparent comparator lets find take a string_view without building a string.
    std::map<std::string, FullScreenUnit, std::less<>> interstitials;
    std::map<std::string, FullScreenUnit, std::less<>> rewardeds;
    std::vector<Banner> banners; // creation order
    bool showPending = false;    // a show was accepted and has not displayed yet
    std::optional<OnScreen> onScreen;
};

// Deferred closures call this again when they run instead of keeping a reference from the call
// that queued them.
AdsState& State() { return SdkState<AdsState>(); }

AdCallbacks& CallbacksOf(AdFormat format) {
    auto& state = State();
    switch (format) {
        case AdFormat::Banner:
            return state.banner;
        case AdFormat::Interstitial:
            return state.interstitial;
        case AdFormat::Rewarded:
            return state.rewarded;
    }
    return state.banner;
}

std::map<std::string, FullScreenUnit, std::less<>>& UnitsOf(AdFormat format) {
    // Anything but Rewarded lands in the interstitials, so this must not be asked about banners.
    return format == AdFormat::Rewarded ? State().rewardeds : State().interstitials;
}

// The pointer goes into a vector that CreateBanner can grow, so look the banner up again rather
// than keep the pointer across callbacks or pumps.
Banner* FindBanner(std::string_view unit) {
    for (auto& banner : State().banners)
        if (banner.unit == unit) return &banner;
    return nullptr;
}

boost::json::object UnitArguments(std::string_view unit) { return boost::json::object{{"unit", unit}}; }

boost::json::object InfoArguments(const AdInfo& info) {
    return boost::json::object{{"format", ToString(info.format)}, {"unit", info.unit}};
}

boost::json::object ErrorArguments(AdFormat format, std::string_view unit, const AdError& error) {
    return boost::json::object{{"format", ToString(format)}, {"unit", unit}, {"error", error.message}};
}

// The network and revenue keep the defaults of AdInfo.
AdInfo Info(AdFormat format, std::string_view unit) {
    AdInfo info;
    info.unit = std::string(unit);
    info.format = format;
    return info;
}

// Journals a unit callback and raises it on that format's callbacks.
template <class Member, class... Args>
void Raise(std::string_view callback, AdFormat format, boost::json::object arguments, Member member,
           const Args&... args) {
    // The member pointer picks the event: &AdCallbacks::loaded with Rewarded raises
    // State().rewarded.loaded. The lambda holds args by reference, so they must outlive its run.
    Sdk::Deliver(Name, callback, std::move(arguments), [&] { (CallbacksOf(format).*member).Raise(args...); });
}

// Where a load is accepted or refused: decided at the call, reported at a later pump.
void Load(AdFormat format, std::string_view unit, std::string_view call) {
    SdkJournal::Record(Name, call, UnitArguments(unit));
    const Sdk::Outcome outcome = Sdk::Next(Name, call);
    std::optional<AdError> error;
    // A missing initialisation outranks a configured failure. It is judged at the call, so a load
    // made too early fails even if initialisation completes before the report is due.
    if (!State().initialised) error = AdError{AdErrorCode::NotInitialised, "the SDK is not initialised"};
    else if (outcome.failed) error = AdError{AdErrorCode::ConfiguredFailure, outcome.error};
    // The unit is copied because the caller's string_view may be gone when the closure runs.
    Sdk::Later(outcome.latency, [format, unit = std::string(unit), error] {
        if (error) {
            Raise("OnLoadFailed", format, ErrorArguments(format, unit, *error), &AdCallbacks::loadFailed, unit, *error);
            return;
        }
        // Creates the entry on a unit's first successful load. It is set before OnLoaded, so a
        // handler can show the advert straight away. A failed load leaves earlier readiness as it
        // was.
        UnitsOf(format)[unit].ready = true;
        const AdInfo info = Info(format, unit);
        Raise("OnLoaded", format, InfoArguments(info), &AdCallbacks::loaded, unit, info);
    });
}

bool IsReady(AdFormat format, std::string_view unit, std::string_view call) {
    const auto& units = UnitsOf(format);
    auto it = units.find(unit);
    // Uses find rather than [], so asking about a unit that was never loaded answers false and
    // adds no entry.
    const bool ready = it != units.end() && it->second.ready;
    SdkJournal::Record(Name, call, UnitArguments(unit), ready);
    return ready;
}

bool CloseDue(const OnScreen& shown) {
    const auto& settings = Sdk::Settings();
    // Shown at frame 100 with adCloseAfterFrames at 3, the advert is due from frame 103.
    if (Application::IsHeadless()) return Time::FrameCount() - shown.frame >= settings.adCloseAfterFrames;
    return Time::RealTimeSinceStart() - shown.realTime >= settings.adCloseAfterSecondsInWindow;
}

// Polled at each pump while a full-screen advert is on screen.
void WatchForClose() {
    // Each queued check runs once and queues the next itself; the chain ends when the advert
    // closes or nothing is on screen.
    Sdk::Later(1, [] {
        auto& state = State();
        if (!state.onScreen) return;
        if (!CloseDue(*state.onScreen)) {
            WatchForClose();
            return;
        }
        // Copied out and cleared before any callback, so a handler can show the next advert from
        // OnHidden without being refused as AlreadyShowing.
        const OnScreen shown = *state.onScreen;
        state.onScreen.reset();
        const AdInfo info = Info(shown.format, shown.unit);
        // The reward comes before OnHidden, so a handler of OnHidden can already tell whether it
        // was earned.
        if (shown.format == AdFormat::Rewarded) {
            const AdReward reward;
            auto arguments = InfoArguments(info);
            arguments["reward"] = reward.label;
            arguments["amount"] = reward.amount;
            Raise("OnRewardReceived", shown.format, std::move(arguments), &AdCallbacks::rewardReceived, shown.unit,
                  reward, info);
        }
        Raise("OnHidden", shown.format, InfoArguments(info), &AdCallbacks::hidden, shown.unit, info);
    });
}

void Show(AdFormat format, std::string_view unit, std::string_view call) {
    SdkJournal::Record(Name, call, UnitArguments(unit));
    const Sdk::Outcome outcome = Sdk::Next(Name, call);
    auto& state = State();
    auto& units = UnitsOf(format);
    auto it = units.find(unit);
    // Read before the flag is cleared on the next line; the checks below depend on the old value.
    const bool ready = it != units.end() && it->second.ready;
    if (it != units.end()) it->second.ready = false; // a shown advert is used up, whatever happens next

    std::optional<AdError> error;
    // The first match wins. With units A and B loaded, showing A and then B at once accepts A and
    // refuses B as AlreadyShowing, and B needs a new load. Showing A twice refuses the second as
    // NotReady, because the first used it up.
    if (!state.initialised) error = AdError{AdErrorCode::NotInitialised, "the SDK is not initialised"};
    else if (!ready) error = AdError{AdErrorCode::NotReady, "no advert is loaded for this unit"};
    else if (state.onScreen || state.showPending)
        error = AdError{AdErrorCode::AlreadyShowing, "another advert is on screen"};
    else if (outcome.failed) error = AdError{AdErrorCode::ConfiguredFailure, outcome.error};
    // Claimed at the call, not at display, so a second show during the latency is refused.
    if (!error) state.showPending = true;

    Sdk::Later(outcome.latency, [format, unit = std::string(unit), error] {
        const AdInfo info = Info(format, unit);
        if (error) {
            Raise("OnDisplayFailed", format, ErrorArguments(format, unit, *error), &AdCallbacks::displayFailed, unit,
                  *error, info);
            return;
        }
        auto& current = State();
        // The claim passes from showPending to onScreen before any callback runs, so a handler
        // cannot slip another show in between.
        current.showPending = false;
        current.onScreen = OnScreen{format, unit, Time::FrameCount(), Time::RealTimeSinceStart()};
        Raise("OnDisplayed", format, InfoArguments(info), &AdCallbacks::displayed, unit, info);
        Raise("OnRevenuePaid", format, InfoArguments(info), &AdCallbacks::revenuePaid, unit, info);
        // Queued after the display callbacks, so OnHidden cannot overtake OnDisplayed.
        WatchForClose();
    });
}

// Unit "coins" of format Rewarded gives "Rewarded advert (coins)".
std::string Label(AdFormat format, std::string_view unit) {
    return fmt::format("{} advert ({})", ToString(format), unit);
}

// The value goes to the journal and nowhere else: SetMuted(true) leaves {"muted": true} and
// changes no state here.
void Setter(std::string_view call, std::string_view field, bool value) {
    SdkJournal::Record(Name, call, boost::json::object{{field, value}});
}

} // namespace

std::string_view ToString(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return "Banner";
        case AdFormat::Interstitial:
            return "Interstitial";
        case AdFormat::Rewarded:
            return "Rewarded";
    }
    // Reached only by a value outside the enum.
    return "?";
}

std::string_view ToString(BannerPosition position) {
    switch (position) {
        case BannerPosition::TopLeft:
            return "TopLeft";
        case BannerPosition::TopCenter:
            return "TopCenter";
        case BannerPosition::TopRight:
            return "TopRight";
        case BannerPosition::Centered:
            return "Centered";
        case BannerPosition::BottomLeft:
            return "BottomLeft";
        case BannerPosition::BottomCenter:
            return "BottomCenter";
        case BannerPosition::BottomRight:
            return "BottomRight";
    }
    return "?";
}

void Ads::Initialise(std::string_view key) {
    auto& state = State();
    // A repeated call is journalled as ignored while the first is pending or after it succeeded.
    // After a failure both flags are false, so the call can be made again.
    const bool busy = state.initialising || state.initialised;
    SdkJournal::Record(Name, "Initialise", boost::json::object{{"key", Sdk::KeyMark(key)}},
                       busy ? boost::json::value("ignored: already initialised") : boost::json::value(nullptr));
    if (busy) return;
    const Sdk::Outcome outcome = Sdk::Next(Name, "Initialise");
    state.initialising = true;
    Sdk::Later(outcome.latency, [outcome] {
        auto& current = State();
        current.initialising = false;
        // Failure raises no event; it shows only in the log and the journal.
        if (outcome.failed) {
            Log::Warning("ads: initialisation failed: {}", outcome.error);
            SdkJournal::Record(Name, "Initialise completed", {}, Sdk::ErrorResult(outcome.error));
            return;
        }
        // Set before the event, so a handler of OnInitialised can load adverts at once.
        current.initialised = true;
        Sdk::Deliver(Name, "OnInitialised", {}, [] { State().initialisedEvent.Raise(); });
    });
}

bool Ads::IsInitialised() { return State().initialised; }
Event<>& Ads::Initialised() { return State().initialisedEvent; }

void Ads::SetVerboseLogging(bool enabled) { Setter("SetVerboseLogging", "enabled", enabled); }
void Ads::SetConsent(bool granted) { Setter("SetConsent", "granted", granted); }
void Ads::SetDoNotSell(bool doNotSell) { Setter("SetDoNotSell", "doNotSell", doNotSell); }
void Ads::SetAgeRestricted(bool restricted) { Setter("SetAgeRestricted", "restricted", restricted); }
void Ads::SetMuted(bool muted) { Setter("SetMuted", "muted", muted); }
void Ads::AddTestDevice(std::string_view advertisingId) {
    SdkJournal::Record(Name, "AddTestDevice", boost::json::object{{"id", advertisingId}});
}
void Ads::OpenDebugger() { SdkJournal::Record(Name, "OpenDebugger"); }

AdCallbacks& Ads::BannerCallbacks() { return State().banner; }
AdCallbacks& Ads::InterstitialCallbacks() { return State().interstitial; }
AdCallbacks& Ads::RewardedCallbacks() { return State().rewarded; }

void Ads::CreateBanner(std::string_view unit, BannerPosition position) {
    SdkJournal::Record(Name, "CreateBanner", boost::json::object{{"unit", unit}, {"position", ToString(position)}});
    const Sdk::Outcome outcome = Sdk::Next(Name, "CreateBanner");
    auto& state = State();
    // Creating a unit again keeps its place in the list but resets the rest: it is hidden,
    // unloaded and back to the default background. The new value copies the unit before the old
    // banner is overwritten.
    if (Banner* existing = FindBanner(unit)) *existing = Banner{existing->unit, position};
    else state.banners.push_back(Banner{std::string(unit), position});

    std::optional<AdError> error;
    if (!state.initialised) error = AdError{AdErrorCode::NotInitialised, "the SDK is not initialised"};
    else if (outcome.failed) error = AdError{AdErrorCode::ConfiguredFailure, outcome.error};
    // After a failure the banner stays in the list unloaded, so ShowBanner still finds it but
    // nothing is drawn.
    Sdk::Later(outcome.latency, [unit = std::string(unit), error] {
        if (error) {
            Raise("OnLoadFailed", AdFormat::Banner, ErrorArguments(AdFormat::Banner, unit, *error),
                  &AdCallbacks::loadFailed, unit, *error);
            return;
        }
        Banner* banner = FindBanner(unit);
        if (!banner) return;
        banner->loaded = true;
        // Read before OnLoaded runs. If a handler calls ShowBanner there, that call queues the
        // revenue itself, and reading the flag afterwards would count the impression twice.
        const bool visible = banner->visible;
        const AdInfo info = Info(AdFormat::Banner, unit);
        Raise("OnLoaded", AdFormat::Banner, InfoArguments(info), &AdCallbacks::loaded, unit, info);
        if (visible)
            Raise("OnRevenuePaid", AdFormat::Banner, InfoArguments(info), &AdCallbacks::revenuePaid, unit, info);
    });
}

void Ads::SetBannerBackground(std::string_view unit, Color color) {
    Banner* banner = FindBanner(unit);
    SdkJournal::Record(
        Name, "SetBannerBackground",
        boost::json::object{{"unit", unit}, {"r", color.r}, {"g", color.g}, {"b", color.b}, {"a", color.a}},
        banner ? boost::json::value(nullptr) : Sdk::ErrorResult("no banner was created for this unit"));
    // For an unknown unit the colour is dropped and the journal entry carries an error.
    if (banner) banner->background = color;
}

void Ads::SetBannerExtra(std::string_view unit, std::string_view key, std::string_view value) {
    SdkJournal::Record(Name, "SetBannerExtra", boost::json::object{{"unit", unit}, {"key", key}, {"value", value}},
                       FindBanner(unit) ? boost::json::value(nullptr)
                                        : Sdk::ErrorResult("no banner was created for this unit"));
}

void Ads::ShowBanner(std::string_view unit) {
    Banner* banner = FindBanner(unit);
    SdkJournal::Record(Name, "ShowBanner", UnitArguments(unit),
                       banner ? boost::json::value(nullptr) : Sdk::ErrorResult("no banner was created for this unit"));
    if (!banner) {
        Log::Warning("ads: ShowBanner: no banner was created for unit '{}'", unit);
        return;
    }
    const bool wasVisible = banner->visible;
    banner->visible = true;
    // Showing a visible banner again is no new impression. One that is not loaded yet earns when
    // its load completes, in CreateBanner's closure.
    if (wasVisible || !banner->loaded) return;
    // Each new impression of a loaded banner earns.
    Sdk::Later(1, [unit = std::string(unit)] {
        // Checked again because the banner may have been hidden or created anew since the call;
        // then nothing is earned.
        if (Banner* shown = FindBanner(unit); shown && shown->visible && shown->loaded) {
            const AdInfo info = Info(AdFormat::Banner, unit);
            Raise("OnRevenuePaid", AdFormat::Banner, InfoArguments(info), &AdCallbacks::revenuePaid, unit, info);
        }
    });
}

void Ads::HideBanner(std::string_view unit) {
    Banner* banner = FindBanner(unit);
    SdkJournal::Record(Name, "HideBanner", UnitArguments(unit),
                       banner ? boost::json::value(nullptr) : Sdk::ErrorResult("no banner was created for this unit"));
    // loaded is kept, so a later ShowBanner needs no new load and counts as a new impression.
    if (banner) banner->visible = false;
}

void Ads::LoadInterstitial(std::string_view unit) { Load(AdFormat::Interstitial, unit, "LoadInterstitial"); }
bool Ads::IsInterstitialReady(std::string_view unit) {
    return IsReady(AdFormat::Interstitial, unit, "IsInterstitialReady");
}
void Ads::ShowInterstitial(std::string_view unit) { Show(AdFormat::Interstitial, unit, "ShowInterstitial"); }

void Ads::LoadRewarded(std::string_view unit) { Load(AdFormat::Rewarded, unit, "LoadRewarded"); }
bool Ads::IsRewardedReady(std::string_view unit) { return IsReady(AdFormat::Rewarded, unit, "IsRewardedReady"); }
void Ads::ShowRewarded(std::string_view unit) { Show(AdFormat::Rewarded, unit, "ShowRewarded"); }

void Ads::Click(std::string_view unit) {
    auto& state = State();
    std::optional<AdFormat> format;
    // A full-screen advert is tried first, then a banner that is really drawn. A unit that matches
    // neither has its click journalled as ignored and gets no callback.
    if (state.onScreen && state.onScreen->unit == unit) format = state.onScreen->format;
    else if (const Banner* banner = FindBanner(unit); banner && banner->visible && banner->loaded)
        format = AdFormat::Banner;
    SdkJournal::Record(Name, "Click", UnitArguments(unit),
                       format ? boost::json::value(nullptr) : boost::json::value("ignored: not on screen"));
    // Taken even for an ignored click; only the latency is used.
    const Sdk::Outcome outcome = Sdk::Next(Name, "Click");
    if (!format) return;
    Sdk::Later(outcome.latency, [format = *format, unit = std::string(unit)] {
        const AdInfo info = Info(format, unit);
        Raise("OnClicked", format, InfoArguments(info), &AdCallbacks::clicked, unit, info);
        // Full-screen adverts stop at OnClicked. A banner click also expands the banner and
        // collapses it again through one more Later, so the two callbacks are not raised in the
        // same run.
        if (format != AdFormat::Banner) return;
        Raise("OnExpanded", format, InfoArguments(info), &AdCallbacks::expanded, unit, info);
        Sdk::Later(1, [unit] {
            const AdInfo collapsedInfo = Info(AdFormat::Banner, unit);
            Raise("OnCollapsed", AdFormat::Banner, InfoArguments(collapsedInfo), &AdCallbacks::collapsed, unit,
                  collapsedInfo);
        });
    });
}

std::optional<AdvertPlaceholder> Ads::CurrentAdvert() {
    const auto& state = State();
    // Empty during the latency of an accepted show too, since onScreen is set only at display.
    if (!state.onScreen) return std::nullopt;
    AdvertPlaceholder placeholder;
    placeholder.format = state.onScreen->format;
    placeholder.unit = state.onScreen->unit;
    placeholder.label = Label(placeholder.format, placeholder.unit);
    placeholder.position = BannerPosition::Centered;
    return placeholder;
}

std::optional<AdvertPlaceholder> Ads::CurrentBanner() {
    for (const auto& banner : State().banners) {
        // The first banner in creation order that is both visible and loaded wins. With A and B
        // both up, B is returned only once A is hidden.
        if (!banner.visible || !banner.loaded) continue;
        return AdvertPlaceholder{AdFormat::Banner, banner.unit, Label(AdFormat::Banner, banner.unit), banner.position,
                                 banner.background};
    }
    return std::nullopt;
}

} // namespace engine
