/*
 * Tests the system list: how it fills the slots of its systems, the order in which it runs them,
 * one-frame components and errors thrown by a step. Small systems defined here either expose their
 * slots as public members or write what they did into a shared log. A test builds a list, normally
 * calls ProcessInjects before Init and Run, and then compares pointers, log lines or component
 * state.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Ecs/Systems.h"

namespace {

using Log = std::vector<std::string>;

struct IGravityService {
    virtual ~IGravityService() = default;
    virtual int Sign() const = 0;
};
struct GravityService : IGravityService {
    int Value;
    explicit GravityService(int value) : Value(value) {}
    int Sign() const override { return Value; }
};
struct ITimeService {
    virtual ~ITimeService() = default;
};
struct GameSettings {
    float JumpHelpDuration = 0.2f;
};
struct Unbound {};

struct Contact {
    int Value = 0;
    // Shared by the whole program and never set back, so a test has to compare the count before
    // and after.
    static inline int resets = 0;
    static void Reset(Contact& c) {
        c.Value = 0;
        ++resets;
    }
};
struct Player {};

class ServiceUser : public ecs::IRunSystem {
public:
    // Each slot is filled by the type of the member passed in. One offered object may fill several
    // of them, as Gravity and ConcreteGravity show.
    void Inject(ecs::Injector& injector) override {
        injector.Slot(Gravity);
        injector.Slot(ConcreteGravity);
        injector.Slot(Time);
        injector.Slot(Settings);
        injector.Slot(Missing);
        injector.Slot(World);
        injector.Slot(Players);
    }
    void Run() override {}

    IGravityService* Gravity = nullptr;
    GravityService* ConcreteGravity = nullptr;
    ITimeService* Time = nullptr;
    GameSettings* Settings = nullptr;
    Unbound* Missing = nullptr;
    ecs::World* World = nullptr;
    ecs::Filter<ecs::Inc<Player>> Players;
};

TEST(InjectionTest, SlotsTakeTheFirstOfferedValueThatFits) {
    ecs::World world;
    ecs::Systems systems(world);
    auto owned = std::make_unique<ServiceUser>();
    // The reference is taken before ownership moves to the list. Moving the unique_ptr leaves the
    // object where it is, so the reference stays good while the list lives.
    ServiceUser& user = *owned;
    systems.Add(std::move(owned));

    GameSettings settings;
    GravityService first(1), second(-1);
    // The static type offered is only the interface, so filling the ConcreteGravity slot depends
    // on the object's real class being found.
    IGravityService& firstByInterface = first;
    // Both gravity services fit both gravity slots, so this order alone decides that first is
    // taken and second goes unused.
    systems.Inject(settings).Inject(firstByInterface).Inject(second);
    systems.ProcessInjects();

    EXPECT_EQ(user.Gravity, &first) << "first fit in offer order";
    EXPECT_EQ(user.ConcreteGravity, &first) << "offered by interface, found by its concrete class";
    EXPECT_EQ(user.Settings, &settings);
    EXPECT_EQ(user.Time, nullptr) << "nothing implements it";
    EXPECT_EQ(user.Missing, nullptr);
    EXPECT_EQ(user.World, &world);

    const ecs::Entity e = world.NewEntity();
    world.AddIfAbsent<Player>(e);
    EXPECT_EQ(user.Players.First(), e) << "filter slots are made on the list's world";
}

TEST(InjectionTest, UpcastFromTheOfferedClassAndCustomCasts) {
    // A class known only to the caller's registry: the list reaches it through Cast.
    struct Hidden : ITimeService {};
    // Static, so the object outlives the list that is handed a pointer to it.
    static Hidden hidden;
    ecs::World world;
    ecs::Systems systems(world);
    auto owned = std::make_unique<ServiceUser>();
    ServiceUser& user = *owned;
    systems.Add(std::move(owned));

    GravityService gravity(1);
    ecs::Injectable custom;
    // The result travels as void*, so it has to be converted to the requested type before that
    // type is lost. Null means that this object does not fit, and the search can go on.
    custom.Cast = [](const std::type_info& target) -> void* {
        return target == typeid(ITimeService) ? static_cast<ITimeService*>(&hidden) : nullptr;
    };
    systems.Inject(custom).Inject(gravity);
    systems.ProcessInjects();
    EXPECT_EQ(user.Gravity, &gravity);
    EXPECT_EQ(user.ConcreteGravity, &gravity);
    EXPECT_EQ(user.Time, &hidden);
    EXPECT_EQ(user.Settings, nullptr);
}

TEST(InjectionTest, SlotNothingFitsKeepsItsValue) {
    ecs::World world;
    ecs::Systems systems(world);
    auto owned = std::make_unique<ServiceUser>();
    ServiceUser& user = *owned;
    Unbound preset;
    // Set before injection, so the check can tell a slot left alone from one overwritten with
    // null.
    user.Missing = &preset;
    systems.Add(std::move(owned));
    systems.ProcessInjects();
    EXPECT_EQ(user.Missing, &preset);
}

// Records its steps into a shared log.
class Recorder : public ecs::IInitSystem, public ecs::IRunSystem, public ecs::IDestroySystem {
public:
    // The log is held by reference, so it must outlive the system. The tests declare it before the
    // list for that reason.
    Recorder(std::string name, Log& log) : name_(std::move(name)), log_(log) {}
    void Init() override { log_.push_back("init " + name_); }
    void Run() override { log_.push_back("run " + name_); }
    void Destroy() override { log_.push_back("destroy " + name_); }

private:
    std::string name_;
    Log& log_;
};

class RunOnly : public ecs::IRunSystem {
public:
    RunOnly(std::string name, Log& log) : name_(std::move(name)), log_(log) {}
    void Run() override { log_.push_back("run " + name_); }

private:
    std::string name_;
    Log& log_;
};

TEST(SystemsTest, StepsRunInListOrderAndInitAndDestroyOnlyOnce) {
    ecs::World world;
    Log log;
    ecs::Systems systems(world);
    systems.Add(std::make_unique<Recorder>("a", log))
        .Add(std::make_unique<RunOnly>("b", log))
        .Add(std::make_unique<Recorder>("c", log));
    systems.ProcessInjects();
    systems.Init();
    // The second Init and the second Destroy must add nothing to the log, and neither may the Run
    // that follows them. System b has only a run step, so it is missing from the init and destroy
    // lines.
    systems.Init();
    systems.Run();
    systems.Destroy();
    systems.Destroy();
    systems.Run();
    EXPECT_EQ(log, (Log{"init a", "init c", "run a", "run b", "run c", "destroy a", "destroy c"}));
}

// Writes a Contact on every player.
class ContactWriter : public ecs::IRunSystem {
public:
    explicit ContactWriter(ecs::World& world) : world_(world) {}
    void Inject(ecs::Injector& injector) override { injector.Slot(players_); }
    void Run() override {
        // Players start without a Contact, so Replace also has to add one where none exists.
        for (ecs::Entity e : players_) world_.Replace<Contact>(e, Contact{5});
    }

private:
    ecs::World& world_;
    ecs::Filter<ecs::Inc<Player>> players_;
};

class ContactReader : public ecs::IRunSystem {
public:
    ContactReader(std::string name, Log& log) : name_(std::move(name)), log_(log) {}
    void Inject(ecs::Injector& injector) override { injector.Slot(contacts_); }
    // Logs the count at the moment its turn comes, so the same class placed at three points shows
    // what the list has done in between.
    void Run() override { log_.push_back(name_ + " sees " + std::to_string(contacts_.Count())); }

private:
    std::string name_;
    Log& log_;
    ecs::Filter<ecs::Inc<Contact>> contacts_;
};

TEST(OneFrameTest, RemovesTheKindFromEveryEntityAtItsPosition) {
    ecs::World world;
    Log log;
    ecs::Systems systems(world);
    // With three players and one contact written from outside, the first reader sees 1. The writer
    // adds three, so the second sees 4, and the one-frame step then clears them before the third
    // sees 0.
    systems.Add(std::make_unique<ContactReader>("first", log))
        .Add(std::make_unique<ContactWriter>(world))
        .Add(std::make_unique<ContactReader>("before", log))
        .OneFrame<Contact>()
        .Add(std::make_unique<ContactReader>("after", log));
    systems.ProcessInjects();
    systems.Init();

    std::vector<ecs::Entity> players;
    for (int i = 0; i < 3; ++i) {
        players.push_back(world.NewEntity());
        world.AddIfAbsent<Player>(players.back());
    }
    // Written outside the list (as contact callbacks do): seen by the whole next run.
    const ecs::Entity onlyContact = world.NewEntity();
    world.Replace<Contact>(onlyContact, Contact{9});
    // Kept across the removal on purpose. The check on it further down expects the storage to stay
    // in place, with the reset having turned 9 into 0.
    const Contact* slot = world.Get<Contact>(onlyContact);

    const int resetsBefore = Contact::resets;
    systems.Run();
    EXPECT_EQ(log, (Log{"first sees 1", "before sees 4", "after sees 0"}));
    EXPECT_EQ(Contact::resets - resetsBefore, 4) << "each removed value goes through the reset hook";
    EXPECT_EQ(slot->Value, 0);
    EXPECT_FALSE(world.IsAlive(onlyContact)) << "its last component went";
    // The players lose the same component but still have Player, so they must survive where the
    // other entity did not.
    for (ecs::Entity p : players) {
        EXPECT_TRUE(world.IsAlive(p));
        EXPECT_FALSE(world.Has<Contact>(p));
    }
}

class Thrower : public ecs::IRunSystem {
public:
    void Run() override { throw std::runtime_error("boom"); }
};

TEST(SystemsTest, AThrowingRunStepIsReportedAndTheListGoesOn) {
    ecs::World world;
    Log log;
    ecs::Systems systems(world);
    std::vector<std::string> failures;
    // The handler gets an exception_ptr, which can only be examined by rethrowing it. The type and
    // the message are both kept, to show which step failed and why.
    systems.SetErrorHandler([&](const std::string& name, std::exception_ptr error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            failures.push_back(name + ": " + e.what());
        }
    });
    systems.Add(std::make_unique<Thrower>()).OneFrame<Contact>().Add(std::make_unique<RunOnly>("last", log));
    const ecs::Entity e = world.NewEntity();
    // Player keeps the entity alive when the one-frame step takes its Contact, so the later check
    // asks a living entity.
    world.AddIfAbsent<Player>(e);
    world.AddIfAbsent<Contact>(e);
    // Three steps follow one another here: one throws, one clears Contact, one logs. The last two
    // must still do their work after the first has failed.
    systems.Run();
    ASSERT_EQ(failures.size(), 1u);
    // Searched for as a part of the text, so the reported name may carry more than the bare class
    // name.
    EXPECT_NE(failures[0].find("Thrower"), std::string::npos) << failures[0];
    EXPECT_NE(failures[0].find("boom"), std::string::npos);
    EXPECT_FALSE(world.Has<Contact>(e));
    EXPECT_EQ(log, Log{"run last"});
}

} // namespace
