/*
 * Exercises the type registry: casts between registered classes, injection plans, creation by name
 * and registration in the global instance. Classes are registered with their bases and members,
 * given by a static Reflect, a lambda or a Boost description, and the registry then answers
 * questions from that data using type-erased pointers. The recurring concern is pointer
 * adjustment, so the sample hierarchies place bases at different addresses inside the object. Most
 * tests fill a registry of their own; the last one reads the global one.
 */
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <boost/describe.hpp>
#include <boost/json/parse.hpp>
#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Reflection/ClassBuilder.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace {

using engine::Access;
using engine::ClassBuilder;
using engine::RootObject;
using engine::TypeId;
using engine::TypeRegistry;

// ---- Multiple inheritance -------------------------------------------------------------------

struct IFirst {
    virtual ~IFirst() = default;
    // The interfaces hold different numbers, so a pointer to the wrong subobject shows up when its
    // field is read.
    int first = 1;
};
struct ISecond {
    virtual ~ISecond() = default;
    int second = 2;
};
// No test registers this type. It is still named as a base of MultiChild, which makes it the
// missing base.
struct IUnregistered {
    virtual ~IUnregistered() = default;
    int third = 3;
};
// RootObject is a virtual base, and C++ allows no static_cast from it back down to Multi. Getting
// from a RootObject pointer to a class therefore has to begin at the object's dynamic type.
class Multi : public IFirst, public ISecond, public virtual RootObject {};
class MultiChild : public Multi, public IUnregistered {};
class Unrelated : public virtual RootObject {};

class RegistryCasts : public ::testing::Test {
protected:
    // Runs before each test on a fresh fixture, so every test starts with exactly these five
    // classes.
    void SetUp() override {
        engine::RegisterClass<IFirst>(registry, "IFirst");
        engine::RegisterClass<ISecond>(registry, "ISecond");
        // Registered before its base on purpose: ancestry is resolved at question time.
        engine::RegisterClass<MultiChild>(registry, "MultiChild",
                                          [](auto& type) { type.template Bases<Multi, IUnregistered>(); });
        engine::RegisterClass<Multi>(registry, "Multi",
                                     [](auto& type) { type.template Bases<IFirst, ISecond, RootObject>(); });
        engine::RegisterClass<Unrelated>(registry, "Unrelated", [](auto& type) { type.template Bases<RootObject>(); });
    }
    template <class T>
    static TypeId Id() {
        return TypeId::Of<T>();
    }
    TypeRegistry registry;
};

TEST_F(RegistryCasts, CastsWalkTheUpcastsOfEachStep) {
    MultiChild child;
    // Precondition for the checks below: if ISecond shared the object's address, a cast that
    // forgot to adjust the pointer would pass unnoticed.
    ASSERT_NE(static_cast<void*>(static_cast<ISecond*>(&child)), static_cast<void*>(&child));

    EXPECT_EQ(registry.Cast(&child, Id<MultiChild>(), Id<ISecond>()), static_cast<ISecond*>(&child));
    EXPECT_EQ(registry.Cast(&child, Id<MultiChild>(), Id<IFirst>()), static_cast<IFirst*>(&child));
    // Works although IUnregistered has no entry of its own, because MultiChild names it as a
    // direct base.
    EXPECT_EQ(registry.Cast(&child, Id<MultiChild>(), Id<IUnregistered>()), static_cast<IUnregistered*>(&child));
    // The typed form takes its starting type from the argument, here Multi rather than the full
    // object type.
    EXPECT_EQ(registry.Cast<ISecond>(static_cast<Multi*>(&child)), static_cast<ISecond*>(&child));
    EXPECT_EQ(registry.Cast(&child, Id<MultiChild>(), Id<MultiChild>()), &child);
    EXPECT_EQ(registry.Cast(&child, Id<MultiChild>(), Id<Unrelated>()), nullptr);
    EXPECT_EQ(registry.Cast(nullptr, Id<MultiChild>(), Id<ISecond>()), nullptr);
    // The result is a void pointer that already addresses the ISecond subobject, so it must be
    // cast to exactly that type before use.
    EXPECT_EQ(static_cast<ISecond*>(registry.Cast(&child, Id<MultiChild>(), Id<ISecond>()))->second, 2);
}

