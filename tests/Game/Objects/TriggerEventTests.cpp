/*
 * Checks how a relay authored in content turns into a TriggerEvent, and how sound references are
 * read from JSON. A TriggerEvent is built from the relay's state at that moment, so the first test
 * changes one relay step by step and builds a new event after each change.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "Arvix/Guids/ArGUIDAuthoring.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/ObjectSystem.h"
#include "Engine/Audio/EventReference.h"
#include "Engine/Reflection/Json.h"
#include "Game/Objects/TriggerEvent.h"
#include "Support/EngineTest.h"

namespace {

// Smallest component that carries a persistent identifier; Setup does nothing because only GetGuid
// is needed.
class Receiver : public engine::ComponentOf<Receiver, Arvix::Guids::ArGUIDAuthoring> {
public:
    void Setup(ecs::Entity&) override {}
};

class TriggerEventTest : public testing_support::EngineTest {};

TEST_F(TriggerEventTest, TakesTheReceiversIdentifierOrNone) {
    Game::TriggerSenderEvent relay;
    relay.EventName = Arvix::Events::ArEvent("0b6f7d52-3c1e-4f0a-9d2b-5e4c3b2a1f09", "Doors/Open");
    relay.Tag->push_back(Arvix::Tags::ArTag("1c2d3e4f-5a6b-4c7d-8e9f-0a1b2c3d4e5f", "Player"));

    const Game::TriggerEvent withoutReceiver(relay);
    EXPECT_TRUE(withoutReceiver.GuidReceiver.IsEmpty());
    EXPECT_EQ(withoutReceiver.EventName, relay.EventName);
    // The same list, not a copy.
    EXPECT_EQ(withoutReceiver.Tag.get(), relay.Tag.get());

    engine::GameObject* door = engine::GameObject::Create("Door");
    auto* receiver = door->AddComponent<Receiver>();
    relay.Receiver = receiver;
    const Game::TriggerEvent withReceiver(relay);
    EXPECT_FALSE(withReceiver.GuidReceiver.IsEmpty());
    EXPECT_EQ(withReceiver.GuidReceiver, receiver->GetGuid());

    // Destroy only queues the object, and FlushDestroys carries it out now. The relay still refers
    // to the receiver, so this covers a reference whose target is gone, which must count as no
    // receiver.
    engine::Destroy(door);
    engine::ObjectSystem::Get().FlushDestroys();
    EXPECT_TRUE(Game::TriggerEvent(relay).GuidReceiver.IsEmpty());

    // Content may leave the tag list null; readers still get a list.
    relay.Tag = nullptr;
    const Game::TriggerEvent withoutTags(relay);
    ASSERT_NE(withoutTags.Tag, nullptr);
    EXPECT_TRUE(withoutTags.Tag->empty());
}

TEST(SoundEventContent, ReferencesReadAsGuidTextOrNothing) {
    // Returns whether the text was read without errors. Each call has its own context, so an error
    // in one read cannot leak into the next, and logging is off because some failures are
    // expected.
    const auto read = [](const char* json, engine::EventReference& target) {
        engine::ReadContext context("sound.json");
        context.logErrors = false;
        engine::Read(boost::json::parse(json), target, context);
        return !context.HasErrors();
    };
    engine::EventReference reference;
    ASSERT_TRUE(read(R"("204dca78-7f21-4eda-b41a-f2e96634fd4a")", reference));
    EXPECT_EQ(reference.ToString(), "204dca78-7f21-4eda-b41a-f2e96634fd4a");
    EXPECT_FALSE(read(R"("not a guid")", reference));
    EXPECT_FALSE(read("42", reference));
    // Two failed reads have left the earlier value untouched; a null, by contrast, is a successful
    // read that clears it.
    EXPECT_EQ(reference.ToString(), "204dca78-7f21-4eda-b41a-f2e96634fd4a");
    ASSERT_TRUE(read("null", reference));
    EXPECT_TRUE(reference.IsNull());
}

} // namespace
