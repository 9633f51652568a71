/*
 * Checks how the analytics service fans calls out to its registered providers, and what the
 * logging provider writes. Recording providers append each call to one shared trace, so a single
 * list comparison covers both the content and the order across providers. The service starts
 * without providers, and each test registers the ones it needs.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Arvix/Analytics/AnalyticsTypes.h"
#include "Arvix/Analytics/ArAnalyticsProvider.h"
#include "Arvix/Analytics/ArAnalyticsService.h"
#include "Arvix/Core/ArContainer.h"
#include "Arvix/Core/ArDebug.h"
#include "Engine/Core/Log.h"

namespace {

using Arvix::Analytics::ArAnalyticsEventParameterTypes;
using Arvix::Analytics::ArAnalyticsParameter;
using Arvix::Analytics::ArAnalyticsService;
using Arvix::Analytics::ArCustomAnalyticsEvent;
using Arvix::Analytics::IArAnalyticsProvider;
using testing::ElementsAre;

class LevelStart final : public ArCustomAnalyticsEvent {
public:
    std::string Name() const override { return "level_start"; }
    const std::vector<ArAnalyticsParameter>& AnalyticsParameters() const override { return _parameters; }

private:
    std::vector<ArAnalyticsParameter> _parameters{{ArAnalyticsEventParameterTypes::Long, "level", std::int32_t{3}}};
};

// Writes what it receives into a shared trace; can be told to throw or to register another provider.
class RecordingProvider final : public IArAnalyticsProvider {
public:
    RecordingProvider(std::string label, std::vector<std::string>& trace) : _label(std::move(label)), _trace(trace) {}

    void Connect(const std::string& userId) override {
        // Recorded before the throw, so the trace shows that a failing provider was reached.
        _trace.push_back(_label + " connect " + userId);
        if (fail) throw std::runtime_error("back end down");
    }
    void SendCustomAnalyticsEvent(const ArCustomAnalyticsEvent& event) override {
        _trace.push_back(_label + " " + event.Name());
        // Keeps the address so that a test can tell the same event object from a copy.
        lastEvent = &event;
        if (fail) throw std::runtime_error("back end down");
        // The exchange empties the hook before running it, so it fires on one send only and the
        // callable stays alive in the temporary while it runs.
        if (registerOnSend) std::exchange(registerOnSend, {})();
    }

    const ArCustomAnalyticsEvent* lastEvent = nullptr;
    bool fail = false;
    std::function<void()> registerOnSend;

private:
    std::string _label;
    // Held by reference: the vector must outlive the provider.
    std::vector<std::string>& _trace;
};

class ArAnalyticsServiceTest : public testing::Test {
protected:
    void SetUp() override { engine::Log::SetStderrEnabled(false); }
    void TearDown() override {
        // The debug switch is global and one test turns it off; restoring it here keeps that from
        // reaching later tests, even when an assertion fails.
        Arvix::Core::ArDebug::SetDebug(true);
        engine::Log::SetStderrEnabled(true);
    }

    ArAnalyticsService service;
    // Declared before the providers, which bind a reference to it in their initialisers.
    std::vector<std::string> trace;
    RecordingProvider first{"first", trace};
    RecordingProvider second{"second", trace};
    LevelStart levelStart;
};

TEST_F(ArAnalyticsServiceTest, WithoutProvidersNothingHappens) {
    EXPECT_NO_THROW(service.Connect(""));
    EXPECT_NO_THROW(service.SendCustomAnalyticsEvent(levelStart));
}

TEST_F(ArAnalyticsServiceTest, EveryRegistrationReceivesTheSameEventInOrder) {
    service.RegisterProvider(&first);
    // A null registration is accepted and adds nothing to the trace.
    service.RegisterProvider(nullptr);
    service.RegisterProvider(&second);
    // Registering the same provider twice is not collapsed: each call yields three entries, with
    // "first" at both ends.
    service.RegisterProvider(&first);
    service.Connect("user");
    service.SendCustomAnalyticsEvent(levelStart);
    EXPECT_THAT(trace, ElementsAre("first connect user", "second connect user", "first connect user",
                                   "first level_start", "second level_start", "first level_start"));
    EXPECT_EQ(first.lastEvent, &levelStart);
    EXPECT_EQ(second.lastEvent, &levelStart);
}

TEST_F(ArAnalyticsServiceTest, AThrowingProviderEndsTheFanOutAndReachesTheCaller) {
    service.RegisterProvider(&first);
    service.RegisterProvider(&second);
    first.fail = true;
    EXPECT_THROW(service.SendCustomAnalyticsEvent(levelStart), std::runtime_error);
    // The failed send did not unregister anything, so Connect reaches the first provider and
    // throws again.
    EXPECT_THROW(service.Connect(""), std::runtime_error);
    // No "second" entry: the exception ends the loop before its turn. The trailing space in "first
    // connect " is the empty user id.
    EXPECT_THAT(trace, ElementsAre("first level_start", "first connect "));
}

TEST_F(ArAnalyticsServiceTest, AProviderRegisteredDuringAFanOutReceivesTheNextEvent) {
    RecordingProvider late{"late", trace};
    service.RegisterProvider(&first);
    // Runs in the middle of the fan-out, while the service is still going through its providers.
    // The 64 null entries leave no trace of their own.
    first.registerOnSend = [&] {
        for (int i = 0; i < 64; ++i) service.RegisterProvider(nullptr); // forces the list to grow
        service.RegisterProvider(&late);
    };
    service.RegisterProvider(&second);
    service.SendCustomAnalyticsEvent(levelStart);
    // The second provider still gets its turn after the list has grown, and "late" is absent
    // because it joined during this send.
    EXPECT_THAT(trace, ElementsAre("first level_start", "second level_start"));
    trace.clear();
    service.SendCustomAnalyticsEvent(levelStart);
    EXPECT_THAT(trace, ElementsAre("first level_start", "second level_start", "late level_start"));
}

TEST_F(ArAnalyticsServiceTest, TheLoggingProviderWritesOnlyWhileDebugLoggingIsOn) {
    Arvix::Analytics::ArAnalyticsProvider provider;
    service.RegisterProvider(&provider);
    {
        engine::LogCapture log;
        service.Connect("");
        service.SendCustomAnalyticsEvent(levelStart);
        std::vector<std::string> lines;
        for (const auto& line : log.Lines()) lines.push_back(line.text);
        EXPECT_THAT(lines, ElementsAre("[ANALYTICS] - EVENT <color=yellow>CONNECTED</color>",
                                       "[ANALYTICS] - EVENT <color=yellow>level_start</color> SENT"));
    }
    // Only the switch changes; the provider stays registered, so the empty log below is due to the
    // switch. The new capture starts without the two lines above.
    Arvix::Core::ArDebug::SetDebug(false);
    engine::LogCapture log;
    service.Connect("");
    service.SendCustomAnalyticsEvent(levelStart);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ArAnalyticsServiceTest, ServiceAndProviderAreFoundByTheirInterfaces) {
    Arvix::Analytics::RegisterAnalyticsTypes();
    Arvix::Analytics::ArAnalyticsProvider provider;
    Arvix::Core::ArContainer container;
    // The service is bound under its interface and the provider under its own class; both are then
    // asked for by a more general interface, so the lookup has to follow the registered bases.
    container.Bind<Arvix::Analytics::IArAnalyticsService>(&service);
    container.Bind(&provider);
    EXPECT_EQ(container.Resolve<Arvix::Core::IArService>(), &service);
    EXPECT_EQ(container.Resolve<Arvix::Core::IArProvider>(), &provider);
}

} // namespace
