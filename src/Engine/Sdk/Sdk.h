#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include "Engine/Core/AreaState.h"
#include "Engine/Sdk/SdkSettings.h"

namespace engine {

class AsyncOperation;

// What a stand-in SDK call configured to fail throws where the caller is meant to contain it.
class SdkFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The shared side of the SDK stand-ins: their settings, the data folder their logs go to, and
// the rules every stand-in follows (configured failures, callbacks on a later frame).
class Sdk {
public:
    // Start-up: takes the settings and the data folder (where the preference store lives), starts
    // this run's SDK logs afresh and attaches the debug console to the log and the keyboard.
    static void Start(SdkSettings settings, std::filesystem::path dataFolder);
    static const SdkSettings& Settings();
    // Empty until Start: the stand-ins then keep their journal in memory only.
    static const std::filesystem::path& DataFolder();
    // The stand-ins' state, the journal and the console's attachment, owned by the engine
    // context: a new engine starts them afresh and drops any callback not yet delivered.
    static std::unique_ptr<AreaState> NewState();
    // Differs for every engine's stand-ins.
    static std::uint64_t Generation();

    // --- for the stand-ins ---

    struct Outcome {
        bool failed = false;
        std::string error;
        int latency = 1;
    };
    // Decides the next call of this kind: counts it and reads its failure plan and latency.
    static Outcome Next(std::string_view sdk, std::string_view call);
    // Runs `work` at the async pump `frames` frames from now (at least the next frame's), unless
    // the state is forgotten first. A throwing `work` is logged.
    static void Later(int frames, std::function<void()> work);
    // Journals a callback under `sdk` and runs it; a throwing subscriber is logged and contained.
    static void Deliver(std::string_view sdk, std::string_view callback, boost::json::object arguments,
                        const std::function<void()>& raise, boost::json::value result = nullptr);
    // An awaitable call: journaled now, completed at a later pump ("<call> completed" in the
    // journal), failing with the configured error. `onSuccess` runs just before a successful
    // completion.
    static std::shared_ptr<AsyncOperation> Awaitable(std::string_view sdk, std::string_view call,
                                                     boost::json::object arguments,
                                                     std::function<void()> onSuccess = {});
    // Journal text for a key argument: whether one was given, never what it is.
    static std::string_view KeyMark(std::string_view key) { return key.empty() ? "(empty)" : "(hidden)"; }
    // The journal result of a failed call.
    static boost::json::value ErrorResult(std::string_view error);
};

} // namespace engine