// IsA compares two types and needs no object, while Convert starts from what the object really is.
// A type counts as derived from itself.
TEST_F(RegistryCasts, KeyDerivationDiffersFromObjectConversion) {
    EXPECT_TRUE((registry.IsA<MultiChild, ISecond>()));
    EXPECT_TRUE((registry.IsA<MultiChild, RootObject>()));
    EXPECT_TRUE((registry.IsA<Multi, Multi>()));
    EXPECT_TRUE((registry.IsA<MultiChild, IUnregistered>()));
    // A key naming an interface does not derive from the class behind it...
    EXPECT_FALSE((registry.IsA<ISecond, Multi>()));
    EXPECT_FALSE((registry.IsA<Multi, MultiChild>()));
    EXPECT_FALSE((registry.IsA<Unrelated, IFirst>()));

    // ...while the object behind it does convert to that class.
    MultiChild child;
    RootObject* root = &child;
    // The static type here is just RootObject, yet Multi is reached because the object is a
    // MultiChild.
    EXPECT_EQ(registry.Convert(root, Id<Multi>()), static_cast<Multi*>(&child));
    EXPECT_EQ(registry.Convert(root, Id<ISecond>()), static_cast<ISecond*>(&child));
    // An unrelated class and a null object both give null rather than an error.
    EXPECT_EQ(registry.Convert(root, Id<Unrelated>()), nullptr);
    EXPECT_EQ(registry.Convert(nullptr, Id<Multi>()), nullptr);
    EXPECT_EQ(registry.FindExact(*root)->name, "MultiChild");
    EXPECT_EQ(registry.Find("Multi")->type, Id<Multi>());
    EXPECT_EQ(registry.NameOf(Id<ISecond>()), "ISecond");
}

TEST_F(RegistryCasts, DuplicatesAreRefusedAndMissingBasesListed) {
    engine::Log::SetStderrEnabled(false);
    engine::LogCapture log;
    // The first call offers a known type under a new name. The second offers a known type under a
    // name that belongs to another class. Each logs one error and leaves the registry as it was,
    // hence the count of five below.
    EXPECT_FALSE(engine::RegisterClass<Multi>(registry, "MultiAgain"));
    EXPECT_FALSE(engine::RegisterClass<Unrelated>(registry, "Multi"));
    engine::Log::SetStderrEnabled(true);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
    EXPECT_EQ(registry.Find("MultiAgain"), nullptr);
    EXPECT_EQ(registry.Classes().size(), 5u);

    const auto missing = registry.MissingBases();
    // RootObject is not registered by SetUp either, but it is not reported as missing.
    ASSERT_EQ(missing.size(), 1u);
    // rfind with position 0 matches at the start alone, so this is a prefix test.
    EXPECT_EQ(missing[0].rfind("MultiChild: base ", 0), 0u) << missing[0];
    EXPECT_NE(missing[0].find("IUnregistered"), std::string::npos);
}

// ---- Marked members -------------------------------------------------------------------------

struct Alpha {
    int id = 0;
};
struct Beta {
    int id = 0;
};
struct Gamma {
    int id = 0;
};

// Root of the injection hierarchy, with a field at each access level, a property setter, a virtual
// method and a private method. The calls list records which methods ran and in what order, and
// derived classes append to the same list.
class Top : public virtual RootObject {
public:
    // Being a member, this function may take pointers to private and protected members. The access
    // level is passed as an argument, and the plan's order depends on it.
    static void Reflect(ClassBuilder<Top>& type) {
        type.Bases<RootObject>()
            .Field("topPublic", &Top::topPublic, Access::Public)
            .Field("_topPrivate", &Top::_topPrivate, Access::Private)
            .Field("topProtected", &Top::topProtected, Access::Protected)
            .Property("Gamma", &Top::SetGamma, Access::Public)
            .Method("Init", &Top::Init, Access::Public)
            .Method("_inject", &Top::_inject, Access::Private);
    }
    Alpha* topPublic = nullptr;
    Gamma* gamma = nullptr;
    std::vector<std::string> calls;
    Beta* TopPrivate() const { return _topPrivate; }
    Beta* TopProtected() const { return topProtected; }
    void SetGamma(Gamma* value) { gamma = value; }
    // Virtual, so a call made through Top's registration lands in the most derived override.
    virtual void Init(Alpha*) { calls.push_back("Top.Init"); }

protected:
    Beta* topProtected = nullptr;

private:
    Beta* _topPrivate = nullptr;
    void _inject(Gamma*) { calls.push_back("Top._inject"); }
};

