/*
 * Tests how components obtain a persistent identifier and how a global directory maps it to their
 * game object. An identifier exists in two forms: bytes that are stored and copied, and a working
 * value derived from them when the component registers. Activating an object registers it,
 * destroying it removes it, and callbacks left with the directory report both. The remaining tests
 * cover collisions, copies and callbacks that alter the directory while it is calling them.
 */
#include "Support/CopyCheck.h"
#include "Support/EngineTest.h"

#include "Arvix/Guids/ArGUIDAuthoring.h"
#include "Arvix/Guids/ArGuidManager.h"
#include "Arvix/Guids/ArGuidMonoBehaviour.h"
#include "Engine/Objects/ComponentOf.h"

namespace {

using Arvix::Core::Guid;
using Arvix::Guids::ArGuidManager;
using engine::GameObject;

// The smallest concrete component that carries an identifier. It adds no fields of its own, so
// everything the copy check compares comes from its bases.
class Marker : public engine::ComponentOf<Marker, Arvix::Guids::ArGUIDAuthoring> {
public:
    void Setup(ecs::Entity&) override {}
    BOOST_DESCRIBE_CLASS(Marker, (Arvix::Guids::ArGUIDAuthoring), (), (), ())
};

// Gives the identifier the same container type as serializedGuid, so that the two can be compared
// directly.
std::vector<std::uint8_t> Bytes(const Guid& guid) {
    const auto bytes = guid.ToByteArray();
    return {bytes.begin(), bytes.end()};
}

class GuidDirectory : public testing_support::EngineTest {
protected:
    // An active object whose identifier component starts from the given stored bytes.
    static Marker* Make(const char* name, std::vector<std::uint8_t> stored = {}) {
        GameObject* object = GameObject::Create(name);
        // The object is inactive while the component is added, so the stored bytes are in place
        // before activation reads them. On an active object the component would register before
        // they could be set.
        object->SetActive(false);
        auto* marker = object->AddComponent<Marker>();
        marker->serializedGuid = std::move(stored);
        object->SetActive(true);
        return marker;
    }
};

// No bytes were stored, so activation has to create an identifier, write it back as bytes and
// register it.
TEST_F(GuidDirectory, ANewComponentGetsAnIdentifierStoredAsSixteenBytesAndRegisters) {
    Marker* marker = Make("Checkpoint");
    EXPECT_TRUE(marker->IsGuidAssigned());
    EXPECT_EQ(marker->serializedGuid, Bytes(marker->guid));
    EXPECT_EQ(marker->GUID(), marker->guid.ToString());
    EXPECT_EQ(ArGuidManager::ResolveGuid(marker->guid), marker->gameObject());
}

TEST_F(GuidDirectory, StoredBytesAreUsedOnlyWhenTheyHoldAnIdentifier) {
    const Guid stored = Guid::NewGuid();
    EXPECT_EQ(Make("Stored", Bytes(stored))->guid, stored);

    std::vector<std::uint8_t> shortBytes = Bytes(Guid::NewGuid());
    // Fifteen bytes cannot hold an identifier, so a new one is made instead of a partial one being
    // used.
    shortBytes.pop_back();
    Marker* damaged = Make("Damaged", shortBytes);
    EXPECT_TRUE(damaged->IsGuidAssigned());
    EXPECT_EQ(damaged->serializedGuid.size(), 16u) << "a wrong length counts as no identifier";

    // Before creation, the working value is empty although the stored bytes would give one.
    Marker unplaced;
    unplaced.serializedGuid = Bytes(stored);
    EXPECT_FALSE(unplaced.IsGuidAssigned());
    // GetGuid fills the working value from the bytes on demand, which is why the same component
    // counts as assigned on the next line.
    EXPECT_EQ(unplaced.GetGuid(), stored);
    EXPECT_TRUE(unplaced.IsGuidAssigned());

    Marker saved;
    saved.guid = stored;
    // The opposite direction: before saving, the working value is written into the stored bytes.
    saved.OnBeforeSerialize();
    EXPECT_EQ(saved.serializedGuid, Bytes(stored));
}

TEST_F(GuidDirectory, ACopyMadeWhilePlayingSilentlyTakesAFreshIdentifier) {
    engine::LogCapture log;
    Marker* original = Make("Pickup");
    // The copy starts with the original's stored bytes, so it collides on registering and has to
    // take a new identifier, updating its bytes as well.
    auto* copy = engine::Instantiate(original);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->IsGuidAssigned());
    EXPECT_NE(copy->guid, original->guid);
    EXPECT_EQ(copy->serializedGuid, Bytes(copy->guid));
    EXPECT_EQ(ArGuidManager::ResolveGuid(original->guid), original->gameObject()) << "the earlier keeps the entry";
    EXPECT_EQ(ArGuidManager::ResolveGuid(copy->guid), copy->gameObject());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
}

