#include "Engine/Sdk/Sdk.h"

#include <map>
#include <typeindex>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Loop/AsyncOperation.h"
#include "Engine/Sdk/DebugConsole.h"
#include "Engine/Sdk/SdkJournal.h"
#include "Engine/Sdk/SdkState.h"

namespace engine {
namespace {

// Outlives every Runtime, so numbers are not reused: the first gets 1, its successor 2.
std::uint64_t g_generations = 0;

struct Runtime : CurrentState<Runtime> {
    static constexpr const char* AreaName = "the SDK stand-ins";
    Runtime() : generation(++g_generations) {}
    // While the stand-ins' state still stands: detaching clears the console.
    ~Runtime() override { DebugConsole::Detach(); }
    SdkSettings settings;
    std::filesystem::path dataFolder;
    std::uint64_t generation;
    std::map<std::type_index, std::shared_ptr<void>> states;
};

Runtime& Shared() { return Runtime::Get(); }

// Kept in SdkState rather than a global, so a new engine counts its calls from zero again.
struct CallCounters {
    std::map<std::string, std::size_t, std::less<>> counts;
};

} // namespace

void Sdk::Start(SdkSettings settings, std::filesystem::path dataFolder) {
    auto& runtime = Shared();
    runtime.settings = std::move(settings);
    runtime.dataFolder = std::move(dataFolder);
    // Needs the settings and folder stored above, because it takes the log names and their
    // location from them.
    SdkJournal::BeginFiles();
    DebugConsole::Attach();
}

const SdkSettings& Sdk::Settings() { return Shared().settings; }
const std::filesystem::path& Sdk::DataFolder() { return Shared().dataFolder; }
std::uint64_t Sdk::Generation() { return Shared().generation; }

std::unique_ptr<AreaState> Sdk::NewState() { return std::make_unique<Runtime>(); }

// The first use of a type creates a null slot. The reference stays valid as other types are added,
// since std::map does not move its elements.
std::shared_ptr<void>& sdk_detail::StateSlot(std::type_index type) { return Shared().states[type]; }

Sdk::Outcome Sdk::Next(std::string_view sdk, std::string_view call) {
    auto& counters = SdkState<CallCounters>().counts;
    const std::string key = fmt::format("{}/{}", sdk, call);
    auto it = counters.find(key);
    if (it == counters.end()) it = counters.emplace(key, 0).first;
    // Zero-based: the first call of "review/LaunchPrompt" asks the failure plan about index 0, the
    // second about index 1.
    const std::size_t index = it->second++;
    const SdkCallSettings& settings = Settings().CallOrDefault(sdk, call);
    Outcome outcome;
    outcome.latency = std::max(1, settings.latency);
    outcome.failed = settings.fail.Fails(index);
    if (outcome.failed) outcome.error = settings.error;
    return outcome;
}

void Sdk::Later(int frames, std::function<void()> work) {
    const std::uint64_t generation = Generation();
    AsyncScheduler::Schedule(
        [generation, work = std::move(work)] {
            // Work scheduled under generation 1 is dropped once generation 2 is current, so it
            // cannot touch state it was not made for.
            if (generation != Generation()) return;
            try {
                work();
            } catch (const std::exception& error) {
                Log::Exception(error, "SDK callback");
            }
        },
        std::max(1, frames));
}

void Sdk::Deliver(std::string_view sdk, std::string_view callback, boost::json::object arguments,
                  const std::function<void()>& raise, boost::json::value result) {
    // Recorded before raising, so the callback stands in the journal ahead of any calls its
    // subscribers make.
    SdkJournal::Record(sdk, callback, std::move(arguments), std::move(result));
    try {
        if (raise) raise();
    } catch (const std::exception& error) {
        Log::Exception(error, fmt::format("{} {}", sdk, callback));
    }
}

std::shared_ptr<AsyncOperation> Sdk::Awaitable(std::string_view sdk, std::string_view call,
                                               boost::json::object arguments, std::function<void()> onSuccess) {
    SdkJournal::Record(sdk, call, std::move(arguments));
    // Drawn at the call, so failure plans follow the order of calls even when latencies make
    // completions arrive in another order.
    const Outcome outcome = Next(sdk, call);
    auto operation = std::make_shared<AsyncOperation>();
    // The names are copied into strings because the views may no longer be valid when the work
    // runs.
    Later(outcome.latency, [operation, outcome, sdk = std::string(sdk), completed = std::string(call) + " completed",
                            onSuccess = std::move(onSuccess)] {
        if (outcome.failed) {
            SdkJournal::Record(sdk, completed, {}, ErrorResult(outcome.error));
            operation->Finish(outcome.error);
            return;
        }
        if (onSuccess) onSuccess();
        SdkJournal::Record(sdk, completed, {}, "ok");
        operation->Finish();
    });
    return operation;
}

boost::json::value Sdk::ErrorResult(std::string_view error) { return boost::json::object{{"error", error}}; }

} // namespace engine