class Middle : public Top {
public:
    // The private field is registered first on purpose or not, the plan still places it after the
    // public one when the object is a Bottom.
    static void Reflect(ClassBuilder<Middle>& type) {
        type.Bases<Top>()
            .Field("_midPrivate", &Middle::_midPrivate, Access::Private)
            .Field("midPublic", &Middle::midPublic, Access::Public)
            .Method("Connect", &Middle::Connect, Access::Public)
            .Method("_inject", &Middle::_inject, Access::Private);
    }
    Beta* midPublic = nullptr;
    Alpha* MidPrivate() const { return _midPrivate; }
    // Logs "a" or "b" for each pointer that was given and "-" for null, so the text shows which
    // arguments arrived.
    void Connect(Alpha* alpha, Beta* beta) {
        calls.push_back(std::string("Middle.Connect ") + (alpha ? "a" : "-") + (beta ? "b" : "-"));
    }

private:
    Alpha* _midPrivate = nullptr;
    // Same signature as Top's private one: a different member.
    void _inject(Gamma*) { calls.push_back("Middle._inject"); }
};

// Its data takes up room at the front of Bottom, which moves the Middle subobject away from the
// object's address.
struct Padding : public virtual RootObject {
    double pad[3] = {};
};

// Middle is the second base, so every member inherited through it needs an adjusted pointer.
class Bottom : public Padding, public Middle {
public:
    // Init is registered again here, which moves it to Bottom's position in the plan without
    // making it a second member.
    static void Reflect(ClassBuilder<Bottom>& type) {
        type.Bases<Padding, Middle>()
            .Field("_bottomPrivate", &Bottom::_bottomPrivate, Access::Private)
            .Field("bottomPublic", &Bottom::bottomPublic, Access::Public)
            .Method("Init", &Bottom::Init, Access::Public);
    }
    Gamma* bottomPublic = nullptr;
    Gamma* BottomPrivate() const { return _bottomPrivate; }
    void Init(Alpha*) override { calls.push_back("Bottom.Init"); }

private:
    Gamma* _bottomPrivate = nullptr;
};

// Overrides Init without registering it again: the base registration still calls it virtually.
class Quiet : public Middle {
public:
    void Init(Alpha*) override { calls.push_back("Quiet.Init"); }
};

class RegistryInjection : public ::testing::Test {
protected:
    void SetUp() override {
        // Bottom comes before its bases, so the plan has to be worked out after registration.
        // Names and members come from each class's Reflect where it has one.
        engine::RegisterClass<Bottom>(registry, "Bottom");
        engine::RegisterClass<Top>(registry, "Top");
        engine::RegisterClass<Middle>(registry, "Middle");
        engine::RegisterClass<Padding>(registry, "Padding");
        // Quiet inherits Middle's static Reflect, which expects a builder for Middle, so its base
        // is given by this lambda instead.
        engine::RegisterClass<Quiet>(registry, "Quiet", [](auto& type) { type.template Bases<Middle>(); });
    }
    // A template, because it serves the field, property and method lists alike; it needs no more
    // than a member pointer with a name.
    template <class Planned>
    static std::vector<std::string> Names(const std::vector<Planned>& members) {
        std::vector<std::string> names;
        for (const auto& planned : members) names.push_back(planned.member->name);
        return names;
    }
    TypeRegistry registry;
};