TEST_F(GuidDirectory, ACollisionWhileEditingIsReportedOnce) {
    engine::LogCapture log;
    Marker* original = Make("Receiver");
    Marker* other = Make("Other");
    // Other is already registered under its own identifier; overwriting the working value forces a
    // clash when it is added again.
    other->guid = original->GetGuid();
    EXPECT_FALSE(ArGuidManager::Add(*other, /*playing=*/false));
    ASSERT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    EXPECT_EQ(log.Lines()[0].text, "Guid Collision Detected while creating Other.\nAssigning new Guid.");
    EXPECT_TRUE(ArGuidManager::Add(*original, /*playing=*/false)) << "the same object may register again";
}

TEST_F(GuidDirectory, AResolverBeforeRegistrationIsCalledBackAndHearsTheRemoval) {
    const Guid guid = Guid::NewGuid();
    std::vector<std::string> heard;
    // Nothing is registered yet, so the call returns null but keeps both callbacks under this
    // identifier for later.
    EXPECT_EQ(ArGuidManager::ResolveGuid(
                  guid, [&](GameObject* object) { heard.push_back("added " + object->name()); },
                  [&] { heard.push_back("removed"); }),
              nullptr);
    EXPECT_EQ(ArGuidManager::ResolveGuid(guid), nullptr) << "still a placeholder";

    Marker* receiver = Make("Door", Bytes(guid));
    EXPECT_EQ(heard, std::vector<std::string>{"added Door"});
    // The object is known by now and is returned at once. The removal callback still joins the
    // earlier one, and the two later run in the order they were given.
    EXPECT_EQ(ArGuidManager::ResolveGuid(guid, [&] { heard.push_back("late removed"); }), receiver->gameObject());

    engine::Destroy(receiver->gameObject());
    // Running a frame lets the requested destruction take effect before its result is checked.
    RunFrames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"added Door", "removed", "late removed"}));
    EXPECT_EQ(ArGuidManager::ResolveGuid(guid), nullptr);
}

TEST_F(GuidDirectory, AnInactiveObjectIsUnknownUntilActivated) {
    const Guid guid = Guid::NewGuid();
    GameObject* object = GameObject::Create("Sleeping");
    object->SetActive(false);
    object->AddComponent<Marker>()->serializedGuid = Bytes(guid);
    EXPECT_EQ(ArGuidManager::ResolveGuid(guid), nullptr);
    object->SetActive(true);
    EXPECT_EQ(ArGuidManager::ResolveGuid(guid), object);
}

TEST_F(GuidDirectory, CallbacksMayChangeTheDirectoryWhileTheyRun) {
    const Guid guid = Guid::NewGuid();
    const Guid other = Guid::NewGuid();
    int added = 0;
    ArGuidManager::ResolveGuid(
        guid,
        [&](GameObject*) {
            ++added;
            // These insertions happen while the directory is in the middle of calling back, so it
            // must not hold on to a position in the map that growth could invalidate.
            for (int i = 0; i < 64; ++i) ArGuidManager::ResolveGuid(Guid::NewGuid()); // grows the map
            ArGuidManager::ResolveGuid(
                guid, [&](GameObject*) { ++added; }, nullptr);
        },
        [&] { ArGuidManager::ResolveGuid(other); });
    // Activation fires the outer callback, which raises added to 1. The callback it adds for the
    // same identifier would make it 2 if it ran in the same round.
    Marker* marker = Make("Busy", Bytes(guid));
    EXPECT_EQ(added, 1) << "a callback added while firing waits for the next registration";
    engine::Destroy(marker->gameObject());
    RunFrames(1);
    EXPECT_EQ(ArGuidManager::ResolveGuid(guid), nullptr);
}

TEST_F(GuidDirectory, ACopyCarriesTheStoredBytesButNotTheWorkingValue) {
    testing_support::ExpectCopyCarriesDescribedFields<Marker>();

    Marker original;
    original.guid = Guid::NewGuid();
    const auto copy = original.Clone();
    // The working value was set without being saved to bytes, so the clone has neither form. The
    // cast to a reference would throw if Clone returned another type.
    EXPECT_FALSE(dynamic_cast<const Marker&>(*copy).IsGuidAssigned()) << "the copy takes its own when it registers";
}

} // namespace
