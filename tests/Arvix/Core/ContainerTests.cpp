/*
 * Tests the dependency container: which bindings it accepts, which object a type resolves to, and
 * how injection fills an object or all bound objects. The small classes below stand for the cases
 * that matter, such as a service bound by interface, a plain bound class, a class never bound and
 * an injectable class never registered. Type registration is shared by the whole suite and must
 * come first, since lookup and injection work from the registered bases and members; the container
 * itself is new for each test.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Arvix/Core/ArContainer.h"
#include "Arvix/Core/ArgumentNullException.h"
#include "Arvix/Core/CoreTypes.h"
#include "Arvix/Core/IArService.h"
#include "Engine/Core/Log.h"
#include "Engine/Reflection/ClassBuilder.h"

namespace {

using Arvix::Core::ArContainer;
using Arvix::Core::ArgumentNullException;
using Arvix::Core::IArContainer;
using Arvix::Core::IArInjectable;
using Arvix::Core::IArService;
using engine::Access;
using engine::ClassBuilder;
using engine::RootObject;
using engine::TypeId;

class IInputService : public virtual IArService {};
class IEventsService : public virtual IArService {};
class InputService final : public IInputService {};
class EventsService final : public IEventsService {};
// Bound by class, like settings: not injectable.
class Settings final : public virtual RootObject {};
// Registered as a type but bound in no test, so a lookup for it gives null.
class Unbound final : public virtual RootObject {};

// Records what injection did to it. Every marked member is public so the test can look.
class Consumer : public virtual IArInjectable {
public:
    // Names the members that injection handles. The events pointer is not listed as a field: it is
    // reached through its setter, which covers the property path.
    static void Reflect(ClassBuilder<Consumer>& type) {
        type.Bases<IArInjectable>()
            .Field("input", &Consumer::input, Access::Public)
            .Field("unbound", &Consumer::unbound, Access::Public)
            .Property("Events", &Consumer::SetEvents, Access::Public)
            .Method("Connect", &Consumer::Connect, Access::Public);
    }
    IInputService* input = nullptr;
    Unbound* unbound = nullptr;
    IEventsService* events = nullptr;
    std::vector<std::string> calls;
    void SetEvents(IEventsService* value) { events = value; }
    // Notes for each argument whether it arrived, so one string shows both a matched and an
    // unmatched parameter.
    void Connect(Settings* settings, Unbound* missing) {
        calls.push_back(std::string("Connect ") + (settings ? "settings" : "-") + " " + (missing ? "unbound" : "-"));
    }
};

// Injectable by its ancestry but never registered.
class Forgotten final : public Consumer {};

// A service whose marked Init reports, in order, what it sees.
class TracingService : public virtual IArService {
public:
    static void Reflect(ClassBuilder<TracingService>& type) {
        type.Bases<IArService>().Method("Init", &TracingService::Init, Access::Public);
    }
    std::vector<std::string>* trace = nullptr;
    std::string label;
    bool fail = false;
    // The trace pointer is used unchecked, so a test must set it before injecting. The entry is
    // written before the throw, which lets a failing service still show up.
    void Init(Settings* settings) {
        trace->push_back(label + (settings ? " sees settings" : " sees nothing"));
        if (fail) throw std::runtime_error(label + " failed");
    }
};
// Two classes rather than two objects of one class, because Bind takes the pointer's class as the
// key and refuses a key already in use.
class FirstService final : public TracingService {};
class SecondService final : public TracingService {};

class Container : public ::testing::Test {
protected:
    // Runs once for the suite. Bases are registered before the classes that name them. Types given
    // a lambda declare just their bases; Consumer and TracingService are registered without one
    // and declare theirs, with their marked members, in Reflect.
    static void SetUpTestSuite() {
        using Arvix::Core::RegisterTypeOnce;
        Arvix::Core::RegisterCoreTypes();
        RegisterTypeOnce<IInputService>("Test.IInputService", [](auto& t) { t.template Bases<IArService>(); });
        RegisterTypeOnce<IEventsService>("Test.IEventsService", [](auto& t) { t.template Bases<IArService>(); });
        RegisterTypeOnce<InputService>("Test.InputService", [](auto& t) { t.template Bases<IInputService>(); });
        RegisterTypeOnce<EventsService>("Test.EventsService", [](auto& t) { t.template Bases<IEventsService>(); });
        RegisterTypeOnce<Settings>("Test.Settings", [](auto& t) { t.template Bases<RootObject>(); });
        RegisterTypeOnce<Unbound>("Test.Unbound", [](auto& t) { t.template Bases<RootObject>(); });
        RegisterTypeOnce<Consumer>("Test.Consumer");
        RegisterTypeOnce<TracingService>("Test.TracingService");
        RegisterTypeOnce<FirstService>("Test.FirstService", [](auto& t) { t.template Bases<TracingService>(); });
        RegisterTypeOnce<SecondService>("Test.SecondService", [](auto& t) { t.template Bases<TracingService>(); });
    }
    ArContainer container;
};

TEST_F(Container, AFreshContainerHoldsOnlyItselfAndResolvesAsTheRoot) {
    // The container is its own first binding, which is why asking for the root type gives the
    // container.
    EXPECT_EQ(container.Bindings(), std::vector<RootObject*>{&container});
    EXPECT_EQ(container.Resolve<IArContainer>(), &container);
    EXPECT_EQ(container.Resolve<RootObject>(), static_cast<RootObject*>(&container));
    EXPECT_EQ(container.Resolve<IArService>(), nullptr);
}

TEST_F(Container, BindFailuresReportInTheirOrderAndChangeNothing) {
    InputService input, otherInput;
    // Without an explicit type the key is the pointer's class, here InputService.
    container.Bind(&input);
    container.Bind<IInputService>(&otherInput); // another key: fine
    // Snapshot taken after the valid bindings, to show at the end that the refused ones left no
    // entry behind.
    const auto before = container.Bindings();

    // Turns each outcome into one string: "null obj" for a null argument named obj, the error text
    // for a runtime error, and "bound" when nothing was thrown.
    auto message = [](auto&& bind) -> std::string {
        try {
            bind();
        } catch (const ArgumentNullException& error) {
            return "null " + error.ParamName();
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return "bound";
    };
    const std::string duplicate = "Object of this type already exists in the dependency container";
    EXPECT_EQ(message([&] { container.Bind(&otherInput); }), duplicate);
    // This object is not the one held under IInputService, yet the bind is refused: the key
    // decides, not the object.
    EXPECT_EQ(message([&] { container.Bind<IInputService>(&input); }), duplicate);
    EXPECT_EQ(message([&] { container.Bind<IInputService>(nullptr); }), duplicate) << "the duplicate test comes first";
    // The key is free here, so the null test is the one that answers.
    EXPECT_EQ(message([&] { container.Bind<IEventsService>(nullptr); }), "null obj");
    EXPECT_EQ(message([&] { container.Bind(nullptr); }), "null obj");
    EXPECT_EQ(container.Bindings(), before);
}

TEST_F(Container, ResolutionTakesTheExactKeyThenTheEarliestDerivedBinding) {
    InputService input;
    EventsService events;
    Settings settings;
    container.Bind<IInputService>(&input);
    container.Bind<IEventsService>(&events);
    container.Bind(&settings);

    struct Case {
        const char* asked;
        TypeId type;
        RootObject* expected;
    };
    // Four bindings exist at this point: the container, input, events and settings, in that order.
    // IArService is no key yet, so the earliest binding whose key derives from it wins, which is
    // input. InputService gives null although input is of that class, because its key is the
    // interface IInputService and that does not derive from InputService.
    const Case cases[] = {
        {"an interface key", TypeId::Of<IEventsService>(), &events},
        {"a shared base: earliest binding", TypeId::Of<IArService>(), &input},
        {"a concrete class bound by interface", TypeId::Of<InputService>(), nullptr},
        {"a class key", TypeId::Of<Settings>(), &settings},
        {"the root: the container", TypeId::Of<RootObject>(), &container},
        {"nothing bound", TypeId::Of<Unbound>(), nullptr},
    };
    for (const Case& c : cases) EXPECT_EQ(container.Resolve(c.type), c.expected) << c.asked;

    // The exact key beats an earlier binding that derives from it.
    InputService asService;
    // Bound last, so only the exact key can put it ahead of input and events.
    container.Bind<IArService>(&asService);
    EXPECT_EQ(container.Resolve<IArService>(), &asService);

    // Collecting dependencies takes every match in binding order; the exact key gets no precedence
    // here.
    EXPECT_EQ(container.GetDependencies<IArService>(), (std::vector<IArService*>{&input, &events, &asService}));
    const auto& entries = container.BindingEntries();
    // The container itself, the three bindings at the top and asService: 1 + 3 + 1 = 5.
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(entries[1].key, TypeId::Of<IInputService>());
    // An entry keeps the key it was bound under and the object's actual class side by side.
    EXPECT_EQ(entries[1].concreteType, TypeId::Of<InputService>());
    EXPECT_EQ(entries[0].concreteType, TypeId::Of<ArContainer>());
}

TEST_F(Container, InjectionWritesEveryMarkedMemberAndClearsUnmatchedOnes) {
    InputService input;
    EventsService events;
    Settings settings;
    container.Bind<IInputService>(&input);
    container.Bind<IEventsService>(&events);
    container.Bind(&settings);

    Consumer consumer;
    Unbound stale;
    // Starts non-null so that the check below can tell a cleared field from one that was never
    // written.
    consumer.unbound = &stale;
    container.Inject(&consumer);
    EXPECT_EQ(consumer.input, &input);
    EXPECT_EQ(consumer.events, &events);
    EXPECT_EQ(consumer.unbound, nullptr) << "a field nothing matches is cleared";
    // The marked method is called even though its second parameter has no match; that argument
    // arrives as null.
    EXPECT_EQ(consumer.calls, std::vector<std::string>{"Connect settings -"});

    container.Inject(&consumer);
    EXPECT_EQ(consumer.calls.size(), 2u) << "every injection runs the marked methods again";

    EXPECT_THROW(
        {
            try {
                // The cast gives the null a pointer type, so the call takes the one-object form
                // and not the one that injects all bindings.
                container.Inject(static_cast<RootObject*>(nullptr));
            } catch (const ArgumentNullException& error) {
                EXPECT_EQ(error.ParamName(), "targetObject");
                // Rethrown so that the surrounding EXPECT_THROW still sees the exception after its
                // parameter name has been checked.
                throw;
            }
        },
        ArgumentNullException);
}

TEST_F(Container, ObjectsOutsideTheInjectableClassesAreLeftUntouched) {
    InputService input;
    container.Bind<IInputService>(&input);
    engine::Log::SetStderrEnabled(false);
    engine::LogCapture log;

    // Not injectable, so injection passes it over without a log line. This is checked before the
    // next object, whose warning goes into the same capture.
    Settings settings;
    EXPECT_NO_THROW(container.Inject(&settings));
    EXPECT_TRUE(log.Lines().empty());

    // Its base class marks an input field and input is bound, yet nothing is written: without a
    // registration of its own the class gets a warning and no injection.
    Forgotten forgotten;
    container.Inject(&forgotten);
    EXPECT_EQ(forgotten.input, nullptr);
    EXPECT_TRUE(forgotten.calls.empty());
    EXPECT_TRUE(log.Contains("is injectable but not registered", engine::LogLevel::Warning)) << log.Joined();
    engine::Log::SetStderrEnabled(true);
}

TEST_F(Container, InjectingAllRunsServicesInBindingOrderAndStopsAtAFailure) {
    std::vector<std::string> trace;
    FirstService first;
    SecondService second;
    FirstService* firstPtr = &first;
    // Both services share one trace, so it shows the order between them.
    first.trace = second.trace = &trace;
    first.label = "first";
    second.label = "second";
    Settings settings;
    container.Bind(firstPtr);
    container.Bind(&second);
    container.Bind(&settings); // bound after both: each still sees it

    // Without an argument the container injects its own bound objects. The bindings are all in
    // place by now, so settings is found for both services although it was bound last.
    container.Inject();
    EXPECT_EQ(trace, (std::vector<std::string>{"first sees settings", "second sees settings"}));

    trace.clear();
    // The first service writes its entry and then throws; the exception leaves Inject before the
    // second service is reached.
    first.fail = true;
    EXPECT_THROW(container.Inject(), std::runtime_error);
    EXPECT_EQ(trace, std::vector<std::string>{"first sees settings"}) << "later bound objects are not injected";
}

} // namespace