TEST_F(RegistryInjection, MembersFollowTheCollectionOrderAcrossThreeLevels) {
    auto plan = registry.Injection(TypeId::Of<Bottom>());
    ASSERT_TRUE(plan);
    // The object's own fields come first, private ones included. Then follow the inherited
    // non-private fields, nearest base first, and last the private fields of the bases, again
    // nearest first. So _midPrivate comes after topProtected although Middle is nearer than Top.
    EXPECT_EQ(Names(plan->fields), (std::vector<std::string>{"_bottomPrivate", "bottomPublic", "midPublic", "topPublic",
                                                             "topProtected", "_midPrivate", "_topPrivate"}));
    EXPECT_EQ(Names(plan->properties), std::vector<std::string>{"Gamma"});
    // Bottom's override and Top's declaration are one member, at Bottom's position; the two
    // private _inject methods are two members.
    EXPECT_EQ(Names(plan->methods), (std::vector<std::string>{"Init", "Connect", "_inject", "_inject"}));
    // The two _inject entries share a name, so the declaring class is what tells them apart.
    EXPECT_EQ(plan->methods[2].member->declaringClass, TypeId::Of<Middle>());
    EXPECT_EQ(plan->methods[3].member->declaringClass, TypeId::Of<Top>());
    EXPECT_EQ(plan->methods[1].member->parameters, (std::vector<TypeId>{TypeId::Of<Alpha>(), TypeId::Of<Beta>()}));

    auto quiet = registry.Injection(TypeId::Of<Quiet>());
    // Quiet overrides Init without registering it, so Init keeps Top's place, after Middle's
    // Connect. For Bottom it came first.
    EXPECT_EQ(Names(quiet->methods), (std::vector<std::string>{"Connect", "Init", "_inject", "_inject"}));
    // A class that was never registered has no plan, and the answer is null.
    EXPECT_EQ(registry.Injection(TypeId::Of<Alpha>()), nullptr);
}

TEST_F(RegistryInjection, SettersAndInvokersReachTheRightSubobject) {
    Bottom bottom;
    // Without this offset, setters that skip the pointer adjustment would still write to the right
    // place.
    ASSERT_NE(static_cast<void*>(static_cast<Middle*>(&bottom)), static_cast<void*>(&bottom));
    Alpha alphas[2];
    Beta betas[3];
    Gamma gammas[3];
    // Each field gets its own object, so a value stored in the wrong field is detected. The
    // entries are untyped, so each must point to the type its field expects: midPublic gets a
    // Beta, topPublic an Alpha.
    std::map<std::string, void*> values{{"_bottomPrivate", &gammas[0]}, {"bottomPublic", &gammas[1]},
                                        {"midPublic", &betas[0]},       {"topPublic", &alphas[0]},
                                        {"topProtected", &betas[1]},    {"_midPrivate", &alphas[1]},
                                        {"_topPrivate", &betas[2]}};

    auto plan = registry.Injection(TypeId::Of<Bottom>());
    for (const auto& field : plan->fields) field.Set(&bottom, values.at(field.member->name));
    for (const auto& property : plan->properties) property.Set(&bottom, &gammas[2]);
    for (const auto& method : plan->methods) {
        // One slot per parameter, in declaration order, with null as the default. Connect gets its
        // first argument alone, which is why its log entry reads "a-".
        std::vector<void*> arguments(method.member->parameters.size(), nullptr);
        if (method.member->name == "Connect") arguments[0] = &alphas[0];
        method.Invoke(&bottom, arguments);
    }

    EXPECT_EQ(bottom.BottomPrivate(), &gammas[0]);
    EXPECT_EQ(bottom.bottomPublic, &gammas[1]);
    EXPECT_EQ(bottom.midPublic, &betas[0]);
    EXPECT_EQ(bottom.topPublic, &alphas[0]);
    EXPECT_EQ(bottom.TopProtected(), &betas[1]);
    EXPECT_EQ(bottom.MidPrivate(), &alphas[1]);
    EXPECT_EQ(bottom.TopPrivate(), &betas[2]);
    EXPECT_EQ(bottom.gamma, &gammas[2]);
    // The calls follow the plan's order. Init shows up once, as Bottom.Init, since the override
    // and the base declaration are one member.
    EXPECT_EQ(bottom.calls,
              (std::vector<std::string>{"Bottom.Init", "Middle.Connect a-", "Middle._inject", "Top._inject"}));

    // Null clears a field that held a value.
    plan->fields[1].Set(&bottom, nullptr);
    // Index 1 is bottomPublic in the plan's order; it held &gammas[1] until the call above.
    EXPECT_EQ(bottom.bottomPublic, nullptr);

    Quiet quiet;
    // The plan entry stems from Top, yet invoking it on a Quiet must run the override.
    for (const auto& method : registry.Injection(TypeId::Of<Quiet>())->methods)
        if (method.member->name == "Init") method.Invoke(&quiet, std::vector<void*>{nullptr});
    EXPECT_EQ(quiet.calls, std::vector<std::string>{"Quiet.Init"});
}

// ---- Creation by name -----------------------------------------------------------------------

struct Gadget {
    // Created parts are owned through a Gadget pointer, so deleting them needs a virtual
    // destructor; dynamic_cast below needs a polymorphic type too.
    virtual ~Gadget() = default;
};
struct Mover : Gadget {
    float speed = 1.0f;
    int laps = 0;
};
// Supplies both the base list and the members that can be read from JSON, so Mover is registered
// without a lambda.
BOOST_DESCRIBE_STRUCT(Mover, (Gadget), (speed, laps))
struct AbstractGadget : Gadget {
    // The pure virtual method means no instance can be constructed, so the class can be registered
    // but not created.
    virtual void Run() = 0;
};
// Has no description, so it can be registered and created but not filled from JSON.
struct Opaque : Gadget {};

TEST(RegistryCreation, CreatesRegisteredClassesByNameAsTheAskedBase) {
    TypeRegistry registry;
    engine::RegisterClass<Gadget>(registry, "Gadget");
    engine::RegisterClass<Mover>(registry, "Mover");
    engine::RegisterClass<AbstractGadget>(registry, "AbstractGadget",
                                          [](auto& type) { type.template Bases<Gadget>(); });
    engine::RegisterClass<Opaque>(registry, "Opaque", [](auto& type) { type.template Bases<Gadget>(); });
    engine::RegisterClass<Multi>(registry, "Multi", [](auto& type) { type.template Bases<IFirst, ISecond>(); });
    ASSERT_EQ(registry.Find<Mover>()->bases.size(), 1u) << "bases come from the description";

    std::unique_ptr<Gadget> part = registry.Create<Gadget>("Mover");
    ASSERT_TRUE(part);
    EXPECT_NE(dynamic_cast<Mover*>(part.get()), nullptr);
    // Multi is returned as its second base, so the owned pointer has to be adjusted; reading 2
    // instead of 1 confirms it.
    auto second = registry.Create<ISecond>("Multi");
    ASSERT_TRUE(second);
    EXPECT_EQ(second->second, 2);

    struct Case {
        const char* name;
        const char* reason;
    };
    // Three separate reasons for refusal: an unknown name, a class that does not derive from the
    // requested base, and an abstract class. Each returns null and fills the optional error text.
    for (const auto& c : std::vector<Case>{{"Nothing", "no class named \"Nothing\" is registered"},
                                           {"Multi", "\"Multi\" is not a Gadget"},
                                           {"AbstractGadget", "\"AbstractGadget\" cannot be created by name"}}) {
        std::string error;
        EXPECT_EQ(registry.Create<Gadget>(c.name, &error), nullptr) << c.name;
        EXPECT_EQ(error, c.reason);
    }

    engine::ReadContext context("prefab.json");
    context.logErrors = false;
    // A bad member does not discard the object: speed becomes 4, laps keeps its default 0, and the
    // context holds one error at "laps".
    auto mover = registry.CreateFromJson<Gadget>("Mover", boost::json::parse(R"({"speed": 4, "laps": "x"})"), context);
    ASSERT_TRUE(mover);
    EXPECT_EQ(static_cast<Mover*>(mover.get())->speed, 4.0f);
    EXPECT_EQ(static_cast<Mover*>(mover.get())->laps, 0);
    ASSERT_EQ(context.errors.size(), 1u);
    EXPECT_EQ(context.errors[0].path, "laps");

    std::string error;
    // Unlike a bad member, a class that cannot be read at all yields null, with the reason in the
    // error string.
    EXPECT_EQ(registry.CreateFromJson<Gadget>("Opaque", boost::json::object(), context, &error), nullptr);
    EXPECT_EQ(error, "\"Opaque\" cannot be read from JSON");
}

class Registered : public virtual RootObject {};
// Runs at namespace scope, so the class is in the global registry before any test body asks for
// it.
GAME_REGISTER_CLASS(Registered, "RegistryTestsRegistered");

TEST(RegistryGlobal, ClassesRegisteredBesideTheirDefinitionAreFound) {
    const auto* info = TypeRegistry::Global().Find("RegistryTestsRegistered");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->type, TypeId::Of<Registered>());
    // Registered is concrete and can be default constructed, unlike AbstractGadget above.
    EXPECT_TRUE(info->Creatable());
}

} // namespace
